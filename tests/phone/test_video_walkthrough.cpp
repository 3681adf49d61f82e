// The video site through the real game, headless, as a player of the second world uses it:
// Continue, leave the desk, open the phone's home screen and the site, watch the first video
// (its cost, the cover, the protagonist's words and the pop-up), be refused the same video
// again, go to bed, and find four new videos the next day, as the day's save holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/InteractiveSaver.h"
#include "engine/SaveFile.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace {

using testing_support::PlayResult;

PlayResult play(const std::string& script, const std::string& dataDir) {
  return testing_support::playCampus(script, dataDir, 23);
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a dumped tree shows of the site's tiles, in their order.
struct Tile {
  std::string name, type, cost;
  bool isNew = false;
};
std::vector<Tile> tilesIn(const std::string& json) {
  std::vector<Tile> tiles;
  const std::regex field(
      R"re("name":"(IsNew|VideoName|VideoType|ActionComsum)","active":(true|false),"activeInHierarchy":(true|false)(,"text":"([^"]*)")?)re");
  for (std::sregex_iterator it(json.begin(), json.end(), field), end; it != end; ++it) {
    const std::string what = (*it)[1];
    if (what == "IsNew") {
      tiles.emplace_back();
      tiles.back().isNew = (*it)[3] == "true";
    } else if (!tiles.empty()) {
      (what == "VideoName"   ? tiles.back().name
       : what == "VideoType" ? tiles.back().type
                             : tiles.back().cost) = (*it)[5];
    }
  }
  return tiles;
}

// The number a shown text carries after its prefix ("行动力 135"), or nullopt.
std::optional<int> shownNumber(const std::string& json, const std::string& prefix) {
  std::smatch m;
  if (!std::regex_search(json, m, std::regex("\"text\":\"" + prefix + "(\\d+)\""))) return {};
  return std::stoi(m[1]);
}

}  // namespace

TEST(VideoWalkthrough, WatchTodaysVideoSeeWhatItGivesSleepAndFindNewVideos) {
  testing_support::TempDataFolder folder{false};
  const std::filesystem::path dir = folder.path();
  // The second world's slot, as a save of that world would leave it; no day is saved yet, so
  // the catalogue is read at the load.
  std::ofstream(dir / "settings.ini") << "int\t有存档3.0\t1\nstring\t主角\tXiaohu\n";
  const std::string d = dir.string();
  const std::string site = "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 手机\nframes 30\nclick BalaIcon\nframes 30\n";
  PlayResult r = play(
      "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n"
      "click 离开书桌\nframes 60\n" +
          site + "dump-tree " + d + "/first.json\n" +
          "click BiliBiliVideo0\nframes 30\n"
          "expect-text * 看视频\n"
          "wait 1.5\n"
          "dump-tree " +
          d +
          "/watched.json\n"
          // The protagonist's words, read with a tap a sentence; then the event pop-up, which
          // types its text and the gains before a tap closes it (taps while it types do nothing).
          "wait 3\ntap 20 10\nframes 60\ntap 20 10\nwait 3\n"
          "expect-text * 你看了一条质量\n"
          "dump-tree " +
          d +
          "/told.json\n"
          "tap 20 10\nframes 60\n"
          // The same video again: only the protagonist's words.
          "click BiliBiliVideo0\nframes 90\n"
          "expect-text * 这个视频今天看过了呀，再看就没有意思了。\n"
          "dump-tree " +
          d +
          "/again.json\n"
          "tap 20 10\nframes 30\n"
          "click CloseApp\nframes 30\n"
          "expect-inactive Bilibili\n"
          "click PullBackButton\nframes 30\n"
          "click MyBed\nframes 240\nclick MyBed\nframes 40\nclick 睡觉\nframes 60\n"
          "expect-text * 本学年第2天\ntap 640 660\nframes 120\n"
          "expect-text DayText Day2\n"
          "tap 640 660\nframes 10\nclick 离开书桌\nframes 60\n" +
          site + "dump-tree " + d + "/next.json\n",
      d);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const std::map<std::string, int> costs = {{"技术", 40}, {"舞蹈", 20}, {"游戏", 25},
                                            {"番剧", 30}, {"鬼畜", 15}, {"Brellow", 24}};
  const std::vector<Tile> first = tilesIn(readFile(dir / "first.json"));
  ASSERT_EQ(first.size(), 4u);
  for (const Tile& t : first) {
    SCOPED_TRACE(t.name);
    EXPECT_FALSE(t.name.empty());
    ASSERT_TRUE(costs.count(t.type)) << t.type;
    EXPECT_EQ(t.cost, std::to_string(costs.at(t.type)) + "行动力");
    EXPECT_TRUE(t.isNew);
  }
  const int cost = costs.at(first[0].type);

  // Paid at the click; the first tile is no longer new, the others still are.
  const std::string watched = readFile(dir / "watched.json");
  EXPECT_EQ(shownNumber(watched, "行动力 "), 150 - cost);
  const std::vector<Tile> afterWatch = tilesIn(watched);
  ASSERT_EQ(afterWatch.size(), 4u);
  EXPECT_FALSE(afterWatch[0].isNew);
  for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(afterWatch[i].isNew);
  // The pop-up tells the gains: every kind changes the mood.
  const std::string told = readFile(dir / "told.json");
  EXPECT_TRUE(std::regex_search(told, std::regex("心情 [+-][0-9]")));
  // Refused the second time, at no cost.
  EXPECT_EQ(shownNumber(readFile(dir / "again.json"), "行动力 "), 150 - cost);

  // The next day: four videos, all new, drawn anew, and the same as the day's save holds.
  const std::vector<Tile> next = tilesIn(readFile(dir / "next.json"));
  ASSERT_EQ(next.size(), 4u);
  std::vector<std::string> before, after;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(next[i].isNew);
    before.push_back(first[i].name);
    after.push_back(next[i].name);
  }
  EXPECT_NE(after, before);
  std::optional<game::InteractiveManagerDateSaver> saved =
      engine::SaveFile::read<game::InteractiveManagerDateSaver>((dir / "intera.save").string());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->displayvideoList.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(saved->displayvideoList[i].video.VideoName, after[i]);
    EXPECT_FALSE(saved->displayvideoList[i].GetIsWatch());
  }
  EXPECT_GE(saved->VideoList.size(), 4u);
}
