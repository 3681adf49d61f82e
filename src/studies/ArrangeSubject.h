#pragma once
// One subject's card in the study list: its name, difficulty, progress, requirements,
// completion reward and study efficiency, with two bars: the mastery reached, and behind it
// the mastery forecast once today's planned studies of it are done. Its button puts the
// subject into today's plan.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Subject;
class MyBooks;

// A bar of size 0 … 1: its fill takes that share of the bar's width from the left.
struct StudyBar {
  engine::Handle<engine::GameObject> Fill;
  float Width = 0;
  float size = 0;
  void Set(float s);
};

class ArrangeSubject : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> SubjectName, Difficuty, Progress, DepentPropertise,
      NextStatReward, StudyEfficiency, RequireOrNot;
  StudyBar RealBar;   // the mastery now
  StudyBar FalseBar;  // the mastery after today's planned studies
  std::vector<engine::Handle<engine::GameObject>> DenpendPropertiseBox;  // requirement boxes
  engine::Handle<engine::ui::Button> ArrangeThisSubjectButton;
  std::shared_ptr<Subject> ThisSubject;

  // Shows the subject; both bars at its mastery.
  void SetSubject(std::shared_ptr<Subject> subject);
  // The forecast one study of it further on, or back; the bar stays within 0 … 1.
  void 增加一次本次学习预期进度();
  void 减少一次本次学习预期进度();
};

// The card template: the card with its texts, bars, requirement boxes and button, whose
// click asks `books` to plan the card's subject.
engine::GameObject* buildArrangeSubjectCard(engine::GameObject* parent,
                                            engine::Handle<MyBooks> books);

}  // namespace game
