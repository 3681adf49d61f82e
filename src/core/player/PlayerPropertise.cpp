/*
 * Holds the protagonist's attributes and the rules for changing them: gains, losses, the daily
 * change and the values shown to the player. Most changes come as a silent method and one that
 * also queues a gain line. Health and happiness are capped at 100 when they recover and stop at
 * zero when they fall, while the other attributes add up without a limit. Happiness also scales
 * the displayed attributes through GetAttenuationCoefficient, without touching the stored ones.
 */
#include "core/player/PlayerPropertise.h"

#include <algorithm>

#include "core/interface/MessageManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "studies/AchivementSystem.h"

namespace game {

namespace {

// Queues one line on the gain stack for the next speech box or pop-up.
void Report(const std::string& text) {
  if (MessageManager::Instance)
    MessageManager::Instance->PushMessageInStack(text);
  else
    engine::Log::warning("no message service for the gain line " + text);
}

void Report(const std::string& prefix, float amount) { Report(prefix + engine::shortest(amount)); }

void CheckAchievement(const std::string& name) {
  if (AchivementSystem::Instance)
    AchivementSystem::Instance->MakeAchivement(name);
  else
    engine::Log::debug("no achievement service to re-examine " + name);
}

// Losing 8 from 5 gives 0, not -3. There is no upper limit here, so a negative value could lift
// health or mood past 100.
float LoweredOrZero(float current, float value) {
  float v = current - value;
  return v <= 0 ? 0 : v;
}

}  // namespace

// Level 1 gives no daily gain, since 5 × 1 - 5 = 0; level 3 gives 10 a day in each of the three.
PlayerPropertise::PlayerPropertise(int level)
    : WisdomGainEveryday(5.0f * level - 5),
      MemeryGainEveryday(5.0f * level - 5),
      ImaginaryGanEveryday(5.0f * level - 5) {}

// The tests run from the highest limit down and each limit belongs to the better grade: 70 is 开心,
// 69.9 is 不开心. Reordering them would let a lower limit catch high moods.
HappinessStat PlayerPropertise::StatFor(float mood) {
  if (mood >= 70) return HappinessStat::开心;
  if (mood >= 50) return HappinessStat::不开心;
  if (mood >= 30) return HappinessStat::难过;
  if (mood >= 10) return HappinessStat::很悲伤;
  return HappinessStat::自暴自弃;
}

// These limits differ from those of StatFor, so a grade does not tell the factor: moods 60 and 50
// share a grade and the factor 0.8, but 70 has a better grade with the same 0.8.
float PlayerPropertise::GetAttenuationCoefficient() const {
  if (happiness < 25) return 0.4f;
  if (happiness < 50) return 0.6f;
  if (happiness < 75) return 0.8f;
  return 1.0f;
}

// Wisdom 50 at mood 60 shows as 40. The stored 50 is untouched, so the full value shows again once
// mood reaches 75.
float PlayerPropertise::GetDisplayWisdom() const { return wisdom * GetAttenuationCoefficient(); }
float PlayerPropertise::GetDisplayCharm() const { return charm * GetAttenuationCoefficient(); }
float PlayerPropertise::GetDisplayMenmery() const { return Menmery * GetAttenuationCoefficient(); }
float PlayerPropertise::GetDisplayImaginary() const {
  return Imaginary * GetAttenuationCoefficient();
}
float PlayerPropertise::GetDisplayCodeSkill() const {
  return CodeSkill * GetAttenuationCoefficient();
}

void PlayerPropertise::GainWisdom(float Value) {
  wisdom += Value;
  // Examined after the gain, so that a check reading wisdom sees the new value.
  CheckAchievement("天才");
}
void PlayerPropertise::GainWisdomAndTalk(float Value) {
  wisdom += Value;
  Report("智商+", Value);
  CheckAchievement("天才");
}

void PlayerPropertise::GainCharm(float Value) { charm += Value; }
void PlayerPropertise::GainCharmAndTalk(float Value) {
  charm += Value;
  Report("魅力+", Value);
}

void PlayerPropertise::GainLucky(float Value) { lucky += Value; }
void PlayerPropertise::GainLuckyAndTalk(float Value) {
  lucky += Value;
  Report("幸运+", Value);
}

void PlayerPropertise::GainWillPower(float Value) { willPower += Value; }
void PlayerPropertise::GainWillPowerAndTalk(float Value) {
  willPower += Value;
  Report("意志力+", Value);
}

void PlayerPropertise::GainConstitution(float Value) { constitution += Value; }
void PlayerPropertise::GainConstitutionAndTalk(float Value) {
  constitution += Value;
  Report("体质+", Value);
}

void PlayerPropertise::GainCreativeAbility(float Value) { creativeAbility += Value; }
void PlayerPropertise::GainCreativeAndTalk(float Value) {
  creativeAbility += Value;
  Report("创造力+", Value);
}

void PlayerPropertise::GainFamilyBackGroud(float Value) { familyBackGroud += Value; }
void PlayerPropertise::GainFamilyBackAndTalk(float Value) {
  familyBackGroud += Value;
  Report("家庭背景+", Value);
}

void PlayerPropertise::GainEQ(float Value) { EQ += Value; }
void PlayerPropertise::GainEQAndTalk(float Value) {
  EQ += Value;
  Report("情商+", Value);
}

void PlayerPropertise::GainMenmery(float Value) { Menmery += Value; }
void PlayerPropertise::GainMenmeryAndTalk(float Value) {
  Menmery += Value;
  Report("记忆力+", Value);
}

void PlayerPropertise::GainImaginary(float Value) { Imaginary += Value; }
void PlayerPropertise::GainImaginaryAndTalk(float Value) {
  Imaginary += Value;
  Report("想象力+", Value);
}

void PlayerPropertise::GainCodeSkill(float Value) { CodeSkill += Value; }
void PlayerPropertise::GainCodeSkillAndTalk(float Value) {
  CodeSkill += Value;
  Report("编程+", Value);
  CheckAchievement("程序大佬");
}

// Raises only the daily rate; wisdom itself grows when PropertiseChangeWithDay next runs.
void PlayerPropertise::WisdomGainEverydayIncreasAndTalk(int value) {
  WisdomGainEveryday += value;
  Report("智力每天+" + std::to_string(value));
}

void PlayerPropertise::ImaginaryGainEverydayIncreaseAndTalk(int value) {
  ImaginaryGanEveryday += value;
  Report("想象力每天+" + std::to_string(value));
}

void PlayerPropertise::HealthRecover(float value) {
  HealthRecoverAndNoTalk(value);
  // The line names the amount asked for, not the part that fitted under the cap: health 99
  // recovering 3 ends at 100 and reports 3.
  Report("健康 +", value);
}
void PlayerPropertise::HealthRecoverAndNoTalk(float value) {
  Health = std::min(Health + value, 100.0f);
}

void PlayerPropertise::HealthLose(float value) {
  HealthLoseAndNoDisplay(value);
  Report("健康 -", value);
}
void PlayerPropertise::HealthLoseAndNoDisplay(float value) {
  Health = LoweredOrZero(Health, value);
}

void PlayerPropertise::HappinessRecover(float value) {
  HappinessRecoverAndDontTalk(value);
  Report("心情 +", value);
}
void PlayerPropertise::HappinessRecoverAndDontTalk(float value) {
  happiness = std::min(happiness + value, 100.0f);
  // Must follow the change, because the stat is derived from happiness and would otherwise
  // describe the old mood.
  RederiveStat();
}

void PlayerPropertise::HappinessLoseInfix(float value) {
  HappinessLoseInfixAndNoDisplay(value);
  Report("心情 -", value);
}
void PlayerPropertise::HappinessLoseInfixAndNoDisplay(float value) {
  happiness = LoweredOrZero(happiness, value);
  RederiveStat();
}

void PlayerPropertise::HappinessLoseInRandom(float value) {
  // The loss varies by up to 30 percent either way: a value of 10 takes between 7 and 13.
  float v = value + engine::Random::range(-0.3f * value, 0.3f * value);
  happiness = LoweredOrZero(happiness, v);
  // The report drops the fraction, so a loss of 12.7 is taken in full but shown as 12.
  Report("心情 -" + std::to_string(engine::truncToInt(v)));
}

void PlayerPropertise::PropertiseChangeWithDay() {
  // Mood and health stay within 0..100 whatever the daily gain, a negative one included.
  happiness = std::clamp(happiness + HappinessGainEveryday, 0.0f, 100.0f);
  RederiveStat();
  Health = std::clamp(Health + HealthGainEveryday, 0.0f, 100.0f);
  // Goes through GainWisdom rather than a plain addition so that the daily gain can also earn the
  // achievement.
  GainWisdom(WisdomGainEveryday);
  Menmery += MemeryGainEveryday;
  Imaginary += ImaginaryGanEveryday;
}

}  // namespace game
