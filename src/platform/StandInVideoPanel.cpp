/*
 * Runs a countdown on an overlay of its own and tells its owner about two events, the end of the
 * play time and a press of the close button. The builder puts the component on the root object and
 * fills in the play time and the label; the caller then sets the callbacks on the returned panel.
 * Closing only calls onClose, so taking the panel away is left to whoever set that callback.
 */
#include "platform/StandInVideoPanel.h"

#include <cmath>

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Over the world, the menu and the advertising manager's own cover.
constexpr int kSortingOrder = 1000;
}  // namespace

void StandInVideoPanel::update() {
  if (played_) return;
  elapsed_ += engine::Time::deltaTime();
  if (elapsed_ >= PlaySeconds) {
    // Set before the callback, so Played() is already true inside onPlayed and a later update
    // cannot report the end twice.
    played_ = true;
    if (onPlayed) onPlayed();
  }
  // The label is written after onPlayed returns, so that callback must leave this component alive.
  ShowCountdown();
}

void StandInVideoPanel::ShowCountdown() {
  if (!Countdown) return;
  const Authored& a = Authored::get("StandInVideoAd");
  if (played_) {
    Countdown->text = a.getText("RewardedText");
    return;
  }
  // Rounded up, so the last second reads 1 and not 0: with 3 seconds to play, 0.4 elapsed shows 3
  // and 2.1 elapsed shows 1.
  const int left = static_cast<int>(std::ceil(PlaySeconds - elapsed_));
  Countdown->text = a.getText("RemainingPrefix") + std::to_string(left < 0 ? 0 : left) +
                    a.getText("RemainingSuffix");
}

void StandInVideoPanel::Close() {
  if (onClose) onClose();
}

StandInVideoPanel* buildStandInVideoPanel() {
  namespace w = widgets;
  using engine::GameObject;
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) {
    engine::Log::warning("advertising: no running game to show the stand-in video in");
    return nullptr;
  }
  const Authored& a = Authored::get("StandInVideoAd");
  GameObject* root = GameObject::createUi("StandInVideoAd", nullptr);
  if (!root) return nullptr;
  root->addComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;
  rt->scenes().dontDestroyOnLoad(root);
  GameObject* screen = w::fullScreen("VideoScreen", root);
  w::box(screen, a.getColor("Background", {0.04f, 0.04f, 0.06f, 1}));  // takes the pointer
  w::label("VideoTitle", screen, {0, 160}, {1000, 80}, a.getText("Title"), 48);
  w::label("VideoBody", screen, {0, 50}, {1000, 100}, a.getText("Body"), 28);
  engine::ui::Text* countdown = w::label("VideoCountdown", screen, {0, -60}, {1000, 60}, "", 30,
                                         engine::ui::TextAnchor::MiddleCenter,
                                         a.getColor("CountdownColor", {1, 0.85f, 0.3f, 1}));
  auto* panel = root->addComponent<StandInVideoPanel>();
  panel->PlaySeconds = a.getFloat("PlaySeconds", 3);
  panel->Countdown = countdown;
  // The button keeps a handle and tests it on each press, so a press after the panel is gone does
  // nothing.
  engine::Handle<StandInVideoPanel> self(panel);
  w::button("CloseVideoAd", screen, {520, 300}, {160, 60}, a.getText("CloseText"),
            a.getColor("CloseColor", {0.35f, 0.35f, 0.4f, 1}), [self] {
              if (self) self->Close();
            });
  return panel;
}

}  // namespace game
