#pragma once
// A note on the office's work board, and the detail panel of the job a note opens.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "studies/OfficeTask.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class UIAnimation;
class WorkRewardArea;

class WorkPaper : public engine::Component {
 public:
  DisplayTask displayTask;
  engine::Handle<engine::ui::Text> TaskName;
  engine::Handle<engine::GameObject> IsUrgent;  // the urgent marker
  engine::Handle<engine::ui::Button> Btn;

  // The job's name and urgency; the note's button runs only `action` from now on.
  void SetWorkPaper(const DisplayTask& task, std::function<void()> action);
};

class WorkDetail : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;

  engine::Handle<engine::ui::Text> Title;
  engine::Handle<engine::ui::Text> Content;
  engine::Handle<WorkRewardArea> RewardArea;
  engine::Handle<engine::GameObject> IsUrgent;
  engine::Handle<engine::ui::Text> ActionConsum;
  engine::Handle<engine::ui::Button> Btn;
  engine::Handle<engine::ui::Text> InfluencePropertise;

  // The job's texts, its reward rows and the charm's bonus; the button runs only `action`.
  void SetWorkDetailPanel(const OfficeTask& task, std::function<void()> action);
  // Its close button.
  void CloseThis();
};

}  // namespace game
