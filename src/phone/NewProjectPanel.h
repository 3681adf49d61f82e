#pragma once
// The coding app's panel for new work: coding practice, always open, and the four project
// types, each unlocked from a minimum displayed coding skill. A choice shows what it yields and
// what it is; the panel's button then practises or starts a project of that type, while no
// other project is unpublished.
#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Veriv;

// The choices: practice, then the project types 0 to 3.
enum class NewProjectType { 练习编程 = 0, 编写脚本 = 1, 编写插件 = 2, 应用程式 = 3, 游戏软件 = 4 };

class NewProjectPanel : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr int kPracticeCost = 30;
  static constexpr float kPracticeSkill = 15;
  static constexpr const char* kPracticeCover = "练习中";
  static constexpr const char* kPracticeLine = "先休息一会吧，要不然头发不保了。。。";
  static constexpr const char* kPracticeEvent = "你经过刻苦练习，编程技巧获得了提高。";
  static constexpr const char* kUnfinishedLine =
      "还有尚未完成发布的项目呢，先把手上的项目做好发布了再挖新坑把。";
  static constexpr const char* kNewProjectText = "新建项目";
  static constexpr const char* kPracticeText = "开始练习";
  static constexpr const char* kPracticeEffect = "需行动力30；提高编程";

  engine::Handle<engine::ui::Button> PracticeBtn, JBBtn, PliBtn, AppBtn, GameBtn;
  engine::Handle<engine::ui::Button> NewProjectBtn;
  engine::Handle<engine::ui::Text> NewProjectBtnText;
  engine::Handle<engine::ui::Text> EffectionText;
  engine::Handle<engine::ui::Text> DescriptText;
  engine::Handle<engine::ui::Text> shouyi;
  engine::Handle<Veriv> veriv;
  int 脚本最低编程需求 = 0;
  int 插件最低编程需求 = 0;
  int 应用程序最低编程需求 = 0;
  int 游戏最低编程需求 = 0;

  // Each choice button's action made anew: the click sound and the choice shown.
  void SetThis();
  void ShowAction(NewProjectType choice);
  void DoAction(NewProjectType choice);
  // The panel scales out.
  void CloseThis();

  // The minimum displayed coding skill of a project type; 0 for practice.
  int MinimumFor(NewProjectType choice) const;

  void onEnable() override { SetThis(); }
};

// The panel (hidden, at scale 0) under `parent`, for the window `veriv`.
engine::GameObject* buildNewProjectPanel(engine::GameObject* parent, Veriv* veriv);

}  // namespace game
