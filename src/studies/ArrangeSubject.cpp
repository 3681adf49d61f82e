/*
 * Builds the subject card and keeps it in step with one subject. buildArrangeSubjectCard lays out
 * the widgets and stores handles to them in the component; SetSubject then fills them, and the two
 * step methods move only the forecast bar as the plan gains or loses an entry. The card's button
 * passes the card itself to MyBooks and leaves the planning to it. Mastery and efficiency are
 * counted in percent but the bars in shares from 0 to 1, hence the divisions by 100.
 */
#include "studies/ArrangeSubject.h"

#include <algorithm>

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "studies/MyBooks.h"
#include "studies/Subject.h"

namespace game {

void StudyBar::Set(float s) {
  // The share is stored even when there is no fill to draw, because the plan reads FalseBar.size
  // to decide whether a subject still fits.
  size = std::clamp(s, 0.0f, 1.0f);
  if (!Fill) return;
  engine::Transform& t = Fill->transform();
  t.sizeDelta.x = Width * size;
  // The fill is placed by its centre, so half the missing width is taken off its position. With
  // Width 600 and size 0.25 it is 150 wide and sits at -225, spanning -300 to -150.
  t.anchoredPosition.x = (t.sizeDelta.x - Width) * 0.5f;  // grows from the left edge
}

void ArrangeSubject::SetSubject(std::shared_ptr<Subject> subject) {
  ThisSubject = std::move(subject);
  // With a null subject the card keeps its earlier texts and bars, and the step methods then do
  // nothing.
  if (!ThisSubject) return;
  const Subject& s = *ThisSubject;
  if (SubjectName) SubjectName->text = s.SubjectName;
  // The difficulty is the number shown with the credits' word.
  if (Difficuty) Difficuty->text = std::to_string(s.Difficulty) + "学分";
  if (Progress) Progress->text = "学习进度：" + engine::shortest(s.GetMasteryLevel()) + "%";
  // The boxes are hidden first, since the card may have shown a subject with more requirements.
  // Requirements beyond the number of boxes are not shown.
  for (const auto& box : DenpendPropertiseBox)
    if (box) box->setActive(false);
  for (size_t i = 0; i < s.DenpentPropertiseList.size() && i < DenpendPropertiseBox.size(); ++i) {
    engine::GameObject* box = DenpendPropertiseBox[i].get();
    if (!box) continue;
    box->setActive(true);
    if (auto* t = box->getComponentInChildren<engine::ui::Text>(true))
      t->text = attributeName(s.DenpentPropertiseList[i].propertyName) + ":" +
                std::to_string(s.DenpentPropertiseList[i].value);
  }
  if (NextStatReward) NextStatReward->text = s.GetSubjectRewardStr();
  if (StudyEfficiency)
    StudyEfficiency->text = "当前每次学习进度提升" + s.GetStudyEfficiencyStr() + "%";
  // The first character of the type's member name: "必" or "选".
  if (RequireOrNot) RequireOrNot->text = subjectTypeName(s.subjectType).substr(0, 3);
  RealBar.Set(s.GetMasteryLevel() / 100);
  // The forecast restarts from the mastery, which drops any steps added for earlier plan entries.
  FalseBar.Set(s.GetMasteryLevel() / 100);
  // Named after its subject, so a script or a test finds the button of each card.
  if (ArrangeThisSubjectButton)
    ArrangeThisSubjectButton->gameObject().setName("Arrange" + s.SubjectName);
}

// An efficiency of 12 moves the bar by 0.12. Set stops it at 1, and a full forecast is what makes
// the plan refuse the subject.
void ArrangeSubject::增加一次本次学习预期进度() {
  if (ThisSubject) FalseBar.Set(FalseBar.size + ThisSubject->GetStudyEfficiency() / 100);
}

void ArrangeSubject::减少一次本次学习预期进度() {
  if (ThisSubject) FalseBar.Set(FalseBar.size - ThisSubject->GetStudyEfficiency() / 100);
}

engine::GameObject* buildArrangeSubjectCard(engine::GameObject* parent,
                                            engine::Handle<MyBooks> books) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("MyBookPanel");
  const engine::Vec2 size{a.getFloat("CardWidth", 760), a.getFloat("CardHeight", 105)};
  const engine::Color ink = a.getColor("CardTextColor", {0.15f, 0.12f, 0.1f, 1});
  // Positions are offsets from the card's centre: at the default 760 by 105, left is -380 and top
  // is 52.5.
  const float left = -size.x * 0.5f, top = size.y * 0.5f;
  GameObject* card = w::rect("ArrangeSubject", parent, {0, 0}, size);
  w::box(card, a.getColor("CardColor", {0.96f, 0.92f, 0.82f, 1}));
  auto* c = card->addComponent<ArrangeSubject>();
  using Anchor = engine::ui::TextAnchor;

