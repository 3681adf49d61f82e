/*
 * Builds and runs the panel on which the player plans a day's thesis work. A card adds its action
 * to the plan, a slot's remove button takes one out, and either change redraws the slots, the cost
 * and the expected losses. Starting pays the action points, plays the long pause and then hands
 * the plan to SubjectManager, which holds the chosen thesis that the cards and the summary read.
 */
#include "studies/ThesisPanel.h"

#include <algorithm>

#include "characters/DialogueManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {

// Labels are optional: an empty handle is skipped, so callers need no checks of their own.
void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& text) {
  if (t) t->text = text;
}

// Null when there is no SubjectManager or no thesis is chosen. The pointer leads into the
// manager's own optional, so use it at once and do not store it: a new choice or a reset would
// leave it stale.
const SelectedThesis* Chosen() {
  SubjectManager* sm = SubjectManager::Instance.get();
  return sm && sm->selectedThesis ? &*sm->selectedThesis : nullptr;
}

// Cuts the fraction off instead of rounding: 0.125 becomes 12.5 and shows as 12%.
std::string Percent(float bonus) { return std::to_string(static_cast<int>(bonus * 100.0f)) + "%"; }

}  // namespace

// ---- the plan --------------------------------------------------------------------------------

void ArrangeThesisAction::SetArrangeThesis(ThesisAction action) {
  thesisAction = action;
  SetText(ThesisActionName, thesisActionName(action));
}

void ArrangeThesisAction::ReMoveThis() {
  // Identifies the entry by its action, not by the slot's position in the plan.
  if (currentArrangeThesis) currentArrangeThesis->RemoveThesis(thesisAction);
}

// Each opening starts from an empty plan; the redraw hides slots left over from the previous one.
void CurrentArrangeThesisAction::onEnable() {
  ThesisActionList.clear();
  UpdateDisplay();
}

// The same action may be added several times. A full plan is refused with a message and left
// unchanged.
void CurrentArrangeThesisAction::AddArrangeThesisAction(ThesisAction action) {
  if (static_cast<int>(ThesisActionList.size()) >= MaxEntries) {
    if (MessageManager::Instance)
      MessageManager::Instance->ShowMessageImmediate("今天的安排已经满啦。", MessageColor::Red);
    return;
  }
  ThesisActionList.push_back(action);
  UpdateDisplay();
}

void CurrentArrangeThesisAction::RemoveThesis(ThesisAction action) {
  // Erases the first equal entry only, so an action planned three times stays planned twice. An
  // action not in the plan changes nothing.
  auto it = std::find(ThesisActionList.begin(), ThesisActionList.end(), action);
  if (it != ThesisActionList.end()) ThesisActionList.erase(it);
  UpdateDisplay();
}

// Brings the whole display in line with the list and must follow every change to it. Slot i shows
// entry i and the slots after the last entry are hidden, so removing an entry moves the later ones
// up.
void CurrentArrangeThesisAction::UpdateDisplay() {
  const size_t n = ThesisActionList.size();
  // The limit in this text is written out and does not follow MaxEntries.
  SetText(DisplayText, "今日已安排：" + std::to_string(n) + "/6");
  for (size_t i = 0; i < ArrangeThesisActionList.size(); ++i) {
    ArrangeThesisAction* slot = ArrangeThesisActionList[i].get();
    if (!slot) continue;
    slot->gameObject().setActive(i < n);
    if (i < n) slot->SetArrangeThesis(ThesisActionList[i]);
  }
  CaculateStudyBurden();
}

void CurrentArrangeThesisAction::CaculateStudyBurden() {
  const int n = static_cast<int>(ThesisActionList.size());
  // One action is free of burden and each further one adds 3: four actions give 9. The label then
  // shows 9 for mood and 9 / 2 = 4 for health, as the integer division drops the half.
  StudyBurden = 3 * n - 3;
  SetText(ActionPointConsum, "行动力消耗：" + std::to_string(EachSubjectActionPointComsum * n));
  // An empty plan shows no losses rather than its burden of −3.
  const int shown = std::max(0, StudyBurden);
  SetText(DebuffText, "心情-" + std::to_string(shown) + "健康-" + std::to_string(shown / 2));
}

// All checks come before the first change, so a refused start costs nothing and leaves the plan as
// it was. An empty plan stops here, which also keeps its burden of -3 from being passed on.
void CurrentArrangeThesisAction::StudyBeggin() {
  if (SoundManager::Instance) SoundManager::Instance->PlayComfirmSound();
  const int n = static_cast<int>(ThesisActionList.size());
  if (n == 0) return;
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::error("CurrentArrangeThesisAction: no timer in this scene; no thesis work");
    return;
  }
  const int cost = EachSubjectActionPointComsum * n;
  if (!timer->IsActionPointEnough(cost)) return;
  if (CheckHadStudy()) return;
  // Recorded before the long pause and not in FinishThesis, so the day already counts as used
  // while the cover is up.
  GlobalMemery::OneDayMemeryStr.push_back(kStudiedToday);
  timer->ActionPointComsume(cost);
  engine::Handle<CurrentArrangeThesisAction> self(this);
  // Plan and burden are copied into the callback because the members can change before it runs:
  // onEnable, for one, clears the list. The work done is thus the work paid for. The handle drops
  // the callback's effect if the panel is destroyed meanwhile.
  timer->ActionPointComsumeLong(
      [self, plan = ThesisActionList, burden = StudyBurden] {
        if (self) self->FinishThesis(plan, burden);
      },
      kCoverText);
}

