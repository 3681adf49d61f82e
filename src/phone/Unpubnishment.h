#pragma once
// The coding app's planning screen of an unpublished project: its points and what each step
// would add, a plan of up to four design or code steps, carrying the plan out (action points per
// step, the long-action cover, tiredness, the points raised) and, past 5000 points, publishing.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "phone/VErivProject.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Veriv;

class Unpubnishment : public engine::Component {
 public:
  static constexpr size_t kMaxSteps = 4;
  // Publishing takes more points than this.
  static constexpr float kPublishPoints = 5000;
  // Code is refused until the design has more points than this.
  static constexpr float kCodeNeedsDesign = 1000;
  static constexpr float kCodeSkillPerCodeStep = 5;
  static constexpr const char* kCover = "编程中";
  static constexpr const char* kLowDesignLine =
      "设计分太低了，现在写代码也没啥用。；还是先做设计吧，起码设计分得有1000吧。";
  static constexpr const char* kDoneLine = "做项目好累啊，感觉头发又少了几根。。。";
  static constexpr const char* kDoneEvent = "经过你的努力，你正在进行的项目分数相应地提高了。";
  static constexpr const char* kPublishable = "可发布";
  static constexpr const char* kNotPublishable = "完成度低，不可发布";

  engine::Handle<engine::ui::Text> EachTimeDesignPoint, DesignPoint, EachTimeCodePoint, CodePoint,
      ProgramStat, ProgramPoint, ActionConsum;
  engine::Color DesignPic{0.35f, 0.55f, 0.9f, 1};
  engine::Color CodePic{0.95f, 0.6f, 0.25f, 1};
  engine::Handle<engine::ui::Button> PublishBtn, DoProcessBtn, DesignBtn, CodeBtn;
  int EachProgramActionConsum = 0;
  int EachDesignHealthLose = 0, EachDesignHappinessLose = 0;
  int EachCodeHealthLose = 0, EachCodeHappinessLose = 0;
  std::array<engine::Handle<engine::ui::Image>, kMaxSteps> ProcessImageList;
  std::vector<ProgramAction> ActionList;  // the plan
  engine::Handle<engine::GameObject> Cover;
  engine::Handle<Veriv> veriv;
  std::optional<size_t> project;  // its index in the hub's list
  engine::Color green{0.2f, 0.65f, 0.3f, 1};
  engine::Color red{0.85f, 0.2f, 0.2f, 1};

  // The plan emptied and the screen filled with the project.
  void SetThis(size_t index);
  void DesignBtnClick();
  void CodeBtnClick();
  // Queues a step while the plan has room.
  void ArrangeProcess(ProgramAction action);
  void DoProcess();
  void Publish();

 private:
  void Refill();
};

// The screen (hidden) under `parent`, for the window `veriv`.
engine::GameObject* buildUnpubnishment(engine::GameObject* parent, engine::Vec2 pos,
                                       engine::Vec2 size, Veriv* veriv);

}  // namespace game
