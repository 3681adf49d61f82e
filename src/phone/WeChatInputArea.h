#pragma once
// The input area under the chat: when a conversation stops at its replies, "点击回复。。。"
// appears; a tap on it lifts the chat and shows the replies, numbered, each with its cost
// ("行动力：n", "现金：n", or both, "；"-separated) right after its text. A reply is taken only
// when every cost can be paid, and then all are charged.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "studies/DialogueScript.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ChattingDirector;

class WeChatInputArea : public engine::Component {
 public:
  static constexpr const char* kWaiting = "点击回复。。。";

  engine::Handle<ChattingDirector> chattingDirector;
  engine::Handle<engine::ui::Button> WaittingForInput;
  engine::Handle<engine::GameObject> OptionsPanel;  // holds the reply buttons
  float originHeight = 0;
  float DeltaHeight = 0;

  // Offers the replies: the earlier buttons removed, the prompt shown.
  void SetOption(const std::vector<ScriptOption>& options);
  // The prompt and the replies withdrawn.
  void Clear();
  // The prompt tapped: the replies show.
  void OpenOptions();
  // The reply buttons now (for the window's checks).
  std::vector<engine::ui::Button*> OptionButtons() const;

  // Checks every item of a cost text first, then charges them all; false (with the notice of
  // the first shortfall, nothing spent) when one cannot be paid. Unknown keys and unreadable
  // numbers are logged and cost nothing.
  static bool CheckConsume(const std::string& consume);

 private:
  void AdjustHeight();
};

// The input area under `parent`, at `pos` with `size`.
WeChatInputArea* buildWeChatInputArea(engine::GameObject* parent, engine::Vec2 pos,
                                      engine::Vec2 size);

}  // namespace game
