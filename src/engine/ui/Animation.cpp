#include "engine/ui/Animation.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine::ui {

float Animation::clipLength(const std::string& name) const {
  auto it = clips_.find(name);
  return it != clips_.end() ? it->second : length;
}

void Animation::play(const std::string& name) {
  current_ = name;
  playing_ = true;
  startTime_ = Time::time();
  startFrame_ = Time::frameCount();
  playLength_ = clipLength(name);
}

float Animation::time() const {
  return playing_ ? static_cast<float>(Time::time() - startTime_) : 0;
}

float Animation::normalizedTime() const {
  if (!playing_) return 0;
  return playLength_ > 0 ? std::min(1.0f, std::max(0.0f, time() / playLength_)) : 1;
}

void Animation::start() {
  started_ = true;
  if (playAutomatically && !playing_) play();
}

void Animation::onEnable() {
  // Fields are set after addComponent, so the first automatic play waits for start().
  if (started_ && playAutomatically) play();
}

void Animation::update() {
  if (!playing_ || Time::frameCount() <= startFrame_) return;
  // The same tolerance as timed waits, so sums of fixed steps meet round lengths on time.
  if (Time::time() + 1e-7 < startTime_ + playLength_) return;
  playing_ = false;
  const std::string ended = current_;
  onEnd.invoke(ended);
}

}  // namespace engine::ui
