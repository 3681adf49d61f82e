/*
 * Keeps the day's list of planned subjects and carries it out. Adding or removing an entry ends in
 * UpdateDisplay, which redraws the slots and works out burden and gains from the list again, so
 * these are derived values. StudyBeggin checks the plan, sets the day's marker, spends the points
 * and copies entries, gains and burden into a Plan. When the timer's long action calls back,
 * FinishStudy works from that copy, so a new showing that empties the list in the meantime does
 * not change the study.
 */
#include "studies/CurrentArrangeSubjects.h"

#include <algorithm>

#include "characters/DialogueManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "studies/ArrangeSubject.h"
#include "studies/ArrangeSubjectDisplay.h"
#include "studies/MyBooks.h"

namespace game {

namespace {

void Notice(const std::string& text, MessageColor color) {
  if (MessageManager::Instance) MessageManager::Instance->ShowMessageImmediate(text, color);
}

void ConfirmSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayComfirmSound();
}

void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

std::string burdenStatName(BurdenStat s) {
  switch (s) {
    case BurdenStat::轻松:
      return "轻松";
    case BurdenStat::中等:
      return "中等";
    case BurdenStat::很重:
      return "很重";
  }
  return "轻松";
}

void CurrentArrangeSubjects::onEnable() {
  ArrangeSubjectList.clear();
  UpdateDisplay();
}

void CurrentArrangeSubjects::AddArrangeSubject(ArrangeSubject& card) {
  const bool room = static_cast<int>(ArrangeSubjectList.size()) < MaxEntries;
  // The limit is on the forecast, so entries planned but not yet studied count too: at 70 percent
  // mastery and an efficiency of 20 the bar goes from 0.7 to 0.9 to 1, and a third request is
  // refused.
  if (room && card.FalseBar.size < 1 && card.ThisSubject) {
    ArrangeSubjectList.push_back(card.ThisSubject);
    card.增加一次本次学习预期进度();
    UpdateDisplay();
    return;
  }
  Notice(room ? "这门课程不需要再安排了。" : "今天的安排已经满啦。", MessageColor::Red);
}

void CurrentArrangeSubjects::RemoveSubject(const std::shared_ptr<Subject>& subject) {
  // Entries are compared as shared pointers, so cards, slots and plan must share the same Subject
  // object; an equal copy would not be found.
  auto it = std::find(ArrangeSubjectList.begin(), ArrangeSubjectList.end(), subject);
  if (it != ArrangeSubjectList.end()) {
    ArrangeSubjectList.erase(it);
    if (books) books->RemoveSubjectStudy(subject);
  }
  // When a slot's button asked for the removal, subject refers to that slot's own thisSubject,
  // which UpdateDisplay may reassign. It must not be read after this call.
  UpdateDisplay();
}

void CurrentArrangeSubjects::UpdateDisplay() {
  const size_t n = ArrangeSubjectList.size();
  SetText(DisplayText, "今日已安排：" + std::to_string(n) + "/6");
  for (size_t i = 0; i < ArrangeSubjectDisplayList.size(); ++i) {
    ArrangeSubjectDisplay* slot = ArrangeSubjectDisplayList[i].get();
    if (!slot) continue;
    slot->gameObject().setActive(i < n);
    if (i < n) slot->SetArrangeSubject(ArrangeSubjectList[i], this);
  }
  CaculateStudyBurden();
  ShowStudyGain();
}

void CurrentArrangeSubjects::CaculateStudyBurden() {
  const int n = static_cast<int>(ArrangeSubjectList.size());
  // One entry costs nothing, two give a burden of 3, and six give 15, which takes 15 mood and, by
  // integer halving, 7 health.
  StudyBurden = 3 * n - 3;
  SetText(StudyBurdenText, n < 3 ? "学习负担：轻松" : n < 5 ? "学习负担：中等" : "学习负担：很重");
  SetText(ActionPointConsum, "行动力消耗：" + std::to_string(EachSubjectActionPointComsum * n));
  // No plan starts empty; its burden of −3 is shown as no loss at all.
  const int shown = std::max(0, StudyBurden);
  SetText(DebuffText, "心情-" + std::to_string(shown) + "健康-" + std::to_string(shown / 2));
}

void CurrentArrangeSubjects::GenerateEachTimeStudyReward() {
  // The sums are reset first because this runs on every refresh and again at the start; otherwise
  // the gains would pile up. A subject planned twice is counted twice.
  智力.value = 想象力.value = 记忆力.value = 0;
  for (const std::shared_ptr<Subject>& s : ArrangeSubjectList) {
    for (const PropertiseAndValue& gain : s->GetEachStudyPropertise()) {
      // Gains of the other attributes are not paid by the plan.
      if (gain.propertyName == 角色属性名::智商) 智力.value += gain.value;
      if (gain.propertyName == 角色属性名::想象力) 想象力.value += gain.value;
      if (gain.propertyName == 角色属性名::记忆力) 记忆力.value += gain.value;
    }
  }
}

void CurrentArrangeSubjects::ShowStudyGain() {
  GenerateEachTimeStudyReward();
  std::string text;
  if (智力.value > 0) text += "智力+" + std::to_string(智力.value) + "\n";
  if (想象力.value > 0) text += "想象力+" + std::to_string(想象力.value) + "\n";
  if (记忆力.value > 0) text += "记忆力+" + std::to_string(记忆力.value) + "\n";
  SetText(EachTimeStudyReward, text);
}

bool CurrentArrangeSubjects::CheckHadStudy() {
  if (!GlobalMemery::OneDayMemeryContains(kStudiedToday)) return false;
  Notice("今天的安排已经完成了，先去做点其它的事情吧~", MessageColor::Red);
  return true;
}

// Called from FinishStudy the burden is at least 0, since a plan starts with one entry or more.
void CurrentArrangeSubjects::ComsumHappinessAndHeath() {
  Player* player = Player::Instance.get();
  if (!player) return;
  player->playerPropertise.HealthLoseAndNoDisplay(static_cast<float>(StudyBurden / 2));
  player->playerPropertise.HappinessLoseInfixAndNoDisplay(static_cast<float>(StudyBurden));
}

void CurrentArrangeSubjects::StudyBeggin() {
  ConfirmSound();
  const int n = static_cast<int>(ArrangeSubjectList.size());
  if (n == 0) return;
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::error("CurrentArrangeSubjects: no timer in this scene; no study");
    return;
  }
  const int cost = EachSubjectActionPointComsum * n;
  // The checks stand before the first change, so a refused start leaves the marker unset and the
  // plan as it was.
  if (!timer->IsActionPointEnough(cost)) return;
  if (CheckHadStudy()) return;
  // The gains are fixed now, before any study changes the mastery they are worked out from.
  GenerateEachTimeStudyReward();
  // Set before the long action begins, not at its end, so that a second start in the meantime is
  // refused by CheckHadStudy.
  GlobalMemery::OneDayMemeryStr.push_back(kStudiedToday);
  timer->ActionPointComsume(cost);
  Plan plan{ArrangeSubjectList, 智力.value, 想象力.value, 记忆力.value, StudyBurden};
  engine::Handle<CurrentArrangeSubjects> self(this);
  timer->ActionPointComsumeLong(
      [self, plan] {
        if (self) self->FinishStudy(plan);
      },
      "学习中");
}

