/*
 * Keeps the rules of the union career: what a promotion costs, what the close of day does and
 * which saved values are accepted. DayGone ties the steps together, and their order matters
 * because the urgency check reads the board that is emptied next.
 */
#include "studies/StudentInformation.h"

#include <algorithm>

namespace game {

// Rank 0 needs 100, rank 1 needs 400 and rank 2 needs 900.
int StudentInformation::GetNextClassContribution() const {
  const int next = static_cast<int>(UnionClass) + 1;
  return next * next * 100;
}

// Exactly 100 at rank 0 is not enough. One call gives one rank at most, however large the
// contribution.
void StudentInformation::CheckUnionClass() {
  if (UnionClass == StudentUnionClass::会长) return;
  if (Contribution > static_cast<float>(GetNextClassContribution())) {
    UnionClass = static_cast<StudentUnionClass>(static_cast<int>(UnionClass) + 1);
    AfterPromoted = true;
  }
}

void StudentInformation::CheckTodayUrgent() {
  YestodayUrgentNoFinish = std::any_of(TodayTaskList.begin(), TodayTaskList.end(),
                                       [](const DisplayTask& t) { return t.task.GetIsUrgent(); });
  TodayHasURgent = false;
}

void StudentInformation::ClearTodayTask() {
  TodayDialogueList.clear();
  TodayTaskList.clear();
}

// Today's connections are paid in before the promotion test, so they can tip it. An urgent job
// left on the board blocks the promotion for this day but not the payment.
void StudentInformation::DayGone() {
  Contribution += PeopleRelationship;
  CheckTodayUrgent();
  ClearTodayTask();
  if (!YestodayUrgentNoFinish) CheckUnionClass();
}

void StudentInformation::checkRange(engine::RecordCheck& c) const {
  // Far beyond a run's earnings, and far below where a float stops counting by ones.
  constexpr float kLimit = 1e7f;
  c.within("Contribution", Contribution, -kLimit, kLimit);
  c.within("PeopleRelationship", PeopleRelationship, -kLimit, kLimit);
  // The rank is loaded as a plain integer and cast without a test, so its bounds are checked here.
  c.within("UnionClass", static_cast<int>(UnionClass), 0,
           static_cast<int>(StudentUnionClass::会长));
  // A day's board holds a few jobs; the document holds a few dozen dialogues.
  c.within("TodayTaskList.size", TodayTaskList.size(), size_t{0}, size_t{100});
  for (const DisplayTask& t : TodayTaskList) c.record("TodayTaskList.task", t.task);
  c.within("UnrepeatDialogueList.size", UnrepeatDialogueList.size(), size_t{0}, size_t{10000});
}

}  // namespace game
