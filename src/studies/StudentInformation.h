#pragma once
// The student-union career of the third world: contribution and connections, the rank, today's
// jobs on the board, the dialogues already had once, and the flags of the day's urgency and of a
// promotion not yet shown. Saved whole inside the game manager's record; a world or a save
// without an office reads as the starting values.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

#include "engine/RecordCheck.h"
#include "studies/OfficeDialogueInfo.h"
#include "studies/OfficeTask.h"
#include "studies/OfficeTypes.h"

namespace game {

class StudentInformation {
 public:
  float Contribution = 0;
  // Added to the contribution at every close of day.
  float PeopleRelationship = 0;
  StudentUnionClass UnionClass = StudentUnionClass::普通部员;
  // Today's jobs not yet done, in the order they were added.
  std::vector<DisplayTask> TodayTaskList;
  // Names of the once-only office dialogues already offered.
  std::vector<std::string> UnrepeatDialogueList;
  // Today's office dialogues not yet held. Emptied by the close of day, which comes before every
  // save, so it is never written.
  std::vector<DisplayDialogueInfo> TodayDialogueList;
  // A promotion happened and the office panel has not shown it yet.
  bool AfterPromoted = false;
  // At the last close of day an urgent job was still on the board.
  bool YestodayUrgentNoFinish = false;
  // Today's board holds an urgent job.
  bool TodayHasURgent = false;

  void AddTodayTask(DisplayTask task) { TodayTaskList.push_back(std::move(task)); }
  void GainPeopleRelationship(float v) { PeopleRelationship += v; }
  void GainContribution(float v) { Contribution += v; }
  // The contribution the next promotion must exceed: (rank + 1)² × 100.
  int GetNextClassContribution() const;
  // One rank up when the contribution exceeds the threshold and the rank is below the top.
  void CheckUnionClass();
  // Remembers whether an urgent job was left undone; today's urgency is over.
  void CheckTodayUrgent();
  void ClearTodayTask();
  // The close of day: connections paid into the contribution, the urgency checked, the board
  // and the dialogues emptied, then the promotion tested unless an urgent job was left undone.
  void DayGone();

  template <class A>
  void serialize(A& a) {
    int rank = static_cast<int>(UnionClass);
    a(Contribution, PeopleRelationship, rank, TodayTaskList, UnrepeatDialogueList, AfterPromoted,
      YestodayUrgentNoFinish, TodayHasURgent);
    UnionClass = static_cast<StudentUnionClass>(rank);
  }
  void checkRange(engine::RecordCheck& c) const;
};

}  // namespace game
