/*
 * Fills a board note or the detail panel from a job, passing over widgets that are not set, and
 * gives the button the caller's action, so the same note or panel can be filled again for another
 * job.
 */
#include "studies/WorkPaper.h"

#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "studies/OfficeTaskEffects.h"
#include "studies/WorkReward.h"

namespace game {

namespace {

// The old listeners go first; otherwise a reused button would also run the action of the job it
// showed before. An empty action leaves the button with none.
void Rebind(const engine::Handle<engine::ui::Button>& b, std::function<void()> action) {
  if (!b) return;
  b->onClick.removeAllListeners();
  if (action) b->onClick.addListener(std::move(action));
}

}  // namespace

void WorkPaper::SetWorkPaper(const DisplayTask& task, std::function<void()> action) {
  displayTask = task;
  if (TaskName) TaskName->text = task.task.GetTaskName();
  if (IsUrgent) IsUrgent->setActive(task.task.GetIsUrgent());
  Rebind(Btn, std::move(action));
}

void WorkDetail::SetWorkDetailPanel(const OfficeTask& task, std::function<void()> action) {
  if (Title) Title->text = task.GetTaskName();
  // Two ideographic spaces indent the first line.
  if (Content) Content->text = "\u3000\u3000" + task.GetTaskContenT();
  if (ActionConsum) ActionConsum->text = "行动力：" + std::to_string(task.GetActionConsum());
  if (IsUrgent) IsUrgent->setActive(task.GetIsUrgent());
  if (RewardArea) RewardArea->SetWorkRewardArea(task.GetTaskEffects());
  // The factor is read when the panel is filled, so the line shows the bonus as it stood at that
  // moment.
  if (InfluencePropertise)
    InfluencePropertise->text =
        "（奉献度、人脉受魅力值加成：" + engine::shortest(office::TaskFactor()) + "倍）";
  Rebind(Btn, std::move(action));
}

void WorkDetail::CloseThis() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    startSequence(anim->ScaleOut(ScaleSeconds));
}

}  // namespace game
