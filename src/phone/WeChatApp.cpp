/*
 * Runs the chat app's window: a list panel and a chat panel sit side by side under a mask, and
 * sliding both by one window width swaps which is seen. Enabling the window fills the list from
 * the hub's contact list, and a tap on a conversation starts a sequence that slides over and hands
 * the message to the chatting director. The return button runs the opposite slide and restores the
 * tabs. A confirmed confession sets the bond first, then opens the answering conversation through
 * the same slide. The builder wires all of this while the window is inactive, because enabling it
 * already needs the list.
 */
#include "phone/WeChatApp.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "phone/AppWindow.h"
#include "phone/ChattingContent.h"
#include "phone/ChattingDirector.h"
#include "phone/ContactList.h"
#include "phone/ListRows.h"
#include "phone/PhonePanel.h"
#include "phone/WeChatInputArea.h"
#include "phone/WeChatRows.h"

namespace game {

namespace {

const Authored& Look() { return Authored::get("WeChatApp"); }

// Points into the hub, which keeps ownership. Null without a hub, and the list builders then leave
// an empty list under the right tab.
ContactList* Contacts_() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  return hub ? &hub->contacts : nullptr;
}

// A button without an Image keeps its look but still has its clickability set.
void Tint(engine::ui::Button* b, engine::Color color, bool clickable) {
  if (!b) return;
  if (auto* img = b->gameObject().getComponent<engine::ui::Image>()) img->color = color;
  b->interactable = clickable;
}

// Leaves 12 units beside the row and never goes below 200: a view 1080 wide gives rows of 1068,
// one 150 wide gives 200. Without a list the width is 400.
float ListWidth(const MyCourseTaskBar* list) {
  // The column stretches over its view, so the view says how wide a row is.
  return list ? std::max(200.0f, list->gameObject().transform().sizeDelta.x - 12) : 400.0f;
}

}  // namespace

// The world is read before the rows are built because they are set up with it. Without a game
// manager the value already held stays in use.
void WeChatApp::onEnable() {
  if (GameManager::Instance) world = GameManager::Instance->WhosWorld;
  GenerateConversation();
}

// Removes the row objects and then the list's own record of them, so that RefreshRows does not
// walk over rows of the previous tab.
void WeChatApp::ClearList() {
  if (!Content) return;
  RemoveRowsNow(Content->contentRectTra.get());
  Content->items.clear();
  Content->ClearItem();
}

// The open tab is coloured active and cannot be tapped, the other one can. The header text also
// serves as the record of which tab is open: DoSwichToMailList reads it back after a chat.
void WeChatApp::SetTabs(bool conversations) {
  if (Header) Header->text = conversations ? kConversations : kContacts;
  Tint(ConversationButton.get(), conversations ? ActiveColor : OriginColor, !conversations);
  Tint(MailListButton.get(), conversations ? OriginColor : ActiveColor, conversations);
}

void WeChatApp::GenerateConversation() {
  ClearList();
  SetTabs(true);
  ContactList* contacts = Contacts_();
  if (!contacts || !Content) return;
  const float width = ListWidth(Content.get());
  engine::Handle<WeChatApp> self(this);
  for (WeChatMessage& m : contacts->MessagesToday) {
    engine::GameObject* row = buildWeChatConversation(nullptr, width);
    Content->AddItem(row);
    auto* c = row->getComponent<WeChatConversation>();
    // The row gets the address of the hub's message, not a copy, so the message has to stay in
    // place for as long as the row can be tapped.
    c->SetConversation(&m, world);
    engine::Handle<WeChatConversation> r(c);
    // The click holds handles to the window and the row, so it does nothing once either is gone.
    c->btn->onClick.addListener([self, r] {
      if (!self || !r) return;
      // Turned off before the slide starts, so a second tap on this row cannot start another slide
      // on top of it.
      r->btn->interactable = false;
      self->SwichToChattingBox(r->weChatMessage);
    });
  }
}

// Puts a letter header before the first contact of each initial. The names are taken in the hub's
// order and not sorted here, so contacts sharing an initial have to stand together to appear under
// their header. A name with no known person still gets a card, but no header.
void WeChatApp::GenerateMailList() {
  ClearList();
  SetTabs(false);
  ContactList* contacts = Contacts_();
  if (!contacts || !Content) return;
  const float width = ListWidth(Content.get());
  engine::Handle<WeChatApp> self(this);
  std::vector<CharacterInitials> headed;
  for (const std::string& name : contacts->MailListNames) {
    if (const Character* c = ContactList::Person(name)) {
      const CharacterInitials initial = c->GetCharacterInitials();
      // Checks all letters used so far, not just the last one, so a letter that comes up again
      // later gets no second header.
      if (std::find(headed.begin(), headed.end(), initial) == headed.end()) {
        headed.push_back(initial);
        // Initials count from 1: 1 gives 'A' and 3 gives 'A' + 3 - 1 = 'C'. The trailing zero ends
        // the string.
        const char letter[2] = {static_cast<char>('A' + static_cast<int>(initial) - 1), 0};
        Content->AddItem(buildInitialHeader(nullptr, width, letter));
      }
    }
    engine::GameObject* row = buildContacts(nullptr, width);
    Content->AddItem(row);
    auto* card = row->getComponent<Contacts>();
    card->OpenConfession = [self](const std::string& who) {
      if (self) self->OpenComfessionPanel(who);
    };
    card->SetContacts(name, world);
  }
}

