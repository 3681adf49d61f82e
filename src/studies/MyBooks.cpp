/*
 * Fills the book panel with subject cards and builds the panel around them. Enabling the panel
 * runs SetMyBook, which reads the year's subjects from SubjectManager and makes fresh cards
 * through the card template. A card's press leads to ArrangeThisSubject, which passes the card on
 * to today's plan, and RemoveSubjectStudy undoes the forecast on the cards when a study is taken
 * back. The study list and the plan hold handles to each other, so the builder has to create both
 * before it can link them.
 */
#include "studies/MyBooks.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "studies/ArrangeSubject.h"
#include "studies/ArrangeSubjectDisplay.h"
#include "studies/CurrentArrangeSubjects.h"
#include "studies/SubjectManager.h"

namespace game {

void MyBooks::SetMyBook() {
  // With a list, removing the old cards is left to it; without one they sit directly under this
  // object and are destroyed here.
  if (list) {
    list->ClearItem();
  } else {
    for (const auto& c : ArrangeSubjectList)
      if (c) c->gameObject().destroy();
  }
  // Emptied before the early return below, so a missing manager or template leaves no handles to
  // old cards behind.
  ArrangeSubjectList.clear();
  SubjectManager* sm = SubjectManager::Instance.get();
  if (!sm || !card) return;
  // Gathers both groups into one list of shared pointers, required subjects first, which fixes the
  // order of the cards.
  std::vector<std::shared_ptr<Subject>> subjects(sm->SemesterSubjectList.begin(),
                                                 sm->SemesterSubjectList.end());
  subjects.insert(subjects.end(), sm->SelectCourseThisSemester.begin(),
                  sm->SelectCourseThisSemester.end());
  for (const std::shared_ptr<Subject>& s : subjects) {
    engine::GameObject* o = card(list ? &list->gameObject() : &gameObject());
    auto* c = o ? o->getComponent<ArrangeSubject>() : nullptr;
    // A template result without an ArrangeSubject component is passed over: it enters neither the
    // list nor ArrangeSubjectList.
    if (!c) continue;
    c->SetSubject(s);
    if (list) list->AddItem(o);
    ArrangeSubjectList.push_back(c);
  }
}

void MyBooks::ArrangeThisSubject(ArrangeSubject& card) {
  if (SoundManager::Instance) SoundManager::Instance->PlayComfirmSound();
  // Mastery 99 can still be planned; at 100 the player gets the message instead and the plan stays
  // as it was.
  if (card.ThisSubject && card.ThisSubject->GetMasteryLevel() < 100) {
    if (AraangeSubjects) AraangeSubjects->AddArrangeSubject(card);
    return;
  }
  if (MessageManager::Instance)
    MessageManager::Instance->ShowMessageImmediate("当前课程已经学完啦，去学习其它课程吧~",
                                                   MessageColor::Green);
}

void MyBooks::RemoveSubjectStudy(const std::shared_ptr<Subject>& subject) {
  if (SoundManager::Instance) SoundManager::Instance->PlayComfirmSound();
  // Matches by shared pointer, so the caller must pass the same Subject object the card was given,
  // not an equal copy.
  for (const auto& c : ArrangeSubjectList)
    if (c && c->ThisSubject == subject) c->减少一次本次学习预期进度();
}

engine::GameObject* buildMyBookPanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  using Anchor = engine::ui::TextAnchor;
  const Authored& a = Authored::get("MyBookPanel");
  GameObject* root = w::fullScreen("MyBookPanel", parent);
  w::box(root, a.getColor("Background", {0.25f, 0.2f, 0.16f, 0.97f}));
  root->addComponent<UIAnimation>();

  // The study list on the left.
  // Six cards, the most a year has, fit without scrolling.
  const float cardHeight = a.getFloat("CardHeight", 105);
  w::label("ListTitle", root, {-240, 337}, {760, 40}, a.getText("ListTitle"), 28);
  MyCourseTaskBar* list = buildTaskBarList("BookList", root, {-240, -15}, {780, 660}, cardHeight,
                                           a.getFloat("CardSpacing", 5));
  auto* books = root->addComponent<MyBooks>();
  books->list = list;
  engine::Handle<MyBooks> booksHandle(books);
  // Until this template is set SetMyBook returns without making cards. The handle lets every card
  // reach this component for its button.
  books->card = [booksHandle](GameObject* p) { return buildArrangeSubjectCard(p, booksHandle); };

  // Today's plan on the right.
  GameObject* planArea = w::rect("CurrentArrangeSubjects", root, {400, -20}, {440, 660});
  w::box(planArea, a.getColor("PlanColor", {0, 0, 0, 0.3f}));
  auto* plan = planArea->addComponent<CurrentArrangeSubjects>();
  // The plan needs the study list to give forecasts back, and the list needs the plan to add
  // subjects, hence the link in both directions.
  plan->books = books;
  books->AraangeSubjects = plan;
  plan->DisplayText = w::label("DisplayText", planArea, {0, 295}, {400, 50}, "", 28);
  const float slotHeight = a.getFloat("SlotHeight", 44);
  for (int i = 0; i < CurrentArrangeSubjects::MaxEntries; ++i) {
    GameObject* slot = buildArrangeSubjectDisplay(planArea, i, 400);
    // With the default height of 44 the slots are 50 apart: the first sits at 240 and the sixth at
    // -10, one step above the burden text at -60. A larger SlotHeight moves the slots down but not
    // the texts.
    slot->transform().anchoredPosition = {0, 240 - (slotHeight + 6) * i};
    plan->ArrangeSubjectDisplayList.push_back(slot->getComponent<ArrangeSubjectDisplay>());
  }
  // Makes the one-line, left-aligned texts under the slots, which differ just in name and height.
  const auto line = [&](const char* name, float y) {
    return engine::Handle<engine::ui::Text>(
        w::label(name, planArea, {0, y}, {400, 34}, "", 22, Anchor::MiddleLeft));
  };
  plan->StudyBurdenText = line("StudyBurdenText", -60);
  plan->ActionPointConsum = line("ActionPointConsum", -95);
  plan->DebuffText = line("DebuffText", -130);
  plan->EachTimeStudyReward =
      w::label("EachTimeStudyReward", planArea, {0, -195}, {400, 90}, "", 22, Anchor::UpperLeft);
  engine::Handle<CurrentArrangeSubjects> planHandle(plan);
  w::button("StudyBeggin", planArea, {-100, -285}, {180, 64}, a.getText("StartText"),
            a.getColor("StartColor", {0.3f, 0.6f, 0.35f, 1}), [planHandle] {
              if (planHandle) planHandle->StudyBeggin();
            });
  w::button("CloseMyBookPanel", planArea, {110, -285}, {180, 64}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.3f, 0.25f, 1}), [] {
              if (InteractiveManager::Instance) InteractiveManager::Instance->CloseMyBookPanel();
            });
  // Hidden last, once everything is wired. MyBooks sits on this root, so activating it later
  // triggers onEnable and rebuilds the cards.
  root->setActive(false);
  return root;
}

}  // namespace game
