/*
 * Fills and runs the course selection window. Each time it is enabled, the picks are emptied, the
 * offered cards and the course rows are rebuilt from SubjectManager, and the scale in starts. Card
 * and row buttons lead into SelectCourse and RemoveMycourse, which keep the pick list, the count
 * line and the visible rows in step. Comfirm writes the picks to SubjectManager, while Close
 * leaves that record as it was; both then report to MyComputerPanel and scale the window out.
 */
#include "studies/SelcectCourseSystem.h"

#include <algorithm>

#include "core/interface/MessageManager.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"
#include "studies/MySelectCourse.h"
#include "studies/SelectCourseDisplay.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {

void ClickSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

void Refuse(const std::string& text) {
  if (MessageManager::Instance)
    MessageManager::Instance->ShowMessageImmediate(text, MessageColor::Red);
}

}  // namespace

void SelcectCourseSystem::onEnable() {
  ReSetSelectSystem();
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    scaling_ = startSequence(anim->ScaleIn(0.2f));
}

// The picks exclude the required subjects, so the line runs from 3/6 with nothing picked to 6/6
// with three picks.
std::string SelcectCourseSystem::CountLine() const {
  return "已选课程" + std::to_string(TemSelectCourseList.size() + 3) + "/6";
}

// Works without a SubjectManager too: the lists are then empty and the count line shows no picks.
void SelcectCourseSystem::ReSetSelectSystem() {
  TemSelectCourseList.clear();
  AvailableCourseList.clear();
  if (MycoursePanel) MycoursePanel->ClearItem();
  if (SelectCoursePanel) SelectCoursePanel->ClearItem();
  if (SelectCourseText) SelectCourseText->text = CountLine();
  SubjectManager* sm = SubjectManager::Instance.get();
  if (!sm) return;
  const int year = SubjectManager::CurrentYear();
  // Duplicates are found by pointer, so one course object listed twice gets one card, while two
  // separate objects with equal contents would each get their own.
  for (const std::shared_ptr<Course>& c : sm->AllCourseList)
    if (c->CourseLevel == year && std::find(AvailableCourseList.begin(), AvailableCourseList.end(),
                                            c) == AvailableCourseList.end())
      AvailableCourseList.push_back(c);
  // The button listeners hold a handle and test it before use, so a click does not depend on this
  // component still being there.
  engine::Handle<SelcectCourseSystem> self(this);
  for (const std::shared_ptr<Course>& c : AvailableCourseList) {
    engine::GameObject* o = courseCard ? courseCard(&gameObject()) : nullptr;
    auto* card = o ? o->getComponent<SelectCourseDisplay>() : nullptr;
    if (!card) continue;
    card->SetCourse(c);
    if (card->ChooseButton)
      card->ChooseButton->onClick.addListener([self, c] {
        if (self) self->SelectCourse(c);
      });
    if (SelectCoursePanel) SelectCoursePanel->AddItem(o);
  }
  // Required subjects get rows but never enter TemSelectCourseList, so they do not count towards
  // the three picks.
  for (const std::shared_ptr<Subject>& s : sm->SemesterSubjectList) {
    engine::GameObject* o = courseRow ? courseRow(&gameObject()) : nullptr;
    auto* row = o ? o->getComponent<MySelectCourse>() : nullptr;
    if (!row) continue;
    row->SetRow(s);
    // Hidden because a required subject cannot be taken back; only rows made in SelectCourse have
    // a listener on this button.
    if (row->RemoveButton) row->RemoveButton->gameObject().setActive(false);
    if (MycoursePanel) MycoursePanel->AddItem(o);
  }
}

// The duplicate test comes before the limit test, so choosing a picked course again with three
// picks reports the duplicate and not the full list. A refusal changes neither the picks nor the
// rows.
void SelcectCourseSystem::SelectCourse(const std::shared_ptr<Course>& course) {
  ClickSound();
  const bool picked = std::find(TemSelectCourseList.begin(), TemSelectCourseList.end(), course) !=
                      TemSelectCourseList.end();
  if (picked) {
    Refuse("已经选了这门课啦！");
    return;
  }
  if (static_cast<int>(TemSelectCourseList.size()) >= CoursesToPick) {
    Refuse("已经选了足够的课啦，不用再选了。");
    return;
  }
  // Pick and count line are updated before the row is made, so they agree with each other even
  // when no row can be built.
  TemSelectCourseList.push_back(course);
  if (SelectCourseText) SelectCourseText->text = CountLine();
  engine::GameObject* o = courseRow ? courseRow(&gameObject()) : nullptr;
  auto* row = o ? o->getComponent<MySelectCourse>() : nullptr;
  if (!row) return;
  row->SetRow(course);
  engine::Handle<SelcectCourseSystem> self(this);
  // The row has its own handle because it can go away before the window does; the listener needs
  // both.
  engine::Handle<MySelectCourse> rowHandle(row);
  if (row->RemoveButton)
    row->RemoveButton->onClick.addListener([self, rowHandle] {
      if (self && rowHandle) self->RemoveMycourse(*rowHandle);
    });
  if (MycoursePanel) MycoursePanel->AddItem(o);
}

