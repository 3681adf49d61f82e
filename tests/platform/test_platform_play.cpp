// The platform services as a player meets them, through the real game: the agreements asked on
// the first start in a window and never again, the menu kept from the player until they are
// accepted, declining them leaves the game; and in the first world the daily rewarded video
// with its once-a-day rule, the ad offer box, and a return to a menu that works at once.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace {

struct PlayResult {
  int exitCode = -1;
  std::string output;
  bool windowless() const { return output.find("no window could be opened") != std::string::npos; }
};

// Runs the game on a script: in a window (offscreen), as a player sees it, or headless.
PlayResult play(const std::string& script, const std::string& dataDir, bool window) {
  const std::string path = dataDir + "/script.txt";
  std::ofstream(path) << script;
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                          CAMPUS_BINARY + (window ? "" : " --headless") + " --seed 5 --data-dir '" +
                          dataDir + "' --script '" + path + "' 2>&1";
  PlayResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::optional<int> storedInt(const std::filesystem::path& dir, const std::string& key) {
  std::ifstream in(dir / "settings.ini");
  const std::string prefix = "int\t" + key + "\t";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) return std::stoi(line.substr(prefix.size()));
  return std::nullopt;
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

struct PlatformPlayTest : ::testing::Test {
  testing_support::TempDataFolder folder{false};
  std::filesystem::path dir = folder.path();
};

TEST_F(PlatformPlayTest, TheAgreementsAreAskedOnceAndKeepTheMenuUntilAccepted) {
  PlayResult first = play(
      "frames 240\n"
      "expect-active YingsiPanel\n"
      "click 新的开始\nframes 60\n"
      "expect-inactive SelectCharacterPanel\n"
      "click PrivacyPolicyButton\nframes 5\n"
      "expect-text DocumentText 本游戏是单机离线游戏\n"
      "click BackButton\nframes 5\n"
      "click AgreeButton\nframes 60\n"
      "expect-inactive YingsiPanel\n"
      "expect-inactive ADCover\n"
      "click 新的开始\nframes 60\n"
      "expect-active SelectCharacterPanel\n",
      dir.string(), true);
  if (first.windowless()) GTEST_SKIP() << "no offscreen window here";
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(storedInt(dir, "同意协议"), 1);

  PlayResult again = play(
      "frames 2\nexpect-inactive YingsiPanel\nexpect-inactive ADCover\n"
      "frames 240\nclick 新的开始\nframes 60\nexpect-active SelectCharacterPanel\n",
      dir.string(), true);
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST_F(PlatformPlayTest, DecliningTheAgreementsLeavesTheGame) {
  PlayResult r = play("frames 30\nclick DontAgreeButton\nframes 30\nexpect-text Title 不会检查\n",
                      dir.string(), true);
  if (r.windowless()) GTEST_SKIP() << "no offscreen window here";
  EXPECT_EQ(r.exitCode, 0) << "the game left before the last line: " << r.output;
  EXPECT_EQ(r.output.find("不会检查"), std::string::npos) << r.output;
  EXPECT_FALSE(storedInt(dir, "同意协议").has_value());
}

// A new game: two trips cost action points, the daily video gives them back once, the second
// try that day is refused, the ad box then counts one video less and grants its offer, and the
// settings lead back to a menu that takes taps at once, with the gate run only once.
TEST_F(PlatformPlayTest, TheDailyVideoAndTheAdBoxInTheFirstWorld) {
  std::string intro;
  for (int i = 0; i < 7; ++i) intro += "tap 640 660\nframes 60\n";
  PlayResult r =
      play("frames 240\nclick 新的开始\nframes 60\nclick 开始入学\nframes 200\n" + intro +
               "click 电脑\nframes 40\nclick 选课系统\nframes 30\nclick 关闭\nframes 30\n" +
               testing_support::readChats() +
               "click 离开书桌\nframes 60\n"
               "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick 图书馆\nframes 10\nclick 出发\nframes 120\n"
               "expect-text * 行动力 144\n"
               "click VideoAdButton\nframes 60\n"
               "expect-active StandInVideoAd\n"
               "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\n"
               "expect-inactive MapApp\n"  // the video lies over the world
               "frames 150\nexpect-text VideoCountdown 奖励已发放，可以关闭了\n"
               "click CloseVideoAd\nframes 10\n"
               "expect-inactive StandInVideoAd\n"
               "expect-text * 行动力 150\n"
               "click VideoAdButton\nframes 5\n"
               "expect-text * 今日已经获得过体力辣！\n"
               "expect-inactive StandInVideoAd\n"
               "frames 120\n"
               "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick 宿舍\nframes 10\nclick 出发\nframes 120\n"
               "expect-text * 行动力 144\n"
               "click ActionPointAdsOffer\nframes 30\n"
               "expect-text RewardText 你可以通过观看广告获得100行动力\n"
               "expect-text HadShowAds 本学年还可播放2次\n"
               "click AdsButton\nframes 30\n"
               "expect-inactive AdsPanel\n"
               "expect-text * 行动力 150\n"
               "click 设置\nframes 30\nclick 返回主菜单\nframes 200\n"
               "expect-inactive ADCover\n"
               "frames 240\nclick 新的开始\nframes 60\nexpect-active SelectCharacterPanel\n",
           dir.string(), false);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(count(r.output, "code: 500 error Message:"), 1u) << "the gate runs once a process";
  EXPECT_EQ(count(r.output, "Developer onReward------->"), 1u);
}

}  // namespace