// Runs when the pause is over. A missing service skips only its own step; the others still take
// place.
void CurrentArrangeThesisAction::FinishThesis(std::vector<ThesisAction> plan, int burden) {
  if (InteractiveManager::Instance) InteractiveManager::Instance->CloseThesisPanel();
  if (SubjectManager::Instance) SubjectManager::Instance->DoThesisAction(plan);
  // Put back into the member because ComsumHappinessAndHeath takes no argument, and a redraw
  // during the pause may have overwritten it.
  StudyBurden = burden;
  ComsumHappinessAndHeath();
  if (DialogueManager::Instance)
    DialogueManager::Instance->SayFinishThesis(burdenStatName(burdenStat));
  else
    engine::Log::warning("CurrentArrangeThesisAction: no dialogue service for the day's end");
}

// ---- the cards and the summary ---------------------------------------------------------------

void ThesisProcess::SetThesisProcess() {
  // With no thesis chosen, or an action outside the three cases, the method returns before
  // touching a label, so the card keeps its earlier texts.
  const SelectedThesis* t = Chosen();
  if (!t) return;
  int score = 0, base = 0;
  float bonus = 0;
  // Score and base efficiency belong to the chosen thesis, while the bonus comes from static
  // functions and is the same whichever thesis it is. A new action needs its own case here and a
  // card in the builder.
  switch (thesisAction) {
    case ThesisAction::收集资料:
      score = t->GetCollectInfo();
      base = t->GetBaseCollectInfoEfficiency();
      bonus = SelectedThesis::GetCollectInfoAddition();
      break;
    case ThesisAction::整理分析:
      score = t->GetAnalysis();
      base = t->GetBaseAnalysisEfficiency();
      bonus = SelectedThesis::GetAnalysisAddition();
      break;
    case ThesisAction::归纳总结:
      score = t->GetInduction();
      base = t->GetBaseInductionEfficiency();
      bonus = SelectedThesis::GetInductionAddition();
      break;
    default:
      return;
  }
  SetText(ProcessPoint, std::to_string(score) + "Pt");
  SetText(BaseEfficiency, "基础效率:" + std::to_string(base) + "Pt");
  SetText(PropertyAddition, "属性加成：" + Percent(bonus));
  // GainOf combines base and bonus itself, taking the full bonus and not the percentage cut for
  // the label above.
  SetText(FinalEfficiency,
          "最终效率：" + std::to_string(SelectedThesis::GainOf(base, bonus)) + "Pt");
}

void ThesisProcess::ArrangeThisAction() {
  if (plan) plan->AddArrangeThesisAction(thesisAction);
}

// Read again at each opening, so the points include work done since the last one.
void ThesisInfo::onEnable() {
  const SelectedThesis* t = Chosen();
  if (!t) return;  // the panel opens only once one is chosen
  SetText(ThesisTitle, t->GetThesis().ThesisTitle);
  SetText(ThesisAbstract, "摘要：" + t->GetThesis().Abstract);
  SetText(ThesisKeyWords, "关键词：" + t->GetThesis().KeyWords);
  SetText(ThesisPoint, std::to_string(t->GetThesisPoint()) + "Pt");
}

// ---- the panel -------------------------------------------------------------------------------

