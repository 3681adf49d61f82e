#pragma once
// The student-union office of the third world, a plain object the game manager keeps: the
// catalogue of jobs from "StudentUnionTaskSetting", the career record, and the day's round: at
// every day pass and school-year start the close of day and the new day's jobs on the board,
// and after the day pass's save the new day's dialogues.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studies/OfficeDialougeManager.h"
#include "studies/OfficeTask.h"
#include "studies/StudentInformation.h"

namespace pugi {
class xml_node;
}

namespace game {

class OfficeManager {
 public:
  static constexpr const char* kTaskDocument = "StudentUnionTaskSetting";

  // For a new game: a fresh record.
  OfficeManager();
  // For a load: the saved record.
  explicit OfficeManager(StudentInformation record);
  // The dialogue manager holds the record by reference, so the office stays where it was made.
  OfficeManager(const OfficeManager&) = delete;
  OfficeManager& operator=(const OfficeManager&) = delete;

  // The catalogue by how each job reaches the board, in document order.
  std::vector<OfficeTask> FixDayTaskList;
  std::vector<OfficeTask> RandomTaskList;
  std::vector<OfficeTask> CharacterTaskList;
  StudentInformation studentInformation;
  // The colleagues' dialogues and the head teacher's messages.
  std::unique_ptr<OfficeDialougeManager> officeDialougeManager;

  // New-game set-up of the first day: its dialogues.
  void 初始化();
  // After a load: the head teacher's message for the saved day, then the day's dialogues.
  void LoadGame();
  // The close of day, then the new day's jobs: at every day pass and every school-year start.
  void DayGone();
  // The new day's dialogues and messages, after the day pass's save.
  void AfterDay();
  // Today's jobs: none on the first day of the first year; otherwise the fixed jobs of today's
  // day in catalogue order, then one random job.
  void ArrangeTodayTask();
  // A colleague's job by name onto today's board (the first of that name); nothing when the
  // catalogue has none.
  void AddWork(const std::string& WorkName);
  // Takes a held dialogue off today's list.
  void RemoveDialogue(const DisplayDialogueInfo& info);

  // An effect "name：value": its name, and the whole number after the colon in `i` (0 when
  // there is none or it is not a whole number).
  static std::string CheckEffect(const std::string& effect, int& i);

  // Reads the catalogue into the three lists. A task with a value the game cannot use is
  // logged as an error and left out.
  void ReadTasks(const pugi::xml_node& document);
  // One task element; nullopt, logged, when it is malformed.
  static std::optional<OfficeTask> ReadTask(const pugi::xml_node& task);

 private:
  void LoadCatalogue();
  void Subscribe();
};

// The office's career record of the running world; null (quietly) outside the third world or
// before the office exists.
StudentInformation* CurrentStudentInformation();
OfficeManager* CurrentOfficeManager();

}  // namespace game
