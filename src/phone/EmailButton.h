#pragma once
// One row of the mail box window's list: the sender, the title, the dot of an unread e-mail,
// and the cover that marks the row whose e-mail the pane shows.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "phone/EmailInBox.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class EmailButton : public engine::Component {
 public:
  // The e-mail of the box this row shows (shared with the box).
  std::shared_ptr<EmailInBox> Email;
  engine::Handle<engine::ui::Text> Sender;
  engine::Handle<engine::ui::Text> Title;
  engine::Handle<engine::GameObject> IsCheckPiont;  // the unread dot
  engine::Handle<engine::GameObject> Cover;         // the selection cover
  engine::Handle<engine::ui::Button> button;

  // The sender, the title followed by "。。。", the dot exactly while the e-mail is unread.
  void SetEmailButton(std::shared_ptr<EmailInBox> email);
  // Marks the e-mail read and hides the dot.
  void CheckEmail();
  void SetSelected(bool selected);
};

// A row (empty, not selected) under `parent`.
engine::GameObject* buildEmailButton(engine::GameObject* parent);

}  // namespace game
