#pragma once
// The graduation theses of the fourth school year: a thesis of the world's catalogue, and the
// one the player chose with its three scores. Choosing one and working on it come with the
// thesis panel; the studies service keeps both and saves the chosen one.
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

struct SelectedThesis {
  static constexpr int BaseCollectInfoEfficiency = 150;
  static constexpr float UnitOfImprovment = 0.001f;
  static constexpr float Decrement = 0.07f;

  Thesis thesis;
  // All 0 at the choice.
  int collectInfo = 0;
  int analysis = 0;
  int induction = 0;

  const Thesis& GetThesis() const { return thesis; }
  int GetCollectInfo() const { return collectInfo; }
  int GetAnalysis() const { return analysis; }
  int GetInduction() const { return induction; }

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
