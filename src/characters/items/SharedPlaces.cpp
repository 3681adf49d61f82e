/*
 * Runs two activities whose texts and numbers the caller passes in, while the limits and the rare
 * event's rewards are fixed here. Both first compare a day's counter in GlobalMemery with a limit
 * and refuse before anything is gained. The class then does its work under a cover, whereas the
 * talk settles at once.
 */
#include "characters/items/SharedPlaces.h"

#include <string>

#include "characters/DialogueManager.h"
#include "characters/ItemPattern.h"
#include "characters/items/ItemSteps.h"
#include "core/calendar/GlobalMemery.h"
#include "core/player/PlayerPropertise.h"
#include "engine/Random.h"

namespace game::items {

using namespace game::item;

namespace {

constexpr const char* kTraining = "培训中";
constexpr const char* kAssistant = "培训助理";
constexpr const char* kCoursesOver = "今天的课程已经全部结束了，请明天再来呢。";
constexpr const char* kTooEarly =
    "对不起，我们培训班针对备战考研的同学，只对三年级以后的同学开放呢。";
constexpr int kFirstYear = 3;
constexpr float kInsightChance = 0.8f;  // a draw above this brings the insight
constexpr double kInsightShare = 0.2;
constexpr const char* kInsightEvent = "你参加完考研培训班后得到了顿悟，全属性提高百分之二十。";
constexpr const char* kOrdinaryEvent = "你参加完考研培训班，得到了全方面发展。";

constexpr const char* kPipi = "皮皮";
constexpr int kPipiTalks = 3;
constexpr float kTruthGain = 50;
constexpr const char* kTruthLine =
    "对了，你也有这样的经历对吗，就是梦见自己是游戏里的人，然后被人操控着。。。；我做过无数次这样的"
    "梦了，我们是不是有点奇怪。";
constexpr const char* kTruthEvent =
    "你得知皮皮有过和自己相同的经历后，你对这个世界的认知。。。产生了一些怀疑。";

}  // namespace

void TakeExamClass(const OptionInfo& option, const ExamClass& course) {
  // The day's count is tested before the school year, so the year refusal is heard only while
  // courses are left. Year 2 is turned away and year 3 is admitted.
  const char* refusal = GlobalMemery::考研培训次数 >= course.coursesADay ? kCoursesOver
                        : SchoolYearNumber() < kFirstYear                ? kTooEarly
                                                                         : nullptr;
  if (refusal) {
    Refuse(option, NobodyWithGains(kAssistant, refusal));
    return;
  }
  // The course is captured by value because the step may run after this function has returned,
  // when the caller's reference could be gone.
  Cover(kTraining, [course] {
    if (engine::Random::value() > kInsightChance) {
      RaiseByShare(kInsightShare);
      Speech().SayWordAndEventOccur(course.insightLine, kInsightEvent);
    } else {
      Me().GainMenmeryAndTalk(course.ordinaryGain);
      Me().GainImaginaryAndTalk(course.ordinaryGain);
      Me().GainWisdomAndTalk(course.ordinaryGain);
      Speech().SayWordAndEventOccur(course.ordinaryLine, kOrdinaryEvent);
    }
    // Counted inside the covered step, for both outcomes, so a refused request does not use up a
    // course.
    ++GlobalMemery::考研培训次数;
  });
}

void TalkWithPasserBy(const OptionInfo& option, const PasserByTalk& talk) {
  if (GlobalMemery::皮皮单日对话 >= kPipiTalks) {
    Refuse(option, Nobody(kPipi, talk.busyLine));
    return;
  }
  ++GlobalMemery::皮皮单日对话;
  const std::string line = PickLine(talk.lines);
  // The truth has weight 1 against the caller's ordinary weight: with 3, it comes once in four
  // talks on average. It then replaces the picked line and the ordinary wisdom with 50 to each of
  // three attributes.
  if (Draw({{"NoEvent", talk.ordinaryWeight}, {"说真心话", 1}}) == "NoEvent") {
    Me().GainWisdomAndTalk(talk.ordinaryWisdom);
    Speech().SayNobodyWordAndShowGain(kPipi, line);
  } else {
    Me().GainWisdomAndTalk(kTruthGain);
    Me().GainImaginaryAndTalk(kTruthGain);
    Me().GainMenmeryAndTalk(kTruthGain);
    Say(NobodyAndEvent(kPipi, kTruthLine, kTruthEvent));
  }
}

}  // namespace game::items
