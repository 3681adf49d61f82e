#pragma once
// One unit of study of a school year, or an elective. STAND-IN: the name, the mastery, which
// the desk's reminder counts, and the completion reward, which the course-mastered pop-up
// shows; the requirements, per-study rewards, exam and score come with the studies.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Types.h"

namespace game {

enum class RewardType { Once = 0, EveryDays = 1 };

// An attribute and an amount: a requirement, a completion reward or a per-study reward.
struct PropertiseAndValue {
  角色属性名 propertyName = 角色属性名::智商;
  RewardType rewardType = RewardType::Once;
  int value = 0;
};

struct Subject {
  std::string SubjectName;
  float MasteryLevel = 0;                                  // stored unclamped
  std::vector<PropertiseAndValue> FinishPropertiseReward;  // the completion reward

  // The mastery within 0 … 100.
  float GetMasteryLevel() const { return std::clamp(MasteryLevel, 0.0f, 100.0f); }
};

}  // namespace game
