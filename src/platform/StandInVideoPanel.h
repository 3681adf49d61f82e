#pragma once
// The stand-in advertising service's rewarded video: a full-screen panel of ours that counts
// down its play time and then says the reward is granted; its close button closes it at any
// time. It lies over everything on a canvas of its own, so nothing beneath takes the pointer
// while it plays.
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class StandInVideoPanel : public engine::Component {
 public:
  float PlaySeconds = 3;
  engine::ui::Text* Countdown = nullptr;
  std::function<void()> onPlayed;  // once, when the play time is over
  std::function<void()> onClose;   // the close button

  float Elapsed() const { return elapsed_; }
  bool Played() const { return played_; }
  void Close();

  void start() override { ShowCountdown(); }
  void update() override;

 private:
  void ShowCountdown();
  float elapsed_ = 0;
  bool played_ = false;
};

// A fresh panel on its own canvas, kept across scene loads, over everything else.
StandInVideoPanel* buildStandInVideoPanel();

}  // namespace game
