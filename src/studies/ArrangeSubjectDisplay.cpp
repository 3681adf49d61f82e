/*
 * Shows one planned entry in a slot and hands its removal back to the plan. CurrentArrangeSubjects
 * passes a subject and itself to SetArrangeSubject on each refresh; the slot's button leads
 * through RemoveThis to the plan's RemoveSubject, which refreshes the slots again. The slot keeps
 * no position of its own in the plan.
 */
#include "studies/ArrangeSubjectDisplay.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "studies/CurrentArrangeSubjects.h"
#include "studies/Subject.h"

namespace game {

void ArrangeSubjectDisplay::SetArrangeSubject(std::shared_ptr<Subject> subject,
                                              CurrentArrangeSubjects* plan) {
  thisSubject = std::move(subject);
  currentArrangeSubjects = plan;
  if (SubjectName) SubjectName->text = thisSubject ? thisSubject->SubjectName : "";
}

// The subject is passed on, not the slot's index: in a plan A, B, A the button of the third slot
// takes out the first A and leaves B, A.
void ArrangeSubjectDisplay::RemoveThis() {
  if (currentArrangeSubjects && thisSubject) currentArrangeSubjects->RemoveSubject(thisSubject);
}

engine::GameObject* buildArrangeSubjectDisplay(engine::GameObject* parent, int index, float width) {
  namespace w = widgets;
  const Authored& a = Authored::get("MyBookPanel");
  const float height = a.getFloat("SlotHeight", 44);
  engine::GameObject* slot =
      w::rect("ArrangeSubjectDisplay" + std::to_string(index), parent, {0, 0}, {width, height});
  w::box(slot, a.getColor("SlotColor", {1, 1, 1, 0.15f}));
  auto* d = slot->addComponent<ArrangeSubjectDisplay>();
  d->SubjectName = w::label("SubjectName", slot, {-50, 0}, {width - 120, height}, "", 24,
                            engine::ui::TextAnchor::MiddleLeft);
  engine::Handle<ArrangeSubjectDisplay> self(d);
  w::button(
      "RemoveButton", slot, {width * 0.5f - 50, 0}, {90, height - 6}, a.getText("RemoveText"),
      a.getColor("RemoveColor", {0.65f, 0.3f, 0.25f, 1}),
      [self] {
        if (self) self->RemoveThis();
      },
      20);
  slot->setActive(false);
  return slot;
}

}  // namespace game
