/*
 * Takes one of today's jobs from the office board to its result. The notes are filled from the
 * current student's record, a note opens the detail panel, and that panel's button leads to
 * DoTask, which takes the job off the record and pays for it before Working starts. Working waits
 * out the cover, applies the effects, lets the protagonist speak and then shows the result.
 * Sequences started here run on this component, so the panel has to stay active until they are
 * done, and callbacks hold it by handle because they may run after it is gone.
 */
#include "studies/WorkPanel.h"

#include <algorithm>

#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "studies/OfficeManager.h"
#include "studies/OfficeTaskEffects.h"
#include "studies/StudentInfoPanel.h"
#include "studies/WorkPaper.h"
#include "studies/WorkResultPanel.h"

namespace game {

namespace {

void ClickSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

// Tasks are passed around as copies, so a job is recognised by name and type together. Two entries
// equal in both count as the same job, and a search finds the first.
bool SameTask(const DisplayTask& a, const DisplayTask& b) {
  return a.task.GetTaskName() == b.task.GetTaskName() &&
         a.task.GetTaskType() == b.task.GetTaskType();
}

}  // namespace

void WorkPanel::OpenWorkPanel() {
  ClickSound();
  gameObject().setActive(true);
  // Notes are kept between openings, so all are hidden first and only those with a job today are
  // shown again.
  for (auto& paper : WorkPaperList)
    if (paper) paper->gameObject().setActive(false);
  const StudentInformation* record = CurrentStudentInformation();
  const std::vector<DisplayTask> tasks =
      record ? record->TodayTaskList : std::vector<DisplayTask>{};
  if (NoWorks) NoWorks->setActive(tasks.empty());
  engine::Handle<WorkPanel> self(this);
  for (size_t i = 0; i < tasks.size(); ++i) {
    // Each new note is appended, so the list grows in step with i: with 3 notes and 5 jobs, i = 3
    // and i = 4 each make one. They stay in the list for later openings.
    if (i >= WorkPaperList.size()) {
      engine::GameObject* made =
          PaperTemplate && PaperHolder ? PaperTemplate(PaperHolder.get()) : nullptr;
      WorkPaper* paper = made ? made->getComponent<WorkPaper>() : nullptr;
      if (!paper) {
        engine::Log::warning("WorkPanel: no note for the job " + tasks[i].task.GetTaskName());
        break;
      }
      WorkPaperList.emplace_back(paper);
    }
    WorkPaper* paper = WorkPaperList[i].get();
    if (!paper) continue;
    // The callback keeps its own copy of the job, since the local list is gone by the time the
    // note is pressed.
    paper->SetWorkPaper(tasks[i], [self, task = tasks[i]] {
      if (self) self->OpenWordDetail(task);
    });
    paper->gameObject().setActive(true);
  }
  if (WorkTable) startSequence(WorkTable->ScaleIn(ScaleSeconds));
}

void WorkPanel::OpenWordDetail(DisplayTask task) {
  ClickSound();
  if (!DetailPanel) return;
  DetailPanel->gameObject().setActive(true);
  if (auto* anim = DetailPanel->gameObject().getComponent<UIAnimation>())
    startSequence(anim->ScaleIn(WorkDetail::ScaleSeconds));
  engine::Handle<WorkPanel> self(this);
  DetailPanel->SetWorkDetailPanel(task.task, [self, task] {
    if (self) self->DoTask(task);
  });
}

void WorkPanel::DoTask(DisplayTask task) {
  ClickSound();
  StudentInformation* record = CurrentStudentInformation();
  if (!record) return;
  // A job already taken (a second press while the first is under way) is not done twice.
  auto& list = record->TodayTaskList;
  auto onBoard = std::find_if(list.begin(), list.end(),
                              [&](const DisplayTask& t) { return SameTask(t, task); });
  if (onBoard == list.end()) return;
  Timer* timer = Timer::Instance.get();
  const int cost = task.task.GetActionConsum();
  // Checked before anything changes, so a job the day cannot pay for stays on the board at no
  // cost.
  if (!timer || !timer->IsActionPointEnough(cost)) return;
  // Taken off before the wait begins, which is what makes a second press find nothing. The
  // iterator is invalid from here on; the code below uses the copy in task.
  list.erase(onBoard);
  timer->ActionPointComsume(cost);
  if (Player::Instance) {
    PlayerPropertise& p = Player::Instance->playerPropertise;
    // A cost of 60 points takes 60 / 25 = 2 health and 4 mood; a cost below 25 takes neither.
    p.HealthLoseAndNoDisplay(static_cast<float>(HealthCost(cost)));
    p.HappinessLoseInfixAndNoDisplay(static_cast<float>(2 * HealthCost(cost)));
  }
  startSequence(Working(std::move(task)));
}

// The task is taken by value so that it lives in the sequence across its waits.
engine::Sequence WorkPanel::Working(DisplayTask task) {
  if (Timer::Instance) {
    engine::Sequence covered = Timer::Instance->DoActionPointComsumeLong(nullptr, kWorkingCover);
    co_await std::move(covered);
  }
  CloseTableAndPaper();
  for (const std::string& effect : task.task.GetTaskEffects()) {
    if (GameManager::Instance)
      GameManager::Instance->DoNewTaskEffect(effect);
    else
      office::DoNewTaskEffect(effect);
  }
  engine::Handle<WorkPanel> self(this);
  // The result gets its own copy of the job, because this sequence may have ended when the spoken
  // line is over.
  auto showResult = [self, done = task.task] {
    if (self) self->ShowResult(done);
  };
  if (DialogueManager::Instance)
    DialogueManager::Instance->SayMyWordAndDoSomething(task.task.GetMyWord(), showResult);
  else
    showResult();
}

// Filling comes before ShowUP because it also resets the click state that ShowUP waits on.
void WorkPanel::ShowResult(const OfficeTask& task) {
  if (!workResultPanel) return;
  workResultPanel->SetWorkResultPanel(task);
  startSequence(WorkResultPanel::ShowUP(workResultPanel));
}

void WorkPanel::DisplayWorkResult(OfficeTask task) {
  ClickSound();
  ShowResult(task);
}

void WorkPanel::ShowCongraduationPanel() {
  ClickSound();
  gameObject().setActive(true);
  if (!workResultPanel) return;
  workResultPanel->SetPromoteResult();
  startSequence(WorkResultPanel::ShowUP(workResultPanel));
}

void WorkPanel::ShowStudentInfoPanel() {
  ClickSound();
  gameObject().setActive(true);
  if (studentInfoPanel) studentInfoPanel->ShowIn();
}

void WorkPanel::CloseWorkPanel() {
  ClickSound();
  if (WorkTable) startSequence(WorkTable->ScaleOut(ScaleSeconds));
  // The 0.22 s wait is a little longer than the 0.2 s scaling, so the board has shrunk before the
  // panel is hidden.
  startSequence(CloseLater());
}

engine::Sequence WorkPanel::CloseLater() {
  co_await engine::Wait::seconds(CloseSeconds);
  // The last step: deactivating ends this sequence.
  gameObject().setActive(false);
}

void WorkPanel::CloseThis() { gameObject().setActive(false); }
void WorkPanel::Close() { gameObject().setActive(false); }

// Only scales the two out. The work panel itself stays active, as the rest of Working and the
// result still run on it.
void WorkPanel::CloseTableAndPaper() {
  if (DetailPanel)
    if (auto* anim = DetailPanel->gameObject().getComponent<UIAnimation>())
      startSequence(anim->ScaleOut(WorkDetail::ScaleSeconds));
  if (WorkTable) startSequence(WorkTable->ScaleOut(ScaleSeconds));
}

}  // namespace game
