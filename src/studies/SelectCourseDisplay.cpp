/*
 * Builds the card of one elective and writes a course into it. The builder lays out empty labels,
 * three hidden requirement boxes and the choose button, and stores handles to them in the
 * component. SetCourse later fills those handles and shows as many boxes as the course has
 * requirements. Each handle is tested first, so a card lacking some of its parts still shows the
 * rest.
 */
#include "studies/SelectCourseDisplay.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "studies/Subject.h"

namespace game {

// A null course is stored, but the texts and boxes then keep what they showed before.
void SelectCourseDisplay::SetCourse(std::shared_ptr<Course> c) {
  course = std::move(c);
  if (!course) return;
  if (CourseName) CourseName->text = "课程：" + course->SubjectName;
  // The difficulty number is the one shown under the credits' label.
  if (Difficulty) Difficulty->text = "学分：" + std::to_string(course->Difficulty);
  // All boxes are hidden first, so a card given a second course with fewer requirements shows none
  // left over from the first.
  for (const auto& box : BestPropertise)
    if (box) box->setActive(false);
  const auto& requirements = course->DenpentPropertiseList;
  // Stops at the shorter of the two lists. With the three boxes built below, two requirements
  // leave the last box hidden, and a fourth requirement would not be shown.
  for (size_t i = 0; i < requirements.size() && i < BestPropertise.size(); ++i) {
    engine::GameObject* box = BestPropertise[i].get();
    if (!box) continue;
    box->setActive(true);
    if (auto* t = box->getComponentInChildren<engine::ui::Text>(true))
      t->text = attributeName(requirements[i].propertyName) + "：" +
                std::to_string(requirements[i].value);
  }
  if (PropertiseReward) PropertiseReward->text = course->GetSubjectRewardStr();
  // Named after its elective, so a script or a test finds the button of each card.
  if (ChooseButton) ChooseButton->gameObject().setName("Choose" + course->SubjectName);
}

engine::GameObject* buildSelectCourseDisplay(engine::GameObject* parent) {
  namespace w = widgets;
  using Anchor = engine::ui::TextAnchor;
  const Authored& a = Authored::get("SelcectCourseSystem");
  const engine::Vec2 size{a.getFloat("CardWidth", 500), a.getFloat("CardHeight", 104)};
  // Offsets count from the card's centre: at the default 500 by 104, left is -250 and top is 52,
  // so the name label sits at x -35, y 28.
  const float left = -size.x * 0.5f, top = size.y * 0.5f;
  const engine::Color ink = a.getColor("CardTextColor", {0.1f, 0.12f, 0.16f, 1});
  engine::GameObject* card = w::rect("SelectCourseDisplay", parent, {0, 0}, size);
  w::box(card, a.getColor("CardColor", {0.9f, 0.93f, 0.97f, 1}));
  auto* d = card->addComponent<SelectCourseDisplay>();
  d->IsRequireOrNot = w::label("IsRequireOrNot", card, {left + 26, top - 24}, {40, 40},
                               a.getText("ElectiveMark"), 24, Anchor::MiddleCenter, ink);
  d->CourseName = w::label("CourseName", card, {left + 215, top - 24}, {300, 40}, "", 24,
                           Anchor::MiddleLeft, ink);
  d->Difficulty = w::label("Difficulty", card, {left + 400, top - 24}, {110, 40}, "", 22,
                           Anchor::MiddleLeft, ink);
  // Boxes are 110 wide and 116 apart, which leaves gaps of 6. SetCourse fills them in the order
  // they are pushed here.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* box = w::rect("BestPropertise" + std::to_string(i), card,
                                      {left + 66 + 116.0f * i, top - 60}, {110, 28});
    w::box(box, a.getColor("RequirementColor", {0.78f, 0.84f, 0.92f, 1}));
    w::label("Text", box, {0, 0}, {110, 28}, "", 18, Anchor::MiddleCenter, ink);
    box->setActive(false);
    d->BestPropertise.push_back(box);
  }
  w::label("RewardCaption", card, {left + 50, -top + 18}, {90, 28}, a.getText("RewardCaption"), 18,
           Anchor::MiddleLeft, ink);
  d->PropertiseReward = w::label("PropertiseReward", card, {left + 210, -top + 18}, {230, 28}, "",
                                 18, Anchor::MiddleLeft, ink);
  // Created with an empty callback; the click does nothing until a listener is added to onClick.
  d->ChooseButton =
      w::button("ChooseButton", card, {size.x * 0.5f - 56, -top + 28}, {92, 44},
                a.getText("ChooseText"), a.getColor("ChooseColor", {0.3f, 0.55f, 0.8f, 1}), {}, 22);
  return card;
}

}  // namespace game
