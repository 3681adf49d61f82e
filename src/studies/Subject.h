#pragma once
// One unit of study of a school year, or an elective. STAND-IN: the name and the mastery, which
// the desk's reminder counts; the requirements, rewards, exam and score come with the studies.
#include <algorithm>
#include <string>

namespace game {

struct Subject {
  std::string SubjectName;
  float MasteryLevel = 0;  // stored unclamped

  // The mastery within 0 … 100.
  float GetMasteryLevel() const { return std::clamp(MasteryLevel, 0.0f, 100.0f); }
};

}  // namespace game