// Updates the rows in place, whichever tab is listed, without rebuilding the list. Rows with
// neither component, and rows already gone, are passed over.
void WeChatApp::RefreshRows() {
  if (!Content) return;
  for (const engine::Handle<engine::GameObject>& row : Content->items) {
    if (!row) continue;
    if (auto* c = row->getComponent<WeChatConversation>()) c->UpdateChild();
    if (auto* c = row->getComponent<Contacts>()) c->UpdateChild();
  }
}

// ---- the chat window ----------------------------------------------------------------------

void WeChatApp::SwichToChattingBox(WeChatMessage* message) {
  if (!message) return;
  // Whether to play live is decided here, from the unread state at the tap, and passed on by
  // value, so a change of the mark during the slide does not alter it.
  startSequence(DoSwichToChatting(message, !message->ChatMessageIsCheck));
}

// A read conversation is laid out before the slide, so the panel comes in already filled; an
// unread one starts only once the panel has arrived. The message pointer is held across the frames
// of the slide and must stay valid until then.
engine::Sequence WeChatApp::DoSwichToChatting(WeChatMessage* message, bool live) {
  if (!live && chattingDirector) chattingDirector->ShowAllChattingContent(message);
  // Asked after the content has been shown. While a live conversation is playing, the return
  // button is left as it is instead of being hidden for the slide.
  const bool resumed = chattingDirector && chattingDirector->LivePlaying();
  if (chattingDirector && !resumed) chattingDirector->SetReturnButtonActive(false);
  co_await DoSwich(true);
  if (!chattingDirector) co_return;
  if (live)
    chattingDirector->ChattingBeggin(message);
  else
    chattingDirector->SetReturnButtonActive(true);
}

void WeChatApp::SwichToMailList() { startSequence(DoSwichToMailList()); }

engine::Sequence WeChatApp::DoSwichToMailList() {
  if (chattingDirector) chattingDirector->SetReturnButtonActive(false);
  // Both tabs are disabled during the slide, so the list cannot be rebuilt while it moves in.
  // SetTabs enables the right one afterwards.
  Tint(ConversationButton.get(), OriginColor, false);
  Tint(MailListButton.get(), OriginColor, false);
  // Done before the slide, so the rows are up to date when they come into view.
  RefreshRows();
  co_await DoSwich(false);
  const bool conversations = Header && Header->text == kConversations;
  SetTabs(conversations);
  // The chat is emptied only after it has left the view; earlier, it would go blank while sliding
  // out.
  if (chattingDirector) chattingDirector->Clear();
}

// Moves both panels by MoveSpeed units a frame, not a second. The last step is cut to what is
// left: a width of 1100 at speed 80 takes 13 full steps (1040) and one of 60. Positions are
// changed relatively, so a slide has to run to its end for the opposite one to bring the panels
// back exactly. MoveSpeed must be above zero or the loop never ends.
engine::Sequence WeChatApp::DoSwich(bool toChat) {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  // Switches as the slide begins, so InChat already names the panel that is on its way in.
  inChat_ = toChat;
  const float direction = toChat ? -1.0f : 1.0f;
  float moved = 0;
  while (moved < Width) {
    const float step = std::min(MoveSpeed, Width - moved);
    if (Left) Left->transform().anchoredPosition.x += direction * step;
    if (Right) Right->transform().anchoredPosition.x += direction * step;
    moved += step;
    co_await engine::Wait::frame();
  }
}

// ---- the confession -----------------------------------------------------------------------

void WeChatApp::OpenComfessionPanel(const std::string& name) {
  // Kept until the confirm button, which carries no name of its own, reads it.
  ComfessionObject = name;
  if (ConfessionPanel) startSequence(ConfessionPanel->ScaleIn(kConfessionScaleSeconds));
}

void WeChatApp::CloseComFessionPanel() {
  if (ConfessionPanel) startSequence(ConfessionPanel->ScaleOut(kConfessionScaleSeconds));
}

void WeChatApp::Comfession() { startSequence(DoComfession(ComfessionObject)); }

