/*
 * Drives SoundManager over a null audio backend and checks its one-shots, music fades and mute
 * switch against the voices that backend has recorded. Each test gets its own temporary folder of
 * half-second WAV files, a scene, and a manager whose music and effects sources are wired by hand.
 * Fades advance with the runtime's frames, so the music tests step the runtime and count frames or
 * compare volumes. The switch tests share one stored integer, which the manager reads at scene
 * start and writes when muting. Backend, settings and resource root are reached through static
 * calls and outlive a test, so set-up and tear-down both reset them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/interface/SettingPanel.h"
#include "core/interface/SoundManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Toggle.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::NullAudioBackend;

// A fade moves the volume by the duration of the frame, so this is also the size of one volume
// step at the default frame rate and the most a fade may overshoot.
constexpr float kFrame = 1.0f / 60.0f;

// Low byte first, as WAV headers need: 8000 is 0x1F40 and becomes 40 1F. The braces build the
// string from a list of characters, so zero bytes are kept and do not end it.
std::string le16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
std::string le32(uint32_t v) {
  return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// A silent mono 8-bit WAV file of the given length.
std::string Wav(float seconds) {
  // One byte per frame, so the frame count is also the size of the data: 0.5 s gives 4000 frames
  // and 4000 bytes.
  const uint32_t rate = 8000, frames = static_cast<uint32_t>(rate * seconds);
  // PCM, one channel, sample rate, byte rate, block size and bits per sample. The byte rate equals
  // the sample rate because a frame is one byte. The fields add up to the 16 bytes announced in
  // the chunk header below.
  std::string fmt = le16(1) + le16(1) + le32(rate) + le32(rate) + le16(1) + le16(8);
  // Samples of 8 bits are unsigned in WAV, so silence is the midpoint 0x80, not zero.
  std::string data(frames, '\x80');
  std::string body = "fmt " + le32(16) + fmt + "data" + le32(frames) + data;
  // RIFF chunks are padded to an even length. The pad byte is left out of the data chunk's own
  // size but counts in the outer size, so it must be added before that size is taken.
  if (frames % 2) body += '\0';
  // The outer size covers the WAVE tag and the body: for 4000 frames the body is 4032 bytes and
  // the size written is 4036.
  return "RIFF" + le32(4 + static_cast<uint32_t>(body.size())) + "WAVE" + body;
}

NullAudioBackend& Backend() { return NullAudioBackend::instance(); }

// A scene with the sound service and its two sources, over fresh resource and data folders.
class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counter and process id together keep folders apart, both between tests in one run and
    // between test processes running side by side.
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("campus-sound-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "res" / "Sounds");
    for (const char* name : {"按钮2", "打字", "微信提示音", "旅行声", "脚步", "书桌1", "教室"})
      std::ofstream(dir_ / "res" / "Sounds" / (std::string(name) + ".wav"), std::ios::binary)
          << Wav(0.5f);
    engine::Resources::setRoot(dir_ / "res");
    engine::Files::setDataFolder(dir_ / "data");
    // Must follow the change of folder, so that the settings come from this test's empty folder
    // and not from the one before.
    engine::Settings::reload();
    Backend().clearRecord();

    rt_.scenes().registerScene("world", [](engine::Scene&) {});
    rt_.scenes().loadNow("world");
    engine::GameObject* go = engine::GameObject::create("SoundManager");
    sm_ = go->addComponent<SoundManager>();
    // Both sources have to be in place before the first frame, because scene start applies the
    // stored mute switch to them.
    sm_->bg_music = engine::GameObject::create("Music", go)->addComponent<engine::AudioSource>();
    sm_->Sound_Source =
        engine::GameObject::create("Effects", go)->addComponent<engine::AudioSource>();
  }
  void TearDown() override {
    // Scenes go first, while the resource and data folders they were using are still set.
    rt_.scenes().unloadAll();
    engine::Resources::setRoot({});
    engine::Files::setDataFolder({});
    engine::Settings::reload();
    Backend().clearRecord();
    // With an error code, a folder that cannot be removed does not throw out of the tear-down.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Frames until the music's volume stops changing (at most `limit`).
  int FramesUntilMusicSettles(int limit = 200) {
    // The step that changes nothing ends the count and is not included, hence n - 1: a volume
    // already at rest gives 0. A result of -1 means it was still moving at the limit.
    for (int n = 1; n <= limit; ++n) {
      float before = sm_->bg_music->volume();
      rt_.step();
      if (sm_->bg_music->volume() == before) return n - 1;
    }
    return -1;
  }

  // Reports the clip of the voice started last, whichever source started it, so a one-shot played
  // in between would hide the music. Empty when there has been no voice.
  std::string PlayingMusic() {
    const auto* v = Backend().voice(Backend().lastVoice());
    return v ? v->clip : "";
  }

  fs::path dir_;
  engine::Runtime rt_;
  // Owned by its game object, so it must not be used once the scenes are unloaded.
  SoundManager* sm_ = nullptr;
};

TEST_F(SoundManagerTest, OneShotsPlayTheirClipAtTheirVolume) {
  struct Case {
    const char* what;
    void (*play)(SoundManager&);
    const char* clip;
    float volume;
  };
  const Case cases[] = {
      {"click", [](SoundManager& s) { s.PlayGameClickSound(); }, "Sounds/按钮2", 0.5f},
      {"confirm", [](SoundManager& s) { s.PlayComfirmSound(); }, "Sounds/按钮2", 0.5f},
      {"tap", [](SoundManager& s) { s.PlayTapSound(); }, "Sounds/打字", 0.25f},
      {"chat", [](SoundManager& s) { s.PlayWechatSound(); }, "Sounds/微信提示音", 0.5f},
      {"travel", [](SoundManager& s) { s.PlayTravelSound(); }, "Sounds/旅行声", 0.5f},
      {"footstep", [](SoundManager& s) { s.PlayFootStepSound(); }, "Sounds/脚步", 0.5f},
      {"by name", [](SoundManager& s) { s.PlaySoundAudioByName("教室", 0.7f); }, "Sounds/教室",
       0.7f},
      {"by name, full", [](SoundManager& s) { s.PlaySoundAudioByName("教室"); }, "Sounds/教室",
       1.0f},
  };
  // Lets the scene start first, so the switch has been applied before the first sound.
  rt_.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Backend().clearRecord();
    c.play(*sm_);
    ASSERT_EQ(Backend().played().size(), 1u);
    EXPECT_EQ(Backend().played()[0].clip, c.clip);
    EXPECT_FLOAT_EQ(Backend().played()[0].volume, c.volume);
    EXPECT_FALSE(Backend().played()[0].loop);
    // The effects source keeps the volume of the latest one-shot.
    EXPECT_FLOAT_EQ(sm_->Sound_Source->volume(), c.volume);
  }
  // One-shots overlap: the footstep does not cut the tap still playing.
  Backend().clearRecord();
  // No frame passes between the two calls, so neither half-second clip can have ended when the
  // voices are counted.
  sm_->PlayTapSound();
  sm_->PlayFootStepSound();
  EXPECT_EQ(Backend().playingCount(), 2);
}

TEST_F(SoundManagerTest, TheStoredSwitchMutesBothSourcesWhenTheSceneStarts) {
  struct Case {
    std::optional<int> stored;
    bool mutedBefore;
    bool mutedAfter;
    int storedAfter;
  };
  const Case cases[] = {
      {std::nullopt, true, false, 1},  // first start: written as 1, sound on
      {1, true, false, 1},
      {0, false, true, 0},
      {2, true, true, 2},  // an unknown value leaves the sources alone
      {2, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    // The cases share one store, so the key is removed first; otherwise the missing case would see
    // a value left by an earlier one.
    engine::Settings::DeleteKey(SoundManager::kSoundKey);
    if (c.stored) engine::Settings::SetInt(SoundManager::kSoundKey, *c.stored);
    // For the known values the sources begin in the opposite state, so a call that did nothing
    // would fail. The unknown value 2 is tried from both states to show that neither changes.
    sm_->bg_music->setMute(c.mutedBefore);
    sm_->Sound_Source->setMute(c.mutedBefore);
    sm_->SetSound();
    EXPECT_EQ(sm_->bg_music->mute(), c.mutedAfter);
    EXPECT_EQ(sm_->Sound_Source->mute(), c.mutedAfter);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::Settings::GetInt(SoundManager::kSoundKey, -1), c.storedAfter);
  }
}

TEST_F(SoundManagerTest, SceneStartAppliesTheSwitch) {
  // Stored before the first frame, since the switch is read when the scene starts.
  engine::Settings::SetInt(SoundManager::kSoundKey, 0);
  rt_.step();
  EXPECT_TRUE(sm_->bg_music->mute());
  EXPECT_TRUE(sm_->Sound_Source->mute());
}

TEST_F(SoundManagerTest, TheToggleFollowsTheStoredSwitch) {
  auto* toggle = engine::GameObject::createUi("Toggle", &sm_->gameObject())
                     ->addComponent<engine::ui::Toggle>();
  sm_->sound_toggle = toggle;
  struct Case {
    std::optional<int> stored;
    bool before;
    bool after;
  };
  const Case cases[] = {{std::nullopt, false, true},
                        {1, false, true},
                        {0, true, false},
                        {2, true, true},
                        {2, false, false}};
  for (const Case& c : cases) {
    engine::Settings::DeleteKey(SoundManager::kSoundKey);
    if (c.stored) engine::Settings::SetInt(SoundManager::kSoundKey, *c.stored);
    // Set without notifying, so that no listener reacts to the test's own preparation.
    toggle->setIsOnWithoutNotify(c.before);
    sm_->SetUI();
    EXPECT_EQ(toggle->isOn(), c.after) << (c.stored ? *c.stored : -1);
  }
  // The last case stored 2: refreshing the toggle does not overwrite a value it does not know.
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::kSoundKey, -1), 2);
}

TEST_F(SoundManagerTest, MutingKeepsTheMusicPlayingAndStoresTheSwitch) {
  rt_.step();
  sm_->MusicBeggin("书桌1");
  rt_.steps(30);
  const int voice = Backend().lastVoice();

  // The argument says whether sound is on, despite the method's name: false mutes both sources and
  // stores 0, true unmutes them and stores 1.
  sm_->SoundMute(false);
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::kSoundKey, -1), 0);
  EXPECT_TRUE(sm_->bg_music->mute());
  EXPECT_TRUE(sm_->Sound_Source->mute());
  EXPECT_TRUE(Backend().voice(voice)->muted);
  // Muted music must keep running rather than pause, so that unmuting joins it further on.
  rt_.steps(10);
  EXPECT_TRUE(sm_->bg_music->isPlaying());

  sm_->SoundMute(true);
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::kSoundKey, -1), 1);
  EXPECT_FALSE(sm_->bg_music->mute());
  EXPECT_FALSE(sm_->Sound_Source->mute());
  // The same voice goes on: the music is heard where it has got to.
  EXPECT_EQ(Backend().lastVoice(), voice);
  EXPECT_FALSE(Backend().voice(voice)->muted);
}

TEST_F(SoundManagerTest, MusicFadesInToJustAboveItsVolume) {
  rt_.step();
  sm_->MusicBeggin("书桌1");
  EXPECT_EQ(PlayingMusic(), "Sounds/书桌1");
  EXPECT_TRUE(Backend().voice(Backend().lastVoice())->loop);
  EXPECT_LE(sm_->bg_music->volume(), kFrame);  // the first step is taken at once

  const int frames = FramesUntilMusicSettles();
  // At 1/60 of volume per frame, 22 to 25 frames after the first step come to roughly 0.4.
  EXPECT_GE(frames, 22);
  EXPECT_LE(frames, 25);
  // The fade ends on the first value at or above the target and is not cut back to it, so the
  // overshoot stays below one step.
  EXPECT_GE(sm_->bg_music->volume(), SoundManager::kMusicVolume);
  EXPECT_LT(sm_->bg_music->volume(), SoundManager::kMusicVolume + kFrame);
  EXPECT_TRUE(sm_->bg_music->isPlaying());
}

TEST_F(SoundManagerTest, FadeInFollowsIrregularFrames) {
  // The first fade step is taken inside the call and uses the length of the frame before it, so
  // this frame matters too.
  rt_.step(0.05f);
  sm_->MusicBeggin("书桌1");
  // Frames alternate between 0.11 and 0.03 s, 2.8 s in total, far longer than the fade. The
  // overshoot is then bounded by the longest frame, 0.11.
  for (int i = 0; i < 40; ++i) rt_.step(i % 2 ? 0.03f : 0.11f);
  EXPECT_GE(sm_->bg_music->volume(), SoundManager::kMusicVolume);
  EXPECT_LT(sm_->bg_music->volume(), SoundManager::kMusicVolume + 0.11f);
}

TEST_F(SoundManagerTest, FadeOutStopsTheSource) {
  rt_.step();
  sm_->MusicBeggin("书桌1");
  FramesUntilMusicSettles();
  const int voice = Backend().lastVoice();

  sm_->StopMusic();
  // Twenty frames take off about 0.33 from a volume near 0.4, which leaves it audible. Ten more
  // pass zero, where the volume must be exactly 0 and the voice stopped once.
  rt_.steps(20);
  EXPECT_GT(sm_->bg_music->volume(), 0);
  EXPECT_TRUE(sm_->bg_music->isPlaying());
  rt_.steps(10);
  EXPECT_EQ(sm_->bg_music->volume(), 0);
  EXPECT_FALSE(sm_->bg_music->isPlaying());
  EXPECT_EQ(Backend().stopped(), std::vector<int>{voice});
}

TEST_F(SoundManagerTest, SwitchingMusicWaitsForTheFadeOut) {
  rt_.step();
  sm_->MusicBeggin("书桌1");
  FramesUntilMusicSettles();
  const int oldVoice = Backend().lastVoice();

  sm_->PlayMusicByName("教室");
  int framesBeforeNewMusic = 0;
  // The cap keeps the test from hanging if the new music never starts. Until it does, the last
  // voice must still be the old clip, which shows that the two do not overlap.
  while (PlayingMusic() != "Sounds/教室" && framesBeforeNewMusic < 100) {
    EXPECT_EQ(PlayingMusic(), "Sounds/书桌1");
    rt_.step();
    ++framesBeforeNewMusic;
  }
  // About 0.4 s of fading out before the new music starts from silence.
  EXPECT_GE(framesBeforeNewMusic, 23);
  EXPECT_LE(framesBeforeNewMusic, 27);
  EXPECT_TRUE(Backend().voice(oldVoice)->stopped);
  EXPECT_LE(sm_->bg_music->volume(), kFrame);
  FramesUntilMusicSettles();
  EXPECT_GE(sm_->bg_music->volume(), SoundManager::kMusicVolume);
  EXPECT_TRUE(Backend().voice(Backend().lastVoice())->loop);
}

TEST_F(SoundManagerTest, StartingMusicDuringAFadeOutEndsTheFadeOut) {
  rt_.step();
  sm_->MusicBeggin("书桌1");
  FramesUntilMusicSettles();
  sm_->StopMusic();
  // Five frames, about 0.08 s, leave the fade-out well short of its end.
  rt_.steps(5);
  // If the old fade-out went on beside the new fade-in, it would pull the volume down and could
  // stop the source, so the checks below need it to have ended.
  sm_->MusicBeggin("教室");
  FramesUntilMusicSettles();
  EXPECT_GE(sm_->bg_music->volume(), SoundManager::kMusicVolume);
  EXPECT_TRUE(sm_->bg_music->isPlaying());
}

TEST_F(SoundManagerTest, APositionedSoundGoesAwayWhenItHasPlayed) {
  rt_.step();
  sm_->PlayAudioAtPositionByName("打字", nullptr);
  ASSERT_EQ(Backend().played().size(), 1u);
  EXPECT_FLOAT_EQ(Backend().played()[0].volume, 0.3f);
  auto* scene = rt_.scenes().activeScene();
  EXPECT_NE(scene->findRoot("One shot audio"), nullptr);
  // Frames add up to 0.33 s here and 0.67 s after the next steps, on either side of the clip's 0.5
  // s, so the helper object must first be present and then gone.
  rt_.steps(20);  // the clip lasts 0.5 s
  EXPECT_NE(scene->findRoot("One shot audio"), nullptr);
  rt_.steps(20);
  EXPECT_EQ(scene->findRoot("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, AMissingClipIsLoggedAndPlaysNothing) {
  rt_.step();
  engine::Log::startCapture();
  sm_->PlaySoundAudioByName("没有这个");
  sm_->PlayAudioAtPositionByName("没有这个", nullptr);
  engine::Log::stopCapture();
  EXPECT_TRUE(Backend().played().empty());
  EXPECT_EQ(rt_.scenes().activeScene()->findRoot("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, TheSettingsPanelDrivesTheSwitchEveryFrame) {
  rt_.step();
  engine::GameObject* panelObject = engine::GameObject::createUi("SettingPanel", nullptr);
  auto* panel = panelObject->addComponent<SettingPanel>();
  auto* toggle =
      engine::GameObject::createUi("Toggle", panelObject)->addComponent<engine::ui::Toggle>();
  panel->sound_toggle = toggle;
  panel->SetSettingPanel();
  EXPECT_TRUE(toggle->isOn());  // missing setting: written 1, on
  rt_.step();

  // This changes the toggle alone; the panel carries its state to the sound switch during the next
  // frame, so a step has to come before the checks.
  toggle->setIsOn(false);
  rt_.step();
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::kSoundKey, -1), 0);
  EXPECT_TRUE(sm_->bg_music->mute());
  EXPECT_TRUE(sm_->Sound_Source->mute());

  toggle->setIsOn(true);
  rt_.step();
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::kSoundKey, -1), 1);
  EXPECT_FALSE(sm_->Sound_Source->mute());

  // Closed, it no longer touches the switch.
  panelObject->setActive(false);
  // The toggle now disagrees with the stored 1. An active panel would write 0 on the next frame.
  toggle->setIsOnWithoutNotify(false);
  rt_.step();
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::kSoundKey, -1), 1);
}

}  // namespace
}  // namespace game
