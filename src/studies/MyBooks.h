#pragma once
// The study list of the book panel: a card for each of this year's required subjects and then
// each chosen elective, rebuilt whenever the panel is shown, beside today's plan.
#include <memory>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class ArrangeSubject;
class CurrentArrangeSubjects;
class MyCourseTaskBar;
class Subject;

class MyBooks : public engine::Component {
 public:
  UiTemplate card;  // the card template
  engine::Handle<CurrentArrangeSubjects> AraangeSubjects;
  engine::Handle<MyCourseTaskBar> list;  // the vertical list the cards go into
  std::vector<engine::Handle<ArrangeSubject>> ArrangeSubjectList;  // the cards shown

  // The old cards destroyed, one fresh card per subject of this year and chosen elective.
  void SetMyBook();
  // A card's button: its subject into the plan unless it is mastered already.
  void ArrangeThisSubject(ArrangeSubject& card);
  // A planned study taken back: every card of the subject one forecast step back.
  void RemoveSubjectStudy(const std::shared_ptr<Subject>& subject);

  void onEnable() override { SetMyBook(); }
};

// The book panel (hidden) under `parent`: the study list, today's plan with its six slots,
// texts and start button, and the close button (the hub's CloseMyBookPanel). Its root scales
// in and out.
engine::GameObject* buildMyBookPanel(engine::GameObject* parent);

}  // namespace game
