/*
 * Turns the lists of shared subjects into a flat table with index lists, and back. From first
 * gathers the elective objects, then a Table stores each object once and gives each list its
 * indexes. ToLists makes one object per entry and hands the same pointer to every list that names
 * it. A record has to pass checkRange before ToLists, which casts entries to Course on the word of
 * the index lists.
 */
#include "studies/SubjectManagerSaver.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/XmlNumbers.h"
#include "studies/SubjectCatalogue.h"

namespace game {

namespace {

// Gives each object its place in the table in the order the lists first name it.
class Table {
 public:
  // The record is kept by reference and its Subjects grow while Places runs, so it must outlive
  // the table.
  Table(SubjectManagerSaver& record, std::unordered_set<const Subject*> courses)
      : record_(record), courses_(std::move(courses)) {}

  // A template, so that subject and elective lists share one numbering. If the first list names A
  // and B and the next only B, they become 0, 1 and 1, and the table holds two entries.
  template <class S>
  std::vector<uint32_t> Places(const std::vector<std::shared_ptr<S>>& list) {
    std::vector<uint32_t> out;
    for (const std::shared_ptr<S>& s : list) {
      if (!s) continue;  // nothing to keep of an empty entry
      out.push_back(Place(*s));
    }
    return out;
  }

 private:
  uint32_t Place(const Subject& s) {
    // The key is the object's address, so two subjects with equal contents remain two entries. The
    // offered index is the current table size, the place the push below will fill; for a known
    // object it is ignored and the first place is returned.
    auto [it, added] = places_.try_emplace(&s, static_cast<uint32_t>(record_.Subjects.size()));
    if (added) {
      SavedSubject saved;
      // Decided by the set, not by the type of the list being read, because an examined elective
      // also stands in lists of plain Subject pointers.
      saved.IsCourse = courses_.count(&s) > 0;
      // Every elective the service holds is a Course object in an elective list.
      if (saved.IsCourse)
        saved.course = static_cast<const Course&>(s);
      else
        static_cast<Subject&>(saved.course) = s;
      record_.Subjects.push_back(std::move(saved));
    }
    return it->second;
  }

