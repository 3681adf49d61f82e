/*
 * Derives the position from game time: seconds banked before the current run plus the time since
 * it resumed.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/Time.h"

namespace engine::ui {

void VideoPlayer::play() {
  if (playing_) return;
  playing_ = true;
  resumeTime_ = Time::time();
  resumeFrame_ = Time::frameCount();
}

void VideoPlayer::pause() {
  if (!playing_) return;
  // Read before the flag clears, or the current run would be lost.
  elapsedBefore_ = time();
  playing_ = false;
}

void VideoPlayer::stop() {
  playing_ = false;
  elapsedBefore_ = 0;
}

double VideoPlayer::time() const {
  return elapsedBefore_ + (playing_ ? Time::time() - resumeTime_ : 0);
}

void VideoPlayer::start() {
  if (playOnAwake) play();
}

void VideoPlayer::update() {
  // The frame that started or looped playback never ends it, even at zero length.
  if (!playing_ || Time::frameCount() <= resumeFrame_) return;
  const double t = time();
  if (t + 1e-7 < length) return;
  if (isLooping) {
    // Carries the overshoot over: reaching 2.05 of 2 seconds restarts at 0.05.
    elapsedBefore_ = length > 0 ? t - length : 0;
    resumeTime_ = Time::time();
    resumeFrame_ = Time::frameCount();
  } else {
    playing_ = false;
    elapsedBefore_ = 0;
  }
  // Comes last, so a listener can call play or stop without being overwritten.
  onLoopPointReached.invoke();
}

}  // namespace engine::ui
