/*
 * Holds the subject, elective and thesis lists and carries them through a run. 初始化 fills them from
 * the setting documents, ExamBeggin scores the current year and files the results, and
 * NextSemester rebuilds the lists of the year. The exam has to come before NextSemester, which
 * empties the chosen electives that the exam scores. SaveDate and LoadGame move the lists to and
 * from the save file through SubjectManagerSaver.
 */
#include "studies/SubjectManager.h"

#include <optional>
#include <pugixml.hpp>
#include <string>

#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SaveFile.h"
#include "engine/Xml.h"
#include "phone/MyComputerPanel.h"
#include "studies/SubjectCatalogue.h"
#include "studies/SubjectManagerSaver.h"

namespace game {

namespace {

constexpr const char* kScholarshipText =
    "你这次考试的成绩不错，获得了校奖学金！！你因此过了一个开心的假期。\n";
constexpr const char* kNoScholarshipText =
    "你这次考试的成绩一般，没有获得奖学金。假期到了，是时候回家好好休息了。\n";

}  // namespace

void SubjectManager::awake() {
  Instance.claim(this);
  // The flag is process-wide: a world loaded after a return to the menu must not begin with
  // the last run's offer still open (it would let a loaded year choose its electives again).
  // A new game offers it again; a load keeps it closed, as every save is taken with it so.
  MyComputerPanel::SelectCourseSystemSetFalse();
}

void SubjectManager::start() {
  // The handler captures nothing and looks the service up when the year starts, so the game
  // manager holds no pointer to this object.
  if (GameManager::Instance)
    GameManager::Instance->AddSchoolYearBegginEvent([] {
      if (SubjectManager::Instance) SubjectManager::Instance->OpenSelectCourseSystem();
    });
}

int SubjectManager::CurrentYear() {
  return GameManager::Instance ? static_cast<int>(GameManager::Instance->CurrentSchoolYear) : 1;
}

// ---- the catalogue --------------------------------------------------------------------------

void SubjectManager::初始化() {
  // Meant for empty lists: as the readers only append, a second call would enter each subject,
  // elective and thesis twice.
  LoadSubject();
  LoadCourse();
  LoadThesises();
  OpenSelectCourseSystem();
}

// Picks the protagonist's part of a setting document: through the live InteractiveManager, else by
// the game manager's world, else by Pipi. A pugi node points into its document, so the callers
// keep the document alive while they read from it.
pugi::xml_node SubjectManager::Section(pugi::xml_node document) const {
  if (InteractiveManager::Instance)
    return InteractiveManager::Instance->LoadMainCharacterNode(document);
  const MainCharacterName world =
      GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
  return InteractiveManager::SelectMainCharacterNode(document, world);
}

void SubjectManager::LoadSubject() {
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml("SubjectSetting");
  if (!doc) return;
  for (std::shared_ptr<Subject>& s : catalogue::ReadSubjects(Section(*doc))) {
    // A new game begins in the first school year.
    if (s->Semester == static_cast<int>(SchoolYear::第一学年)) SemesterSubjectList.push_back(s);
    // Moved last: the year's list has to take its shared copy first, or it would store an empty
    // pointer.
    SubjectList.push_back(std::move(s));
  }
}

void SubjectManager::LoadCourse() {
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml("NewCourseSetting");
  if (!doc) return;
  for (std::shared_ptr<Course>& c : catalogue::ReadCourses(Section(*doc)))
    AllCourseList.push_back(std::move(c));
}

void SubjectManager::DetermineThesis(const Thesis& thesis) {
  selectedThesis = SelectedThesis{};
  selectedThesis->thesis = thesis;
  engine::Log::info("SubjectManager: the thesis is " + thesis.ThesisTitle);
}

// The actions run in the given order, and each builds on the scores the earlier ones left. From
// zero scores and without bonuses, collecting gains 150, analysing then gains 10 (7% of 150, cut)
// and induction 0 (7% of 10, cut). With analysis placed first, it would gain 0.
void SubjectManager::DoThesisAction(const std::vector<ThesisAction>& ActionList) {
  if (!selectedThesis) {
    engine::Log::error("SomethingWrong: a day of thesis work without a chosen thesis");
    return;
  }
  int collected = 0, analysed = 0, induced = 0;
  for (ThesisAction a : ActionList) {
    switch (a) {
      case ThesisAction::收集资料:
        collected += selectedThesis->CollectInfoArrangment();
        break;
      case ThesisAction::整理分析:
        analysed += selectedThesis->AnalysisArrangment();
        break;
      case ThesisAction::归纳总结:
        induced += selectedThesis->InductionArrangment();
        break;
      default:
        engine::Log::error("SomethingWrong: thesis action " +
                           std::to_string(static_cast<int>(a)));
    }
  }
  // The scores have already grown here, so without a message manager only the announcements are
  // lost.
  MessageManager* mm = MessageManager::Instance.get();
  if (!mm) return;
  if (collected > 0) mm->PushMessageInStack("增加了" + std::to_string(collected) + "Pt的资料分");
  if (analysed > 0) mm->PushMessageInStack("增加了" + std::to_string(analysed) + "Pt的分析分");
  if (induced > 0) mm->PushMessageInStack("增加了" + std::to_string(induced) + "Pt的归纳分");
}

void SubjectManager::LoadThesises() {
  std::optional<std::string> text = engine::Resources::loadText("XmlSetting/ThesisesSetting");
  if (!text) {
    engine::Log::error("cannot load the setting document XmlSetting/ThesisesSetting");
    return;
  }
  std::unique_ptr<pugi::xml_document> doc = engine::xml::parse(*text, "XmlSetting/ThesisesSetting");
  if (!doc) return;
  for (Thesis& t : catalogue::ReadTheses(Section(*doc))) ThesisList.push_back(std::move(t));
}

void SubjectManager::OpenSelectCourseSystem() { MyComputerPanel::SelectCourseSystemSetActive(); }

void SubjectManager::CloseSelectCourseSystem() { MyComputerPanel::SelectCourseSystemSetFalse(); }

// ---- the school year ------------------------------------------------------------------------

void SubjectManager::NextSemester() {
  // The game manager must already name the new year: the filter compares each subject's Semester
  // with it. The list shares the objects of SubjectList, so scores and mastery stay with them.
  const int year = CurrentYear();
  SemesterSubjectList.clear();
  for (const std::shared_ptr<Subject>& s : SubjectList)
    if (s->Semester == year) SemesterSubjectList.push_back(s);
  for (const std::shared_ptr<Course>& c : SelectCourseThisSemester)
    if (c->IsPass) PassCourseList.push_back(c);
  // Cleared only after the passed electives are copied out. A failed one just leaves this list;
  // ExamSubject has already put it among the failures.
  SelectCourseThisSemester.clear();
}

// Each call adds an entry, even for a subject filed before, and CheckGameIsOver counts entries. An
// elective comes in as a Subject pointer to the same object.
void SubjectManager::ExamSubject(const std::shared_ptr<Subject>& subject) {
  const bool passed = subject->Exam();
  FinishSubjectList.push_back(subject);
  if (!passed) SubjectThatNoPass.push_back(subject);
}

void SubjectManager::ExamBeggin() {
  long long sum = 0;
  long long count = 0;
  for (const std::shared_ptr<Subject>& s : SemesterSubjectList) {
    ExamSubject(s);
    // Read after ExamSubject, so that the sum takes the score as the exam left it.
    sum += s->Score;
    ++count;
  }
  for (const std::shared_ptr<Course>& c : SelectCourseThisSemester) {
    ExamSubject(c);
    sum += c->Score;
    ++count;
  }
  // Each subject and elective weighs the same here, whatever its credits, and the fraction is
  // dropped: 80, 75 and 71 sum to 226 and average 75. A year with nothing to examine averages 0
  // instead of dividing by zero.
  const int average = count > 0 ? static_cast<int>(sum / count) : 0;
  const SchoolYear year =
      GameManager::Instance ? GameManager::Instance->CurrentSchoolYear : SchoolYear::第一学年;
  ExamResult result(average, year);
  // Has to run before the two copies below, as each keeps the result as it stands when copied.
  result.DetermineScholarship();
  LastExamResult = result;
  ExamResultList.push_back(result);
}

// Belongs after ExamBeggin in the same session, because the scholarship sentence depends on
// LastExamResult, which LoadGame resets.
std::string SubjectManager::GetVocationResultText() {
  std::string text = LastExamResult.IsGetSholarsip ? kScholarshipText : kNoScholarshipText;
  if (MessageManager::Instance) text += MessageManager::Instance->GetStackMessageStr();
  return text;
}

bool SubjectManager::CheckGameIsOver() const {
  // The limit itself is still allowed: with 最大挂科数 at 3, the third failure lets the run go on and
  // the fourth ends it.
  return static_cast<int>(SubjectThatNoPass.size()) > 最大挂科数;
}

// Electives and the current year are left out, so the first year gives 0. The division is done in
// whole numbers before the cast: 4 credits at 80 and 2 at 75 make 470 points over 6 credits, which
// gives 78, not 78.33.
float SubjectManager::CaculateTotalGradePoint() const {
  const int year = CurrentYear();
  long long points = 0;
  long long credits = 0;
  for (const std::shared_ptr<Subject>& s : SubjectList) {
    if (s->Semester >= year) continue;
    points += static_cast<long long>(s->Credit) * s->Score;
    credits += s->Credit;
  }
  if (credits <= 0) return 0;
  return static_cast<float>(points / credits);
}

// Goes by the mastery of the moment, not by an exam score, so the count can change as the player
// studies. A level of 59.9 counts, 60 does not.
int SubjectManager::GetCurrentNotPassSubject() const {
  int count = 0;
  for (const std::shared_ptr<Subject>& s : SemesterSubjectList)
    if (s->GetMasteryLevel() < 60) ++count;
  for (const std::shared_ptr<Course>& c : SelectCourseThisSemester)
    if (c->GetMasteryLevel() < 60) ++count;
  return count;
}

// ---- the save -------------------------------------------------------------------------------

bool SubjectManager::SaveDate() {
  // Filled by position, so the order must match the members of Lists. Neighbours often share a
  // type, and two swapped entries would still compile.
  SubjectManagerSaver::Lists lists{SubjectList,
                                   SemesterSubjectList,
                                   AllCourseList,
                                   PassCourseList,
                                   SelectCourseThisSemester,
                                   ThesisList,
                                   FinishSubjectList,
                                   SubjectThatNoPass,
                                   selectedThesis.has_value(),
                                   selectedThesis.value_or(SelectedThesis{}),
                                   ExamResultList};
  return engine::SaveFile::write(engine::Files::persistentPath() + kSaveFile,
                                 SubjectManagerSaver::From(lists));
}

void SubjectManager::LoadGame() {
  const std::string path = engine::Files::persistentPath() + kSaveFile;
  // No file is a normal case: the lists stay as they are and nothing is logged here.
  if (!engine::Files::exists(path)) return;
  std::optional<SubjectManagerSaver> record = engine::SaveFile::read<SubjectManagerSaver>(path);
  if (!record) {
    // The reason has been logged; a damaged record is not taken over in part.
    engine::Log::warning(
        "SubjectManager: the saved studies could not be read; the starting values stay");
    return;
  }
  // From here every list is replaced by newly made objects. A subject pointer taken before the
  // load no longer refers to an object in these lists.
  SubjectManagerSaver::Lists lists = record->ToLists();
  SubjectList = std::move(lists.SubjectList);
  SemesterSubjectList = std::move(lists.SemesterSubjectList);
  AllCourseList = std::move(lists.AllCourseList);
  PassCourseList = std::move(lists.PassCourseList);
  SelectCourseThisSemester = std::move(lists.SelectCourseThisSemester);
  ThesisList = std::move(lists.ThesisList);
  FinishSubjectList = std::move(lists.FinishSubjectList);
  SubjectThatNoPass = std::move(lists.SubjectThatNoPass);
  // The record always carries a thesis value, so the flag alone tells a chosen thesis from none.
  // The reset also drops a choice made before the load.
  if (lists.HasSelectedThesis)
    selectedThesis = lists.selectedThesis;
  else
    selectedThesis.reset();
  ExamResultList = std::move(lists.ExamResultList);
  LastExamResult = ExamResult{};
}

}  // namespace game
