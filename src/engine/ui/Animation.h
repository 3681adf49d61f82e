#pragma once
// Plays named clips for their length in game time and tells listeners when one ends (covers
// whose authored animation ends by destroying them). What a clip shows is up to the game or
// the renderer, through time() and normalizedTime().
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine::ui {

class Animation : public Component {
 public:
  std::string clip = "default";   // the clip played automatically
  float length = 1;               // seconds, for clips added without their own length
  bool playAutomatically = true;  // at start, and again each time it is enabled
  // After a clip has played to its end (not when stopped); the clip has stopped by then.
  Signal<const std::string&> onEnd;

  void addClip(const std::string& name, float seconds) { clips_[name] = seconds; }
  float clipLength(const std::string& name) const;
  // (Re)starts a clip from its beginning. It ends on the first frame at least its length
  // later, never the frame it started.
  void play() { play(clip); }
  void play(const std::string& name);
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  bool isPlaying(const std::string& name) const { return playing_ && current_ == name; }
  const std::string& currentClip() const { return current_; }
  float time() const;            // seconds since the clip started
  float normalizedTime() const;  // 0..1 through the clip

  void start() override;
  void onEnable() override;
  void onDisable() override { stop(); }
  void update() override;

 private:
  std::map<std::string, float> clips_;
  std::string current_;
  bool playing_ = false;
  bool started_ = false;
  double startTime_ = 0;
  uint64_t startFrame_ = 0;
  float playLength_ = 0;
};

}  // namespace engine::ui
