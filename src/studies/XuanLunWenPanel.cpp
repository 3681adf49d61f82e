/*
 * Lets the player choose a thesis in a window on the computer: a list on the left, the picked
 * thesis on the right, and a box that asks before the choice is final. A row's press goes to
 * LunWenDetailPanel::SetThesis, and the box's yes goes through Comfirm to DetermineThesis and then
 * ClosePanel. SubjectManager holds the theses and the one chosen, so any list can tell that a
 * choice has been made. closing_ marks a window on its way out, and chosen_ keeps onDisable from
 * offering the choice again.
 */
#include "studies/XuanLunWenPanel.h"

#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {

void ClickSound() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

}  // namespace

// The listener is added without removing earlier ones, so a button should be set only once; the
// list makes new rows at each filling. An empty action is not bound.
void ThesisButton::SetThesisButton(const Thesis& thisThesis, std::function<void()> Onclick) {
  ThisThesis = thisThesis;
  if (ThesisTitle) ThesisTitle->text = thisThesis.ThesisTitle;
  if (btn && Onclick) btn->onClick.addListener(std::move(Onclick));
}

// ---- the list --------------------------------------------------------------------------------

namespace {

// Asks the shared service and not this window, so a choice made in another list counts too.
// Without the service nothing counts as chosen.
bool ThesisChosen() {
  return SubjectManager::Instance && SubjectManager::Instance->selectedThesis.has_value();
}

}  // namespace

void XuanLunWenPanel::onEnable() {
  // A list left open behind the computer while another chose the thesis has nothing to offer.
  if (ThesisChosen()) {
    // Set before the destruction so that a later ShowPanel or ClosePanel returns at once.
    closing_ = true;
    gameObject().destroy();
    return;
  }
  ShowPanel();
}

// chosen_ is tested as well because without a SubjectManager the choice is kept nowhere and
// ThesisChosen() stays false.
void XuanLunWenPanel::onDisable() {
  // Put away without a choice (the computer closed over it): the choice stays on offer.
  if (!chosen_ && !ThesisChosen()) MyComputerPanel::SelectCourseSystemSetActive();
}

void XuanLunWenPanel::ShowPanel() {
  if (closing_) return;
  SetXuanLunwenPanel();
  // Tested a second time because filling the list closes the window when there is no thesis, and
  // then nothing should scale in.
  if (closing_) return;
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    startSequence(anim->ScaleIn(ScaleSeconds));
}

void XuanLunWenPanel::SetXuanLunwenPanel() {
  // The list is filled at every showing, so the old rows must go first or each thesis would appear
  // twice.
  if (Content) Content->ClearItem();
  SubjectManager* sm = SubjectManager::Instance.get();
  if (!sm || sm->ThesisList.empty()) {
    // Nothing to choose from: no list to be kept in.
    engine::Log::error("SomethingWrong: no thesis to choose from; the thesis choice closes");
    closing_ = true;
    gameObject().destroy();
    return;
  }
  // The rows' callbacks take this handle and not the window itself, so a press after the detail is
  // gone does nothing.
  engine::Handle<LunWenDetailPanel> detail = lunWenDetailPanel;
  int index = 0;
  for (const Thesis& t : sm->ThesisList) {
    engine::GameObject* o = row ? row(&gameObject()) : nullptr;
    if (!o) break;
    // The index is raised before use, so the names start at ThesisButton1.
    o->setName("ThesisButton" + std::to_string(++index));
    if (auto* b = o->getComponent<ThesisButton>())
      b->SetThesisButton(t, [detail, t] {
        ClickSound();
        if (detail) detail->SetThesis(t);
      });
    if (Content) Content->AddItem(o);
  }
}

