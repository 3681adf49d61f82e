#pragma once
// A backend that plays nothing but keeps a record of every call, for tests and headless runs.
// A voice counts as playing until stopped when it loops, else for the clip's length of game
// time (engine::Time) from the frame it started in; a clip of unknown length ends at once.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  // One call of play().
  struct Played {
    std::string clip;  // the clip's resource name
    float volume;
    bool loop;
    bool muted;
  };
  // The state of a voice as the calls left it.
  struct Voice {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool muted = false;
    bool stopped = false;
    double startTime = 0;
    double length = 0;
  };

  // The one that AudioBackend::current() falls back to.
  static NullAudioBackend& instance();

  int play(const AudioClip& clip, float volume, bool loop, bool muted) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  void setMuted(int voice, bool muted) override;
  bool isPlaying(int voice) override;

  // Every play() since clearRecord(), in order.
  const std::vector<Played>& played() const { return played_; }
  // Every stop() of a known voice since clearRecord(), in order.
  const std::vector<int>& stopped() const { return stopped_; }
  // A voice started since clearRecord(), or null.
  const Voice* voice(int id) const;
  // The id the last play() returned, 0 when none since clearRecord().
  int lastVoice() const { return last_; }
  // How many voices are playing now.
  int playingCount();
  // Forgets the record and every voice; ids keep counting up.
  void clearRecord();

 private:
  std::vector<Played> played_;
  std::vector<int> stopped_;
  std::map<int, Voice> voices_;
  int next_ = 1;
  int last_ = 0;
};

}  // namespace engine
