#include "core/hub/MyTablePanel.h"

#include "core/displays/Reminder.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "phone/EmailPanel.h"
#include "phone/LOLLancher.h"
#include "phone/MyComputerPanel.h"
#include "phone/ShopWindow.h"
#include "phone/Veriv.h"

namespace game {

void MyTablePanel::start() {
  if (!GameManager::Instance) {
    engine::Log::warning("MyTablePanel: no game manager; the desk is not reset at a new year");
    return;
  }
  engine::Handle<MyTablePanel> self(this);
  GameManager::Instance->AddSchoolYearBegginEvent([self] {
    if (self) self->SetMyTablePanel();
  });
}

void MyTablePanel::SetMyTablePanel() {
  const bool lastYear =
      GameManager::Instance && GameManager::Instance->CurrentSchoolYear == GameManager::LastYear;
  if (GraduationThesis) GraduationThesis->setActive(lastYear);
  if (Books) Books->setActive(!lastYear);
}

engine::GameObject* buildMyTablePanel(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("MyTablePanel");
  engine::GameObject* root = w::fullScreen("MyTablePanel", parent);
  w::box(root, a.getColor("Background", {0.42f, 0.31f, 0.22f, 1}));
  w::backdrop(root, "Enviroment/MyTalble/UI/DeskTop");
  const engine::Color item = a.getColor("ItemColor", {0.85f, 0.75f, 0.55f, 1});

  auto hub = [] { return InteractiveManager::Instance.get(); };
  engine::ui::Button* books =
      w::button("Books", root, {-360, -60}, {260, 180}, a.getText("BooksText"), item, [hub] {
        if (auto* h = hub()) h->OpenMyBookPanel();
      });
  engine::ui::Button* thesis = w::button("GraduationThesis", root, {-360, -60}, {260, 180},
                                         a.getText("ThesisText"), item, [hub] {
                                           if (auto* h = hub()) h->OpenThesisPanel();
                                         });

  // Their pictures, "Enviroment/MyTalble/UI/<name>", in their own colours.
  for (engine::ui::Button* b : {books, thesis})
    if (auto* img = b->gameObject().getComponent<engine::ui::Image>()) {
      img->sprite = "Enviroment/MyTalble/UI/" + b->gameObject().name();
      img->color = engine::Color::white();
      img->placeholderName = false;  // the caption says what it is
    }

  // The reminders: the study state above the books (or the thesis), and the computer, whose
  // screen is the reminder's icon that lights up for unread mail.
  for (engine::ui::Button* item : {books, thesis}) {
    const bool isBooks = item == books;
    engine::GameObject* r = buildReminder(
        &item->gameObject(), isBooks ? ReminderType::Book : ReminderType::GraduationThesis);
    // Left edges aligned, the text resting just above the item.
    const engine::Vec2 itemSize = item->gameObject().transform().sizeDelta;
    const engine::Vec2 size = r->transform().sizeDelta;
    r->transform().anchoredPosition = {
        (size.x - itemSize.x) * 0.5f, (itemSize.y + size.y) * 0.5f + a.getFloat("ReminderGap", 10)};
  }

  engine::GameObject* computer = buildMyComputerPanel(root);
  engine::Handle<MyComputerPanel> pc(computer->getComponent<MyComputerPanel>());
  // The computer's programs, each registered by its own subsystem.
  registerEmailBox(*pc);
  registerVeriv(*pc);
  registerShop(*pc);
  registerLauncher(*pc);
  engine::GameObject* screen = buildReminder(root, ReminderType::Computer);
  screen->setName("Computer");
  screen->transform().anchoredPosition = {a.getFloat("ComputerX", 120),
                                          a.getFloat("ComputerReminderY", 180)};
  makeIconButton(screen, a.getText("ComputerText"), 28, [pc] {
    if (pc) pc->OpenComputerPanel();
  });
  // Above the corner where the phone's button lies over the desk.
  w::button("Leave", root, {520, a.getFloat("LeaveY", -150)}, {200, 80}, a.getText("LeaveText"),
            a.getColor("LeaveColor", {0.6f, 0.3f, 0.25f, 1}), [hub] {
              if (auto* h = hub()) h->CloseMyTablePanel();
            });
  computer->setAsLastSibling();  // the window lies over the desk

  auto* panel = root->addComponent<MyTablePanel>();
  panel->Books = &books->gameObject();
  panel->GraduationThesis = &thesis->gameObject();
  panel->SetMyTablePanel();
  return root;
}

}  // namespace game
