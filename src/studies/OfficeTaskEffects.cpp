/*
 * Turns one "name：value" effect into either a change to the player or career record, or a line of
 * text. Both paths parse through OfficeManager::CheckEffect and share the same gain formulas,
 * which keeps the paid and the displayed amounts in step. The factor is worked out afresh from the
 * charm on each call, so a charm change between paying and writing would make the two differ.
 */
#include "studies/OfficeTaskEffects.h"

#include <cmath>
#include <string_view>

#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "studies/OfficeManager.h"

namespace game::office {

namespace {

// Contribution is paid at five times the job's figure.
constexpr float kContributionScale = 5;

// Null means there is no player; the warning is already logged here, so callers just skip the
// effect.
PlayerPropertise* Attributes() {
  if (Player::Instance) return &Player::Instance->playerPropertise;
  engine::Log::warning("office: no player in this scene for a job's effect");
  return nullptr;
}

StudentInformation* Career() {
  if (StudentInformation* record = CurrentStudentInformation()) return record;
  engine::Log::warning("office: no student-union office in this world for a job's effect");
  return nullptr;
}

// The gains of a job, as paid and as written: two decimals, ties to even.
float PeopleGain(int value) { return TaskFactor() * static_cast<float>(value); }
// With a factor of 1.5, a job's figure of 10 pays 1.5 × 10 × 5 = 75.
float ContributionGain(int value) {
  return TaskFactor() * static_cast<float>(value) * kContributionScale;
}
// Rounds for the text only; DoNewTaskEffect hands the unrounded gain to the career record.
std::string Written(float gain) { return engine::shortest(engine::roundHalfEven(gain, 2)); }

// The names whose line is the name, "+" and the value.
constexpr std::string_view kPlainNames[] = {"想象力", "记忆力", "智商", "心情", "健康", "现金"};

}  // namespace

float TaskMultiple() {
  const PlayerPropertise* p = Attributes();
  // Without a player the charm counts as 0, which makes the multiplier 0 and the factor 1, so
  // gains stay unboosted.
  const float charm = p ? p->GetDisplayCharm() : 0;
  // The exponent is the single-precision 0.7, widened.
  const double powered = std::pow(static_cast<double>(charm), static_cast<double>(0.7f));
  // A charm of 100 gives about 25.12, a tenth of that is 2.512, and the multiplier becomes 2.51,
  // hence a factor of 3.51.
  return static_cast<float>(engine::roundHalfEven(powered / 10.0, 2));
}

float TaskFactor() { return TaskMultiple() + 1; }

void DoNewTaskEffect(const std::string& Effect) {
  int value = 0;
  const std::string name = OfficeManager::CheckEffect(Effect, value);
  const auto v = static_cast<float>(value);
  if (name == "想象力") {
    if (auto* p = Attributes()) p->GainImaginary(v);
  } else if (name == "记忆力") {
    if (auto* p = Attributes()) p->GainMenmery(v);
  } else if (name == "智商") {
    if (auto* p = Attributes()) p->GainWisdom(v);
  } else if (name == "心情") {
    if (auto* p = Attributes()) p->HappinessRecoverAndDontTalk(v);
  } else if (name == "健康") {
    if (auto* p = Attributes()) p->HealthRecoverAndNoTalk(v);
  } else if (name == "现金") {
    // Money is credited on the Player itself as a whole number, not through its attributes, so
    // this branch does its own null check and warning.
    if (Player::Instance)
      Player::Instance->GainMoney(value);
    else
      engine::Log::warning("office: no player in this scene for a job's pay");
  } else if (name == "人脉") {
    if (auto* c = Career()) c->GainPeopleRelationship(PeopleGain(value));
  } else if (name == "贡献值") {
    if (auto* c = Career()) c->GainContribution(ContributionGain(value));
  } else {
    engine::Log::error("SomethingWrong: the office job's effect \"" + Effect + "\" is unknown");
  }
}

std::string GetNewTaskEffectStr(const std::string& Effect) {
  int value = 0;
  const std::string name = OfficeManager::CheckEffect(Effect, value);
  // Plain rewards return before the factor is computed, since charm does not affect them.
  for (std::string_view plain : kPlainNames)
    if (name == plain) return name + "+" + std::to_string(value);
  // The multiplier is already rounded, so the factor printed is the one applied: at 1.5, "人脉：3"
  // reads "人脉+4.5(加成1.5倍)".
  const std::string factor = "(加成" + engine::shortest(TaskFactor()) + "倍)";
  if (name == "人脉") return "人脉+" + Written(PeopleGain(value)) + factor;
  if (name == "贡献值") return "贡献值+" + Written(ContributionGain(value)) + factor;
  engine::Log::error("SomethingWrong: the office job's effect \"" + Effect + "\" is unknown");
  return {};
}

}  // namespace game::office
