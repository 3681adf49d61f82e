/*
 * Plays effects and music by clip name and keeps the sound switch in the stored settings. Named
 * one-shots share a single effects source, while positional ones get a throwaway object that
 * removes itself. Music runs as one sequence at a time, which moves the music source's volume a
 * little each frame. The switch works through mute and not through volume, so it does not disturb
 * a fade's steps.
 */
#include "core/interface/SoundManager.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

std::shared_ptr<engine::AudioClip> LoadSound(const std::string& name) {
  return engine::AudioClip::load("Sounds/" + name);
}

// Removes its object once the sound it carries has played out.
class TemporaryAudio : public engine::Component {
 public:
  engine::AudioSource* source = nullptr;
  void update() override {
    if (!source || !source->isPlaying()) gameObject().destroy();
  }
};

}  // namespace

void SoundManager::awake() { Instance.claim(this); }

void SoundManager::start() { SetSound(); }

void SoundManager::PlayOneShot(const std::string& name, float volume) {
  if (!Sound_Source) {
    engine::Log::warning("SoundManager: no effects source for " + name);
    return;
  }
  // The volume belongs to the shared source, so each call sets its own; otherwise the 0.25 of a
  // typing sound would carry over to the next click.
  Sound_Source->setVolume(volume);
  if (auto clip = LoadSound(name)) Sound_Source->playOneShot(clip);
}

void SoundManager::PlayGameClickSound() { PlayOneShot("按钮2", 0.5f); }
void SoundManager::PlayComfirmSound() { PlayOneShot("按钮2", 0.5f); }
void SoundManager::PlayTapSound() { PlayOneShot("打字", 0.25f); }
void SoundManager::PlayWechatSound() { PlayOneShot("微信提示音", 0.5f); }
void SoundManager::PlayTravelSound() { PlayOneShot("旅行声", 0.5f); }
void SoundManager::PlayFootStepSound() { PlayOneShot("脚步", 0.5f); }
void SoundManager::PlaySoundAudioByName(const std::string& name, float volunm) {
  PlayOneShot(name, volunm);
}
void SoundManager::PlaySoundAudioByName(const std::string& name) { PlayOneShot(name, 1.0f); }

void SoundManager::PlayAudioAtPositionByName(const std::string& name, engine::Transform*) {
  auto clip = LoadSound(name);
  if (!clip) return;
  engine::GameObject* holder = engine::GameObject::create("One shot audio");
  // With no main camera the holder stays where it was created.
  if (engine::Camera* cam = engine::Camera::main())
    holder->transform().setWorldPosition(cam->transform().worldPosition());
  auto* source = holder->addComponent<engine::AudioSource>();
  source->clip = clip;
  source->setVolume(0.3f);
  if (Sound_Source) source->setMute(Sound_Source->mute());  // follows the sound switch
  // Playing starts before TemporaryAudio is added, because its update destroys the holder as soon
  // as it finds the source not playing.
  source->play();
  holder->addComponent<TemporaryAudio>()->source = source;
}

void SoundManager::StartMusicSequence(engine::Sequence seq) {
  // One music fade at a time: a fade in and a fade out running together would hold the
  // volume where it is.
  if (music_.running()) stopSequence(music_);
  music_ = startSequence(std::move(seq));
}

void SoundManager::MusicBeggin(const std::string& name) {
  if (!bg_music) {
    engine::Log::warning("SoundManager: no music source for " + name);
    return;
  }
  StartMusicSequence(MusicFadeIn(name));
}

void SoundManager::StopMusic() {
  if (!bg_music) return;
  StartMusicSequence(MusicFadeOut());
}

void SoundManager::PlayMusicByName(const std::string& name) {
  if (!bg_music) {
    engine::Log::warning("SoundManager: no music source for " + name);
    return;
  }
  StartMusicSequence(MusicSwitch(name));
}

engine::Sequence SoundManager::MusicFadeIn(std::string name) {
  bg_music->clip = LoadSound(name);
  bg_music->loop = true;
  bg_music->setVolume(0);
  bg_music->play();
  while (bg_music->volume() < kMusicVolume) {
    bg_music->setVolume(bg_music->volume() + engine::Time::deltaTime());
    co_await engine::Wait::frame();
  }
}

// At volume 0 the loop is skipped and the source is stopped at once; from 0.4 the fade takes about
// 0.4 seconds.
engine::Sequence SoundManager::MusicFadeOut() {
  while (bg_music->volume() > 0) {
    bg_music->setVolume(bg_music->volume() - engine::Time::deltaTime());
    co_await engine::Wait::frame();
  }
  if (bg_music->isPlaying()) bg_music->stop();
}

engine::Sequence SoundManager::MusicSwitch(std::string name) {
  // The clip is replaced only after the old music has faded and stopped; the fade in sets the
  // volume to 0, which would otherwise cut the old music off.
  co_await MusicFadeOut();
  co_await MusicFadeIn(std::move(name));
}

int SoundManager::ReadSoundSetting() {
  if (!engine::Settings::HasKey(kSoundKey)) engine::Settings::SetInt(kSoundKey, 1);
  return engine::Settings::GetInt(kSoundKey, 1);
}

void SoundManager::SetSound() {
  const int v = ReadSoundSetting();
  if (v != 0 && v != 1) {
    engine::Log::info("SoundManager: \"音效\" holds " + std::to_string(v) +
                      "; sources left as they are");
    return;
  }
  if (bg_music) bg_music->setMute(v == 0);
  if (Sound_Source) Sound_Source->setMute(v == 0);
}

void SoundManager::SoundMute(bool soundmute) {
  // Stored first and whether or not a source is wired, so the choice is kept and a later manager's
  // start applies it through SetSound.
  engine::Settings::SetInt(kSoundKey, soundmute ? 1 : 0);
  if (bg_music) bg_music->setMute(!soundmute);
  if (Sound_Source) Sound_Source->setMute(!soundmute);
}

// Changes only the toggle and sets no mute itself; that is left to SetSound and SoundMute.
void SoundManager::SetUI() {
  const int v = ReadSoundSetting();
  if (sound_toggle && (v == 0 || v == 1)) sound_toggle->setIsOn(v == 1);
}

}  // namespace game
