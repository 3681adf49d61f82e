#pragma once
// The mail box window of the desk computer: the list of the box's e-mails (sender, title, the
// dot of an unread one) and the reading pane. A click on a row reads its e-mail: the click
// sound, the e-mail marked read, its dot hidden, the e-mail in the pane. The window keeps no
// state of its own: it is filled from the box whenever it is shown (and again if the box
// changes meanwhile, as at a day pass behind the day's cover), and it is a fresh window at
// every opening, destroyed when closed.
#include <memory>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "phone/EmailInBox.h"

namespace engine {
class GameObject;
}

namespace game {

class EmailButton;
class EmailTextBox;
class MailBox;
class MyComputerPanel;
class MyCourseTaskBar;

class EmailPanel : public engine::Component {
 public:
  // The template's name, under which the computer's program slot holds the window.
  static constexpr const char* kTemplateName = "EmailBox";
  static constexpr float kScaleSeconds = 0.2f;
  // The closing window goes this long after its scale-out began.
  static constexpr float kDestroySeconds = 0.18f;

  UiTemplate EmailButtonTemplate;  // one row
  engine::Handle<EmailTextBox> emailTextBox;
  engine::Handle<MyCourseTaskBar> MailBoxPanel;
  engine::Handle<EmailButton> CurrentSelectButton;

  // The window's close button: the click sound, a scale-out, and the window destroyed.
  void ClosePanel();
  // A click on a row of this window.
  void OpenEmail(EmailButton* row);

  // Shown: the rows from the box, the pane cleared, a scale-in.
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void FillList();
  static const MailBox* Box();
  // The e-mails the rows show, in order.
  std::vector<std::shared_ptr<EmailInBox>> shown_;
  bool closing_ = false;
};

// A mail box window (shown; it scales in) under `parent`.
engine::GameObject* buildEmailBox(engine::GameObject* parent);
// Puts the mail box into the computer's program slot; its button, with the mark of unread
// mail, is among the computer's program buttons.
void registerEmailBox(MyComputerPanel& computer);

}  // namespace game
