#pragma once
// Sound on the machine's audio device through SDL_mixer. Each voice plays on a mixer channel;
// volume and mute are kept per voice, and a muted voice goes on playing at volume 0 so it is
// heard again where it has got to once unmuted.
//
// Told to hold voices until it opens, it takes them before the device is open (they count as
// playing) and starts them when it opens; a failed open drops them.
#include <SDL_mixer.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine::sdl {

class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;

  // Voices played from now until open() wait for the device instead of being refused.
  void holdUntilOpen() { holding_ = true; }
  // Opens the device and starts the voices that waited for it; false (with the reason logged
  // once) when there is none.
  bool open();
  void close();
  // Silences every voice and lets go of the device without closing it, which would wait for
  // SDL to play out its buffers: for a process about to end, whose end closes the device.
  void leaveForExit();
  bool isOpen() const { return open_; }

  int play(const AudioClip& clip, float volume, bool loop, bool muted) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  void setMuted(int voice, bool muted) override;
  bool isPlaying(int voice) override;

 private:
  struct Voice {
    int channel = -1;
    float volume = 1;
    bool muted = false;
    std::optional<AudioClip> waiting;  // to start when the device opens
    bool loop = false;
  };
  Mix_Chunk* chunkFor(const AudioClip& clip);
  // Starts a chunk on a free channel (more are made when all are busy); -1 when none is free.
  int startChannel(Mix_Chunk* chunk, bool loop, const AudioClip& clip);
  // The voice's entry while it still owns its channel, else null (and it is forgotten).
  Voice* live(int voice);
  void apply(const Voice& v);

  bool open_ = false;
  bool holding_ = false;
  int next_ = 1;
  int channels_ = 0;
  std::unordered_map<int, Voice> voices_;
  std::vector<int> channelVoice_;                       // the voice each channel was last given
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null: could not be read
};

}  // namespace engine::sdl
