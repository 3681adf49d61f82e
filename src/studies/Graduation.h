#pragma once
// How graduation scores a run and which ending it leads to: the course line of the
// certificate, the thesis points with the defence's right answers, the record mark, and each
// world's order of ending tests (the first that holds wins; every comparison is strict).
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"

namespace game {

struct SelectedThesis;
class Subject;

// The fourteen endings; the member names are the names shown and the keys of the records.
enum class EndName {
  施工员 = 1,
  结构设计师 = 2,
  工程专家 = 3,
  地产大亨 = 4,
  电竞冠军 = 5,
  底层码农 = 6,
  资深主程 = 7,
  创业者 = 8,
  科技巨头 = 9,
  游戏制作人 = 10,
  西部支教 = 11,
  人民公仆 = 12,
  公司人事 = 13,
  慈善演讲家 = 14,
};
std::string endNameText(EndName e);

namespace graduation {

inline constexpr const char* kFeifeiBestScoreKey = "菲菲最高分";

struct CourseScore {
  int credits = 0;           // the sum of the difficulties of every examined subject
  int excellentCredits = 0;  // of those graded 优
  int points = 0;            // difficulty² × grade value × 30, summed
};
CourseScore ScoreCourses(const std::vector<std::shared_ptr<Subject>>& examined);

// ⌊(right answers ÷ 10 + 1) × thesis point⌋ in single precision; 0 without a thesis.
int ThesisPoints(int rightAnswers, const SelectedThesis* thesis);

// What the ending tests read (raw attributes).
struct EndingFacts {
  MainCharacterName world = MainCharacterName::Pipi;
  int graduationPoint = 0;
  int winPoints = 0;
  float codeSkill = 0;
  bool downloadsAboveMillion = false;
  float charm = 0;
  bool unionPresident = false;
};
EndName ChooseEnding(const EndingFacts& facts);

// Published downloads that count as above a million.
bool DownloadsAboveMillion(long long downloads);

}  // namespace graduation

}  // namespace game
