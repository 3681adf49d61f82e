/*
 * Makes no sound, but records the calls and works out from Time::time() whether a voice would
 * still be heard. play() adds to the log and puts a voice in a map; the other calls look the id up
 * there and ignore ids it does not hold. No event marks the end of a voice: playingAt() decides it
 * at each query.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <iterator>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// Past this many voices, finished ones are forgotten so a long headless run stays small.
constexpr size_t kMaxVoices = 1024;

// A voice of length 2 started at 10 plays at 11.9 and no longer at 12.
bool playingAt(const NullAudioBackend::Voice& v, double now) {
  return !v.stopped && (v.loop || now - v.startTime < v.length);
}
}  // namespace

NullAudioBackend& NullAudioBackend::instance() {
  static NullAudioBackend backend;
  return backend;
}

int NullAudioBackend::play(const AudioClip& clip, float volume, bool loop, bool muted) {
  played_.push_back({clip.path(), volume, loop, muted});
  // Voices still playing are kept, so the map can grow past the limit.
  if (voices_.size() >= kMaxVoices) {
    const double now = Time::time();
    std::erase_if(voices_, [now](const auto& kv) { return !playingAt(kv.second, now); });
  }
  const int id = next_++;
  Voice v;
  v.clip = clip.path();
  v.volume = volume;
  v.loop = loop;
  v.muted = muted;
  v.startTime = Time::time();
  v.length = clip.length();
  voices_.emplace(id, std::move(v));
  last_ = id;
  return id;
}

void NullAudioBackend::stop(int voice) {
  auto it = voices_.find(voice);
  // A repeated stop is not recorded again, but stopping a voice that ran out by itself is.
  if (it == voices_.end() || it->second.stopped) return;
  it->second.stopped = true;
  stopped_.push_back(voice);
}

void NullAudioBackend::setVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::setMuted(int voice, bool muted) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.muted = muted;
}

bool NullAudioBackend::isPlaying(int voice) {
  auto it = voices_.find(voice);
  return it != voices_.end() && playingAt(it->second, Time::time());
}

// The pointer survives the adding of other voices, but not clearRecord() or a play() that prunes
// this voice.
const NullAudioBackend::Voice* NullAudioBackend::voice(int id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

int NullAudioBackend::playingCount() {
  const double now = Time::time();
  return static_cast<int>(std::count_if(
      voices_.begin(), voices_.end(), [now](const auto& kv) { return playingAt(kv.second, now); }));
}

void NullAudioBackend::clearRecord() {
  played_.clear();
  stopped_.clear();
  voices_.clear();
  last_ = 0;
}

}  // namespace engine
