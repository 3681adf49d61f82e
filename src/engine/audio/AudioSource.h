#pragma once
// A component that plays sounds through the current audio backend: one clip of its own that
// play() (re)starts, plus any number of overlapping fire-and-forget one-shots. Everything it
// plays stops when it is disabled, its object deactivated, or it is destroyed.
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  // Used by the next play(); changing either does not touch what is playing.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  // Plays the clip at the source's start (so it may be set right after adding the source) and
  // again each time the source becomes active and enabled after that.
  bool playOnEnable = false;

  ~AudioSource() override;

  // 0..1 (clamped). Applied at once to everything this source plays: the source has one
  // volume, so a one-shot still sounding is heard at the latest volume times its own scale.
  float volume() const { return volume_; }
  void setVolume(float volume);
  // Applied at once to everything this source plays. A muted sound goes on playing silently
  // and is heard again when unmuted; muting never stops anything.
  bool mute() const { return mute_; }
  void setMute(bool mute);

  // Starts the clip from its beginning, stopping it first when it is already playing.
  void play();
  // Plays another clip over whatever is playing, at volume() * volumeScale.
  void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void stop();
  // Whether the clip or any one-shot is still playing (muted counts as playing).
  bool isPlaying() const;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  bool canPlay(const char* what) const;
  void pruneOneShots();

  float volume_ = 1;
  bool mute_ = false;
  bool started_ = false;
  int voice_ = 0;  // the clip's voice, 0 when none
  struct OneShot {
    int voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
