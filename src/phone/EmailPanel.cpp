/*
 * Runs the mail window: it fills the rows from the hub's box, opens a clicked e-mail in the pane,
 * and closes with an animation and a delayed destroy. onEnable and update both refill through
 * FillList, which drops the selection, so both clear the pane too. shown_ keeps the shared
 * pointers of the last fill, and update compares them with the box to notice a change.
 * buildEmailBox activates the root last, because onEnable needs the list, the pane and the row
 * template in place.
 */
#include "phone/EmailPanel.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "phone/EmailButton.h"
#include "phone/EmailTextBox.h"
#include "phone/MyComputerPanel.h"

namespace game {

namespace {

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

}  // namespace

const MailBox* EmailPanel::Box() {
  const InteractiveManager* hub = InteractiveManager::Instance.get();
  return hub ? &hub->mailBox : nullptr;
}

void EmailPanel::onEnable() {
  FillList();
  if (emailTextBox) emailTextBox->Clear();
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    startSequence(anim->ScaleIn(kScaleSeconds));
}

// A window hidden without ClosePanel is kept, and onEnable fills it afresh when it is shown again.
void EmailPanel::onDisable() {
  // Hidden before its time was up (the desk closed under it): the closing window still goes.
  if (closing_) gameObject().destroy();
}

void EmailPanel::update() {
  const MailBox* box = Box();
  static const std::vector<std::shared_ptr<EmailInBox>> none;
  // The shared pointers are compared one by one, so an e-mail added, removed or moved causes a
  // refill, but a changed read flag does not. Without a hub the comparison is with an empty list,
  // so an empty window is not refilled, with its warning, at every frame.
  if ((box ? box->MyEmailList : none) == shown_) return;
  // Rows of e-mails that have left the box must not stand, nor new e-mails go missing.
  FillList();
  if (emailTextBox) emailTextBox->Clear();
}

void EmailPanel::FillList() {
  CurrentSelectButton.reset();
  shown_.clear();
  if (!MailBoxPanel) return;
  // The old rows leave the list at once (their destruction waits for the frame's end), so
  // neither the layout nor the list's height counts them.
  if (engine::GameObject* content = MailBoxPanel->contentRectTra.get())
    while (content->childCount() > 0) {
      // Detaching the child is what lowers childCount and ends this loop; destroy alone would
      // leave it counted until the frame's end.
      engine::GameObject* old = content->child(content->childCount() - 1);
      old->setActive(false);
      old->setParent(nullptr);
      old->destroy();
    }
  MailBoxPanel->ClearItem();
  const MailBox* box = Box();
  if (!box) {
    engine::Log::warning("EmailPanel: no hub in this scene; the mail box shows nothing");
    return;
  }
  // Taken before the rows are made, so a missing or faulty row template fails once for each change
  // of the box; update then finds the lists equal and does not try again at every frame.
  shown_ = box->MyEmailList;
  if (!EmailButtonTemplate) return;
  engine::Handle<EmailPanel> self(this);
  for (const std::shared_ptr<EmailInBox>& e : shown_) {
    engine::GameObject* o = EmailButtonTemplate(MailBoxPanel->contentRectTra.get());
    auto* row = o ? o->getComponent<EmailButton>() : nullptr;
    if (!row) {
      engine::Log::error("EmailPanel: the row template makes no EmailButton");
      if (o) o->destroy();
      return;
    }
    MailBoxPanel->AddItem(o);
    row->SetEmailButton(e);
    // The listener holds handles, so a click that arrives after the row or the window has gone
    // does nothing.
    engine::Handle<EmailButton> r(row);
    if (row->button)
      row->button->onClick.addListener([self, r] {
        if (self && r) self->OpenEmail(r.get());
      });
  }
}

void EmailPanel::OpenEmail(EmailButton* row) {
  if (!row) return;
  Click();
  row->CheckEmail();
  // A second click on the selected row skips this and leaves its cover on.
  if (CurrentSelectButton && CurrentSelectButton.get() != row)
    CurrentSelectButton->SetSelected(false);
  CurrentSelectButton = row;
  row->SetSelected(true);
  if (emailTextBox && row->Email) emailTextBox->SetEmailTextBox(row->Email->email);
}

void EmailPanel::ClosePanel() {
  // Further clicks during the scale-out end here, without a sound and without a second timer.
  if (closing_) return;
  Click();
  closing_ = true;
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    startSequence(anim->ScaleOut(kScaleSeconds));
  // Held as a handle because onDisable may destroy the window first. The timer's 0.18 s is shorter
  // than the scale-out's 0.2 s, so the window goes just before the animation would end.
  engine::Handle<engine::GameObject> window(&gameObject());
  invoke(
      [window] {
        if (window) window->destroy();
      },
      kDestroySeconds);
}

engine::GameObject* buildEmailBox(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("EmailBox");
  const engine::Vec2 size{a.getFloat("Width", 860), a.getFloat("Height", 520)};
  GameObject* root = w::rect(EmailPanel::kTemplateName, parent, {0, 0}, size);
  root->setActive(false);  // shown once it is whole
  w::box(root, a.getColor("Background", {0.85f, 0.87f, 0.9f, 1}));
  root->addComponent<UIAnimation>();
  auto* panel = root->addComponent<EmailPanel>();
  engine::Handle<EmailPanel> h(panel);

  const float half = size.y * 0.5f;
  w::label("Title", root, {-size.x * 0.5f + 110, half - 30}, {200, 50}, a.getText("TitleText"), 28,
           engine::ui::TextAnchor::MiddleLeft, a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1}));
  w::button(
      "CloseEmailBox", root, {size.x * 0.5f - 70, half - 30}, {110, 46}, a.getText("CloseText"),
      a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}),
      [h] {
        if (h) h->ClosePanel();
      },
      24);

  // The list on the left, the pane on the right, below the title row.
  const float listWidth = a.getFloat("ListWidth", 300);
  // With the default height of 520 the body is 440 high; centred at -30 it runs from 190 down to
  // -250, clear of the title row and 10 above the window's lower edge.
  const float bodyHeight = size.y - 80;
  const float bodyY = -30;
  MyCourseTaskBar* list =
      buildTaskBarList("MailList", root, {-size.x * 0.5f + 15 + listWidth * 0.5f, bodyY},
                       {listWidth, bodyHeight}, a.getFloat("RowHeight", 84), 6);
  w::box(&list->gameObject(), a.getColor("ListColor", {0.78f, 0.8f, 0.85f, 1}));
  // The rows take the list's whole width, inside a margin.
  list->group->childControlWidth = true;
  list->group->childForceExpandWidth = true;
  list->group->padding = {5, 5, 5, 5};
  panel->MailBoxPanel = list;

  // The 45 is three gaps of 15: left of the list, between list and pane, and right of the pane.
  // With the defaults the pane is 860 - 300 - 45 = 515 wide; the list ends at x -115 and the pane
  // starts at -100.
  const float paneWidth = size.x - listWidth - 45;
  GameObject* pane = buildEmailTextBox(root, {size.x * 0.5f - 15 - paneWidth * 0.5f, bodyY},
                                       {paneWidth, bodyHeight});
  panel->emailTextBox = pane->getComponent<EmailTextBox>();
  panel->EmailButtonTemplate = [](GameObject* p) { return buildEmailButton(p); };

  root->setActive(true);
  return root;
}

void registerEmailBox(MyComputerPanel& computer) {
  // The button's text is read once, here, while the window is built anew at each call of the
  // function.
  computer.Programs.Register(EmailPanel::kTemplateName,
                             Authored::get("EmailBox").getText("ButtonText"),
                             [](engine::GameObject* parent) { return buildEmailBox(parent); });
}

}  // namespace game