// Takes the name by value because the sequence outlives the call that started it, and
// ComfessionObject may be set to someone else while the panel shrinks.
engine::Sequence WeChatApp::DoComfession(std::string name) {
  if (ConfessionPanel) co_await ConfessionPanel->ScaleOut(kConfessionScaleSeconds);
  CharacterManager* cm = CharacterManager::Instance.get();
  Character* c = ContactList::Person(name);
  if (!cm || !c) {
    engine::Log::error("SomethingWrong: no person " + name + " to confess to");
    co_return;
  }
  if (!cm->IsSingle) {
    // Confirmed twice, or after another confession: the bond is raised only once.
    engine::Log::warning("Chat: a confession to " + name + " while there is a lover already");
    co_return;
  }
  // The bond is made before the rows are refreshed, so the cards are updated against the new
  // state.
  cm->ConfessionWith(*c);
  RefreshRows();
  ContactList* contacts = Contacts_();
  std::optional<WeChatMessage> answer =
      contacts ? contacts->GetComfessionMessage(name) : std::nullopt;
  // Without an answer the confession still counts; there is just no conversation to open.
  if (!answer || !chattingDirector) co_return;
  if (chattingDirector) chattingDirector->SetReturnButtonActive(false);
  co_await DoSwich(true);
  // This message belongs to the sequence, which ends here, so it is moved to the director; a
  // listed conversation is passed by pointer instead.
  if (chattingDirector) chattingDirector->ChattingBeggin(std::move(*answer));
}

// ---- the window ---------------------------------------------------------------------------

void WeChatIcon::update() {
  const InteractiveManager* hub = InteractiveManager::Instance.get();
  const bool unread = hub && hub->CheckUnreadMessage();
  // Touches the mark only when its state differs from what is wanted. Without a hub nothing counts
  // as unread and the mark goes off.
  if (HasNewMessage && HasNewMessage->activeSelf() != unread) HasNewMessage->setActive(unread);
}

