#pragma once
// Scripts of the driver that play the studies as a player would: the electives chosen on the
// desk computer, a day of study from the desk to bed, and the exam day into the next year.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/InteractiveManager.h"
#include "engine/Xml.h"
#include "studies/SubjectCatalogue.h"
#include "studies/setting_documents.h"

namespace game::testing {

// A world's studies as its documents give them.
struct WorldStudies {
  std::vector<std::string> required[4];   // by school year 1 to 3
  std::vector<std::string> electives[4];  // the three a player takes, by level
};

inline WorldStudies StudiesOf(MainCharacterName world) {
  WorldStudies w;
  auto subjects =
      engine::xml::parse(testing::ReadSettingDocument("SubjectSetting.xml"), "SubjectSetting");
  auto courses =
      engine::xml::parse(testing::ReadSettingDocument("NewCourseSetting.xml"), "NewCourseSetting");
  for (const auto& s :
       catalogue::ReadSubjects(InteractiveManager::SelectMainCharacterNode(*subjects, world)))
    if (s->Semester <= 3) w.required[s->Semester].push_back(s->SubjectName);
  const auto all =
      catalogue::ReadCourses(InteractiveManager::SelectMainCharacterNode(*courses, world));
  for (int level = 1; level <= 3; ++level) {
    // The easiest three of the first four cards the list shows.
    std::vector<std::shared_ptr<Course>> shown;
    for (const auto& c : all)
      if (c->CourseLevel == level && shown.size() < 4) shown.push_back(c);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->Difficulty < b->Difficulty; });
    for (size_t i = 0; i < 3 && i < shown.size(); ++i)
      w.electives[level].push_back(shown[i]->SubjectName);
  }
  return w;
}

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Course selection on the desk computer (its screen, tapped: a thing of the dormitory may
// share its name), three picks confirmed.
inline std::string ChooseElectives(const std::vector<std::string>& picks) {
  std::string s = "tap 760 400\nframes 40\nclick XuankeButton\nframes 30\n";
  for (const std::string& p : picks) s += "click Choose" + p + "\nframes 5\n";
  return s +
         "expect-text SelectCourseText 已选课程6/6\nclick Comfirm\nframes 30\n"
         "click CloseButton\nframes 30\n";
}

// What the end of a day's study says, read through in the corner away from the desk's things:
// the protagonist's finishing line, the event pop-up of the day's results (it types its text
// and the gains before a tap closes it), then a pop-up for each course mastered that day (four
// at most), each tapped away once it is ready.
inline std::string ReadTheEndOfTheStudy() {
  return "wait 2\ntap 20 10\nwait 3\n"
         "expect-text Content 你今天的学习完成了，以下是学习成果\ntap 20 10\nframes 30\n" +
         Repeat("wait 1\ntap 20 10\nframes 20\n", 4) +
         "expect-inactive EventPanel\nexpect-inactive IfFinishSubject\n";
}

// A day from the desk: whatever the morning shows is clicked away (the morning's line, and
// the event pop-up of a morning spent in bed, once it has typed), four studies are planned and
// carried out, what they brought is read, and the protagonist goes to bed.
inline std::string StudyDay(const std::vector<std::string>& subjects, int day, bool sleep = true,
                            int entries = 4) {
  std::string s =
      "tap 640 660\nframes 90\ntap 640 660\nwait 3\ntap 20 10\nframes 30\n"
      "expect-inactive EventPanel\nclick Books\nframes 40\n";
  for (int k = 0; k < entries; ++k)
    s += "click Arrange" + subjects[static_cast<size_t>(day * entries + k) % subjects.size()] +
         "\nframes 3\n";
  s += "click StudyBeggin\nframes 130\nexpect-text * 今日已学习。\n" + ReadTheEndOfTheStudy();
  if (sleep)
    s += "click 离开书桌\nframes 60\nclick MyBed\nframes 240\nclick MyBed\nframes 40\n"
         "click 睡觉\nframes 60\ntap 640 660\nframes 120\n";
  return s;
}

// The exam day from its cover to the start of the next year, named as the year display shows it.
inline std::string ExamDay(const std::string& nextYear) {
  return "frames 60\n" + Repeat("tap 640 360\nframes 45\n", 3) +
         "click Option1\nframes 200\n"
         "expect-text * 考试结束了，下面是你的成绩。\n"
         "tap 640 360\nframes 90\n"
         "expect-active ExamResultPanel\n"
         "expect-text * 假期\n"  // both sentences speak of the holiday
         "expect-text * 心情 +\n"
         "tap 640 360\nframes 60\n"
         "click NextYearButton\nframes 60\ntap 640 660\nframes 90\n"
         "expect-text YearDisplay " +
         nextYear + "\n";
}

}  // namespace game::testing
