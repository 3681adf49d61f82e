#pragma once
// The graduation theses of the fourth school year: a thesis of the world's catalogue, and the
// one the player chose with its three scores. Collecting information grows by memory; the
// analysis grows from 7% of the information collected, sped up by imagination; the induction
// from 7% of the analysis, sped up by wisdom. Their sum is the thesis point that graduation
// weighs. Products are in single precision and every conversion truncates.
#include <string>

#include "engine/RecordCheck.h"

namespace game {

struct Thesis {
  std::string ThesisTitle;
  std::string Abstract;
  std::string KeyWords;  // "；"-separated

  template <class A>
  void serialize(A& a) {
    a(ThesisTitle, Abstract, KeyWords);
  }
  bool operator==(const Thesis&) const = default;
};

// The three kinds of a day's thesis work; the member names are shown.
enum class ThesisAction { 收集资料 = 0, 整理分析 = 1, 归纳总结 = 2 };
std::string thesisActionName(ThesisAction a);

struct SelectedThesis {
  static constexpr int BaseCollectInfoEfficiency = 150;
  static constexpr float UnitOfImprovment = 0.001f;
  static constexpr float Decrement = 0.07f;
  static constexpr int CollectInfoTotalPointDecrement = 1;
  static constexpr int AnalysisTotalPointDecrement = 1;
  static constexpr int InductionTotalPointDecrement = 1;

  Thesis thesis;
  // All 0 at the choice.
  int collectInfo = 0;
  int analysis = 0;
  int induction = 0;

  const Thesis& GetThesis() const { return thesis; }
  int GetCollectInfo() const { return collectInfo; }
  int GetAnalysis() const { return analysis; }
  int GetInduction() const { return induction; }

  // The base gain of each step as the scores stand now.
  int GetBaseCollectInfoEfficiency() const { return BaseCollectInfoEfficiency; }
  int GetBaseAnalysisEfficiency() const { return BaseFrom(collectInfo); }
  int GetBaseInductionEfficiency() const { return BaseFrom(analysis); }
  // The attribute bonuses (0.001 a displayed point) of memory, imagination and wisdom.
  static float GetCollectInfoAddition();
  static float GetAnalysisAddition();
  static float GetInductionAddition();
  // The gain of a step from its base and its bonus.
  static int GainOf(int base, float bonus);
  static int BaseFrom(int previousScore);
  int GetThesisPoint() const;

  // One step of each action, with the protagonist's displayed attributes; each returns its
  // gain.
  int CollectInfoArrangment();
  int AnalysisArrangment();
  int InductionArrangment();

  template <class A>
  void serialize(A& a) {
    a(thesis, collectInfo, analysis, induction);
  }
  void checkRange(engine::RecordCheck& c) const {
    constexpr int kLimit = 1000000000;
    c.within("collectInfo", collectInfo, 0, kLimit);
    c.within("analysis", analysis, 0, kLimit);
    c.within("induction", induction, 0, kLimit);
  }
};

}  // namespace game
