// A day of each world played through the real game run headless: three places visited, one
// option used at each, and what it gave read in the status texts (or, where a gain is at its
// top already, in the last sentence of the line that announces it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace {

using testing_support::PlayResult;
namespace fs = std::filesystem;

const char* const kTap = "tap 640 660\nframes 60\n";  // on the status line: the world stays still

std::string Taps(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kTap;
  return s;
}

// Past the new game's intro texts and the first-day line, with course selection opened so
// that the desk lets the day begin, and the first day's messages read; then away from the desk.
std::string NewGameOfTheFirstWorld() {
  std::string s = "frames 240\nclick 新的开始\nframes 60\nclick 开始入学\nframes 200\n";
  for (int i = 0; i < 6; ++i) s += "tap 640 660\nframes 60\n";
  s += "frames 60\ntap 640 660\nframes 150\ntap 640 660\nframes 30\n";
  return s + "click 电脑\nframes 40\nclick 选课系统\nframes 30\nclick 关闭\nframes 30\n" +
         testing_support::readChats() + "click 离开书桌\nframes 60\n";
}

// The other worlds start by Continue with nothing saved; the day's messages are read before
// the desk lets the day begin.
const std::string kContinue = "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 60\n" +
                              testing_support::readChats() + "click 离开书桌\nframes 60\n";

std::string TravelTo(const std::string& place) {
  return "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick " + place + "\nframes 10\nclick 出发\nframes 120\n" +
         "expect-text PlaceName " + place + "\n";
}

// Walks up to the label, taps it, hears its line, chooses the option and waits out any cover;
// then taps through what is said (the line, its gains, an event pop-up).
std::string Use(const std::string& label, const std::string& option, int taps = 6) {
  return "click " + label + "\nframes 300\nclick " + label + "\nframes 100\n" + kTap + "click " +
         option + "\nframes 150\n" + Taps(taps);
}

struct PlacesWalkthrough : ::testing::Test {
  testing_support::TempDataFolder folder{false};
  fs::path dir = folder.path();
  void SetUp() override { engine::Log::setQuiet(true); }
  PlayResult play(const std::string& script) {
    return testing_support::playCampus(script, dir.string(), 7);
  }
  void world(const char* who) {
    std::ofstream(dir / "settings.ini") << "int\t有存档3.0\t1\nstring\t主角\t" << who << "\n";
  }
};

TEST_F(PlacesWalkthrough, TheFirstWorldsStreetInternetCafeAndBar) {
  const PlayResult r =
      play(NewGameOfTheFirstWorld() + TravelTo("商业街") + Use("大叔", "谈现实") +
           "expect-text Wisdom 100(+0/天)\n" + TravelTo("网吧") + Use("网吧电脑", "上机") +
           "expect-text Wisdom 140(+0/天)\n" + TravelTo("酒吧") + Use("吧台", "高级鸡尾酒") +
           "expect-text Charm 10\nexpect-text MoneyDisplay 10\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("大叔 says: "), std::string::npos);
}

TEST_F(PlacesWalkthrough, TheSecondWorldsShopsReadingRoomAndAvenue) {
  world("Xiaohu");
  const PlayResult r = play(
      kContinue + TravelTo("商业街") + Use("书店", "逛书店") +
      "expect-text 记忆力 150(+0/天)\nexpect-text Charm 3\n" + TravelTo("阅览室") +
      Use("钢琴", "聆听", 8) + "expect-text 记忆力 170(+0/天)\nexpect-text 想象力 70(+0/天)\n" +
      TravelTo("樱花大道") + Use("樱花树", "拍张照", 8) + "expect-text 想象力 90(+0/天)\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(PlacesWalkthrough, TheThirdWorldsDormitoryTrackAndRestRoom) {
  world("Feifei");
  // The doll's mood and the run's health are at their top already: their announcements show
  // in the lines; the sofa's action points in the status bar.
  const std::string lineRead = "frames 200\n" + std::string(kTap);
  const PlayResult r =
      play(kContinue + Use("玩偶", "抱抱玩偶", 0) + lineRead + "expect-text Content 心情 +2\n" +
           Taps(4) + TravelTo("操场") + Use("跑道", "跑个步", 0) + lineRead +
           "expect-text Content 健康 +5\n" + Taps(4) + TravelTo("休息室") +
           "expect-text Text 行动力 107\n" + Use("沙发", "休息", 0) + lineRead +
           "expect-text Content 行动点+30\n" + Taps(4) + "expect-text Text 行动力 137\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
