#pragma once
// The reading pane of the mail box window: the title, the text with a paragraph indent, the
// signature line, and the advertisement button, shown only for an e-mail that carries one.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "phone/OriginEmail.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class EmailTextBox : public engine::Component {
 public:
  // Two ideographic spaces: the paragraph indent of the text.
  static constexpr const char* kIndent = "\u3000\u3000";

  engine::Handle<engine::ui::Text> Title;
  engine::Handle<engine::ui::Text> Content;
  engine::Handle<engine::ui::Text> From;
  // Its action is the advertising's to wire; the pane only shows or hides it.
  engine::Handle<engine::GameObject> AdsButton;

  void SetEmailTextBox(const OriginEmail& email);
  // Empty texts, the advertisement button hidden.
  void Clear();
};

// The pane (empty) under `parent`, centred at `pos`.
engine::GameObject* buildEmailTextBox(engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size);

}  // namespace game
