/*
 * Reads the job catalogue, keeps the career record and moves the office from one day to the next.
 * Construction loads the catalogue, builds the dialogue manager on the record, then subscribes to
 * the calendar. DayGone closes the record's day and puts new jobs on the board; AfterDay follows
 * with dialogues and the head teacher's message, which depend on the urgent flag set while
 * arranging jobs.
 */
#include "studies/OfficeManager.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace game {

namespace {

bool IsFirstDayOfRun() {
  return Timer::Instance && Timer::Instance->GetDay() == 1 && GameManager::Instance &&
         GameManager::Instance->CurrentSchoolYear == SchoolYear::第一学年;
}

// Searches the whole subtree depth first, so the element need not be a direct child. The first hit
// wins, and a null node comes back when there is none.
pugi::xml_node FirstDescendant(pugi::xml_node node, const char* name) {
  return node.find_node([name](pugi::xml_node n) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
  });
}

// Trimming lets the exact comparisons in ReadTask, such as with "Random" or "True", work on values
// that are indented or on their own line.
std::string Text(pugi::xml_node task, const char* name) {
  return engine::trim(engine::xml::innerText(FirstDescendant(task, name)));
}

// The separator of an effect's name and value.
constexpr std::string_view kColon = "：";

}  // namespace

// The handlers reach the office through the game manager, so none outlives what it calls.
OfficeManager* CurrentOfficeManager() {
  return GameManager::Instance ? GameManager::Instance->officeManager.get() : nullptr;
}

StudentInformation* CurrentStudentInformation() {
  OfficeManager* o = CurrentOfficeManager();
  return o ? &o->studentInformation : nullptr;
}

OfficeManager::OfficeManager() {
  LoadCatalogue();
  officeDialougeManager = std::make_unique<OfficeDialougeManager>(studentInformation, *this);
  Subscribe();
}

// The record is moved into its member before the body runs, because the dialogue manager built
// there keeps a reference to that member.
OfficeManager::OfficeManager(StudentInformation record) : studentInformation(std::move(record)) {
  LoadCatalogue();
  officeDialougeManager = std::make_unique<OfficeDialougeManager>(studentInformation, *this);
  Subscribe();
}

// When the document cannot be loaded the three lists stay empty and the office is still built.
void OfficeManager::LoadCatalogue() {
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml(kTaskDocument);
  if (doc) ReadTasks(*doc);
}

void OfficeManager::ReadTasks(const pugi::xml_node& document) {
  // Cleared first, so a second reading replaces the catalogue instead of doubling it.
  FixDayTaskList.clear();
  RandomTaskList.clear();
  CharacterTaskList.clear();
  for (pugi::xpath_node found : engine::xml::select(document, "descendant::Task")) {
    std::optional<OfficeTask> task = ReadTask(found.node());
    if (!task) continue;
    switch (task->GetTaskType()) {
      case TaskType::Fix:
        FixDayTaskList.push_back(std::move(*task));
        break;
      case TaskType::Random:
        RandomTaskList.push_back(std::move(*task));
        break;
      case TaskType::Character:
        CharacterTaskList.push_back(std::move(*task));
        break;
    }
  }
}

// Checks one field after another and stops at the first bad one, so a task gets at most one error
// in the log per reading. Nothing half-read reaches the catalogue.
std::optional<OfficeTask> OfficeManager::ReadTask(const pugi::xml_node& node) {
  const std::string name = engine::xml::attr(node, "Name");
  const std::string where = std::string(kTaskDocument) + ": task \"" + name + "\"";
  auto refuse = [&where](const std::string& why) {
    engine::Log::error(where + ": " + why + "; the task is left out");
    return std::nullopt;
  };

  StudentUnionDepartment department{};
  const std::string departmentText = Text(node, "StudentUnionDepartment");
  if (!parseDepartment(departmentText, department))
    return refuse("no department named \"" + departmentText + "\"");

  const std::string levelText = Text(node, "Level");
  std::optional<int> level = engine::parseIntIn(levelText, -1000000, 1000000);
  if (!level) return refuse("Level \"" + levelText + "\" is not a whole number");

  TaskType type = TaskType::Fix;
  int day = 0;
  const std::string dayText = Text(node, "Day");
  if (dayText == "Random") {
    type = TaskType::Random;
  } else if (dayText == "Character") {
    type = TaskType::Character;
  } else {
    // Only the played days of a school year have a board.
    std::optional<int> d = engine::parseIntIn(dayText, 1, GameManager::SemesterDayLong - 1);
    if (!d) return refuse("Day \"" + dayText + "\" is neither Random, Character nor a day 1 .. 9");
    // Random and Character tasks keep day 0, which no fixed task can have because the range starts
    // at 1.
    day = *d;
  }

  std::vector<std::string> effects;
  // A task without Effects is accepted: the null node has no children, so the reward list stays
  // empty.
  for (pugi::xml_node e : FirstDescendant(node, "Effects").children()) {
    if (e.type() != pugi::node_element) continue;
    WorkRewardType reward{};
    // One unknown reward rejects the whole task, not just that reward.
    if (!parseWorkRewardType(e.name(), reward))
      return refuse(std::string("no reward named \"") + e.name() + "\"");
    const std::string valueText = engine::trim(engine::xml::innerText(e));
    if (!engine::parseIntIn(valueText, -1000000, 1000000))
      return refuse(std::string("the reward ") + e.name() + " \"" + valueText +
                    "\" is not a whole number");
    // Stored in the form CheckEffect takes apart again: an element whose text is " 5 " ends up as
    // its name, the full-width colon and 5.
    effects.push_back(std::string(e.name()) + std::string(kColon) + valueText);
  }

  const std::string urgentText = Text(node, "IsUrgent");
  if (urgentText != "True" && urgentText != "False")
    return refuse("IsUrgent \"" + urgentText + "\" is neither True nor False");

  const std::string costText = Text(node, "ActionPoint");
  // A job the day's points could never pay would stay on the board for good.
  std::optional<int> cost = engine::parseIntIn(costText, 0, 1000);
  if (!cost) return refuse("ActionPoint \"" + costText + "\" is not a whole number 0 .. 1000");

  return OfficeTask(name, Text(node, "Content"), department, std::move(effects), *cost, *level,
                    type, day, urgentText == "True", Text(node, "Myword"),
                    OfficeTask::InfluenceOf(department));
}