void XuanLunWenPanel::DetermineThesis(const Thesis& thesis) {
  if (ThesisChosen()) {
    // Another list chose first; the work on that thesis is not thrown away.
    engine::Log::warning("XuanLunWenPanel: a thesis is already chosen; this list closes");
    // Set here too, although this thesis is dropped: the matter is settled, and the caller goes on
    // to close the window.
    chosen_ = true;
    return;
  }
  // Set first, so that the window being disabled from here on does not put the choice back on
  // offer.
  chosen_ = true;
  MyComputerPanel::SelectCourseSystemSetFalse();
  if (SubjectManager::Instance)
    SubjectManager::Instance->DetermineThesis(thesis);
  else
    engine::Log::error("XuanLunWenPanel: no studies service to keep the thesis");
}

void XuanLunWenPanel::ClosePanel() {
  // A second call while the window scales out would start the animation and the destruction again.
  if (closing_) return;
  closing_ = true;
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    startSequence(anim->ScaleOut(ScaleSeconds));
  // The destruction is delayed to leave time for the scaling. The window may be gone sooner, for
  // example with the computer, hence the handle.
  invoke(
      [self = engine::Handle<XuanLunWenPanel>(this)] {
        if (self) self->gameObject().destroy();
      },
      DestroyAfterSeconds);
}

// ---- the detail ------------------------------------------------------------------------------

void LunWenDetailPanel::Clear() {
  // The flag and the button change together here and in SetThesis: with no thesis shown the button
  // is off, and OpenDeterminThesisPanel and Comfirm refuse as well.
  hasThesis_ = false;
  if (ThesitTitle) ThesitTitle->text = "";
  if (Abstract) Abstract->text = "";
  if (Keywords) Keywords->text = "";
  if (ComfirmButton) ComfirmButton->interactable = false;
}

// Picking another row simply overwrites the copy, so the thesis picked last is the one Comfirm
// passes on.
void LunWenDetailPanel::SetThesis(const Thesis& thesis) {
  CurrentSelectThesis = thesis;
  hasThesis_ = true;
  if (ThesitTitle) ThesitTitle->text = thesis.ThesisTitle;
  if (Abstract) Abstract->text = "摘要：" + thesis.Abstract;
  if (Keywords) Keywords->text = "关键词：" + thesis.KeyWords;
  if (ComfirmButton) ComfirmButton->interactable = true;
}

void LunWenDetailPanel::OpenDeterminThesisPanel() {
  ClickSound();
  if (!hasThesis_ || !DetermineThesisPanel) return;
  // The box is built inactive, so it has to be activated before it can scale in.
  DetermineThesisPanel->gameObject().setActive(true);
  startSequence(DetermineThesisPanel->ScaleIn(XuanLunWenPanel::ScaleSeconds));
}

void LunWenDetailPanel::Comfirm() {
  ClickSound();
  if (!hasThesis_ || !xuanLunWenPanel) return;
  // The choice is made before the closing, so chosen_ is already set when the window is disabled
  // and destroyed.
  xuanLunWenPanel->DetermineThesis(CurrentSelectThesis);
  xuanLunWenPanel->ClosePanel();
}

// Only the box goes away; the picked thesis stays, and the confirm button can open the box again.
void LunWenDetailPanel::No() {
  ClickSound();
  if (DetermineThesisPanel)
    startSequence(DetermineThesisPanel->ScaleOut(XuanLunWenPanel::ScaleSeconds));
}

// ---- the window ------------------------------------------------------------------------------

namespace {

engine::GameObject* buildRow(engine::GameObject* parent, const Authored& a) {
  namespace w = widgets;
  engine::ui::Button* b = w::button("ThesisButton", parent, {0, 0}, {420, 70}, "",
                                    a.getColor("RowColor", {0.25f, 0.35f, 0.5f, 1}), {}, 22);
  auto* row = b->gameObject().addComponent<ThesisButton>();
  row->btn = b;
  // Depends on w::button naming its label "Text"; the result is used without a test, so a new name
  // there must be followed here.
  row->ThesisTitle = b->gameObject().findDeep("Text")->getComponent<engine::ui::Text>();
  return &b->gameObject();
}

}  // namespace