void CurrentArrangeSubjects::FinishStudy(const Plan& plan) {
  if (InteractiveManager::Instance) InteractiveManager::Instance->CloseMyBookPanel();
  std::vector<std::shared_ptr<Subject>> finished;
  for (const std::shared_ptr<Subject>& s : plan.entries) {
    // A subject completed by an earlier entry is not studied again.
    if (s->GetMasteryLevel() >= 100) continue;
    bool done = false;
    s->Study(done);
    // The reward is paid by the entry that completes the subject; the mastery check above keeps
    // later entries of it from paying again.
    if (done) {
      s->GetSubjectReward();
      finished.push_back(s);
    }
  }
  if (Player* player = Player::Instance.get()) {
    PlayerPropertise& p = player->playerPropertise;
    // These sums were fixed at the start, so they still include entries that the loop above
    // skipped.
    if (plan.wisdom > 0) p.GainWisdomAndTalk(static_cast<float>(plan.wisdom));
    if (plan.imagination > 0) p.GainImaginaryAndTalk(static_cast<float>(plan.imagination));
    if (plan.memory > 0) p.GainMenmeryAndTalk(static_cast<float>(plan.memory));
  }
  // ComsumHappinessAndHeath reads the member, which a refresh may have worked out for another list
  // since the start, so the plan's burden is put back first.
  StudyBurden = plan.burden;
  ComsumHappinessAndHeath();
  if (DialogueManager::Instance)
    DialogueManager::Instance->SayFinishStudy(burdenStatName(burdenStat), std::move(finished));
  else
    engine::Log::warning("CurrentArrangeSubjects: no dialogue service for the end of the study");
}

}  // namespace game