// Matches by pointer against the row's course. A course no longer among the picks leaves the list
// and count line alone, but its row is removed all the same.
void SelcectCourseSystem::RemoveMycourse(MySelectCourse& row) {
  ClickSound();
  auto it = std::find_if(TemSelectCourseList.begin(), TemSelectCourseList.end(),
                         [&](const std::shared_ptr<Course>& c) { return c == row.course; });
  if (it != TemSelectCourseList.end()) {
    TemSelectCourseList.erase(it);
    if (SelectCourseText) SelectCourseText->text = CountLine();
  }
  if (MycoursePanel)
    MycoursePanel->RemoveItem(&row.gameObject());
  else
    row.gameObject().destroy();
}

// With one pick the message asks for two more and the window stays open. SelectCourse refuses a
// fourth pick, so through the buttons the number asked for lies between 1 and 3.
void SelcectCourseSystem::Comfirm() {
  ClickSound();
  const int picks = static_cast<int>(TemSelectCourseList.size());
  if (picks != CoursesToPick) {
    Refuse("课没有够呢，还需要选" + std::to_string(CoursesToPick - picks) + "门课");
    return;
  }
  // Assigned as a whole, so an earlier selection is replaced and not added to.
  if (SubjectManager* sm = SubjectManager::Instance.get())
    sm->SelectCourseThisSemester = TemSelectCourseList;
  MyComputerPanel::SelectCourseSystemSetFalse();
  ScaleOut();
}

void SelcectCourseSystem::Close() {
  ClickSound();
  MyComputerPanel::SelectCourseSystemSetFalse();
  ScaleOut();
}

// Both directions share scaling_, so the running sequence must be stopped before its handle is
// overwritten. Without a UIAnimation the window is hidden at once.
void SelcectCourseSystem::ScaleOut() {
  // A scale in still under way would hold the scale out back for ever.
  stopSequence(scaling_);
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    scaling_ = startSequence(anim->ScaleOut(0.2f));  // hides the window at its end
  else
    gameObject().setActive(false);
}

engine::GameObject* buildSelcectCourseSystem(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("SelcectCourseSystem");
  GameObject* root = w::fullScreen("XuankeSystem", parent);
  w::box(root, a.getColor("Background", {0.13f, 0.18f, 0.26f, 1}));
  root->addComponent<UIAnimation>();
  auto* sys = root->addComponent<SelcectCourseSystem>();
  engine::Handle<SelcectCourseSystem> h(sys);

  w::label("Title", root, {-170, 245}, {520, 50}, a.getText("TitleText"), 30);
  sys->SelectCoursePanel = buildTaskBarList("SelectCoursePanel", root, {-170, -20}, {520, 460},
                                            a.getFloat("CardHeight", 104), 8);
  w::label("MyCourseTitle", root, {270, 245}, {320, 50}, a.getText("MyCourseTitle"), 28);
  sys->MycoursePanel = buildTaskBarList("MycoursePanel", root, {270, 30}, {320, 340},
                                        a.getFloat("RowHeight", 46), 6);
  // Left empty here, since ReSetSelectSystem writes the count at every showing.
  sys->SelectCourseText = w::label("SelectCourseText", root, {270, -175}, {320, 40}, "", 24);
  w::button("Comfirm", root, {195, -235}, {150, 56}, a.getText("ConfirmText"),
            a.getColor("ConfirmColor", {0.3f, 0.6f, 0.35f, 1}), [h] {
              if (h) h->Comfirm();
            });
  w::button("CloseXuanke", root, {355, -235}, {140, 56}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}), [h] {
              if (h) h->Close();
            });
  // Both templates must be set before the window is shown: with them unset, ReSetSelectSystem
  // makes no cards or rows.
  sys->courseCard = [](GameObject* p) { return buildSelectCourseDisplay(p); };
  sys->courseRow = [](GameObject* p) { return buildMySelectCourse(p); };
  root->setActive(false);
  return root;
}

}  // namespace game
