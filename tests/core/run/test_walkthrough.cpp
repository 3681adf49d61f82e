// A player's first days in each world, through the real game run headless: the menu, the intro,
// the desk and its refusal, walking, the map, the bed and the day's save, then Continue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace {

using testing_support::PlayResult;
using testing_support::readChats;

PlayResult play(const std::string& script, const std::string& dataDir) {
  return testing_support::playCampus(script, dataDir);
}

// Taps through the cover's intro texts, away from the desk's things.
std::string intro() {
  std::string s;
  for (int i = 0; i < 6; ++i) s += "tap 640 660\nframes 60\n";
  return s + "frames 60\ntap 640 660\nframes 10\n";
}

// From the desk: to the dormitory, to another place and back, then to bed and through the night.
std::string dayOut(const std::string& place, const std::string& apAfterTrips) {
  return "click 离开书桌\nframes 60\n"
         "expect-text PlaceName 宿舍\n"
         "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\n"
         "click " +
         place +
         "\nframes 10\n"
         "expect-text * 地点：" +
         place +
         "\n"
         "click 出发\nframes 120\n"
         "expect-text PlaceName " +
         place +
         "\n"
         "expect-inactive MapApp\n"
         "tap 200 220\nframes 90\n"
         "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick 宿舍\nframes 10\nclick 出发\nframes 120\n"
         "expect-text PlaceName 宿舍\n"
         "expect-text * " +
         apAfterTrips +
         "\n"
         "click MyBed\nframes 240\n"
         "click MyBed\nframes 40\n"
         "click 睡觉\nframes 60\n"
         "expect-text * 本学年第2天\n"
         "tap 640 660\nframes 120\n";
}

bool saved(const std::filesystem::path& dir) {
  for (const char* f : {"gamesave.save", "player.save", "character.save", "subject.save",
                        "intera.save", "achivement.save"})
    if (!std::filesystem::exists(dir / f)) return false;
  return true;
}

struct WalkthroughTest : ::testing::Test {
  // The game runs in its own process; this process only lays out and reads its data folder.
  testing_support::TempDataFolder folder{false};
  std::filesystem::path dir = folder.path();

  // Chooses the world that Continue opens, as a save of that world would.
  void continueInto(const char* who) {
    std::ofstream(dir / "settings.ini") << "int\t有存档3.0\t1\nstring\t主角\t" << who << "\n";
  }
};

// The stored integer of `key` in the data folder's settings file, or nullopt when absent.
std::optional<int> storedInt(const std::filesystem::path& dir, const std::string& key) {
  std::ifstream in(dir / "settings.ini");
  std::string line;
  const std::string prefix = "int\t" + key + "\t";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return std::stoi(line.substr(prefix.size()));
  return std::nullopt;
}

}  // namespace

TEST_F(WalkthroughTest, FirstWorldFromNewGameToTheSecondDayAndBack) {
  PlayResult first =
      play("frames 240\nclick 新的开始\nframes 60\nclick 开始入学\nframes 200\n" + intro() +
               // The desk refuses until the course-selection entry has been opened.
               "click 离开书桌\nframes 60\n"
               "expect-text * 先用电脑选好课再做这个。\n"
               "expect-active MyTablePanel\n"
               "tap 640 660\nframes 10\n"
               "click 电脑\nframes 40\nclick 选课系统\nframes 30\nclick 关闭\nframes 30\n" +
               // The mother's first message waits too; it brings this year's money.
               readChats() + dayOut("图书馆", "行动力 138") +
               "expect-text DayText Day2\n"
               "expect-active MyTablePanel\n",
           dir.string());
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(saved(dir));

  PlayResult again = play(
      "frames 240\nclick 继续游戏\nframes 240\n"
      "expect-text DayText Day2\nexpect-text YearDisplay 第一学年\n"
      "expect-text MoneyDisplay 400\nexpect-text * 行动力 150\n"
      "expect-text * 好像做了一个梦，梦见自己是游戏里的人。。。\n",
      dir.string());
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST_F(WalkthroughTest, SecondAndThirdWorldsContinueWalkTravelAndSleep) {
  struct Case {
    const char* who;
    const char* place;
  };
  for (Case c : {Case{"Xiaohu", "食堂"}, Case{"Feifei", "操场"}}) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    continueInto(c.who);
    // The third world's head teacher writes on the first day: read before the desk lets go.
    PlayResult r = play("frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n" +
                            readChats() + dayOut(c.place, "行动力") + "expect-text DayText Day2\n",
                        dir.string());
    EXPECT_EQ(r.exitCode, 0) << c.who << "\n" << r.output;
    EXPECT_TRUE(saved(dir)) << c.who;
  }
}

