/*
 * Keeps a small status text current by rebuilding it every frame from the timer's day, the
 * done-today markers and three replaceable source functions. The reminder's type decides which
 * text is built and whether an icon's sprite changes too. buildReminder makes the object tree and
 * fills in the fields that update reads.
 */
#include "core/Reminder.h"

#include "core/Authored.h"
#include "core/GlobalMemery.h"
#include "core/Timer.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// An unset source counts as no failed subjects, so the book reminder works before one is
// installed.
int notPassedThisYear() {
  return Reminder::NotPassSubjectSource ? Reminder::NotPassSubjectSource() : 0;
}
// The source is tested before it is called, since calling an empty one would fail; unset means
// nothing unread.
bool unreadMail() { return Reminder::UnreadMailSource && Reminder::UnreadMailSource(); }
bool unreadMessage() { return Reminder::UnreadMessageSource && Reminder::UnreadMessageSource(); }
}  // namespace

void Reminder::awake() { text_ = gameObject().getComponent<engine::ui::Text>(); }

// Built from its arguments alone. The countdown is 10 minus the day: day 3 shows 7 days left and
// day 10 shows 0.
std::string Reminder::BookText(bool studiedToday, int notPassed, int day) {
  return std::string("学习情况：\n") + (studiedToday ? "今日已学习。\n" : "今日未学习。\n") +
         "目前未达到及格线科目：" + std::to_string(notPassed) + "科\n" + "距离考试还有" +
         std::to_string(10 - day) + "天";
}

std::string Reminder::ThesisText(bool studiedToday, int day) {
  return std::string("论文分数：\n") + (studiedToday ? "今日已学习。\n" : "今日未写论文。\n") +
         "距离答辩还有" + std::to_string(10 - day) + "天";
}

void Reminder::update() {
  // Without a Text on the same object there is nowhere to write, so the icon is left alone as
  // well.
  if (!text_) return;
  // With no timer the day counts as 1, which shows 9 days left.
  int day = Timer::Instance ? Timer::Instance->GetDay() : 1;
  // Book and thesis reminders read the same marker, so whatever adds it changes both texts.
  bool studied = GlobalMemery::OneDayMemeryContains("今日已学习");
  switch (reminderType) {
    case ReminderType::Book:
      text_->text = BookText(studied, notPassedThisYear(), day);
      break;
    case ReminderType::GraduationThesis:
      text_->text = ThesisText(studied, day);
      break;
    case ReminderType::Computer: {
      bool unread = unreadMail();
      text_->text = unread ? "有未读邮件。" : "";
      // The sprite is set in both directions, so the icon returns to normal in the first frame
      // after nothing is unread.
      if (ComputerImage) ComputerImage->sprite = unread ? ComputerActiveImage : ComputerNormalImage;
      break;
    }
    case ReminderType::Phone: {
      bool unread = unreadMessage();
      text_->text = unread ? "有未读消息。" : "";
      if (PhoneImage) PhoneImage->sprite = unread ? PhoneActiveImage : PhoneNormalImage;
      break;
    }
  }
}

engine::GameObject* buildReminder(engine::GameObject* parent, ReminderType type) {
  using engine::GameObject;
  const Authored& a = Authored::get("Reminder");
  GameObject* root = GameObject::createUi("Reminder", parent);
  root->transform().sizeDelta = {a.getFloat("Width", 360), a.getFloat("Height", 160)};
  auto* t = root->addComponent<engine::ui::Text>();
  t->fontSize = a.getInt("FontSize", 22);
  t->color = a.getColor("TextColor", {1, 1, 1, 1});
  // Stays null for the book and thesis types, which show text only.
  engine::ui::Image* icon = nullptr;
  if (type == ReminderType::Phone || type == ReminderType::Computer) {
    GameObject* io = GameObject::createUi("Icon", root);
    io->transform().sizeDelta = {96, 96};
    io->transform().anchoredPosition = {0, a.getFloat("IconY", 110)};
    icon = io->addComponent<engine::ui::Image>();
  }
  // Added after the Text because awake looks the Text up once and never searches again.
  auto* r = root->addComponent<Reminder>();
  r->reminderType = type;
  if (type == ReminderType::Phone) {
    r->PhoneImage = icon;
    r->PhoneNormalImage = a.getString("PhoneNormalImage", "Enviroment/MyTalble/UI/Phone");
    r->PhoneActiveImage = a.getString("PhoneActiveImage", "Enviroment/MyTalble/UI/PhoneActive");
  } else if (type == ReminderType::Computer) {
    r->ComputerImage = icon;
    r->ComputerNormalImage = a.getString("ComputerNormalImage", "Enviroment/MyTalble/UI/Computer");
    r->ComputerActiveImage =
        a.getString("ComputerActiveImage", "Enviroment/MyTalble/UI/ComputerActive");
  }
  return root;
}

}  // namespace game
