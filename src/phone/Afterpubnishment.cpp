/*
 * Shows one project's figures and runs a paid attempt to improve it. The project is remembered as
 * an index into Veriv's list, so SetThis has to run before MaintainProject can do anything.
 * MaintainProject spends the points, raises the cover and hands the timer a callback holding
 * copies of all it needs. When the wait is over, MaintenanceOutcome applies the losses, draws for
 * success and calls SetThis again, which refreshes the figures and drops the cover.
 */
#include "phone/Afterpubnishment.h"

#include <string>

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "phone/CodingAppParts.h"
#include "phone/VErivProject.h"
#include "phone/Veriv.h"

namespace game {

namespace {

// The maintenance's outcome when the cover is over; the screen is refilled only when it is
// still there.
void MaintenanceOutcome(engine::Handle<Afterpubnishment> screen, size_t index, int happiness,
                        int health, float successRate) {
  // The losses land before the draw, so a failed attempt costs as much as a successful one.
  if (PlayerPropertise* p = coding::Protagonist()) {
    p->HappinessLoseInfix(static_cast<float>(happiness));
    p->HealthLose(static_cast<float>(health));
  }
  // Looked up again by index, because the project may have changed or gone during the wait.
  VErivProject* project = Veriv::ProjectAt(index);
  // The rate is a threshold to beat, so raising it makes success rarer: with 0.4, a draw of 0.7
  // succeeds and one of 0.3 fails. Without a project no draw is made and the failure lines are
  // told.
  if (project && engine::Random::value() > successRate) {
    project->MaintainSuccess();
    coding::SayWordAndEventOccur(Afterpubnishment::kSuccessLine, Afterpubnishment::kSuccessEvent);
  } else {
    coding::SayWordAndEventOccur(Afterpubnishment::kFailureLine, Afterpubnishment::kFailureEvent);
  }
  // Refilling also points the screen back at the maintained project, even if it was showing
  // another one by then.
  if (screen) screen->SetThis(index);
}

}  // namespace

void Afterpubnishment::SetThis(size_t index) {
  // Stored before the lookup: an index with no project leaves the old figures standing, yet the
  // cover is still hidden.
  project = index;
  if (const VErivProject* p = Veriv::ProjectAt(index)) {
    if (TotalPoint) TotalPoint->text = engine::shortest(p->designPoint + p->codePoint) + "Pt";
    if (LastDayDownload) LastDayDownload->text = std::to_string(p->lastDayDownload);
    if (LastDayIncome) LastDayIncome->text = std::to_string(p->lastDayIncome);
    if (TotalDownload) TotalDownload->text = std::to_string(p->totalDownload);
    if (TotalIncome) TotalIncome->text = std::to_string(p->totalIncome);
  }
  if (Cover) Cover->setActive(false);
}

void Afterpubnishment::MaintainProject() {
  if (!project) return;
  // Without a timer from this call nothing has changed yet: no points spent, no cover shown.
  Timer* timer = coding::CalendarFor(DebugActionPoint);
  if (!timer) return;
  if (Cover) Cover->setActive(true);
  timer->ActionPointComsume(DebugActionPoint);
  // The index and amounts are copied now, so switching project or retuning the fields during the
  // wait does not alter this attempt. The screen goes in as a handle because it may be destroyed
  // before the callback runs.
  timer->ActionPointComsumeLong(
      [screen = engine::Handle<Afterpubnishment>(this), index = *project,
       happiness = DebugHapinessLose, health = DebughealthLose,
       rate = DebugSuccessRate] { MaintenanceOutcome(screen, index, happiness, health, rate); },
      kCover);
}

engine::GameObject* buildAfterpubnishment(engine::GameObject* parent, engine::Vec2 pos,
                                          engine::Vec2 size) {
  namespace w = widgets;
  using engine::GameObject;
  using engine::ui::TextAnchor;
  const Authored& a = Authored::get("Veriv");
  GameObject* root = w::rect("Afterpubnishment", parent, pos, size);
  w::box(root, a.getColor("ScreenColor", {0.98f, 0.98f, 1, 1}));
  auto* s = root->addComponent<Afterpubnishment>();
  s->DebugActionPoint = a.getInt("DebugActionPoint", 30);
  s->DebugHapinessLose = a.getInt("DebugHapinessLose", 3);
  s->DebughealthLose = a.getInt("DebughealthLose", 2);
  s->DebugSuccessRate = a.getFloat("DebugSuccessRate", 0.4f);
  engine::Handle<Afterpubnishment> h(s);

  const engine::Color ink = a.getColor("InkColor", {0.15f, 0.15f, 0.18f, 1});
  // Each figure under its caption, one row each.
  const std::pair<const char*, const char*> rows[] = {{"TotalPoint", "TotalPointCaption"},
                                                      {"LastDayDownload", "LastDayDownloadCaption"},
                                                      {"LastDayIncome", "LastDayIncomeCaption"},
                                                      {"TotalDownload", "TotalDownloadCaption"},
                                                      {"TotalIncome", "TotalIncomeCaption"}};
  // Must keep the order of the rows above, since the loop pairs them by position; a swap would put
  // figures under the wrong captions.
  engine::Handle<engine::ui::Text>* fields[] = {
      &s->TotalPoint, &s->LastDayDownload, &s->LastDayIncome, &s->TotalDownload, &s->TotalIncome};
  const float rowHeight = 52;
  for (size_t i = 0; i < std::size(rows); ++i) {
    // Rows run down from 40 below the top edge: for a height of 600 they sit at 260, 208, 156, 104
    // and 52.
    const float y = size.y * 0.5f - 40 - rowHeight * static_cast<float>(i);
    w::label(std::string(rows[i].first) + "Caption", root, {-size.x * 0.25f, y},
             {size.x * 0.45f, 40}, a.getText(rows[i].second), 24, TextAnchor::MiddleLeft, ink);
    *fields[i] = w::label(rows[i].first, root, {size.x * 0.22f, y}, {size.x * 0.4f, 40}, "", 26,
                          TextAnchor::MiddleLeft, ink);
  }
  w::button(
      "MaintainProject", root, {0, -size.y * 0.5f + 50}, {220, 60}, a.getText("MaintainText"),
      a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1}),
      [h] {
        if (h) h->MaintainProject();
      },
      24);
  s->Cover = coding::buildWorkCover(root);
  root->setActive(false);
  return root;
}

}  // namespace game