// Jobs are arranged at the day pass and dialogues are drawn after the save, so the two handlers
// must stay on their separate events. The school-year handler arranges jobs alone.
void OfficeManager::Subscribe() {
  if (Timer::Instance) {
    Timer::Instance->AddAfterDayPassEvent([] {
      if (OfficeManager* o = CurrentOfficeManager()) o->DayGone();
    });
    Timer::Instance->AddAfterSaveEvent([] {
      if (OfficeManager* o = CurrentOfficeManager()) o->AfterDay();
    });
  } else {
    engine::Log::warning("OfficeManager: no timer in this scene; the office's days do not pass");
  }
  if (GameManager::Instance)
    GameManager::Instance->AddSchoolYearBegginEvent([] {
      if (OfficeManager* o = CurrentOfficeManager()) o->DayGone();
    });
}

// The head teacher is not called here, since his first-day message goes out while the dialogue
// manager is being constructed.
void OfficeManager::初始化() {
  engine::Log::info("OfficeManager: the office opens for a new game");
  officeDialougeManager->初始化();
}

void OfficeManager::LoadGame() {
  engine::Log::info("OfficeManager: the office is rebuilt");
  officeDialougeManager->Send班主任Message();
  officeDialougeManager->初始化();
}

void OfficeManager::AfterDay() { officeDialougeManager->DayGone(); }

// The record has to close the old day before new jobs are added; the other way round it would
// close with tomorrow's jobs already on the board.
void OfficeManager::DayGone() {
  studentInformation.DayGone();
  ArrangeTodayTask();
}

void OfficeManager::ArrangeTodayTask() {
  if (IsFirstDayOfRun()) return;
  // Without a timer today is 0, which matches no fixed task, though a random one can still be
  // drawn.
  const int today = Timer::Instance ? Timer::Instance->GetDay() : 0;
  for (const OfficeTask& t : FixDayTaskList)
    if (t.GetTaskDay() == today) studentInformation.AddTodayTask(DisplayTask(t));
  // The draw needs at least one entry, as an empty list would leave no valid index.
  if (!RandomTaskList.empty()) {
    const int i = engine::Random::range(0, static_cast<int>(RandomTaskList.size()));
    studentInformation.AddTodayTask(DisplayTask(RandomTaskList[static_cast<size_t>(i)]));
  }
  const auto& list = studentInformation.TodayTaskList;
  // Computed after the additions and over the whole board, so fixed and random jobs both count.
  // HeadTeacherMessageName reads this flag later to choose the day's message.
  studentInformation.TodayHasURgent = std::any_of(
      list.begin(), list.end(), [](const DisplayTask& t) { return t.task.GetIsUrgent(); });
}

void OfficeManager::AddWork(const std::string& WorkName) {
  auto it = std::find_if(CharacterTaskList.begin(), CharacterTaskList.end(),
                         [&](const OfficeTask& t) { return t.GetTaskName() == WorkName; });
  if (it != CharacterTaskList.end()) studentInformation.AddTodayTask(DisplayTask(*it));
}

void OfficeManager::RemoveDialogue(const DisplayDialogueInfo& info) {
  auto& list = studentInformation.TodayDialogueList;
  // Compares values instead of addresses, so a caller may pass its own copy. Node equality means
  // the same element of the same parsed document; an equal script from another parse does not
  // match.
  auto it = std::find_if(list.begin(), list.end(), [&](const DisplayDialogueInfo& d) {
    return d.charaterName == info.charaterName && d.type == info.type && d.node == info.node;
  });
  if (it != list.end()) list.erase(it);
}

std::string OfficeManager::CheckEffect(const std::string& effect, int& i) {
  const size_t colon = effect.find(kColon);
  i = 0;
  if (colon == std::string::npos) return effect;
  // The full-width colon takes several bytes, hence size() and not 1. In UTF-8, "Health：5" has the
  // colon at 6 and the value at 9, giving "Health" and i = 5.
  const std::string value = effect.substr(colon + kColon.size());
  if (std::optional<int> v = engine::parseIntIn(value, -1000000, 1000000)) i = *v;
  return effect.substr(0, colon);
}

}  // namespace game
