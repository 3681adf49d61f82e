/*
 * Builds the desk's reminder widgets and keeps their wording current by polling. buildReminder
 * lays out one object per kind, with an icon for the phone and computer, and hands that icon and
 * its picture names to a Reminder component. From then on update asks the timer, the day's memory,
 * the subjects and the hub for their state every frame and rewrites the text and icon, so nothing
 * has to notify a reminder of a change. makeIconButton is an optional later step that finds the
 * icon by its object name.
 */
#include "core/displays/Reminder.h"

#include <algorithm>

#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {
// Without a subject manager the count is 0, so the book text still reads as a complete sentence.
int notPassedThisYear() {
  return SubjectManager::Instance ? SubjectManager::Instance->GetCurrentNotPassSubject() : 0;
}
// No hub counts as nothing unread, which leaves the icon on its normal picture.
bool unreadMail() {
  return InteractiveManager::Instance && InteractiveManager::Instance->CheckUnreadMail();
}
bool unreadMessage() {
  return InteractiveManager::Instance && InteractiveManager::Instance->CheckUnreadMessage();
}
}  // namespace

// Looks the text up once for update to use. buildReminder puts the Text on the object before it
// adds this component.
void Reminder::awake() { text_ = gameObject().getComponent<engine::ui::Text>(); }

// The days left count down to day 10: day 3 gives 10 - 3 = 7, and day 10 gives 0.
std::string Reminder::BookText(bool studiedToday, int notPassed, int day) {
  return std::string("学习情况：\n") + (studiedToday ? "今日已学习。\n" : "今日未学习。\n") +
         "目前未达到及格线科目：" + std::to_string(notPassed) + "科\n" + "距离考试还有" +
         std::to_string(10 - day) + "天";
}

std::string Reminder::ThesisText(bool studiedToday, int day) {
  return std::string("论文分数：\n") + (studiedToday ? "今日已学习。\n" : "今日未写论文。\n") +
         "距离答辩还有" + std::to_string(10 - day) + "天";
}

// Keeps no memory of the previous frame: text and picture are derived afresh, so an icon returns
// to its normal picture as soon as nothing is unread.
void Reminder::update() {
  if (!text_) return;
  // With no timer the day counts as the first, which shows 9 days left.
  int day = Timer::Instance ? Timer::Instance->GetDay() : 1;
  // One mark of the day serves both the book pile and the thesis. It is matched by its text, so
  // this string must stay the same as the one that is stored.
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
      // The icon is null unless the reminder was built as this kind, so the caption can work
      // without a picture.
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
  // Each kind may have its own layout ("PhoneWidth", "ComputerIconY" …); the plain keys are
  // the default for all of them.
  const char* kind = type == ReminderType::Phone      ? "Phone"
                     : type == ReminderType::Computer ? "Computer"
                     : type == ReminderType::Book     ? "Book"
                                                      : "GraduationThesis";
  // Looks for the kind's own key, then the plain key, then the built-in default. For a phone,
  // "IconY" tries "PhoneIconY", then "IconY", then 110.
  auto num = [&](const char* key, float def) {
    return a.getFloat(std::string(kind) + key, a.getFloat(key, def));
  };
  GameObject* root = GameObject::createUi("Reminder", parent);
  root->transform().sizeDelta = {num("Width", 360), num("Height", 160)};
  auto* t = root->addComponent<engine::ui::Text>();
  t->fontSize = static_cast<int>(num("FontSize", 22));
  t->color = a.getColor(std::string(kind) + "TextColor", a.getColor("TextColor", {1, 1, 1, 1}));
  // The text rests on what it is about: its last line just above it.
  const bool note = type == ReminderType::Book || type == ReminderType::GraduationThesis;
  t->alignment = note ? engine::ui::TextAnchor::LowerLeft : engine::ui::TextAnchor::LowerCenter;
  engine::ui::Image* icon = nullptr;
  if (type == ReminderType::Phone || type == ReminderType::Computer) {
    // makeIconButton searches for this object by the name "Icon", so the two must change together.
    GameObject* io = GameObject::createUi("Icon", root);
    io->transform().sizeDelta = {num("IconWidth", 96), num("IconHeight", 96)};
    io->transform().anchoredPosition = {0, num("IconY", 110)};
    icon = io->addComponent<engine::ui::Image>();
    icon->placeholderName = false;  // its caption says what it is
  }
  auto* r = root->addComponent<Reminder>();
  // Set after the component is added, so awake must not depend on the kind; until this line it is
  // Book.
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

engine::ui::Button* makeIconButton(engine::GameObject* reminder, const std::string& caption,
                                   int fontSize, std::function<void()> onClick) {
  engine::GameObject* icon = reminder ? reminder->find("Icon") : nullptr;
  if (!icon) {
    engine::Log::warning("Reminder: no icon to make the button \"" + caption + "\" of");
    return nullptr;
  }
  auto* b = icon->addComponent<engine::ui::Button>();
  // The caption sits on a dark strip along the picture's bottom edge, so it reads on any
  // picture.
  const engine::Vec2 size = icon->transform().sizeDelta;
  // Font size 20 gives a strip 32 high; an icon lower than that limits the strip to its own
  // height.
  const float stripHeight = std::min(size.y, fontSize + 12.0f);
  engine::GameObject* strip = engine::GameObject::createUi("CaptionStrip", icon);
  strip->transform().sizeDelta = {size.x, stripHeight};
  // Offsets run from the icon's centre. With a strip of 32 on an icon 96 high this is (32 - 96) *
  // 0.5 = -32, so the strip covers -48 to -16 and ends on the bottom edge.
  strip->transform().anchoredPosition = {0, (stripHeight - size.y) * 0.5f};
  auto* back = strip->addComponent<engine::ui::Image>();
  back->color = {0, 0, 0, 0.55f};
  // The strip lies over the button's picture and must not catch the taps meant for it.
  back->raycastTarget = false;
  engine::GameObject* label = engine::GameObject::createUi("Text", strip);
  label->transform().stretch();
  auto* t = label->addComponent<engine::ui::Text>();
  t->text = caption;
  t->fontSize = fontSize;
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  // An empty function is not registered, since calling one would throw; the button then simply
  // does nothing of its own.
  if (onClick) b->onClick.addListener(std::move(onClick));
  return b;
}

}  // namespace game