engine::GameObject* buildWeChatApp(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("WeChatApp");
  const engine::Vec2 size{a.getFloat("Width", 1120), a.getFloat("Height", 620)};
  GameObject* root =
      buildAppWindow(PhonePanel::kWeChat, parent,
                     {size, a.getColor("Background", {0.93f, 0.93f, 0.95f, 1}),
                      a.getColor("BarColor", {0.2f, 0.6f, 0.35f, 1}), WeChatApp::kConversations,
                      a.getText("CloseText"), a.getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1})});
  root->setActive(false);  // filled as it is first shown
  // Cuts off whatever lies outside the window, which hides the panel that is parked one width to
  // the side.
  root->addComponent<engine::ui::RectMask2D>();
  auto* app = root->addComponent<WeChatApp>();
  engine::Handle<WeChatApp> h(app);
  // The slide distance equals the window width, which is also the offset between the two panels,
  // so one slide replaces one panel exactly with the other.
  app->Width = size.x;
  app->MoveSpeed = a.getFloat("MoveSpeed", 80);
  app->OriginColor = a.getColor("OriginColor", app->OriginColor);
  app->ActiveColor = a.getColor("ActiveColor", app->ActiveColor);
  app->Header = root->findDeep("Title")->getComponent<engine::ui::Text>();

  const float bodyH = size.y - kAppTitleBarHeight;
  // Centres the body in the space under the title bar: with a bar of 60 in a window of 620, the
  // body is 560 high and its centre lies 30 below the window's.
  const float bodyY = -kAppTitleBarHeight * 0.5f;
  // The list panel, with the tabs under its list.
  GameObject* left = w::rect("Left", root, {0, bodyY}, {size.x, bodyH});
  app->Left = left;
  const float tabH = 64;
  MyCourseTaskBar* list =
      buildTaskBarList("List", left, {0, tabH * 0.5f}, {size.x - 40, bodyH - tabH - 10}, 90, 6);
  // Lets the rows keep the width they were built with, the one ListWidth worked out.
  list->group->childControlWidth = false;
  list->group->padding = {4, 4, 6, 6};
  app->Content = list;
  // Each tab is centred in its half of the window: at a width of 1120 they are 540 wide at -280
  // and 280, leaving 20 between them and 10 at the outer edges.
  app->ConversationButton =
      w::button("ConversationButton", left, {-size.x * 0.25f, -bodyH * 0.5f + tabH * 0.5f},
                {size.x * 0.5f - 20, tabH - 8}, WeChatApp::kConversations, app->ActiveColor, [h] {
                  if (h) h->GenerateConversation();
                });
  app->MailListButton =
      w::button("MailListButton", left, {size.x * 0.25f, -bodyH * 0.5f + tabH * 0.5f},
                {size.x * 0.5f - 20, tabH - 8}, WeChatApp::kContacts, app->OriginColor, [h] {
                  if (h) h->GenerateMailList();
                });

  // The chat panel, one window width to the right.
  GameObject* right = w::rect("Right", root, {size.x, bodyY}, {size.x, bodyH});
  w::box(right, a.getColor("ChatColor", {0.92f, 0.92f, 0.94f, 1}));
  app->Right = right;
  auto* director = right->addComponent<ChattingDirector>();
  app->chattingDirector = director;
  const float headH = 56;
  director->Header = w::label("Header", right, {0, bodyH * 0.5f - headH * 0.5f}, {500, headH}, "",
                              28, engine::ui::TextAnchor::MiddleCenter,
                              a.getColor("InkColor", {0.1f, 0.1f, 0.12f, 1}));
  director->ReturnButton = w::button(
      "ReturnButton", right, {-size.x * 0.5f + 80, bodyH * 0.5f - headH * 0.5f}, {130, headH - 8},
      a.getText("ReturnText"), a.getColor("ReturnColor", {0.55f, 0.55f, 0.6f, 1}), [h] {
        if (h) h->SwichToMailList();
      });
  const float inputH = 70;
  // The chat takes what the head and the input area leave, less 10 units that stay free above the
  // input: a body of 560 gives 560 - 56 - 70 - 10 = 424.
  const float chatH = bodyH - headH - inputH - 10;
  director->chattingContent =
      buildChattingContent(right, {0, bodyH * 0.5f - headH - chatH * 0.5f}, {size.x - 40, chatH});
  WeChatInputArea* input =
      buildWeChatInputArea(right, {0, -bodyH * 0.5f + inputH * 0.5f}, {size.x - 40, inputH});
  // Director and input area refer to each other: the director offers replies through the area, and
  // the area reports the chosen one back.
  input->chattingDirector = director;
  director->weChatInputArea = input;
  if (UIAnimation* tips = director->chattingContent->CompressTips.get()) {
    engine::Handle<UIAnimation> t(tips);
    tips->gameObject().addComponent<engine::ui::Button>()->onClick.addListener([t] {
      if (t) t->StandarScaleOut();
    });
  }

  // The confession panel over both.
  GameObject* panel = w::rect("ConfessionPanel", root, {0, 0}, {520, 260});
  w::box(panel, a.getColor("PanelColor", {1, 0.95f, 0.96f, 1}));
  w::label("Text", panel, {0, 50}, {480, 100}, a.getText("ConfessionQuestion"), 28,
           engine::ui::TextAnchor::MiddleCenter, a.getColor("InkColor", {0.1f, 0.1f, 0.12f, 1}));
  w::button("Confirm", panel, {-110, -70}, {180, 60}, a.getText("ConfessionConfirm"),
            a.getColor("ConfessColor", {0.9f, 0.4f, 0.5f, 1}), [h] {
              if (h) h->Comfession();
            });
  w::button("Cancel", panel, {110, -70}, {180, 60}, a.getText("ConfessionCancel"),
            a.getColor("ReturnColor", {0.55f, 0.55f, 0.6f, 1}), [h] {
              if (h) h->CloseComFessionPanel();
            });
  auto* anim = panel->addComponent<UIAnimation>();
  anim->SetZero();
  // Inactive by itself, so activating the window below does not bring the question up with it.
  panel->setActive(false);
  app->ConfessionPanel = anim;

  // Must stay last: it triggers onEnable, which fills the list and sets the tabs through the
  // handles assigned above.
  root->setActive(true);
  return root;
}

void registerWeChatApp(PhonePanel& phone) {
  // Registers a builder rather than a window, so nothing is built until the phone calls it.
  phone.RegisterApp(PhonePanel::kWeChat, Authored::get("WeChatApp").getText("IconText"),
                    [](engine::GameObject* parent) { return buildWeChatApp(parent); });
  // The new-message mark in the icon's corner.
  if (engine::ui::Button* icon = phone.WechatIcon.get()) {
    engine::GameObject& o = icon->gameObject();
    const engine::Vec2 s = o.transform().sizeDelta;
    // Centred 12 units in from the icon's top right corner and 24 wide, so its outer edges meet
    // the icon's: on an icon of 100 it spans 26 to 50 both ways.
    engine::GameObject* mark =
        widgets::rect("HasNewMessage", &o, {s.x * 0.5f - 12, s.y * 0.5f - 12}, {24, 24});
    // Lets taps on the mark go through to the icon beneath it.
    widgets::box(mark, engine::Color::red())->raycastTarget = false;
    mark->setActive(false);
    // Sits on the icon and not on the mark, because a component on the inactive mark would get no
    // updates and could not switch it on again.
    o.addComponent<WeChatIcon>()->HasNewMessage = mark;
  }
}

}  // namespace game