engine::GameObject* buildXuanLunWenPanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  using Anchor = engine::ui::TextAnchor;
  const Authored& a = Authored::get("XuanLunWenPanel");
  GameObject* root = w::fullScreen("XuanLunWenPanel", parent);
  w::box(root, a.getColor("Background", {0.14f, 0.17f, 0.23f, 1}));
  root->addComponent<UIAnimation>()->SetZero();
  auto* panel = root->addComponent<XuanLunWenPanel>();
  // The window and its detail refer to each other by handle, so neither keeps the other alive, and
  // the button callbacks can test whether their target still exists.
  engine::Handle<XuanLunWenPanel> panelHandle(panel);
  w::label("Title", root, {0, 245}, {600, 50}, a.getText("TitleText"), 30);
  panel->Content = buildTaskBarList("ThesisList", root, {-220, -30}, {440, 460}, 70, 8);
  // The template looks the authored values up again at each call, so it captures nothing from this
  // function.
  panel->row = [](GameObject* p) { return buildRow(p, Authored::get("XuanLunWenPanel")); };

  GameObject* detailRoot = w::rect("LunWenDetailPanel", root, {225, -30}, {420, 460});
  w::box(detailRoot, a.getColor("DetailColor", {0, 0, 0, 0.25f}));
  auto* detail = detailRoot->addComponent<LunWenDetailPanel>();
  engine::Handle<LunWenDetailPanel> detailHandle(detail);
  detail->xuanLunWenPanel = panelHandle;
  panel->lunWenDetailPanel = detailHandle;
  detail->ThesitTitle = w::label("ThesitTitle", detailRoot, {0, 190}, {400, 60}, "", 24);
  detail->Abstract =
      w::label("Abstract", detailRoot, {0, 40}, {400, 220}, "", 18, Anchor::UpperLeft);
  detail->Keywords =
      w::label("Keywords", detailRoot, {0, -110}, {400, 50}, "", 18, Anchor::UpperLeft);
  detail->ComfirmButton =
      w::button("ComfirmButton", detailRoot, {0, -190}, {220, 60}, a.getText("ConfirmText"),
                a.getColor("ConfirmColor", {0.3f, 0.6f, 0.35f, 1}), [detailHandle] {
                  if (detailHandle) detailHandle->OpenDeterminThesisPanel();
                });

  // The confirmation box over the whole window.
  GameObject* box = w::rect("DetermineThesisPanel", root, {0, 0}, {520, 240});
  w::box(box, a.getColor("BoxColor", {0.1f, 0.1f, 0.12f, 0.98f}));
  detail->DetermineThesisPanel = box->addComponent<UIAnimation>();
  w::label("Question", box, {0, 50}, {480, 60}, a.getText("QuestionText"), 26);
  w::button("ComfirmYes", box, {-110, -60}, {180, 60}, a.getText("YesText"),
            a.getColor("ConfirmColor", {0.3f, 0.6f, 0.35f, 1}), [detailHandle] {
              if (detailHandle) detailHandle->Comfirm();
            });
  w::button("ComfirmNo", box, {110, -60}, {180, 60}, a.getText("NoText"),
            a.getColor("NoColor", {0.6f, 0.3f, 0.25f, 1}), [detailHandle] {
              if (detailHandle) detailHandle->No();
            });
  box->setActive(false);
  // The window is returned hidden. Activating it runs onEnable, which fills the list, so the
  // builder makes no rows itself.
  root->setActive(false);
  return root;
}

// Hands the computer a builder, not a finished window. The program's title and the window's
// heading come from the same authored text.
void registerThesisChoice(MyComputerPanel& computer) {
  computer.Programs.Register(
      MyComputerPanel::kXuanLunWenPanel, Authored::get("XuanLunWenPanel").getText("TitleText"),
      [](engine::GameObject* parent) { return buildXuanLunWenPanel(parent); });
}

}  // namespace game
