/*
 * Plays sounds by number: play() hands out rising voice ids, voices_ keeps each one's settings,
 * and channelVoice_ notes the id a mixer channel was last given. The two tables can drift apart,
 * because a sound ends by itself and its channel then goes to another; live() compares them before
 * a voice is touched and forgets a stale one. Loaded chunks stay cached by file until the device
 * is let go.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine::sdl {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
// 0..1; anything else (NaN included) is brought into range.
float level(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }
}  // namespace

SdlAudioBackend::~SdlAudioBackend() { close(); }

bool SdlAudioBackend::open() {
  if (open_) return true;
  // The flag comes down before anything can fail, so after a failed open play() returns 0 instead
  // of storing voices that wait for nothing.
  const bool held = holding_;
  holding_ = false;
  std::string failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failed = SDL_GetError();
  } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    failed = Mix_GetError();
    // open_ stays false on this path and close() would skip the subsystem, so its start is undone
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (!failed.empty()) {
    Log::warning("no sound device (" + failed + "): the game runs silent");
    voices_.clear();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  channels_ = Mix_AllocateChannels(kFirstChannels);
  channelVoice_.assign(channels_, 0);
  open_ = true;
  if (!held) return true;
  // The voices that waited, in the order they were played.
  std::vector<int> ids;
  for (const auto& [id, v] : voices_) ids.push_back(id);
  // voices_ has no order of its own, but ids rise with each play(), so sorting them gives the
  // order of playing.
  std::sort(ids.begin(), ids.end());
  for (int id : ids) {
    Voice& v = voices_[id];
    // A copy, because the reset below destroys the clip that v holds. Once waiting is empty,
    // live() judges the voice by its channel.
    const AudioClip clip = *v.waiting;
    v.waiting.reset();
    Mix_Chunk* chunk = chunkFor(clip);
    const int channel = chunk ? startChannel(chunk, v.loop, clip) : -1;
    if (channel < 0) {
      voices_.erase(id);
      continue;
    }
    // A short voice started earlier in this loop may have ended and freed its channel. Erasing its
    // entry leaves v valid: unordered_map keeps references to other elements.
    if (int old = channelVoice_[channel]) voices_.erase(old);
    v.channel = channel;
    apply(v);
    channelVoice_[channel] = id;
  }
  return true;
}

// With open_ false afterwards, the destructor's close() finds no device to shut.
void SdlAudioBackend::leaveForExit() {
  holding_ = false;
  voices_.clear();
  if (!open_) return;
  Mix_HaltChannel(-1);
  // The chunks and the device go with the process.
  chunks_.clear();
  channelVoice_.clear();
  open_ = false;
}

void SdlAudioBackend::close() {
  holding_ = false;
  if (!open_) {
    voices_.clear();
    return;
  }
  // Playing stops first, the chunks are freed while the mixer is still open, and the mixer closes
  // before the audio subsystem under it.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  chunks_.clear();
  voices_.clear();
  channelVoice_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* SdlAudioBackend::chunkFor(const AudioClip& clip) {
  const std::string file = clip.file().string();
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (!chunk)
    Log::warning("cannot play sound " + clip.path() + " (" + file + "): " + Mix_GetError());
  // A null is stored too, so an unreadable file is tried and logged once, not at each play.
  chunks_[file] = chunk;
  return chunk;
}

int SdlAudioBackend::startChannel(Mix_Chunk* chunk, bool loop, const AudioClip& clip) {
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  // Doubling from 32 gives 64, 128 and then 256, where growth ends.
  if (channel < 0 && channels_ < kMaxChannels) {
    // Every channel is busy: make room rather than drop the sound.
    channels_ = Mix_AllocateChannels(std::min(kMaxChannels, channels_ * 2));
    channelVoice_.resize(channels_, 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (channel < 0 || channel >= channels_) {
    Log::warning("no free sound channel for " + clip.path());
    if (channel >= 0) Mix_HaltChannel(channel);
    return -1;
  }
  return channel;
}

int SdlAudioBackend::play(const AudioClip& clip, float volume, bool loop, bool muted) {
  if (!open_) {
    if (!holding_) return 0;
    const int id = next_++;
    Voice v{-1, level(volume), muted, clip, loop};
    voices_[id] = std::move(v);
    return id;
  }
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return 0;
  const int channel = startChannel(chunk, loop, clip);
  if (channel < 0) return 0;
  // The voice that had this channel before has finished; it is forgotten.
  if (int old = channelVoice_[channel]) voices_.erase(old);
  const int id = next_++;
  Voice v{channel, level(volume), muted, std::nullopt, loop};
  // A mixer channel keeps the volume of its last sound, so it is set for each new one.
  apply(v);
  voices_[id] = std::move(v);
  channelVoice_[channel] = id;
  return id;
}

SdlAudioBackend::Voice* SdlAudioBackend::live(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return nullptr;
  if (it->second.waiting) return &it->second;  // plays once the device opens
  const int ch = it->second.channel;
  // Say voice 5 ended on channel 3 and voice 9 was started there: channelVoice_[3] is 9, so a late
  // stop(5) must not silence it.
  if (ch < 0 || ch >= channels_ || channelVoice_[ch] != voice || !Mix_Playing(ch)) {
    if (ch >= 0 && ch < channels_ && channelVoice_[ch] == voice) channelVoice_[ch] = 0;
    voices_.erase(it);
    return nullptr;
  }
  return &it->second;
}

void SdlAudioBackend::apply(const Voice& v) {
  if (v.channel < 0) return;
  // The mixer's range is 0 to 128, so a volume of 0.5 becomes 64.
  Mix_Volume(v.channel, v.muted ? 0 : static_cast<int>(std::lround(v.volume * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::stop(int voice) {
  if (Voice* v = live(voice)) {
    if (v->channel >= 0) {
      Mix_HaltChannel(v->channel);
      channelVoice_[v->channel] = 0;
    }
    voices_.erase(voice);
  }
}

void SdlAudioBackend::setVolume(int voice, float volume) {
  if (Voice* v = live(voice)) {
    v->volume = level(volume);
    // Does nothing for a waiting voice, whose channel is -1; open() applies the stored level.
    apply(*v);
  }
}

void SdlAudioBackend::setMuted(int voice, bool muted) {
  if (Voice* v = live(voice)) {
    v->muted = muted;
    apply(*v);
  }
}

bool SdlAudioBackend::isPlaying(int voice) { return live(voice) != nullptr; }

}  // namespace engine::sdl
