#pragma once
// What the second and the third world share among their places: the training school's
// postgraduate class, a few courses a day from the third school year, and the passer-by who is
// the first world's protagonist, three talks a day.
#include <span>
#include <string_view>

#include "characters/OptionInfo.h"

namespace game::items {

// The class: its courses a day, the gain of an ordinary course to each of memory,
// imagination and wisdom, and what the protagonist says after an ordinary course and after
// an insight (a draw above 0.8 when the course ends, worth a fifth of each attribute).
struct ExamClass {
  int coursesADay;
  float ordinaryGain;
  const char* ordinaryLine;
  const char* insightLine;
};
void TakeExamClass(const OptionInfo& option, const ExamClass& course);

// The talk: his busy line when the day's three talks are over (said without the gains), his
// lines, the weight of an ordinary talk against the one in which he tells the truth, and its
// wisdom.
struct PasserByTalk {
  const char* busyLine;
  std::span<const std::string_view> lines;
  int ordinaryWeight;
  float ordinaryWisdom;
};
void TalkWithPasserBy(const OptionInfo& option, const PasserByTalk& talk);

}  // namespace game::items
