#pragma once
// The lecture records that the lecture boards read. Nothing schedules a lesson, so every
// teaching building's board reads "今日无课" and the list of academies stays empty; the
// records are kept so that the boards ask the studies service as they always will.
#include <string>
#include <vector>

#include "core/Types.h"

namespace game {

struct Lessons {
  std::string LessonName;
  std::string AcademyName;
  std::string lessonCondition;
  SkillType SkiilNeeded = SkillType::打游戏;
  float SkillValue = 0;
  int priority = 0;
};

struct TeachingBuilding {
  std::string TodaySubject;
  bool IsTodayHaveLesson = false;
  int schoolDay = 0;
  bool HadLearnedLessonToday = false;
  std::vector<std::string> SubjectClassScheduleThisSemester;
};

struct Academy {
  std::string AcademyName;
  std::vector<Lessons> LessonsList;
  bool IsTodayHaveLesson = false;
  Lessons TodayLesson;
  bool HadLearnedLessonToday = false;
};

}  // namespace game
