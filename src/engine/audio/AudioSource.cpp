/*
 * Plays sounds as numbered voices of AudioBackend::current(), which is looked up anew whenever it
 * is needed. The clip has one voice at a time, 0 meaning none, and one-shots are a list of ids
 * with their scales. Finished one-shots leave the list when the volume or mute changes or a new
 * one is added. Volume and mute are also kept here, so voices started later begin with them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
float unitVolume(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; }  // NaN becomes 0
}  // namespace

AudioSource::~AudioSource() {
  // Normally onDisable has stopped everything already; this covers a source torn down
  // without its callbacks.
  if (voice_ || !oneShots_.empty()) stop();
}

void AudioSource::setVolume(float volume) {
  const float v = unitVolume(volume);
  if (v == volume_) return;
  volume_ = v;
  AudioBackend& backend = AudioBackend::current();
  if (voice_) backend.setVolume(voice_, volume_);
  pruneOneShots();
  // The stored scale is unclamped; only the product is. At volume 0.5 a scale of 3 gives 1, at
  // volume 0.2 it gives 0.6.
  for (const OneShot& o : oneShots_) backend.setVolume(o.voice, unitVolume(volume_ * o.scale));
}

void AudioSource::setMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  AudioBackend& backend = AudioBackend::current();
  if (voice_) backend.setMuted(voice_, mute_);
  pruneOneShots();
  for (const OneShot& o : oneShots_) backend.setMuted(o.voice, mute_);
}

bool AudioSource::canPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::warning(std::string("cannot ") + what +
               " on a disabled sound source: " + gameObject().name());
  return false;
}

void AudioSource::play() {
  if (!clip) {
    Log::warning("sound source has no clip to play: " + gameObject().name());
    return;
  }
  if (!canPlay("play")) return;
  AudioBackend& backend = AudioBackend::current();
  // Once voice_ is overwritten nothing here could stop the old voice. One-shots play on.
  if (voice_) backend.stop(voice_);
  // The id stays after the clip ends by itself, so isPlaying() must ask the backend too.
  voice_ = backend.play(*clip, volume_, loop, mute_);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::warning("sound source was given no clip to play once: " + gameObject().name());
    return;
  }
  if (!canPlay("play a one-shot")) return;
  pruneOneShots();
  const int v =
      AudioBackend::current().play(*oneShot, unitVolume(volume_ * volumeScale), false, mute_);
  if (v) oneShots_.push_back({v, volumeScale});
}

// Leaves no ids behind, so onDisable, onDestroy and the destructor can follow one another without
// stopping a voice twice.
void AudioSource::stop() {
  AudioBackend& backend = AudioBackend::current();
  if (voice_) backend.stop(voice_);
  voice_ = 0;
  for (const OneShot& o : oneShots_) backend.stop(o.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioBackend& backend = AudioBackend::current();
  if (voice_ && backend.isPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& o) { return backend.isPlaying(o.voice); });
}

void AudioSource::pruneOneShots() {
  AudioBackend& backend = AudioBackend::current();
  std::erase_if(oneShots_, [&](const OneShot& o) { return !backend.isPlaying(o.voice); });
}

void AudioSource::start() {
  started_ = true;
  // A source without a clip stays quiet here, where play() would log a warning.
  if (playOnEnable && clip) play();
}

void AudioSource::onEnable() {
  // The first time waits for start(): the clip is usually set after the source is added.
  if (started_ && playOnEnable && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
