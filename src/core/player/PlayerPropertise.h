#pragma once
// The player's attribute record: mood, health, the intellectual and social attributes, their
// daily gains and the mood state. A plain record owned by the player and saved whole.
//
// Attributes change only through the gain and loss operations below. Each comes in a
// reporting form, which queues a short line on the message service's gain stack for the next
// speech box or pop-up, and a silent form. Only mood and health are bounded (0 to 100).
#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "engine/RecordCheck.h"

namespace game {

// One attribute a skill draws on, with its weight.
struct DependentPropertise {
  角色属性名 PropertiseName = 角色属性名::智商;
  float propertiseWeight = 0;
};

// A protagonist skill; authored with the scene and only shown.
struct Skill {
  SkillType SkillName = SkillType::打游戏;
  float SkillValue = 0;
  std::vector<DependentPropertise> DependentPropertiseList;
};

class PlayerPropertise {
 public:
  // The daily gains of wisdom, memory and imagination start at 5 × level − 5.
  explicit PlayerPropertise(int level = 1);

  // Daily gains: public, effects raise them directly.
  float HappinessGainEveryday = 0;
  float HealthGainEveryday = 0;
  float WisdomGainEveryday = 0;
  float CharmGainEveryday = 0;  // kept in the record; nothing applies it
  float MemeryGainEveryday = 0;
  float ImaginaryGanEveryday = 0;
  float CodeSkillGanEveryday = 0;  // kept in the record; nothing applies it

  float GetHunger() const { return hunger; }
  float GetStrength() const { return strength; }
  float GetHappiness() const { return happiness; }
  float GetHealth() const { return Health; }
  float GetWisdom() const { return wisdom; }
  float GetCharm() const { return charm; }
  float GetLucky() const { return lucky; }
  float GetWillPower() const { return willPower; }
  float GetConstitution() const { return constitution; }
  float GetCreativeAbility() const { return creativeAbility; }
  float GetFamilyBackGroud() const { return familyBackGroud; }
  float GetEQ() const { return EQ; }
  float GetMenmery() const { return Menmery; }
  float GetImaginary() const { return Imaginary; }
  float GetCodeSkill() const { return CodeSkill; }
  HappinessStat GetHappinessStat() const { return happinessStat; }

  // The mood factor that scales the displayed attributes: 0.4, 0.6, 0.8 or 1 by mood band.
  float GetAttenuationCoefficient() const;
  float GetDisplayWisdom() const;
  float GetDisplayCharm() const;
  float GetDisplayMenmery() const;
  float GetDisplayImaginary() const;
  float GetDisplayCodeSkill() const;

  // Unbounded gains; the reporting form pushes its prefix and the amount ("智商+5").
  void GainWisdom(float Value);  // both forms re-examine the achievement "天才"
  void GainWisdomAndTalk(float Value);
  void GainCharm(float Value);
  void GainCharmAndTalk(float Value);
  void GainLucky(float Value);
  void GainLuckyAndTalk(float Value);
  void GainWillPower(float Value);
  void GainWillPowerAndTalk(float Value);
  void GainConstitution(float Value);
  void GainConstitutionAndTalk(float Value);
  void GainCreativeAbility(float Value);
  void GainCreativeAndTalk(float Value);
  void GainFamilyBackGroud(float Value);
  void GainFamilyBackAndTalk(float Value);
  void GainEQ(float Value);
  void GainEQAndTalk(float Value);
  void GainMenmery(float Value);
  void GainMenmeryAndTalk(float Value);
  void GainImaginary(float Value);
  void GainImaginaryAndTalk(float Value);
  void GainCodeSkill(float Value);
  void GainCodeSkillAndTalk(float Value);  // re-examines the achievement "程序大佬"

  // Daily-gain raises, reporting ("智力每天+2", "想象力每天+2").
  void WisdomGainEverydayIncreasAndTalk(int value);
  void ImaginaryGainEverydayIncreaseAndTalk(int value);

  // Health and mood, clamped to 0..100. The pushed text names the amount asked for, also
  // when the clamp swallowed part of it.
  void HealthRecover(float value);
  void HealthRecoverAndNoTalk(float value);
  void HealthLose(float value);
  void HealthLoseAndNoDisplay(float value);
  void HappinessRecover(float value);
  void HappinessRecoverAndDontTalk(float value);
  void HappinessLoseInfix(float value);
  void HappinessLoseInfixAndNoDisplay(float value);
  // Loses value ± up to 30 percent; pushes the whole part of the amount taken. Leaves the
  // mood state as it was.
  void HappinessLoseInRandom(float value);

  // The daily change of the day pass; pushes nothing.
  void PropertiseChangeWithDay();

  // All 23 fields in declaration order; the mood state as its int value.
  template <class A>
  void serialize(A& a) {
    int stat = static_cast<int>(happinessStat);
    a(hunger, strength, happiness, HappinessGainEveryday, Health, HealthGainEveryday, wisdom,
      WisdomGainEveryday, charm, CharmGainEveryday, lucky, willPower, constitution, creativeAbility,
      familyBackGroud, EQ, Menmery, MemeryGainEveryday, Imaginary, ImaginaryGanEveryday, CodeSkill,
      CodeSkillGanEveryday, stat);
    happinessStat = static_cast<HappinessStat>(stat);
  }
  // What a saved record may hold: mood and health are kept within 0..100, and no attribute or
  // daily gain comes near a thousand million, so sums of them stay exact enough and finite.
  void checkRange(engine::RecordCheck& c) const {
    constexpr float kLimit = 1e9f;
    c.within("happiness", happiness, 0.0f, 100.0f);
    c.within("Health", Health, 0.0f, 100.0f);
    const std::pair<const char*, float> others[] = {
        {"hunger", hunger},
        {"strength", strength},
        {"HappinessGainEveryday", HappinessGainEveryday},
        {"HealthGainEveryday", HealthGainEveryday},
        {"wisdom", wisdom},
        {"WisdomGainEveryday", WisdomGainEveryday},
        {"charm", charm},
        {"CharmGainEveryday", CharmGainEveryday},
        {"lucky", lucky},
        {"willPower", willPower},
        {"constitution", constitution},
        {"creativeAbility", creativeAbility},
        {"familyBackGroud", familyBackGroud},
        {"EQ", EQ},
        {"Menmery", Menmery},
        {"MemeryGainEveryday", MemeryGainEveryday},
        {"Imaginary", Imaginary},
        {"ImaginaryGanEveryday", ImaginaryGanEveryday},
        {"CodeSkill", CodeSkill},
        {"CodeSkillGanEveryday", CodeSkillGanEveryday}};
    for (const auto& [name, v] : others) c.within(name, v, -kLimit, kLimit);
    c.within("happinessStat", static_cast<int>(happinessStat), 0,
             static_cast<int>(HappinessStat::自暴自弃));
  }

  // The mood state for a mood value: 70, 50, 30 and 10 are the lower bounds of the bands.
  static HappinessStat StatFor(float mood);

 private:
  void RederiveStat() { happinessStat = StatFor(happiness); }

  float hunger = 100;
  float strength = 100;
  float happiness = 100;
  float Health = 100;
  float wisdom = 50;
  float charm = 0;
  float lucky = 100;
  float willPower = 100;
  float constitution = 100;
  float creativeAbility = 100;
  float familyBackGroud = 100;
  float EQ = 100;
  float Menmery = 50;
  float Imaginary = 50;
  float CodeSkill = 0;
  HappinessStat happinessStat = HappinessStat::开心;
};

}  // namespace game