TEST_F(WalkthroughTest, StudentCardShowsTheYearAndTheSoundToggleIsStored) {
  continueInto("Pipi");
  const std::string toTheDormitory =
      "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n"
      "click 离开书桌\nframes 60\nexpect-text PlaceName 宿舍\n";

  // The card slides in with the year and the protagonist; the put-back button closes it.
  // Then sound off: the panel first shows the stored switch (on, written at the first start).
  PlayResult off = play(toTheDormitory +
                            "click 学生证\nframes 40\n"
                            "expect-active StudentCardPanel\n"
                            "expect-text Grade 本科一年级\nexpect-text Name 皮皮\n"
                            "click 放回\nframes 60\n"
                            "expect-inactive StudentCardPanel\n"
                            "click 设置\nframes 30\n"
                            "expect-text SoundState 开\n"
                            "click SoundToggle\nframes 5\n"
                            "expect-text SoundState 关\n"
                            "click SettingClose\nframes 30\n"
                            "expect-inactive SettingPanel\n"
                            // World taps are served again once the panels are closed.
                            "click MyBed\nframes 240\nclick MyBed\nframes 40\n"
                            "expect-active MyBedPanel\n",
                        dir.string());
  ASSERT_EQ(off.exitCode, 0) << off.output;
  EXPECT_EQ(storedInt(dir, "音效"), 0);

  // The next run's panel shows the switch off; turning it on stores 1. The panel's way back
  // to the menu leaves the save alone, so Continue is still offered.
  PlayResult on = play(toTheDormitory +
                           "click 设置\nframes 30\n"
                           "expect-text SoundState 关\n"
                           "click SoundToggle\nframes 5\n"
                           "expect-text SoundState 开\n"
                           "click ReturnToMain\nframes 240\n"
                           "expect-text * 继续游戏\n",
                       dir.string());
  ASSERT_EQ(on.exitCode, 0) << on.output;
  EXPECT_EQ(storedInt(dir, "音效"), 1);
}

// Spending the day's points on trips far from home used to leave the player stranded: every
// trip refused, the bed out of reach. The way back to the dormitory takes what is left.
TEST_F(WalkthroughTest, APlayerWhoSpentEveryPointAwayStillGetsHomeToBed) {
  continueInto("Pipi");
  std::string script =
      "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n"
      "click 离开书桌\nframes 60\nexpect-text PlaceName 宿舍\n";
  const auto trip = [](const std::string& place) {
    return "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick " + place + "\nframes 10\nclick 出发\nframes 120\n";
  };
  for (const char* place :
       {"酒吧", "培训学校", "酒吧", "培训学校", "酒吧", "培训学校", "酒吧", "操场"})
    script += trip(place) + "expect-text PlaceName " + place + "\n";
  // Stranded: a trip to the library is refused for want of points.
  script +=
      "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick 图书馆\nframes 10\nclick 出发\nframes 5\n"
      "expect-text * 行动力不足啦。\nframes 120\nexpect-text PlaceName 操场\n";
  script += "click 关闭\nframes 30\n" + trip("宿舍") +
            "expect-text PlaceName 宿舍\nexpect-text * 行动力 0\n"
            "click MyBed\nframes 240\nclick MyBed\nframes 40\n"
            "click 睡觉\nframes 60\n"
            "expect-text * 本学年第2天\n"
            "tap 640 660\nframes 120\n";
  PlayResult r = play(script, dir.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(saved(dir));
}

namespace {

// Where the mail box's row of an e-mail stands in a dump of the object tree: whether a row of
// that title is there, and whether its unread dot is shown.
struct MailRow {
  bool present = false;
  bool unreadDot = false;
};
MailRow FindMailRow(const std::filesystem::path& dump, const std::string& title) {
  std::ifstream in(dump);
  const std::string tree((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  MailRow row;
  const size_t at = tree.find("\"text\":\"" + title + "。。。\"");
  if (at == std::string::npos) return row;
  row.present = true;
  const std::string dot = "\"name\":\"IsCheckPiont\",\"active\":";
  const size_t d = tree.find(dot, at);
  row.unreadDot = d != std::string::npos && tree.compare(d + dot.size(), 4, "true") == 0;
  return row;
}

}  // namespace

// A day pass brings the club fair's e-mail; the desk's computer says there is unread mail; the
// mail box lists it with its dot until it is opened, which shows it and marks it read; the
// next day pass removes it, since it goes once read.
TEST_F(WalkthroughTest, AnEventsMailArrivesIsReadOnTheComputerAndLeavesAtTheNextDayPass) {
  continueInto("Pipi");
  const std::string title = "社团招新，今天一整天";
  const std::filesystem::path arrivedDump = dir / "arrived.json", readDump = dir / "read.json",
                              nextDayDump = dir / "next.json";
  const std::string toBed =
      "click 离开书桌\nframes 60\n"
      "click MyBed\nframes 240\nclick MyBed\nframes 40\n"
      "click 睡觉\nframes 60\ntap 640 660\nframes 120\n";
  const std::string openMail = "click 电脑\nframes 40\nclick 邮箱\nframes 30\n";
  std::string script = "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 60\n";
  script += toBed;
  script += "expect-text DayText Day2\nexpect-text Computer 有未读邮件。\n";
  script += openMail + "dump-tree " + arrivedDump.string() + "\n";
  script += "click " + title + "。。。\nframes 10\n";
  script += "expect-text Content 四十多个社团今天在学生活动中心摆摊招新\n";
  script += "expect-text From 校团委 社团管理部\nexpect-inactive AdsButton\n";
  script += "dump-tree " + readDump.string() + "\n";
  script += "click CloseEmailBox\nframes 30\nclick CloseButton\nframes 30\n";
  script += toBed;
  script += "expect-text DayText Day3\n";
  script += openMail + "dump-tree " + nextDayDump.string() + "\n";
  PlayResult r = play(script, dir.string());
  ASSERT_EQ(r.exitCode, 0) << r.output;

  const MailRow arrived = FindMailRow(arrivedDump, title);
  EXPECT_TRUE(arrived.present);
  EXPECT_TRUE(arrived.unreadDot);
  const MailRow opened = FindMailRow(readDump, title);
  EXPECT_TRUE(opened.present);
  EXPECT_FALSE(opened.unreadDot);
  EXPECT_FALSE(FindMailRow(nextDayDump, title).present);
  // The next day's own event, the canteen's tasting on day 3, has sent its e-mail.
  EXPECT_TRUE(FindMailRow(nextDayDump, "食堂新菜等你来尝").present);
}
