#pragma once
// The sound service of a scene: one looping music source, one effects source, the named
// one-shot sounds the rest of the game plays by operation, music that fades in and out, and
// the sound switch kept in the stored setting "音效" (1 on, 0 off). The menu and each world
// have their own.
#include <string>

#include "engine/Component.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"

namespace engine {
class AudioSource;
class Transform;
namespace ui {
class Toggle;
}
}  // namespace engine

namespace game {

class SoundManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<SoundManager> Instance;

  // The stored setting of the sound switch.
  static constexpr const char* kSoundKey = "音效";
  // The music settles just above this volume after a fade in.
  static constexpr float kMusicVolume = 0.4f;

  engine::AudioSource* bg_music = nullptr;      // scene value: the looping music source
  engine::AudioSource* Sound_Source = nullptr;  // scene value: the effects source
  engine::ui::Toggle* sound_toggle = nullptr;   // scene value: read only by SetUI

  // One-shots on the effects source; each sets the source's volume, then plays its clip once
  // over whatever is playing.
  void PlayGameClickSound();  // "Sounds/按钮2" at 0.5
  void PlayComfirmSound();    // "Sounds/按钮2" at 0.5
  void PlayTapSound();        // "Sounds/打字" at 0.25
  void PlayWechatSound();     // "Sounds/微信提示音" at 0.5
  void PlayTravelSound();     // "Sounds/旅行声" at 0.5
  void PlayFootStepSound();   // "Sounds/脚步" at 0.5
  void PlaySoundAudioByName(const std::string& name, float volunm);
  void PlaySoundAudioByName(const std::string& name);  // at volume 1
  // Plays "Sounds/" + name once at 0.3 from a temporary source at the main camera; the
  // transform is not used.
  void PlayAudioAtPositionByName(const std::string& name, engine::Transform* transform);

  // "Sounds/" + name becomes the looping music and fades in.
  void MusicBeggin(const std::string& name);
  // Fades the music out and stops the source.
  void StopMusic();
  // Fades the music out, waits for the end of the fade, then starts the new music fading in.
  void PlayMusicByName(const std::string& name);

  // Applies "音效" to both sources: missing → written 1 and unmuted; 1 unmuted; 0 muted;
  // any other value leaves them as they are.
  void SetSound();
  // Stores "音效" (1 for true, 0 for false) and unmutes both sources when true, mutes when
  // false.
  void SoundMute(bool soundmute);
  // Sets sound_toggle from "音效" by the same rules as SetSound.
  void SetUI();

  // The switch as stored: 1 or 0, writing 1 when missing; any other stored value as it is.
  static int ReadSoundSetting();

  void awake() override;
  void start() override;

 private:
  void PlayOneShot(const std::string& clipPath, float volume);
  void StartMusicSequence(engine::Sequence seq);
  engine::Sequence MusicFadeIn(std::string name);
  engine::Sequence MusicFadeOut();
  engine::Sequence MusicSwitch(std::string name);

  engine::SequenceHandle music_;
};

}  // namespace game
