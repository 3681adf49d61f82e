/*
 * Shows one line of text for a limited time by switching its own game object on and off. Show sets
 * the text and the countdown, update runs the countdown and hides the strip, and the builder wires
 * up the label before hiding it for the first time.
 */
#include "platform/PlatformNotice.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace game {

void PlatformNotice::Show(const std::string& text) {
  if (Line) Line->text = text;
  // Restarts the full time, so a notice replacing one with 0.5 seconds left still gets all of
  // ShowSeconds.
  left_ = ShowSeconds;
  gameObject().setActive(true);
}

// The label keeps its old text after hiding, so the strip's activity decides whether it counts.
std::string PlatformNotice::Showing() const {
  return gameObject().activeInHierarchy() && Line ? Line->text : std::string();
}

void PlatformNotice::update() {
  left_ -= engine::Time::deltaTime();
  if (left_ <= 0) gameObject().setActive(false);
}

PlatformNotice* buildPlatformNotice(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("PlatformNotice");
  engine::GameObject* strip = w::rect("PlatformNotice", parent, {0, 0},
                                      {a.getFloat("Width", 760), a.getFloat("Height", 90)});
  w::box(strip, a.getColor("Background", {0, 0, 0, 0.8f}))->raycastTarget = false;
  engine::ui::Text* line = w::label("NoticeText", strip, {0, 0}, strip->transform().sizeDelta, "",
                                    a.getInt("FontSize", 32), engine::ui::TextAnchor::MiddleCenter,
                                    a.getColor("TextColor", {1, 0.45f, 0.4f, 1}));
  auto* notice = strip->addComponent<PlatformNotice>();
  notice->Line = line;
  notice->ShowSeconds = a.getFloat("ShowSeconds", 2.5f);
  strip->setActive(false);
  return notice;
}

}  // namespace game
