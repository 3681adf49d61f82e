#pragma once
// The "太棒啦！" pop-up: a description, a line under it and a reward. It shows a course that has
// just been mastered, and the announcements of a relationship step or a confession. It scales
// in, becomes ready to close half a second later, and closes (scaling out) on its button or,
// once ready, when the primary pointer button is held down.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class Subject;
class UIAnimation;

class IfFinishSubject : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float ReadySeconds = 0.5f;
  static constexpr const char* kTitle = "太棒啦！";
  static constexpr const char* kMasteredLine =
      "这门课程学完，你融会贯通。从这门课程里获取的知识将会影响你一生。";

  engine::Handle<engine::ui::Text> Title;
  engine::Handle<engine::ui::Text> Discrip;
  engine::Handle<engine::ui::Text> MyWord;
  engine::Handle<engine::ui::Text> Reward;
  engine::Handle<UIAnimation> animator;
  bool ReadyToClick = false;
  bool ClickComfirm = false;

  // The pop-up's sequence with these texts; it ends once the pop-up has closed. Run it on
  // this pop-up (startSequence) and await its handle.
  engine::Sequence ShowMessage(std::string Content1, std::string Content2, std::string reward);
  // The same for a course mastered: its name, the stock line and its completion reward.
  engine::Sequence DoShowFinishSubject(const Subject& subject);
  // The pop-up's button: closes it, ready or not.
  void Comfirm() { ClickComfirm = true; }

  // The completion reward as shown: "智商:+5每天" for each entry ("编程:3" for coding), joined
  // by two spaces.
  static std::string RewardText(const Subject& subject);

  void update() override;

 private:
  engine::Sequence Show(std::string discrip, std::string myWord, std::string reward);
};

// The pop-up under a full-screen shade that holds back presses on what lies beneath; the root
// is the shade.
engine::GameObject* buildIfFinishSubject(engine::GameObject* parent);

}  // namespace game