engine::GameObject* buildThesisPanel(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  using Anchor = engine::ui::TextAnchor;
  const Authored& a = Authored::get("ThesisPanel");
  GameObject* root = w::fullScreen("ThesisPanel", parent);
  w::box(root, a.getColor("Background", {0.22f, 0.2f, 0.18f, 0.97f}));
  root->addComponent<UIAnimation>();

  // The summary along the top left.
  GameObject* info = w::rect("ThesisInfo", root, {-220, 230}, {800, 230});
  w::box(info, a.getColor("InfoColor", {0, 0, 0, 0.25f}));
  auto* summary = info->addComponent<ThesisInfo>();
  summary->ThesisTitle = w::label("ThesisTitle", info, {0, 85}, {780, 44}, "", 30);
  summary->ThesisAbstract =
      w::label("ThesisAbstract", info, {0, 10}, {780, 100}, "", 20, Anchor::UpperLeft);
  summary->ThesisKeyWords =
      w::label("ThesisKeyWords", info, {0, -60}, {780, 30}, "", 20, Anchor::MiddleLeft);
  summary->ThesisPoint =
      w::label("ThesisPoint", info, {300, 85}, {180, 44}, "", 28, Anchor::MiddleRight,
               a.getColor("PointColor", {1, 0.85f, 0.4f, 1}));

  // The plan on the right.
  GameObject* planArea = w::rect("CurrentArrangeThesisAction", root, {400, -20}, {440, 660});
  w::box(planArea, a.getColor("PlanColor", {0, 0, 0, 0.3f}));
  auto* plan = planArea->addComponent<CurrentArrangeThesisAction>();
  engine::Handle<CurrentArrangeThesisAction> planHandle(plan);
  plan->DisplayText = w::label("DisplayText", planArea, {0, 295}, {400, 50}, "", 28);
  // Slots are 44 high at steps of 50. With six of them the last stands at y = -10 and ends at -32,
  // clear of the cost label, whose top is at -78. A higher limit would need a new layout.
  for (int i = 0; i < CurrentArrangeSubjects::MaxEntries; ++i) {
    GameObject* slot = w::rect("ArrangeThesisAction" + std::to_string(i), planArea,
                               {0, 240 - 50.0f * static_cast<float>(i)}, {400, 44});
    w::box(slot, a.getColor("SlotColor", {1, 1, 1, 0.12f}));
    auto* entry = slot->addComponent<ArrangeThesisAction>();
    // Slot and plan refer to each other through handles: the slot reports a removal, the plan
    // fills the slot.
    entry->currentArrangeThesis = planHandle;
    entry->ThesisActionName =
        w::label("ThesisActionName", slot, {-50, 0}, {280, 44}, "", 24, Anchor::MiddleLeft);
    engine::Handle<ArrangeThesisAction> entryHandle(entry);
    w::button(
        "Remove", slot, {150, 0}, {90, 38}, a.getText("RemoveText"),
        a.getColor("RemoveColor", {0.6f, 0.3f, 0.25f, 1}),
        [entryHandle] {
          if (entryHandle) entryHandle->ReMoveThis();
        },
        20);
    slot->setActive(false);
    plan->ArrangeThesisActionList.push_back(entryHandle);
  }
  plan->ActionPointConsum =
      w::label("ActionPointConsum", planArea, {0, -95}, {400, 34}, "", 22, Anchor::MiddleLeft);
  plan->DebuffText =
      w::label("DebuffText", planArea, {0, -130}, {400, 34}, "", 22, Anchor::MiddleLeft);
  w::button("StudyBeggin", planArea, {-100, -285}, {180, 64}, a.getText("StartText"),
            a.getColor("StartColor", {0.3f, 0.6f, 0.35f, 1}), [planHandle] {
              if (planHandle) planHandle->StudyBeggin();
            });
  w::button("CloseThesisPanel", planArea, {110, -285}, {180, 64}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.6f, 0.3f, 0.25f, 1}), [] {
              if (InteractiveManager::Instance) InteractiveManager::Instance->CloseThesisPanel();
            });

  // The three cards below the summary, each with its add button.
  const ThesisAction actions[] = {ThesisAction::收集资料, ThesisAction::整理分析,
                                  ThesisAction::归纳总结};
  // The cards stand at x = -480, -215 and 50. Being 250 wide, they leave gaps of 15, and the last
  // ends at 175, just short of the plan area that begins at 180.
  for (int i = 0; i < 3; ++i) {
    const ThesisAction action = actions[i];
    const std::string name = thesisActionName(action);
    GameObject* card = w::rect("ThesisProcess" + std::to_string(i), root,
                               {-480 + 265.0f * static_cast<float>(i), -140}, {250, 420});
    w::box(card, a.getColor("CardColor", {0.35f, 0.3f, 0.24f, 1}));
    auto* process = card->addComponent<ThesisProcess>();
    process->thesisAction = action;
    process->plan = planHandle;
    w::label("Title", card, {0, 170}, {230, 44}, name, 28);
    process->ProcessPoint = w::label("ProcessPoint", card, {0, 110}, {230, 50}, "", 34);
    process->BaseEfficiency =
        w::label("BaseEfficiency", card, {0, 40}, {230, 34}, "", 20, Anchor::MiddleLeft);
    process->PropertyAddition =
        w::label("PropertyAddition", card, {0, 0}, {230, 34}, "", 20, Anchor::MiddleLeft);
    process->FinalEfficiency =
        w::label("FinalEfficiency", card, {0, -40}, {230, 34}, "", 20, Anchor::MiddleLeft);
    engine::Handle<ThesisProcess> processHandle(process);
    w::button("Arrange" + name, card, {0, -160}, {200, 60}, a.getText("ArrangeText"),
              a.getColor("ArrangeColor", {0.25f, 0.5f, 0.8f, 1}), [processHandle] {
                if (processHandle) processHandle->ArrangeThisAction();
              });
  }
  // Returned inactive, so the panel stays hidden until it is opened.
  root->setActive(false);
  return root;
}

}  // namespace game
