#pragma once
// The studies service of a world scene: the single owner of everything the player studies.
// It reads the world's required subjects, electives and theses at a new game, moves the
// studies into each new school year, holds the end-of-year exam with its average and
// scholarship, ends the run after too many failed exams, and writes and reads
// "/subject.save".
//
// Subjects are shared objects: a subject of this year is the same object in the list of all
// subjects, an examined one also stands in the examined list, a failed one in the failures;
// the save keeps that sharing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Instance.h"
#include "studies/ExamResult.h"
#include "studies/Lessons.h"
#include "studies/Subject.h"
#include "studies/Thesis.h"

namespace pugi {
class xml_node;
}

namespace game {

class SubjectManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<SubjectManager> Instance;
  static constexpr const char* kSaveFile = "/subject.save";
  // More failed exams than this over a run end it.
  static constexpr int 最大挂科数 = 3;

  // Every required subject of the world, all school years, in document order.
  std::vector<std::shared_ptr<Subject>> SubjectList;
  // The required subjects of the current school year.
  std::vector<std::shared_ptr<Subject>> SemesterSubjectList;
  // Every elective of the world, in document order.
  std::vector<std::shared_ptr<Course>> AllCourseList;
  // Electives chosen and passed in earlier school years.
  std::vector<std::shared_ptr<Course>> PassCourseList;
  // The electives chosen for the current school year.
  std::vector<std::shared_ptr<Course>> SelectCourseThisSemester;
  std::vector<Thesis> ThesisList;
  // Every subject and elective examined, in exam order, passed or not; and every failure.
  std::vector<std::shared_ptr<Subject>> FinishSubjectList;
  std::vector<std::shared_ptr<Subject>> SubjectThatNoPass;
  // One result per examined school year, and the latest (not saved: empty after a load).
  std::vector<ExamResult> ExamResultList;
  ExamResult LastExamResult;
  // Lecture-board data: nothing schedules a lesson.
  std::vector<Academy> AcademyList;
  TeachingBuilding TheFirstTeachingBuilding;
  // The chosen thesis; none until one is chosen.
  std::optional<SelectedThesis> selectedThesis;

  // New-game set-up: the catalogue read, course selection offered for the first year.
  void 初始化();
  // The catalogue readers; each appends to its lists and clears nothing.
  void LoadSubject();
  void LoadCourse();
  void LoadThesises();

  // The chosen thesis, all three scores 0 (a new choice replaces an earlier one).
  void DetermineThesis(const Thesis& thesis);
  // Carries out a day's thesis work in order and announces each score's gain of the day
  // (information, analysis, induction; none for a score that gained nothing). Without a
  // chosen thesis nothing is done (logged).
  void DoThesisAction(const std::vector<ThesisAction>& ActionList);

  // The year-start handler: course selection offered on the desk computer again.
  void OpenSelectCourseSystem();
  void CloseSelectCourseSystem();

  // The switch to the school year the game manager now names, last step of the year change:
  // that year's required subjects, the passed electives kept, the chosen ones emptied.
  void NextSemester();
  // The exam of the current school year: every subject and chosen elective scored, the
  // average, the scholarship.
  void ExamBeggin();
  // Files a subject after its exam: in the examined list, and in the failures when failed.
  void ExamSubject(const std::shared_ptr<Subject>& subject);
  // The holiday summary: the scholarship sentence, then every pending gain line.
  std::string GetVocationResultText();
  // More failed exams over the run than the limit.
  bool CheckGameIsOver() const;
  // The credit-weighted average score of the required subjects of past school years.
  float CaculateTotalGradePoint() const;
  // How many of this year's subjects and chosen electives are below the pass line (60).
  int GetCurrentNotPassSubject() const;

  // Writes the record, replacing the file; false (logged) when it could not be written.
  bool SaveDate();
  // Takes the saved record over when the file exists and reads back whole.
  void LoadGame();

  // The current school year as a number (1 without a game manager).
  static int CurrentYear();

  void awake() override;
  void start() override;

 private:
  pugi::xml_node Section(pugi::xml_node document) const;
};

}  // namespace game
