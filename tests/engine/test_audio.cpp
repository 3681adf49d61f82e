/*
 * Tests the audio layer without a sound device: the WAV header reader, clips loaded through
 * Resources, and AudioSource playing through the AudioBackend interface. Small helpers assemble
 * WAV bytes chunk by chunk, and the tests write them to a folder of their own. NullAudioBackend
 * stands where a mixer would and records each voice with its volume, mute and stop, so tests look
 * up by voice id what would be heard. Time passes only through Runtime steps of a sixtieth of a
 * second, which decide when a clip has ended. The null backend's record, the resource root and the
 * log state are shared between tests, so the fixture clears or restores them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"

namespace fs = std::filesystem;
using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Log;
using engine::LogLevel;
using engine::NullAudioBackend;
using engine::Resources;
using engine::Runtime;

namespace {

// Little-endian RIFF pieces, to build WAV files of any shape.
std::string le16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
// Bytes are picked out by shifting, so the result does not depend on the host's byte order: 44100
// is 0xAC44 and becomes 44 AC 00 00.
std::string le32(uint32_t v) {
  return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// The size field counts the body without its padding byte, as RIFF requires. A 3-byte body gives
// 12 bytes in all: 8 of header with size 3, the body, and one zero.
std::string chunk(const std::string& id, const std::string& body) {
  std::string c = id + le32(static_cast<uint32_t>(body.size())) + body;
  if (body.size() % 2) c += '\0';
  return c;
}
// The body is the classic 16 bytes. Stereo 16-bit gives an align of 2 * 16 / 8 = 4 bytes per frame
// and, at 44100 Hz, a byte rate of 176400. With 4-bit mono the align is 4 / 8 = 0, so a length
// cannot be worked out from it.
std::string fmtChunk(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * align) +
                           le16(align) + le16(bits));
}
// The RIFF size leaves out the first 8 bytes but counts the WAVE tag, hence the 4.
std::string riff(const std::string& chunks) {
  return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}
// A silent file whose data starts at byte 44: 12 of RIFF header, 24 of format chunk, 8 of data
// header. The product starts from size_t so that large frame counts do not overflow 32 bits.
std::string pcm(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t frames) {
  return riff(fmtChunk(1, channels, rate, bits) +
              chunk("data", std::string(size_t{frames} * channels * bits / 8, '\0')));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // Process id plus counter keeps folders apart, both between test processes running side by
    // side and between tests of one process. A leftover of an earlier process with the same id is
    // removed first.
    dir_ = fs::temp_directory_path() /
           ("campus-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Sounds");
    null().clearRecord();
    quiet_ = Log::quiet();
    Log::setQuiet(true);  // the warnings are checked through the capture
    Log::startCapture();
  }
  void TearDown() override {
    Log::stopCapture();
    Log::setQuiet(quiet_);
    // Back to the null backend even when a test ended early at a failed ASSERT; otherwise a
    // backend local to that test would stay plugged in after its destruction.
    AudioBackend::setCurrent(nullptr);
    Resources::setRoot({});
    null().clearRecord();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static NullAudioBackend& null() { return NullAudioBackend::instance(); }
  fs::path write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  // Builds a clip directly with a chosen length; its file does not exist, which is enough for the
  // source tests because the null backend makes no sound.
  static std::shared_ptr<AudioClip> clip(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>("Sounds/" + name, "/nowhere/" + name + ".wav", seconds);
  }

  fs::path dir_;
  bool quiet_ = false;
};

TEST_F(AudioTest, WavHeadersGiveTheLengthWhateverTheirShape) {
  const std::string list = chunk("LIST", "INFOISFT" + le32(3) + "abc");  // odd size: padded
  // One second of mono 16-bit sound at 22050 Hz: 22050 frames of 2 bytes.
  const std::string data1s = chunk("data", std::string(22050 * 2, '\0'));
  // The declared size cannot be believed here, so the length has to come from the bytes up to the
  // end of the file: 8000 / 2 = 4000 frames, at 8000 Hz half a second.
  std::string streaming = riff(fmtChunk(1, 1, 8000, 16)) + "data" + le32(0xFFFFFFFFu) +
                          std::string(8000, '\0');  // 4000 frames really there
  struct Case {
    const char* what;
    std::string bytes;
    double seconds;
  };
  // Two cases need their numbers. The truncated file declares 44100 data bytes but keeps 22050, so
  // 11025 frames or 0.5 s remain. The compressed one takes its length from the fact chunk, 44100
  // frames / 22050 Hz = 2 s, not from its two data bytes. For the longer format chunk, substr(8)
  // strips the old id and size so the body can be wrapped again at 18 bytes.
  const Case cases[] = {
      {"mono 16-bit", pcm(1, 22050, 16, 11025), 0.5},
      {"stereo 16-bit", pcm(2, 44100, 16, 44100), 1.0},
      {"8-bit", pcm(1, 8000, 8, 2000), 0.25},
      {"float", riff(fmtChunk(3, 1, 48000, 32) + chunk("data", std::string(48000 * 4, '\0'))), 1.0},
      {"chunks before the format, odd-sized", riff(list + fmtChunk(1, 1, 22050, 16) + data1s), 1.0},
      {"data before the format", riff(data1s + fmtChunk(1, 1, 22050, 16)), 1.0},
      {"longer format chunk",
       riff(chunk("fmt ", fmtChunk(1, 1, 22050, 16).substr(8) + le16(0)) + data1s), 1.0},
      {"truncated data", pcm(1, 22050, 16, 22050).substr(0, 44 + 22050), 0.5},
      {"size left open while streaming", streaming, 0.5},
      {"compressed, with a frame count",
       riff(fmtChunk(2, 1, 22050, 4) + chunk("fact", le32(44100)) + chunk("data", "xx")), 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto info = AudioClip::readWavInfo(write("case.wav", c.bytes));
    // ASSERT leaves the test here, so the empty optional is not dereferenced below.
    ASSERT_TRUE(info.has_value());
    EXPECT_NEAR(info->seconds, c.seconds, 1e-6);
  }
}

TEST_F(AudioTest, BrokenWavFilesAreRefusedWithoutReadingPastTheFile) {
  const std::string fmt = fmtChunk(1, 1, 22050, 16);
  // 10000 headers of 8 bytes each, followed in the case below by a valid format and data chunk.
  // The refusal therefore comes from the number of chunks, not from anything missing.
  std::string manyEmpty;
  for (int i = 0; i < 10000; ++i) manyEmpty += chunk("JUNK", "");
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The size past the end is chosen to catch wrapping arithmetic: the chunk's body starts at byte
  // 20, and 20 + 0xFFFFFFF0 wraps in 32 bits to 4, back inside the file. The format cut short
  // keeps 10 of its 16 body bytes.
  const Case cases[] = {
      {"empty", ""},
      {"garbage", std::string(4096, '\x5A')},
      {"an ogg file", "OggS" + std::string(200, '\0')},
      {"only the riff header", "RIFF" + le32(4) + "WAVE"},
      {"no data chunk", riff(fmt)},
      {"no format chunk", riff(chunk("data", "abcd"))},
      {"format cut short", riff(fmt).substr(0, 12 + 8 + 10)},
      {"format too small", riff(chunk("fmt ", std::string(10, '\1')) + chunk("data", "ab"))},
      {"no channels", riff(fmtChunk(1, 0, 22050, 16) + chunk("data", "abcd"))},
      {"no sample rate", riff(fmtChunk(1, 1, 0, 16) + chunk("data", "abcd"))},
      {"chunk size past the end", riff(chunk("LIST", "ab").substr(0, 4) + le32(0xFFFFFFF0u) + "ab" +
                                       fmt + chunk("data", "abcd"))},
      {"endless empty chunks", riff(manyEmpty + fmt + chunk("data", "abcd"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(AudioClip::readWavInfo(write("bad.wav", c.bytes)).has_value());
  }
  EXPECT_FALSE(AudioClip::readWavInfo(dir_ / "missing.wav").has_value());
  EXPECT_FALSE(AudioClip::readWavInfo(dir_).has_value());

  // Loading such a file still gives a clip, of unknown length.
  write("Sounds/Broken.wav", "RIFF" + le32(4) + "WAVE");
  Resources::setRoot(dir_);
  // An unreadable header and a missing file are told apart: the first gives a clip of length 0
  // with a warning, the second a null pointer.
  auto broken = AudioClip::load("Sounds/Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->length(), 0.0f);
  EXPECT_TRUE(Log::contains("Broken", LogLevel::Warning));
}

TEST_F(AudioTest, ClipsLoadThroughResourcesAndAreShared) {
  write("Sounds/Ding.wav", pcm(1, 8000, 16, 2000));
  write("Sounds/Theme.ogg", "OggS not really");
  Resources::setRoot(dir_);

  auto ding = AudioClip::load("Sounds/Ding");
  ASSERT_NE(ding, nullptr);
  EXPECT_EQ(ding->path(), "Sounds/Ding");
  EXPECT_EQ(ding->name(), "Ding");
  EXPECT_EQ(ding->file(), dir_ / "Sounds/Ding.wav");
  EXPECT_NEAR(ding->length(), 0.25f, 1e-6);
  // Compares pointers: the second load must return the very same clip object.
  EXPECT_EQ(AudioClip::load("Sounds/Ding"), ding);

  auto theme = AudioClip::load("Sounds/Theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->length(), 0.0f);  // only WAV headers are read

  // A missing clip is asked for five times but may be reported only once, so a sound requested
  // again and again does not flood the log.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AudioClip::load("Sounds/Gone"), nullptr);
  size_t reports = 0;
  for (const auto& line : Log::captured()) reports += line.find("Sounds/Gone") != line.npos;
  EXPECT_EQ(reports, 1u);
  EXPECT_EQ(AudioClip::load("../Sounds/Ding"), nullptr);

  // A new root means new files: nothing cached under the old one survives.
  fs::create_directories(dir_ / "Other/Sounds");
  write("Other/Sounds/Ding.wav", pcm(1, 8000, 16, 4000));
  Resources::setRoot(dir_ / "Other");
  auto other = AudioClip::load("Sounds/Ding");
  ASSERT_NE(other, nullptr);
  // `ding` is still held here, so the new clip cannot have been given the old one's address and
  // the comparison means something.
  EXPECT_NE(other, ding);
  EXPECT_NEAR(other->length(), 0.5f, 1e-6);
}

TEST_F(AudioTest, ShippedClipsAreWhereTheGameLooksWithTheirLengths) {
  // An empty root selects the default resource location, so this test depends on the real sound
  // files and not on the temporary folder.
  Resources::setRoot({});
  struct Case {
    const char* name;
    float seconds;
  };
  const Case cases[] = {{"Sounds/按钮2", 0.060f},      {"Sounds/打字", 0.025f},
                        {"Sounds/微信提示音", 0.300f}, {"Sounds/旅行声", 0.700f},
                        {"Sounds/脚步", 0.090f},       {"Sounds/书桌1", 8.000f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto shipped = AudioClip::load(c.name);
    ASSERT_NE(shipped, nullptr);
    EXPECT_NEAR(shipped->length(), c.seconds, 0.001);
    auto info = AudioClip::readWavInfo(shipped->file());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050u);
    EXPECT_EQ(info->bitsPerSample, 16);
  }
}

TEST_F(AudioTest, CurrentBackendIsTheOneSetElseTheNullOne) {
  EXPECT_EQ(&AudioBackend::current(), &null());
  NullAudioBackend mine;
  AudioBackend::setCurrent(&mine);
  EXPECT_EQ(&AudioBackend::current(), &mine);

  // Declared after `mine`, so the runtime and its source are torn down first, while that backend
  // still exists.
  Runtime rt;
  auto* src = GameObject::create("speaker")->addComponent<AudioSource>();
  src->clip = clip("Click", 1);
  src->play();
  EXPECT_EQ(mine.played().size(), 1u);
  EXPECT_TRUE(null().played().empty());

  AudioBackend::setCurrent(nullptr);
  EXPECT_EQ(&AudioBackend::current(), &null());
}

TEST_F(AudioTest, OneClipPlaysForItsLengthOfGameTimeOrUntilStoppedWhenLooping) {
  Runtime rt;
  auto* src = GameObject::create("speaker")->addComponent<AudioSource>();
  // 0.09 s times 60 is 5.4 frames, so the clip is still heard in the sixth frame and over in the
  // seventh.
  src->clip = clip("Step", 0.09f);  // a little over five frames
  rt.step();
  EXPECT_FALSE(src->isPlaying());
  src->play();
  ASSERT_EQ(null().played().size(), 1u);
  EXPECT_EQ(null().played()[0].clip, "Sounds/Step");
  EXPECT_FALSE(null().played()[0].loop);
  int frames = 0;
  // The bound of 30 turns a clip that never ends into a failed count instead of a hang.
  for (int i = 0; i < 30 && src->isPlaying(); ++i, ++frames) rt.step();
  EXPECT_EQ(frames, 6);  // frames starting at 0, 1/60 ... 5/60 s still hear it
  EXPECT_FALSE(src->isPlaying());

  // Played again, it starts over; played while playing, it restarts on a new voice.
  src->play();
  const int first = null().lastVoice();
  // Three steps, a restart, then five more: 8 frames since the first play but only 5 since the
  // second, and 5/60 s is still below 0.09 s. Two more steps pass the end.
  rt.steps(3);
  src->play();
  const int second = null().lastVoice();
  EXPECT_NE(first, second);
  EXPECT_TRUE(null().voice(first)->stopped);
  rt.steps(5);
  EXPECT_TRUE(src->isPlaying());  // counts from the restart
  rt.steps(2);
  EXPECT_FALSE(src->isPlaying());

  src->loop = true;
  src->play();
  EXPECT_TRUE(null().played().back().loop);
  // Ten seconds of game time, over a hundred times the clip's length, so only the loop flag can
  // keep it going.
  rt.steps(600);
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(null().stopped().back(), null().lastVoice());

  // Nothing to play is reported, not played.
  src->clip = nullptr;
  const size_t before = null().played().size();
  src->play();
  src->playOneShot(nullptr);
  EXPECT_EQ(null().played().size(), before);
  EXPECT_TRUE(Log::contains("speaker", LogLevel::Warning));
}

TEST_F(AudioTest, VolumeAndMuteApplyLiveAndMutingNeverStops) {
  Runtime rt;
  auto* src = GameObject::create("music")->addComponent<AudioSource>();
  src->clip = clip("Desk", 8);
  src->loop = true;
  // Mute and volume are set before play, so the record must show them from the voice's very first
  // moment.
  src->setMute(true);
  src->setVolume(0.6f);
  src->play();
  const int voice = null().lastVoice();
  EXPECT_TRUE(null().played().back().muted);
  EXPECT_FLOAT_EQ(null().played().back().volume, 0.6f);

  // Five seconds long, so it outlasts the 20 steps (a third of a second) below and can be checked
  // next to the looping clip.
  src->playOneShot(clip("Chime", 5));
  const int chime = null().lastVoice();
  EXPECT_TRUE(null().voice(chime)->muted);  // a one-shot starts as muted as its source

  rt.steps(10);
  src->setMute(false);
  EXPECT_FALSE(null().voice(voice)->muted);
  EXPECT_FALSE(null().voice(chime)->muted);
  src->setMute(true);
  rt.steps(10);
  EXPECT_TRUE(null().voice(voice)->muted);
  EXPECT_TRUE(null().voice(chime)->muted);
  src->setMute(false);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_TRUE(null().isPlaying(voice));
  EXPECT_TRUE(null().stopped().empty());
  EXPECT_EQ(null().played().size(), 2u);  // the same voices all along

  // The volume follows on the playing clip and on the one-shot still sounding, clamped.
  struct Case {
    float set;
    float heard;
  };
  // Values outside 0 to 1 are clamped. NaN needs its own case because it compares false with both
  // limits and would slip through a plain clamp; it has to end as silence. The valid value last
  // shows that the source recovers.
  const Case volumes[] = {{0.25f, 0.25f},
                          {1.5f, 1.0f},
                          {-0.5f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {0.8f, 0.8f}};
  for (const Case& c : volumes) {
    SCOPED_TRACE(c.set);
    src->setVolume(c.set);
    EXPECT_FLOAT_EQ(src->volume(), c.heard);
    EXPECT_FLOAT_EQ(null().voice(voice)->volume, c.heard);
    EXPECT_FLOAT_EQ(null().voice(chime)->volume, c.heard);
  }
  EXPECT_EQ(null().played().size(), 2u);
}

TEST_F(AudioTest, OneShotsOverlapAtTheVolumeSetJustBefore) {
  Runtime rt;
  auto* effects = GameObject::create("effects")->addComponent<AudioSource>();
  rt.step();
  effects->setVolume(0.5f);
  effects->playOneShot(clip("Click", 0.06f));
  effects->setVolume(0.8f);
  effects->playOneShot(clip("Tick", 0.025f), 0.5f);
  // The heard volume is source volume times scale, limited to 1: 0.5 * 1 = 0.5, 0.8 * 0.5 = 0.4,
  // and 0.8 * 3 = 2.4, which becomes 1.
  effects->playOneShot(clip("Click", 0.06f), 3.0f);
  const auto& played = null().played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, "Sounds/Click");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_EQ(played[1].clip, "Sounds/Tick");
  EXPECT_FLOAT_EQ(played[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(played[2].volume, 1.0f);  // never louder than full
  for (const auto& p : played) EXPECT_FALSE(p.loop);

  // The source has one volume: what still sounds follows the latest setting, by its scale.
  effects->setVolume(0.25f);
  // The limit applies to the product and not to the stored scale: 0.25 * 3 = 0.75. Had the scale
  // been cut to 1 at the start, this would be 0.25.
  EXPECT_FLOAT_EQ(null().voice(null().lastVoice())->volume, 0.75f);
  // Reaches the first click by counting back, which relies on voice ids being handed out one after
  // another.
  EXPECT_FLOAT_EQ(null().voice(null().lastVoice() - 2)->volume, 0.25f);

  // All three sound at once; each ends on its own.
  EXPECT_EQ(null().playingCount(), 3);
  // 2/60 s is past the tick's 0.025 s but short of the clicks' 0.06 s; the three further steps
  // bring it to 5/60 s, past both clicks.
  rt.steps(2);
  EXPECT_EQ(null().playingCount(), 2);
  EXPECT_TRUE(effects->isPlaying());
  rt.steps(3);
  EXPECT_FALSE(effects->isPlaying());
  // A sound that runs out by itself is not recorded as stopped; only an explicit stop is.
  EXPECT_TRUE(null().stopped().empty());

  // A one-shot leaves the source's own clip alone.
  effects->clip = clip("Theme", 8);
  effects->loop = true;
  effects->play();
  const int theme = null().lastVoice();
  effects->playOneShot(clip("Click", 0.06f));
  EXPECT_TRUE(null().isPlaying(theme));
  rt.steps(10);
  EXPECT_TRUE(effects->isPlaying());
}

TEST_F(AudioTest, EverythingASourcePlaysStopsWhenItGoesAway) {
  struct Case {
    const char* what;
    // The runtime is passed as a reference to its unique_ptr so that the last case can destroy it.
    std::function<void(std::unique_ptr<Runtime>&, GameObject& parent, AudioSource& src)> act;
  };
  const Case cases[] = {
      {"object deactivated",
       [](auto&, GameObject&, AudioSource& s) { s.gameObject().setActive(false); }},
      {"parent deactivated", [](auto&, GameObject& p, AudioSource&) { p.setActive(false); }},
      {"component disabled", [](auto&, GameObject&, AudioSource& s) { s.setEnabled(false); }},
      {"object destroyed",
       [](auto& rt, GameObject&, AudioSource& s) {
         // destroy() is followed by a step so that it can take effect; Scene::destroyObject
         // further down is checked without one.
         s.gameObject().destroy();
         rt->step();
       }},
      {"component destroyed",
       [](auto& rt, GameObject&, AudioSource& s) {
         s.destroy();
         rt->step();
       }},
      {"parent destroyed now",
       [](auto&, GameObject& p, AudioSource&) { engine::Scene::destroyObject(&p); }},
      {"runtime shut down", [](auto& rt, GameObject&, AudioSource&) { rt.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counts below are per case, so the record of the previous one has to go.
    null().clearRecord();
    auto rt = std::make_unique<Runtime>();
    GameObject* parent = GameObject::create("room");
    auto* src = GameObject::create("radio", parent)->addComponent<AudioSource>();
    src->clip = clip("Desk", 8);
    src->loop = true;
    rt->step();
    src->play();
    src->playOneShot(clip("Chime", 5));
    ASSERT_EQ(null().playingCount(), 2);
    // From here on `parent` and `src` may point to destroyed objects, so only the backend is
    // asked. Two recorded stops prove that both voices were cut off: the looping clip cannot run
    // out, and the 5 s chime has hardly begun.
    c.act(rt, *parent, *src);
    EXPECT_EQ(null().playingCount(), 0);
    EXPECT_EQ(null().stopped().size(), 2u);
  }
}

TEST_F(AudioTest, AnInactiveSourcePlaysNothingAndCanPlayAgainOnEnable) {
  Runtime rt;
  GameObject* radio = GameObject::create("radio");
  auto* src = radio->addComponent<AudioSource>();
  src->clip = clip("Desk", 8);
  src->loop = true;
  radio->setActive(false);
  src->play();
  src->playOneShot(clip("Chime", 1));
  EXPECT_TRUE(null().played().empty());
  EXPECT_TRUE(Log::contains("radio", LogLevel::Warning));

  // Set to play whenever enabled: first at its start, then at each activation afresh.
  src->playOnEnable = true;
  radio->setActive(true);
  EXPECT_TRUE(null().played().empty());
  // The first step runs the component's start, and only then does it play. Later activations, as
  // below, play at once without waiting for a step.
  rt.step();
  ASSERT_EQ(null().played().size(), 1u);
  EXPECT_TRUE(src->isPlaying());
  radio->setActive(false);
  EXPECT_FALSE(src->isPlaying());
  radio->setActive(true);
  EXPECT_EQ(null().played().size(), 2u);
  EXPECT_TRUE(src->isPlaying());
  // A further step must not play it again, which would happen if both activation and frame update
  // started the clip.
  rt.step();
  EXPECT_EQ(null().played().size(), 2u);

  // A source built and set up in one go plays at its start.
  auto* jingle = GameObject::create("jingle")->addComponent<AudioSource>();
  // The clip and the flag are set after addComponent on an object that is already active. They
  // still count because playing waits for the start in the next step.
  jingle->clip = clip("Chime", 1);
  jingle->playOnEnable = true;
  rt.step();
  EXPECT_EQ(null().played().back().clip, "Sounds/Chime");
}

}  // namespace
