#pragma once
// The record of "/subject.save", written whole by the day pass: the studies service's lists of
// subjects and electives, the theses, the chosen thesis and the exam results.
//
// The lists share their subjects: a subject of this year stands in the list of all subjects
// too, an examined one in the list of examined ones, a failed one in the failures. So each
// subject and elective is written once, in `Subjects`, in the order the lists first name it,
// and every list holds the places of its subjects there. Reading the record back makes one
// object of each entry, and every list that names it holds that same object again.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/RecordCheck.h"
#include "studies/ExamResult.h"
#include "studies/Subject.h"
#include "studies/Thesis.h"

namespace game {

// One subject as saved: an elective carries its course fields, a required subject leaves
// them empty.
struct SavedSubject {
  bool IsCourse = false;
  Course course;

  template <class A>
  void serialize(A& a) {
    a(IsCourse, course);
  }
};

struct SubjectManagerSaver {
  static constexpr uint32_t kSaveVersion = 2;

  std::vector<SavedSubject> Subjects;
  // Places in Subjects.
  std::vector<uint32_t> SubjectList;
  std::vector<uint32_t> SemesterSubjectList;
  std::vector<uint32_t> AllCourseList;  // these three name electives only
  std::vector<uint32_t> PassCourseList;
  std::vector<uint32_t> SelectCourseThisSemester;
  std::vector<Thesis> ThesisList;
  std::vector<uint32_t> FinishSubjectList;
  std::vector<uint32_t> SubjectThatNoPass;
  bool HasSelectedThesis = false;
  SelectedThesis selectedThesis;  // empty unless one is chosen
  std::vector<ExamResult> ExamResultList;

  // The lists of the service, as a list of objects each.
  struct Lists {
    std::vector<std::shared_ptr<Subject>> SubjectList, SemesterSubjectList;
    std::vector<std::shared_ptr<Course>> AllCourseList, PassCourseList, SelectCourseThisSemester;
    std::vector<Thesis> ThesisList;
    std::vector<std::shared_ptr<Subject>> FinishSubjectList, SubjectThatNoPass;
    bool HasSelectedThesis = false;
    SelectedThesis selectedThesis;
    std::vector<ExamResult> ExamResultList;
  };
  // The record of the lists: each object once, named by its place. An object that some
  // elective list holds is saved as an elective.
  static SubjectManagerSaver From(const Lists& lists);
  // The lists again, one object per entry; call on a record that passed checkRange.
  Lists ToLists() const;

  template <class A>
  void serialize(A& a) {
    a(Subjects, SubjectList, SemesterSubjectList, AllCourseList, PassCourseList,
      SelectCourseThisSemester, ThesisList, FinishSubjectList, SubjectThatNoPass, HasSelectedThesis,
      selectedThesis, ExamResultList);
  }
  // Every place names an entry, the elective lists name electives, and every value is one a
  // run can reach.
  void checkRange(engine::RecordCheck& c) const;
};

}  // namespace game
