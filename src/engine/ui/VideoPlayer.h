#pragma once
// Stands in for a video: it "plays" for `length` seconds of game time, then reports the loop
// point. A window front end may show the real clip alongside, driven by time().
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine::ui {

class VideoPlayer : public Component {
 public:
  std::string clip;         // resource name without extension
  float length = 0;         // seconds
  bool playOnAwake = true;  // starts at start()
  bool isLooping = false;
  // Each time the end is reached: a looping player goes on from the start, another stops.
  Signal<> onLoopPointReached;

  void play();
  void pause();
  void stop();  // back to the start
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return !playing_ && elapsedBefore_ > 0; }
  double time() const;

  void start() override;
  void onDisable() override { stop(); }
  void update() override;

 private:
  bool playing_ = false;
  double elapsedBefore_ = 0;  // played before the current run
  double resumeTime_ = 0;
  uint64_t resumeFrame_ = 0;
};

}  // namespace engine::ui
