/*
 * Runs the screen of an unpublished project, on which the player plans design and code steps and
 * carries them out together. SetThis picks the project and starts an empty plan, the two step
 * buttons add to it through ArrangeProcess, and DoProcess pays for it and starts the long action.
 * PlanOutcome then applies the costs and the steps and calls SetThis again, which shows the new
 * totals and clears the plan. The project is kept as an index and looked up at each use, so a
 * lookup that finds nothing has to be handled.
 */
#include "phone/Unpubnishment.h"

#include <string>

#include "core/hub/InteractiveManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/CodingAppParts.h"
#include "phone/Veriv.h"

namespace game {

namespace {

std::string Points(float v) { return engine::shortest(v) + "Pt"; }

// What a carried-out plan takes and gives.
struct PlanCost {
  // The counts of steps by kind; the two losses below are worked out from them.
  int designSteps = 0;
  int codeSteps = 0;
  int happiness = 0;
  int health = 0;
};

// The plan's outcome when the cover is over: the protagonist tires and learns, then the steps go
// into the project, with the skill just raised. It lands whatever became of the screen
// meanwhile; the screen is refilled only when it is still there.
void PlanOutcome(engine::Handle<Unpubnishment> screen, size_t index,
                 std::vector<ProgramAction> plan, PlanCost cost) {
  if (PlayerPropertise* p = coding::Protagonist()) {
    p->HappinessLoseInfix(static_cast<float>(cost.happiness));
    p->HealthLose(static_cast<float>(cost.health));
    // Only code steps raise the skill; a plan of design alone passes 0.
    p->GainCodeSkillAndTalk(Unpubnishment::kCodeSkillPerCodeStep *
                            static_cast<float>(cost.codeSteps));
  }
  if (screen && screen->Cover) screen->Cover->setActive(false);
  InteractiveManager* hub = InteractiveManager::Instance.get();
  // Looked up again because the long action lies between planning and this point; with no project
  // under the index the steps are dropped, though the player has paid.
  if (VErivProject* project = Veriv::ProjectAt(index); hub && project)
    hub->DoProgramAction(*project, plan);
  // Has to follow the program action, as it reads the project's new points for the totals.
  if (screen) screen->SetThis(index);
  coding::SayWordAndEventOccur(Unpubnishment::kDoneLine, Unpubnishment::kDoneEvent);
}

}  // namespace

// Any plan not yet carried out is thrown away, even when the index is the one already shown.
void Unpubnishment::SetThis(size_t index) {
  project = index;
  ActionList.clear();
  for (const auto& image : ProcessImageList)
    if (image) image->gameObject().setActive(false);
  if (ActionConsum) ActionConsum->text = "行动力消耗：0";
  Refill();
  if (Cover) Cover->setActive(false);
}

// Without a project the texts and the button stay as they were. Called by SetThis, so the figures
// are those of the last selection or finished plan, not of steps merely planned.
void Unpubnishment::Refill() {
  const VErivProject* p = project ? Veriv::ProjectAt(*project) : nullptr;
  if (!p) return;
  if (EachTimeDesignPoint)
    EachTimeDesignPoint->text =
        "单次安排得分：" + std::to_string(p->GetDesignPointIncreaseEfficiency()) + "Pt";
  if (DesignPoint) DesignPoint->text = "设计总分:" + Points(p->designPoint);
  if (EachTimeCodePoint)
    EachTimeCodePoint->text =
        "单次安排得分：" + std::to_string(p->GetCodePointIncreaseEfficiency()) + "Pt";
  if (CodePoint) CodePoint->text = "代码总分：" + Points(p->codePoint);
  const float total = p->designPoint + p->codePoint;
  if (ProgramPoint) ProgramPoint->text = Points(total);
  // Strictly more than the limit: a total equal to it is not enough. The button and the status
  // text follow the same flag, so they cannot disagree.
  const bool publishable = total > kPublishPoints;
  if (PublishBtn) PublishBtn->gameObject().setActive(publishable);
  if (ProgramStat) {
    ProgramStat->text = publishable ? kPublishable : kNotPublishable;
    ProgramStat->color = publishable ? green : red;
  }
}

void Unpubnishment::DesignBtnClick() { ArrangeProcess(ProgramAction::设计); }

void Unpubnishment::CodeBtnClick() {
  const VErivProject* p = project ? Veriv::ProjectAt(*project) : nullptr;
  // Looks at the points the project already has. Design steps waiting in the current plan do not
  // count, so a first plan cannot open with design and go on with code unless the project is past
  // the limit.
  if (p && p->designPoint > kCodeNeedsDesign)
    ArrangeProcess(ProgramAction::编程);
  else
    speech::SayMyWord(kLowDesignLine);
}

void Unpubnishment::ArrangeProcess(ProgramAction action) {
  // A click on a full plan adds nothing; the redrawing below then gives the same pictures and
  // cost.
  if (ActionList.size() < kMaxSteps) ActionList.push_back(action);
  // Redraws the plan from its first step, picture i showing step i in its kind's colour. Pictures
  // beyond the plan are untouched, as SetThis has hidden them.
  for (size_t i = 0; i < ActionList.size() && i < ProcessImageList.size(); ++i) {
    engine::ui::Image* image = ProcessImageList[i].get();
    if (!image) continue;
    image->color = ActionList[i] == ProgramAction::设计 ? DesignPic : CodePic;
    image->gameObject().setActive(true);
  }
  if (ActionConsum)
    ActionConsum->text = "行动力消耗：" + std::to_string(static_cast<int>(ActionList.size()) *
                                                         EachProgramActionConsum);
}

void Unpubnishment::DoProcess() {
  if (!project) return;
  const int points = static_cast<int>(ActionList.size()) * EachProgramActionConsum;
  Timer* timer = coding::CalendarFor(points);
  // No calendar means the plan stays as it is, with nothing paid and no cover shown.
  if (!timer) return;
  PlanCost cost;
  for (ProgramAction a : ActionList)
    ++(a == ProgramAction::设计 ? cost.designSteps : cost.codeSteps);
  // With the default rates, two design and two code steps cost 2 x 2 + 2 x 1 = 6 happiness, and 6
  // health by the same sum. The action points come to 60.
  cost.happiness =
      cost.codeSteps * EachCodeHappinessLose + cost.designSteps * EachDesignHappinessLose;
  cost.health = cost.codeSteps * EachCodeHealthLose + cost.designSteps * EachDesignHealthLose;
  if (Cover) Cover->setActive(true);
  timer->ActionPointComsume(points);
  timer->ActionPointComsumeLong(
      [screen = engine::Handle<Unpubnishment>(this), index = *project, plan = ActionList, cost] {
        PlanOutcome(screen, index, plan, cost);
      },
      kCover);
}

void Unpubnishment::Publish() {
  // Only passes the index on; the publishing itself is done by the owning window.
  if (veriv && project) veriv->ProjectPublish(*project);
}

engine::GameObject* buildUnpubnishment(engine::GameObject* parent, engine::Vec2 pos,
                                       engine::Vec2 size, Veriv* veriv) {
  namespace w = widgets;
  using engine::GameObject;
  using engine::ui::TextAnchor;
  const Authored& a = Authored::get("Veriv");
  GameObject* root = w::rect("Unpubnishment", parent, pos, size);
  w::box(root, a.getColor("ScreenColor", {0.98f, 0.98f, 1, 1}));
  auto* s = root->addComponent<Unpubnishment>();
  s->veriv = veriv;
  // The rates of a step, for both the price shown and the losses, are authored values; the numbers
  // here apply when none is given.
  s->EachProgramActionConsum = a.getInt("EachProgramActionConsum", 15);
  s->EachDesignHealthLose = a.getInt("EachDesignHealthLose", 1);
  s->EachDesignHappinessLose = a.getInt("EachDesignHappinessLose", 1);
  s->EachCodeHealthLose = a.getInt("EachCodeHealthLose", 2);
  s->EachCodeHappinessLose = a.getInt("EachCodeHappinessLose", 2);
  s->DesignPic = a.getColor("DesignColor", s->DesignPic);
  s->CodePic = a.getColor("CodeColor", s->CodePic);
  s->green = a.getColor("GreenColor", s->green);
  s->red = a.getColor("RedColor", s->red);
  engine::Handle<Unpubnishment> h(s);

  const engine::Color ink = a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1});
  const engine::Color color = a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1});
  const float left = -size.x * 0.5f + 20;
  const float top = size.y * 0.5f;
  // Two equal columns: the 60 is a margin of 20 on each side and 20 between them. The right column
  // therefore starts at left + half + 20.
  const float half = (size.x - 60) * 0.5f;
  // Takes the label's left edge and moves by half the width, because positions are those of
  // centres. The buttons below do the same by hand: 90 is half of their 180.
  const auto text = [&](const char* name, float x, float y, float width, int font) {
    return w::label(name, root, {x + width * 0.5f, y}, {width, 36}, "", font,
                    TextAnchor::MiddleLeft, ink);
  };
  // The totals at the top, then design and code side by side with their steps and buttons.
  s->ProgramPoint = text("ProgramPoint", left, top - 35, half, 30);
  s->ProgramStat = text("ProgramStat", left + half + 20, top - 35, half, 24);
  s->DesignPoint = text("DesignPoint", left, top - 90, half, 22);
  s->EachTimeDesignPoint = text("EachTimeDesignPoint", left, top - 130, half, 20);
  s->CodePoint = text("CodePoint", left + half + 20, top - 90, half, 22);
  s->EachTimeCodePoint = text("EachTimeCodePoint", left + half + 20, top - 130, half, 20);
  // Turns a method of the screen into a click action that does nothing once the screen is
  // destroyed.
  const auto act = [h](void (Unpubnishment::*op)()) {
    return [h, op] {
      if (h) (h.get()->*op)();
    };
  };
  s->DesignBtn =
      w::button("DesignBtn", root, {left + 90, top - 185}, {180, 56}, a.getText("DesignText"),
                s->DesignPic, act(&Unpubnishment::DesignBtnClick), 24);
  s->CodeBtn = w::button("CodeBtn", root, {left + half + 110, top - 185}, {180, 56},
                         a.getText("CodeText"), s->CodePic, act(&Unpubnishment::CodeBtnClick), 24);

  // The plan: four step pictures in a row, its cost, and the button that carries it out.
  const float stepSize = 64;
  for (size_t i = 0; i < Unpubnishment::kMaxSteps; ++i) {
    GameObject* step =
        w::rect("Process" + std::to_string(i), root,
                {-1.5f * (stepSize + 16) + (stepSize + 16) * static_cast<float>(i), -20},
                {stepSize, stepSize});
    s->ProcessImageList[i] = w::box(step, s->DesignPic);
    step->setActive(false);
  }
  s->ActionConsum = w::label("ActionConsum", root, {0, -80}, {size.x - 40, 36}, "", 22,
                             TextAnchor::MiddleCenter, ink);
  s->DoProcessBtn =
      w::button("DoProcessBtn", root, {-110, -size.y * 0.5f + 50}, {200, 60},
                a.getText("DoProcessText"), color, act(&Unpubnishment::DoProcess), 24);
  s->PublishBtn = w::button(
      "PublishBtn", root, {110, -size.y * 0.5f + 50}, {200, 60}, a.getText("PublishText"),
      a.getColor("PublishColor", {0.2f, 0.6f, 0.35f, 1}), act(&Unpubnishment::Publish), 24);
  // Hidden until Refill finds a project with enough points.
  s->PublishBtn->gameObject().setActive(false);

  s->Cover = coding::buildWorkCover(root);
  // Handed back inactive and without a project; SetThis must name one before the buttons have
  // anything to work on.
  root->setActive(false);
  return root;
}

}  // namespace game
