/*
 * Shows an achievement in a card that slides down, waits, slides back and destroys itself. The
 * builder hangs the card above its parent's top edge and reads speed and waiting time from the
 * authored values. SetAchivement writes the texts, and ShowIn starts the sequence that owns the
 * rest of the card's life.
 */
#include "studies/ShowAchivement.h"

#include <algorithm>
#include <cmath>

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "studies/Endding.h"

namespace game {

void ShowAchivement::SetAchivement(const Achivement& achivement) {
  if (AchivementName) AchivementName->text = achivement.AchivementName;
  if (AchivementDescript) AchivementDescript->text = achivement.AchivementStr;
}

void ShowAchivement::ShowIn() { startSequence(Run()); }

// Moves by at most Speed each frame, so Speed must be positive for the loop to end. At speed 8 a
// distance of 220 takes 27 full steps and a last one of 4.
engine::Sequence ShowAchivement::MoveTo(float y) {
  engine::Transform& t = gameObject().transform();
  while (t.anchoredPosition.y != y || t.anchoredPosition.x != 0) {
    co_await engine::Wait::frame();
    const float dy = y - t.anchoredPosition.y;
    t.anchoredPosition.y += std::clamp(dy, -Speed, Speed);
    t.anchoredPosition.x = 0;
    // The loop compares floats exactly, so a tiny rounding remainder is snapped to the target.
    if (std::fabs(y - t.anchoredPosition.y) <= 1e-3f) t.anchoredPosition.y = y;
  }
}

engine::Sequence ShowAchivement::Run() {
  const float h = gameObject().transform().sizeDelta.y;
  // Targets are relative to the current place. With height 110 the card starts at y 55, rests at
  // -165 and returns to 55.
  co_await MoveTo(gameObject().transform().anchoredPosition.y - 2 * h);
  co_await engine::Wait::seconds(Interval);
  co_await MoveTo(gameObject().transform().anchoredPosition.y + 2 * h);
  gameObject().destroy();
}

engine::GameObject* buildShowAchivement(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("ShowAchivement");
  const engine::Vec2 size{a.getFloat("Width", 520), a.getFloat("Height", 110)};
  engine::GameObject* root = w::rect("ShowAchivement", parent, {0, size.y * 0.5f}, size);
  engine::Transform& t = root->transform();
  // Anchored to the top centre of the parent, so a y of half the height puts the card just outside
  // the edge.
  t.anchorMin = t.anchorMax = {0.5f, 1};
  w::box(root, a.getColor("Background", {0.18f, 0.16f, 0.1f, 0.95f}));
  auto* pop = root->addComponent<ShowAchivement>();
  pop->Speed = a.getFloat("Speed", 8);
  pop->Interval = a.getFloat("Interval", 2.5f);
  w::label("Caption", root, {0, 32}, {size.x - 20, 30}, a.getText("CaptionText"), 20,
           engine::ui::TextAnchor::MiddleCenter, a.getColor("CaptionColor", {1, 0.85f, 0.4f, 1}));
  pop->AchivementName = w::label("AchivementName", root, {0, 2}, {size.x - 20, 34}, "", 28);
  pop->AchivementDescript =
      w::label("AchivementDescript", root, {0, -32}, {size.x - 20, 30}, "", 18);
  return root;
}

}  // namespace game
