/*
 * Works out the gains of thesis work and adds them to the chosen thesis. Each step raises a base
 * by an attribute bonus, cuts the product to a whole number and adds it to its score. Analysis
 * takes its base from collectInfo and induction from analysis, so the order of steps changes the
 * outcome. Without a player the bonuses are 0 and the work still counts.
 */
#include "studies/Thesis.h"

#include "core/player/Player.h"
#include "engine/Numbers.h"

namespace game {

namespace {

const PlayerPropertise* Attributes() {
  return Player::Instance ? &Player::Instance->playerPropertise : nullptr;
}

}  // namespace

std::string thesisActionName(ThesisAction a) {
  switch (a) {
    case ThesisAction::收集资料:
      return "收集资料";
    case ThesisAction::整理分析:
      return "整理分析";
    case ThesisAction::归纳总结:
      return "归纳总结";
  }
  // Reached only by a number cast to the enum that matches none of its three members.
  return "";
}

float SelectedThesis::GetCollectInfoAddition() {
  const PlayerPropertise* p = Attributes();
  return p ? p->GetDisplayMenmery() * UnitOfImprovment : 0.0f;
}

float SelectedThesis::GetAnalysisAddition() {
  const PlayerPropertise* p = Attributes();
  return p ? p->GetDisplayImaginary() * UnitOfImprovment : 0.0f;
}

float SelectedThesis::GetInductionAddition() {
  const PlayerPropertise* p = Attributes();
  return p ? p->GetDisplayWisdom() * UnitOfImprovment : 0.0f;
}

int SelectedThesis::GainOf(int base, float bonus) {
  // A base of 150 with a bonus of 0.05 comes to about 157.5 and gains 157.
  const float product = static_cast<float>(base) * (1.0f + bonus);
  return static_cast<int>(product);
}

int SelectedThesis::BaseFrom(int previousScore) {
  // The earlier score is read, not spent. Below 15 the base is 0: 14 gives 0.98, cut to 0, while
  // 15 gives 1.
  const float product = static_cast<float>(previousScore) * Decrement;
  return static_cast<int>(product);
}

int SelectedThesis::GetThesisPoint() const {
  return engine::saturatingAdd(engine::saturatingAdd(collectInfo * CollectInfoTotalPointDecrement,
                                                     analysis * AnalysisTotalPointDecrement),
                               induction * InductionTotalPointDecrement);
}

int SelectedThesis::CollectInfoArrangment() {
  const int gain = GainOf(BaseCollectInfoEfficiency, GetCollectInfoAddition());
  // The sum stops at the int limit instead of overflowing; the returned gain is the full one even
  // then.
  collectInfo = engine::saturatingAdd(collectInfo, gain);
  return gain;
}

int SelectedThesis::AnalysisArrangment() {
  const int gain = GainOf(GetBaseAnalysisEfficiency(), GetAnalysisAddition());
  analysis = engine::saturatingAdd(analysis, gain);
  return gain;
}

int SelectedThesis::InductionArrangment() {
  // The base is taken from analysis as it stands now, so analysis done earlier the same day
  // already counts.
  const int gain = GainOf(GetBaseInductionEfficiency(), GetInductionAddition());
  induction = engine::saturatingAdd(induction, gain);
  return gain;
}

}  // namespace game