  SubjectManagerSaver& record_;
  std::unordered_set<const Subject*> courses_;
  std::unordered_map<const Subject*, uint32_t> places_;
};

void CheckList(engine::RecordCheck& c, const char* name, const std::vector<uint32_t>& list,
               const std::vector<SavedSubject>& subjects, bool electivesOnly) {
  // With no entries the last place is -1, so any index at all is refused.
  const long long last = static_cast<long long>(subjects.size()) - 1;
  for (uint32_t i : list) {
    c.within(name, static_cast<long long>(i), 0LL, last);
    // Leaves before a refused index could be used as a subscript on the next line.
    if (!c.ok()) return;
    if (electivesOnly) c.within(name, subjects[i].IsCourse, true, true);
  }
}

// The enums are read from the file as numbers, so both ends are checked. A property numbered above
// 编程 would be refused until this bound is raised.
void CheckValues(engine::RecordCheck& c, const std::vector<PropertiseAndValue>& list) {
  for (const PropertiseAndValue& p : list) {
    c.within("propertyName", static_cast<int>(p.propertyName), 0,
             static_cast<int>(角色属性名::编程));
    c.within("rewardType", static_cast<int>(p.rewardType), 0,
             static_cast<int>(RewardType::EveryDays));
    c.within("value", p.value, 0, engine::xml::kContentIntLimit);
  }
}

// Required subjects and electives go through the same checks, since both are stored in a Course.
// The extra condition at the end applies to required subjects only.
void CheckSubject(engine::RecordCheck& c, const SavedSubject& saved) {
  const Course& s = saved.course;
  constexpr int kLimit = engine::xml::kContentIntLimit;
  c.within("subjectType", static_cast<int>(s.subjectType), 0,
           static_cast<int>(SubjectType::选修课));
  c.within("Semester", s.Semester, static_cast<int>(SchoolYear::第一学年),
           static_cast<int>(SchoolYear::第七学年));
  c.within("Credit", s.Credit, 0, kLimit);
  c.within("Score", s.Score, 0, 100);
  // A study adds at most 25, so a completed subject stops a little past 100.
  c.within("MasteryLevel", s.MasteryLevel, 0.0f, 1000.0f);
  c.within("Difficulty", s.Difficulty, catalogue::kMinDifficulty, catalogue::kMaxDifficulty);
  c.within("SignInTimes", s.SignInTimes, 0, kLimit);
  CheckValues(c, s.DenpentPropertiseList);
  CheckValues(c, s.FinishPropertiseReward);
  CheckValues(c, s.TotalStudyPropertiseReward);
  c.within("CourseLevel", s.CourseLevel, 0, kLimit);
  // A required subject leaves the course fields as they start.
  if (!saved.IsCourse)
    c.within("CourseLevel",
             s.CourseLevel == 1 && s.AfterCourseList.empty() && s.CourseTreeName.empty(), true,
             true);
}

}  // namespace

SubjectManagerSaver SubjectManagerSaver::From(const Lists& lists) {
  SubjectManagerSaver record;
  // Gathered before any list is converted. Otherwise an elective met first through a plain Subject
  // pointer would be stored without its course fields.
  std::unordered_set<const Subject*> courses;
  for (const auto* list :
       {&lists.AllCourseList, &lists.PassCourseList, &lists.SelectCourseThisSemester})
    for (const std::shared_ptr<Course>& c : *list)
      if (c) courses.insert(c.get());
  Table table(record, std::move(courses));
  // The order of these calls settles the places: the required subjects come first, and the later
  // lists mostly point back to entries already made.
  record.SubjectList = table.Places(lists.SubjectList);
  record.SemesterSubjectList = table.Places(lists.SemesterSubjectList);
  record.AllCourseList = table.Places(lists.AllCourseList);
  record.PassCourseList = table.Places(lists.PassCourseList);
  record.SelectCourseThisSemester = table.Places(lists.SelectCourseThisSemester);
  record.ThesisList = lists.ThesisList;
  record.FinishSubjectList = table.Places(lists.FinishSubjectList);
  record.SubjectThatNoPass = table.Places(lists.SubjectThatNoPass);
  record.HasSelectedThesis = lists.HasSelectedThesis;
  // With no choice made, the record keeps its own empty thesis, whatever the lists carried.
  if (lists.HasSelectedThesis) record.selectedThesis = lists.selectedThesis;
  record.ExamResultList = lists.ExamResultList;
  return record;
}

SubjectManagerSaver::Lists SubjectManagerSaver::ToLists() const {
  // One object per entry, at the same index as in Subjects. A required subject is cut back to its
  // Subject part, so that only electives become Course objects.
  std::vector<std::shared_ptr<Subject>> objects;
  objects.reserve(Subjects.size());
  for (const SavedSubject& s : Subjects)
    objects.push_back(s.IsCourse
                          ? std::make_shared<Course>(s.course)
                          : std::make_shared<Subject>(static_cast<const Subject&>(s.course)));
  const auto subjects = [&](const std::vector<uint32_t>& places) {
    std::vector<std::shared_ptr<Subject>> out;
    // Copies the shared pointer, not the subject: an index that stands in two lists gives both the
    // same object, and a later change shows in each.
    for (uint32_t i : places) out.push_back(objects.at(i));
    return out;
  };
  const auto electives = [&](const std::vector<uint32_t>& places) {
    std::vector<std::shared_ptr<Course>> out;
    // The cast tests nothing at run time. It holds because checkRange lets the elective lists name
    // only entries marked IsCourse, and those were made as Course above.
    for (uint32_t i : places) out.push_back(std::static_pointer_cast<Course>(objects.at(i)));
    return out;
  };
  Lists lists;
  lists.SubjectList = subjects(SubjectList);
  lists.SemesterSubjectList = subjects(SemesterSubjectList);
  lists.AllCourseList = electives(AllCourseList);
  lists.PassCourseList = electives(PassCourseList);
  lists.SelectCourseThisSemester = electives(SelectCourseThisSemester);
  lists.ThesisList = ThesisList;
  lists.FinishSubjectList = subjects(FinishSubjectList);
  lists.SubjectThatNoPass = subjects(SubjectThatNoPass);
  lists.HasSelectedThesis = HasSelectedThesis;
  lists.selectedThesis = selectedThesis;
  lists.ExamResultList = ExamResultList;
  return lists;
}

void SubjectManagerSaver::checkRange(engine::RecordCheck& c) const {
  // A world has a few dozen subjects and electives.
  constexpr size_t kMaxSubjects = 10000;
  // Entries are checked before the index lists, because CheckList looks into them for the IsCourse
  // mark.
  c.within("Subjects.size", Subjects.size(), size_t{0}, kMaxSubjects);
  for (const SavedSubject& s : Subjects) {
    CheckSubject(c, s);
    if (!c.ok()) return;
  }
  CheckList(c, "SubjectList", SubjectList, Subjects, false);
  CheckList(c, "SemesterSubjectList", SemesterSubjectList, Subjects, false);
  CheckList(c, "AllCourseList", AllCourseList, Subjects, true);
  CheckList(c, "PassCourseList", PassCourseList, Subjects, true);
  CheckList(c, "SelectCourseThisSemester", SelectCourseThisSemester, Subjects, true);
  CheckList(c, "FinishSubjectList", FinishSubjectList, Subjects, false);
  CheckList(c, "SubjectThatNoPass", SubjectThatNoPass, Subjects, false);
  // Every entry is named by some list: nothing is kept that no list holds.
  std::vector<bool> named(Subjects.size(), false);
  // The lists are walked even when a check above has refused one of them, so the bound on the
  // index is still needed here. With three entries and only 0 and 2 named, entry 1 fails the check
  // below.
  for (const auto* list : {&SubjectList, &SemesterSubjectList, &AllCourseList, &PassCourseList,
                           &SelectCourseThisSemester, &FinishSubjectList, &SubjectThatNoPass})
    for (uint32_t i : *list)
      if (i < named.size()) named[i] = true;
  for (bool n : named) c.within("Subjects", n, true, true);
  c.record("selectedThesis", selectedThesis);
  for (const ExamResult& r : ExamResultList) c.record("ExamResultList", r);
}

}  // namespace game
