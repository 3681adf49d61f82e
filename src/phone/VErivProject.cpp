/*
 * Turns a project's points into the gain of a work step and into a day's downloads and income. The
 * step functions read the protagonist's displayed attributes and hand them to DesignStep and
 * CodeStep, which work on plain numbers. A day runs from GetOneDayData, which draws the swing and
 * looks up the senior, through OneDay, which changes nothing, to Count, which alone writes the
 * figures.
 */
#include "phone/VErivProject.h"

#include <climits>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"

namespace game {

namespace {

// The senior of the developers' club, whose bond raises every project's income.
constexpr const char* kSenior = "美女姐姐";
// Of the day's potential, the share that is downloaded on an average day.
constexpr float kDailyShare = 0.1496f;
// Staying below 1 keeps a bad day's downloads from turning negative.
constexpr float kSwing = 0.3f;

const PlayerPropertise* Protagonist() {
  if (Player::Instance) return &Player::Instance->playerPropertise;
  engine::Log::warning("VErivProject: no player; the step adds nothing");
  return nullptr;
}

// A missing senior gives 0, which OneDay turns into a factor of 0 / 10 + 1 = 1, so the income
// stays whole.
int SeniorRelationship() {
  CharacterManager* cm = CharacterManager::Instance.get();
  const Character* senior = cm ? cm->GetCharacter(kSenior) : nullptr;
  if (!senior) {
    engine::Log::warning(std::string("VErivProject: no ") + kSenior +
                         " in this world; the income has no bonus");
    return 0;
  }
  return static_cast<int>(senior->relationshipAndFavorite.GetRelationship());
}

}  // namespace

const char* projectTypeName(VErivProjectType type) {
  switch (type) {
    case VErivProjectType::脚本:
      return "脚本";
    case VErivProjectType::插件:
      return "插件";
    case VErivProjectType::应用:
      return "应用";
    case VErivProjectType::游戏:
      return "游戏";
  }
  return "";
}

ProjectTypeRates projectTypeRates(VErivProjectType type) {
  switch (type) {
    case VErivProjectType::脚本:
      return {0.01f, 0.04f, 0.05f};
    case VErivProjectType::插件:
      return {0.005f, 0.8f, 0.08f};
    case VErivProjectType::应用:
      return {0.002f, 0.25f, 0.08f};
    case VErivProjectType::游戏:
      return {0.0008f, 0.4f, 0.15f};
  }
  return {0, 0, 0};
}

int VErivProject::GetCaculateTotalDownload() const {
  return engine::truncToInt((designPoint + codePoint) * projectTypeRates(type).r);
}

// The 1 guarantees a base of 50 points: a script (k 0.01) gives 50 at imagination 0 and 100 at
// imagination 100.
int VErivProject::DesignStep(float displayedImagination) const {
  return engine::truncToInt((displayedImagination * projectTypeRates(type).k + 1) * 50);
}

// Scales with the design points, so a project without design gains nothing from code. A script
// with 1000 design points, skill 500 and wisdom 100 gains 1.5 × (1000 × 2 × 0.05) = 150.
int VErivProject::CodeStep(float displayedCodeSkill, float displayedWisdom) const {
  const float k = projectTypeRates(type).k;
  return engine::truncToInt((displayedCodeSkill / 1000 + 1) *
                            (designPoint * (displayedWisdom * k + 1) * 0.05f));
}

int VErivProject::GetDesignPointIncreaseEfficiency() const {
  const PlayerPropertise* p = Protagonist();
  return p ? DesignStep(p->GetDisplayImaginary()) : 0;
}

int VErivProject::GetCodePointIncreaseEfficiency() const {
  const PlayerPropertise* p = Protagonist();
  return p ? CodeStep(p->GetDisplayCodeSkill(), p->GetDisplayWisdom()) : 0;
}

void VErivProject::MaintainSuccess() {
  designPoint += designPoint / 10;
  codePoint += codePoint / 10;
}

// The swing counts twice in the income, through the downloads and again as a factor. A script of
// 5000 points has a potential of 200 and a base of 29; swing 0.3 adds 8, making 37 downloads, and
// with relationship 50 the income is 6 × 1.3 × 1.85, cut to 14.
ProjectDay VErivProject::OneDay(float swing, int relationship) const {
  const int base = engine::truncToInt(static_cast<float>(GetCaculateTotalDownload()) * kDailyShare);
  ProjectDay day;
  day.downloads = engine::saturatingAdd(base, engine::truncToInt(swing * static_cast<float>(base)));
  const float perDownload = static_cast<float>(day.downloads) * projectTypeRates(type).p;
  day.income =
      engine::truncToInt((static_cast<float>(relationship) / 10 + 1) * ((swing + 1) * perDownload));
  return day;
}

void VErivProject::Count(ProjectDay day) {
  totalDownload = engine::saturatingAdd(totalDownload, day.downloads);
  lastDayDownload = day.downloads;
  totalIncome = engine::saturatingAdd(totalIncome, day.income);
  lastDayIncome = day.income;
}

void VErivProject::GetOneDayData() {
  const float swing = engine::Random::range(-kSwing, kSwing);
  Count(OneDay(swing, SeniorRelationship()));
}

// The bounds of stat and type are the enums' lowest and highest values, so a new member needs its
// bound raised here.
void VErivProject::checkRange(engine::RecordCheck& c) const {
  constexpr float kPoints = 1e15f;
  c.within("stat", static_cast<int>(stat), 0, 1);
  c.within("type", static_cast<int>(type), 0, 3);
  c.within("designPoint", designPoint, 0.0f, kPoints);
  c.within("codePoint", codePoint, 0.0f, kPoints);
  c.within("totalDownload", totalDownload, 0, INT_MAX);
  c.within("lastDayDownload", lastDayDownload, 0, INT_MAX);
  c.within("totalIncome", totalIncome, 0, INT_MAX);
  c.within("lastDayIncome", lastDayIncome, 0, INT_MAX);
  c.within("dayAfterPublish", dayAfterPublish, 0, INT_MAX);
}

}  // namespace game
