#pragma once
// What plays sounds: the window front end implements it on the sound device, the null backend
// stands in everywhere else (tests, headless runs). Sources talk only to current().
//
// A voice is one playing sound. Ids are positive and never reused by a backend; an id it does
// not know (stopped, finished, or from another backend) is ignored by every call. A muted
// voice keeps playing silently, so it is heard again, in step, once unmuted.
namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the clip; the id of its voice, or 0 when it could not be played.
  virtual int play(const AudioClip& clip, float volume, bool loop, bool muted) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;  // 0..1
  virtual void setMuted(int voice, bool muted) = 0;
  // Until stopped when looping, else until the clip has played to its end.
  virtual bool isPlaying(int voice) = 0;

  // The backend in use: the one given to setCurrent(), else the null backend.
  static AudioBackend& current();
  // Null goes back to the null backend. The caller keeps ownership and must reset this before
  // destroying its backend. Voices do not move between backends: switch while nothing plays.
  static void setCurrent(AudioBackend* backend);
};

}  // namespace engine
