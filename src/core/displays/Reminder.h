#pragma once
// Reminder texts of the desk: the book pile's study state, the thesis, and the phone and
// computer icons that light up for unread messages and mail.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

enum class ReminderType { Book = 0, Computer = 1, Phone = 2, GraduationThesis = 3 };

class Reminder : public engine::Component {
 public:
  ReminderType reminderType = ReminderType::Book;
  engine::ui::Image* PhoneImage = nullptr;
  engine::ui::Image* ComputerImage = nullptr;
  std::string PhoneNormalImage, PhoneActiveImage, ComputerNormalImage, ComputerActiveImage;

  void awake() override;
  void update() override;

  // The text for a reminder of the book pile or the thesis on `day`.
  static std::string BookText(bool studiedToday, int notPassed, int day);
  static std::string ThesisText(bool studiedToday, int day);

 private:
  engine::ui::Text* text_ = nullptr;
};

// A reminder text; for Phone and Computer also the icon image "Icon" it lights up. Sizes come
// from resources/Authored/Reminder.xml, per kind ("PhoneIconY") or for all ("IconY"); the
// caller places the root (the text's rectangle) and may make the icon the thing's button.
engine::GameObject* buildReminder(engine::GameObject* parent, ReminderType type);
// Makes a Phone or Computer reminder's icon the thing's button, with its caption on the
// picture; null (logged) for a reminder without an icon.
engine::ui::Button* makeIconButton(engine::GameObject* reminder, const std::string& caption,
                                   int fontSize, std::function<void()> onClick);

}  // namespace game
