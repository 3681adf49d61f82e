/*
 * Builds the chat app's rows and keeps what they show in step with the game's state. A build
 * function lays out an empty row and hands its parts to the row's component; SetConversation or
 * SetContacts then binds it to a message or a person and fills it in. UpdateChild can be called
 * again later and rereads the message's read flag or the person's favour, bond and confession
 * state. A conversation row points at a message it does not own, while a contact card keeps only a
 * name and looks the person up each time.
 */
#include "phone/WeChatRows.h"

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/interface/Portraits.h"
#include "core/interface/SceneWidgets.h"
#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/ChattingContent.h"
#include "phone/ContactList.h"
#include "phone/WeChatMessage.h"

namespace game {

namespace {

constexpr float kRowHeight = 90;
// Inclusive lower bound: a favour of 74 hides the confession button, 75 can show it.
constexpr float kConfessionFavour = 75;

const Authored& Look() { return Authored::get("WeChatApp"); }
engine::Color Ink() { return Look().getColor("InkColor", {0.1f, 0.1f, 0.12f, 1}); }

// Without a player the charm counts as 0, so a positive requirement is not met.
float DisplayCharm() {
  return Player::Instance ? Player::Instance->playerPropertise.GetDisplayCharm() : 0;
}

}  // namespace

// ---- a conversation -----------------------------------------------------------------------

std::string WeChatConversation::SketchOf(const std::string& content) {
  // Index 0 is read unchecked, so this relies on split giving at least one piece, even for an
  // empty content.
  const std::string first = engine::split(content, DialogueScript::kSentenceSeparator)[0];
  // Lengths are counted in code points, because a Chinese character takes several bytes in UTF-8
  // and a byte cut could split one. Six characters become the first four plus the dots; five stay
  // whole.
  if (engine::codePointCount(first) > 5) return engine::utf8Prefix(first, 4) + "。。。";
  return first;
}

std::string WeChatConversation::SenderOf(const WeChatMessage& message) {
  std::string name = engine::xml::attr(message.ChattingXmlText, "CharacterName");
  return name.empty() ? "班主任" : name;
}

// The row keeps the bare pointer and UpdateChild reads through it later, so the message must
// outlive the row or be replaced here first. A null message is stored too, but the texts, portrait
// and dot stay as they were until the next UpdateChild, which hides the dot.
void WeChatConversation::SetConversation(WeChatMessage* message, MainCharacterName world) {
  weChatMessage = message;
  if (!message) return;
  const std::string sender = SenderOf(*message);
  if (CharacterName) CharacterName->text = sender;
  if (Portrait) Portrait->sprite = portraitSprite(world, sender);
  if (Sketch) Sketch->text = SketchOf(DialogueScript::Content(message->ChattingXmlText));
  UpdateChild();
}

// Reads the flag from the message each time, so a caller that marks the conversation as opened
// must call this afterwards for the dot to go.
void WeChatConversation::UpdateChild() {
  if (MessageIsNotCheckedImage)
    MessageIsNotCheckedImage->setActive(weChatMessage && !weChatMessage->ChatMessageIsCheck);
  if (btn) btn->interactable = true;
}

// The x offsets start from minus half the width, the row's left edge: with a width of 600 the
// portrait sits at -250 and the dot at -220. The texts start empty for SetConversation to fill,
// and btn gets no action here, so the caller has to add one.
engine::GameObject* buildWeChatConversation(engine::GameObject* parent, float width) {
  namespace w = widgets;
  engine::GameObject* row = w::rect("WeChatConversation", parent, {0, 0}, {width, kRowHeight});
  w::box(row, Look().getColor("RowColor", {1, 1, 1, 1}));
  auto* c = row->addComponent<WeChatConversation>();
  c->btn = row->addComponent<engine::ui::Button>();
  engine::GameObject* portrait = w::rect("Portrait", row, {-width * 0.5f + 50, 0}, {70, 70});
  c->Portrait = w::box(portrait, engine::Color::white());
  c->CharacterName = w::label("CharacterName", row, {-width * 0.5f + 240, 18}, {280, 40}, "", 26,
                              engine::ui::TextAnchor::MiddleLeft, Ink());
  c->Sketch = w::label("Sketch", row, {-width * 0.5f + 240, -20}, {280, 36}, "", 20,
                       engine::ui::TextAnchor::MiddleLeft,
                       Look().getColor("HintColor", {0.45f, 0.45f, 0.5f, 1}));
  engine::GameObject* dot =
      w::rect("MessageIsNotCheckedImage", row, {-width * 0.5f + 80, 30}, {18, 18});
  w::box(dot, engine::Color::red())->raycastTarget = false;  // a tap on it opens the row
  c->MessageIsNotCheckedImage = dot;
  return row;
}

// ---- a contact ----------------------------------------------------------------------------

void Contacts::SetContacts(const std::string& name, MainCharacterName w) {
  // Only the name is kept; UpdateChild and the confession click each look the person up again, so
  // no pointer to a Character is held between refreshes.
  ThisCharacter = name;
  world = w;
  UpdateChild();
}

void Contacts::UpdateChild() {
  const Character* c = ContactList::Person(ThisCharacter);
  if (CharacterName) CharacterName->text = ThisCharacter;
  if (Portait) Portait->sprite = portraitSprite(world, ThisCharacter);
  // Name and portrait are already set by now. For an unknown name the favour and bond texts keep
  // their earlier content, and the button is hidden so that no confession can start from this
  // card.
  if (!c) {
    engine::Log::warning("Chat: the contact " + ThisCharacter + " is nobody of this world");
    if (ConfessionButton) ConfessionButton->gameObject().setActive(false);
    return;
  }
  if (FavoriteDegree)
    FavoriteDegree->text =
        "好感度:" + std::to_string(c->relationshipAndFavorite.GetFavoriteDegree());
  if (EffectText)
    EffectText->text =
        "羁绊：" +
        (CharacterManager::Instance ? CharacterManager::Instance->GetEfficentStr(*c) : "");
  SetConfessionButton(*c);
}

// Picks one of four states: taken (a dead label on the lover's card, no button elsewhere), not
// offered (hidden), Feifei's world (a hint and a spoken line), or a real confession checked
// against charm. Both interactable and the requirement text are set again on the offered path,
// because the taken path switches them off and the same card may pass from one to the other.
void Contacts::SetConfessionButton(const Character& c) {
  if (!ConfessionButton) return;
  // Each refresh replaces the action: a click runs once however often the card was refreshed.
  ConfessionButton->onClick.removeAllListeners();
  engine::GameObject& button = ConfessionButton->gameObject();
  const CharacterManager* cm = CharacterManager::Instance.get();
  // A missing manager counts as single, so past the test below cm is known to be non-null.
  const bool single = !cm || cm->IsSingle;
  auto setText = [this](const char* caption) {
    if (ConfessionText) ConfessionText->text = caption;
  };
  if (!single) {
    const bool lover = cm->CurrentLover && cm->CurrentLover->GetCharacterName() == ThisCharacter;
    button.setActive(lover);
    ConfessionButton->interactable = false;
    setText(kLoverButton);
    if (ConfessionRequireText) ConfessionRequireText->gameObject().setActive(false);
    return;
  }
  const bool offered = c.GetConfessionWorkable() &&
                       c.relationshipAndFavorite.GetFavoriteDegree() >= kConfessionFavour;
  button.setActive(offered);
  if (!offered) return;
  ConfessionButton->interactable = true;
  if (ConfessionRequireText) ConfessionRequireText->gameObject().setActive(true);
  if (world == MainCharacterName::Feifei) {
    setText(kFeifeiButton);
    // Strictly greater: charm equal to the requirement still reads "低". The confession below uses
    // another requirement and accepts equality.
    if (ConfessionRequireText)
      ConfessionRequireText->text = DisplayCharm() > c.GetConfessionCharmRequire() ? "中" : "低";
    // In this world a click only speaks the line; OpenConfession is not called.
    ConfessionButton->onClick.addListener([] {
      if (DialogueManager::Instance) DialogueManager::Instance->SayMyWordAndShowGain(kFeifeiLine);
    });
    return;
  }
  setText(kConfessButton);
  // This number is only for the label; the click asks for the requirement again.
  const int need = c.GetEfficienConfessionCharmRequire();
  if (ConfessionRequireText) ConfessionRequireText->text = "需魅力：" + std::to_string(need);
  engine::Handle<Contacts> self(this);
  ConfessionButton->onClick.addListener([self] {
    if (!self) return;
    // Person, charm and requirement are all read at click time, since they may have changed after
    // the last refresh. With a requirement of 60, charm 60 opens the confession and 59 brings the
    // refusal line.
    const Character* person = ContactList::Person(self->ThisCharacter);
    if (!person) return;
    if (DisplayCharm() >= person->GetEfficienConfessionCharmRequire()) {
      if (self->OpenConfession) self->OpenConfession(self->ThisCharacter);
    } else if (DialogueManager::Instance) {
      DialogueManager::Instance->SayMyWordAndShowGain(kTooLittleCharmLine);
    }
  });
}

engine::GameObject* buildContacts(engine::GameObject* parent, float width) {
  namespace w = widgets;
  engine::GameObject* row = w::rect("Contacts", parent, {0, 0}, {width, kRowHeight + 20});
  w::box(row, Look().getColor("RowColor", {1, 1, 1, 1}));
  auto* c = row->addComponent<Contacts>();
  engine::GameObject* portrait = w::rect("Portait", row, {-width * 0.5f + 55, 0}, {80, 80});
  c->Portait = w::box(portrait, engine::Color::white());
  c->CharacterName = w::label("CharacterName", row, {-width * 0.5f + 230, 30}, {240, 36}, "", 26,
                              engine::ui::TextAnchor::MiddleLeft, Ink());
  c->FavoriteDegree = w::label("FavoriteDegree", row, {-width * 0.5f + 230, -2}, {240, 30}, "", 20,
                               engine::ui::TextAnchor::MiddleLeft, Ink());
  c->EffectText = w::label("EffectText", row, {-width * 0.5f + 330, -34}, {440, 30}, "", 18,
                           engine::ui::TextAnchor::MiddleLeft, Ink());
  // Built with no caption and no action: SetConfessionButton supplies both at each refresh, and
  // the button stays hidden until then.
  engine::ui::Button* confess =
      w::button("ConfessionButton", row, {width * 0.5f - 90, 14}, {130, 50}, "",
                Look().getColor("ConfessColor", {0.9f, 0.4f, 0.5f, 1}), {}, 22);
  c->ConfessionButton = confess;
  // The caption is found by the child name "Text" and used without a null test, so the button
  // widget must keep a child of that name.
  c->ConfessionText = confess->gameObject().findDeep("Text")->getComponent<engine::ui::Text>();
  // A child of the button, so hiding the button hides the requirement with it.
  c->ConfessionRequireText =
      w::label("ConfessionRequireText", &confess->gameObject(), {0, -42}, {160, 28}, "", 18,
               engine::ui::TextAnchor::MiddleCenter, Ink());
  confess->gameObject().setActive(false);
  return row;
}

// Carries no component of its own, so its text is fixed when it is built and no refresh reaches
// it.
engine::GameObject* buildInitialHeader(engine::GameObject* parent, float width,
                                       const std::string& initial) {
  namespace w = widgets;
  engine::GameObject* row = w::rect("Initial", parent, {0, 0}, {width, 36});
  w::box(row, Look().getColor("InitialColor", {0.88f, 0.88f, 0.9f, 1}));
  w::label("Text", row, {-width * 0.5f + 40, 0}, {60, 32}, initial, 22,
           engine::ui::TextAnchor::MiddleLeft, Ink());
  return row;
}

}  // namespace game
