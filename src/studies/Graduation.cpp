/*
 * Turns a run's raw numbers into credits, course points, thesis points and one of the endings. The
 * functions keep no state and work from their arguments alone, so the caller gathers the facts
 * first. Course sums and products saturate and the thesis result is capped, so an extreme run
 * stays at the top of the range instead of wrapping negative.
 */
#include "studies/Graduation.h"

#include "engine/Numbers.h"
#include "studies/Subject.h"
#include "studies/Thesis.h"

namespace game {

std::string endNameText(EndName e) {
  switch (e) {
    case EndName::施工员:
      return "施工员";
    case EndName::结构设计师:
      return "结构设计师";
    case EndName::工程专家:
      return "工程专家";
    case EndName::地产大亨:
      return "地产大亨";
    case EndName::电竞冠军:
      return "电竞冠军";
    case EndName::底层码农:
      return "底层码农";
    case EndName::资深主程:
      return "资深主程";
    case EndName::创业者:
      return "创业者";
    case EndName::科技巨头:
      return "科技巨头";
    case EndName::游戏制作人:
      return "游戏制作人";
    case EndName::西部支教:
      return "西部支教";
    case EndName::人民公仆:
      return "人民公仆";
    case EndName::公司人事:
      return "公司人事";
    case EndName::慈善演讲家:
      return "慈善演讲家";
  }
  return "";
}

namespace graduation {

CourseScore ScoreCourses(const std::vector<std::shared_ptr<Subject>>& examined) {
  CourseScore s;
  for (const std::shared_ptr<Subject>& subject : examined) {
    if (!subject) continue;
    const int d = subject->GetDifficulty();
    const SubjectRate rate = subject->GetSubjectRate();
    s.credits = engine::saturatingAdd(s.credits, d);
    if (rate == SubjectRate::优) s.excellentCredits = engine::saturatingAdd(s.excellentCredits, d);
    // The difficulty counts squared: difficulty 3 with a rate value of 2 gives 9 × 60 = 540.
    const int points =
        engine::saturatingMul(engine::saturatingMul(d, d), static_cast<int>(rate) * 30);
    s.points = engine::saturatingAdd(s.points, points);
  }
  return s;
}

int ThesisPoints(int rightAnswers, const SelectedThesis* thesis) {
  if (!thesis) return 0;
  // Five right answers give a factor of 1.5, so a thesis point of 1000 pays 1500; no right answers
  // still pay the plain thesis point.
  const float factor = static_cast<float>(rightAnswers) / 10.0f + 1.0f;
  const float product = factor * static_cast<float>(thesis->GetThesisPoint());
  // The limit is the largest float below 2^31; converting a float beyond the int range is
  // undefined, so such products become the int maximum.
  return product >= 2147483520.0f ? 2147483647 : static_cast<int>(product);
}

bool DownloadsAboveMillion(long long downloads) { return downloads > 1000000; }

EndName ChooseEnding(const EndingFacts& f) {
  // Order decides when several tests hold: Pipi with 4001 win points and 300000 graduation points
  // gets 电竞冠军, while exactly 4000 win points falls through to 地产大亨.
  switch (f.world) {
    case MainCharacterName::Pipi:
      if (f.winPoints > 4000) return EndName::电竞冠军;
      if (f.graduationPoint > 250000) return EndName::地产大亨;
      if (f.graduationPoint > 150000) return EndName::工程专家;
      if (f.graduationPoint > 100000) return EndName::结构设计师;
      return EndName::施工员;
    case MainCharacterName::Xiaohu:
      if (f.codeSkill > 1500) return EndName::游戏制作人;
      if (f.downloadsAboveMillion) return EndName::科技巨头;
      if (f.graduationPoint > 250000) return EndName::创业者;
      if (f.graduationPoint > 100000) return EndName::资深主程;
      return EndName::底层码农;
    case MainCharacterName::Feifei:
      if (f.charm > 600) return EndName::慈善演讲家;
      if (f.unionPresident) return EndName::人民公仆;
      if (f.graduationPoint > 250000) return EndName::西部支教;
      return EndName::公司人事;
  }
  return EndName::施工员;
}

}  // namespace graduation

}  // namespace game