  // Three rows: who and how far; how fast and what it gives; what it asks; the bars below.
  GameObject* badge = w::rect("Badge", card, {left + 26, top - 24}, {40, 40});
  w::box(badge, a.getColor("BadgeColor", {0.75f, 0.35f, 0.25f, 1}));
  c->RequireOrNot = w::label("RequireOrNot", badge, {0, 0}, {40, 40}, "", 24);
  c->SubjectName = w::label("SubjectName", card, {left + 180, top - 24}, {240, 40}, "", 26,
                            Anchor::MiddleLeft, ink);
  c->Difficuty = w::label("Difficuty", card, {left + 340, top - 24}, {80, 40}, "", 22,
                          Anchor::MiddleLeft, ink);
  c->Progress = w::label("Progress", card, {left + 495, top - 24}, {210, 40}, "", 20,
                         Anchor::MiddleLeft, ink);
  c->StudyEfficiency = w::label("StudyEfficiency", card, {left + 170, top - 54}, {320, 30}, "", 19,
                                Anchor::MiddleLeft, ink);
  w::label("RewardCaption", card, {left + 380, top - 54}, {80, 30}, a.getText("RewardCaption"), 18,
           Anchor::MiddleLeft, ink);
  c->NextStatReward = w::label("NextStatReward", card, {left + 525, top - 54}, {210, 30}, "", 17,
                               Anchor::MiddleLeft, ink);
  c->DepentPropertise = w::label("DepentPropertise", card, {left + 50, top - 82}, {80, 28},
                                 a.getText("RequirementsCaption"), 18, Anchor::MiddleLeft, ink);
  // The boxes stand 110 apart and are 104 wide, which leaves a gap of 6. They stay hidden until
  // SetSubject has a requirement for them.
  for (int i = 0; i < 3; ++i) {
    GameObject* box = w::rect("DenpendPropertiseBox" + std::to_string(i), card,
                              {left + 150 + 110.0f * i, top - 82}, {104, 26});
    w::box(box, a.getColor("RequirementColor", {0.85f, 0.8f, 0.68f, 1}));
    w::label("Text", box, {0, 0}, {104, 26}, "", 17, Anchor::MiddleCenter, ink);
    box->setActive(false);
    c->DenpendPropertiseBox.push_back(box);
  }

  // The bars along the bottom edge: the forecast behind the mastery.
  const float barWidth = size.x - 150;
  GameObject* bar = w::rect("Bar", card, {left + 10 + barWidth * 0.5f, -top + 7}, {barWidth, 8});
  w::box(bar, a.getColor("BarBack", {0.7f, 0.65f, 0.55f, 1}));
  // The forecast is made first so that the mastery fill, a later sibling, is drawn over it; only
  // the part of the forecast beyond the mastery shows.
  for (StudyBar* b : {&c->FalseBar, &c->RealBar}) {
    const bool real = b == &c->RealBar;
    GameObject* fill = w::rect(real ? "RealBar" : "FalseBar", bar, {0, 0}, {0, 8});
    w::box(fill, real ? a.getColor("RealBarColor", {0.3f, 0.6f, 0.35f, 1})
                      : a.getColor("FalseBarColor", {0.6f, 0.85f, 0.55f, 1}));
    b->Fill = fill;
    b->Width = barWidth;
  }

  // The click may come after the card or the list is gone, so the callback holds handles and
  // checks both.
  engine::Handle<ArrangeSubject> self(c);
  c->ArrangeThisSubjectButton = w::button(
      "ArrangeThisSubjectButton", card, {size.x * 0.5f - 65, 8}, {110, 60},
      a.getText("ArrangeText"), a.getColor("ButtonColor", {0.3f, 0.55f, 0.8f, 1}),
      [self, books] {
        if (self && books) books->ArrangeThisSubject(*self);
      },
      24);
  return card;
}

}  // namespace game
