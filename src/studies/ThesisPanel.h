#pragma once
// The thesis panel of the last school year, opened from the desk: the chosen thesis's summary,
// a card per kind of thesis work with its score and how fast it grows now, and the day's plan
// of up to six actions (the same kind as often as wanted, 20 action points each). The plan
// shares the study plan's rules and its once-a-day marker, so a day has one plan of either.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "studies/CurrentArrangeSubjects.h"
#include "studies/Thesis.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class CurrentArrangeThesisAction;

// One entry of the plan.
class ArrangeThesisAction : public engine::Component {
 public:
  engine::Handle<CurrentArrangeThesisAction> currentArrangeThesis;
  engine::Handle<engine::ui::Text> ThesisActionName;
  ThesisAction thesisAction = ThesisAction::收集资料;

  void SetArrangeThesis(ThesisAction action);
  // The entry's remove button.
  void ReMoveThis();
};

class CurrentArrangeThesisAction : public CurrentArrangeSubjects {
 public:
  static constexpr const char* kCoverText = "写论文";

  std::vector<ThesisAction> ThesisActionList;                                // in order of adding
  std::vector<engine::Handle<ArrangeThesisAction>> ArrangeThesisActionList;  // the six slots

  // Appended while fewer than six are planned; otherwise the red notice.
  void AddArrangeThesisAction(ThesisAction action);
  // The first planned occurrence out.
  void RemoveThesis(ThesisAction action);

  void UpdateDisplay() override;
  void CaculateStudyBurden() override;
  void StudyBeggin() override;

  void onEnable() override;

 private:
  void FinishThesis(std::vector<ThesisAction> plan, int burden);
};

// A card of one kind of thesis work, refreshed whenever it is shown.
class ThesisProcess : public engine::Component {
 public:
  ThesisAction thesisAction = ThesisAction::收集资料;
  engine::Handle<engine::ui::Text> ProcessPoint, BaseEfficiency, PropertyAddition, FinalEfficiency;
  engine::Handle<CurrentArrangeThesisAction> plan;

  void SetThesisProcess();
  // The card's add button.
  void ArrangeThisAction();
  void onEnable() override { SetThesisProcess(); }
};

// The chosen thesis's summary, refreshed whenever it is shown.
class ThesisInfo : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> ThesisTitle, ThesisAbstract, ThesisKeyWords, ThesisPoint;
  void onEnable() override;
};

// The thesis panel (hidden) under `parent`.
engine::GameObject* buildThesisPanel(engine::GameObject* parent);

}  // namespace game
