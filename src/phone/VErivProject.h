#pragma once
// One software project of the desk computer's coding app. It is made unpublished with no
// points; planned design and code work raise its points until it is published; from then on
// every day brings downloads, by its points and its type, and income, by the downloads, the
// type and how close the protagonist is to the developers' club's senior ("美女姐姐").
// Maintenance raises the points of a published project by a tenth.
//
// The steps and the day's figures are computed in single-precision floats and truncated toward
// zero, as the figures the player has always seen were. The protagonist's attributes are taken
// as displayed, that is, lowered by a low mood.
#include <cereal/types/string.hpp>
#include <string>

#include "engine/RecordCheck.h"

namespace game {

enum class VErivProjectStat { Unpulishment = 0, Pulishment = 1 };
enum class VErivProjectType { 脚本 = 0, 插件 = 1, 应用 = 2, 游戏 = 3 };
// One step of a day's plan.
enum class ProgramAction { 设计 = 0, 编程 = 1 };

// The member name, which the project's name carries ("项目0:脚本").
const char* projectTypeName(VErivProjectType type);

// What a project type makes of the work and of its points.
struct ProjectTypeRates {
  float k;  // how much the attributes add to each design and code step
  float r;  // download potential per point
  float p;  // income per download
};
ProjectTypeRates projectTypeRates(VErivProjectType type);

// One day of a published project, worked out before it is counted.
struct ProjectDay {
  int downloads = 0;
  int income = 0;
};

struct VErivProject {
  std::string projectName;
  VErivProjectStat stat = VErivProjectStat::Unpulishment;
  VErivProjectType type = VErivProjectType::脚本;
  float designPoint = 0;
  float codePoint = 0;
  int totalDownload = 0;
  int lastDayDownload = 0;
  int totalIncome = 0;
  int lastDayIncome = 0;
  int dayAfterPublish = 0;  // nothing advances it

  VErivProject() = default;
  VErivProject(std::string name, VErivProjectType t) : projectName(std::move(name)), type(t) {}

  const std::string& GetProjectName() const { return projectName; }
  VErivProjectStat GetVErivProjectStat() const { return stat; }
  VErivProjectType GetVErivProjectType() const { return type; }
  float GetDesignPoint() const { return designPoint; }
  float GetCodePoint() const { return codePoint; }
  int GetTotalDownload() const { return totalDownload; }
  int GetLastDayDownload() const { return lastDayDownload; }
  int GetTotalIncome() const { return totalIncome; }
  int GetLastDayIncome() const { return lastDayIncome; }
  int GetDayAfterPublish() const { return dayAfterPublish; }
  bool IsPublished() const { return stat == VErivProjectStat::Pulishment; }

  // The download potential: ⌊(design + code points) × r⌋.
  int GetCaculateTotalDownload() const;
  // The steps with the protagonist as she is now (0, logged, without a player).
  int GetDesignPointIncreaseEfficiency() const;
  int GetCodePointIncreaseEfficiency() const;
  // The same for given displayed attributes.
  int DesignStep(float displayedImagination) const;
  int CodeStep(float displayedCodeSkill, float displayedWisdom) const;

  void DesignPointIncrease() {
    designPoint += static_cast<float>(GetDesignPointIncreaseEfficiency());
  }
  void CodePointIncrease() { codePoint += static_cast<float>(GetCodePointIncreaseEfficiency()); }
  void Publish() { stat = VErivProjectStat::Pulishment; }
  // Design and code points each grow by a tenth of themselves.
  void MaintainSuccess();

  // One day of downloads and income, counted into the totals and the last day's figures. The
  // swing n is drawn from −0.3 to 0.3; the relationship is the senior's (0 when she is not in
  // this world, logged).
  void GetOneDayData();
  // The day for a given swing and relationship value, without counting it.
  ProjectDay OneDay(float swing, int relationship) const;
  // Counts a day into the totals (saturating) and the last day's figures.
  void Count(ProjectDay day);

  template <class A>
  void serialize(A& a) {
    int s = static_cast<int>(stat);
    int t = static_cast<int>(type);
    a(projectName, s, t, designPoint, codePoint, totalDownload, lastDayDownload, totalIncome,
      lastDayIncome, dayAfterPublish);
    stat = static_cast<VErivProjectStat>(s);
    type = static_cast<VErivProjectType>(t);
  }
  // Points grow by planned steps and by a tenth at each maintenance: in a run of a few dozen
  // days they stay far below the bound, and the figures are never negative.
  void checkRange(engine::RecordCheck& c) const;
};

}  // namespace game
