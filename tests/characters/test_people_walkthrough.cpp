// Meeting a person in each world through the real game run headless: travel to where the
// person stands today, walk up, talk, see the favour announced, end the day, Continue, and
// find the favour kept when the person is met again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "characters/CharacterSaver.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace {

using testing_support::PlayResult;
namespace fs = std::filesystem;

const char* const kTap = "tap 640 660\nframes 60\n";  // on the status line: the world stays still

// Past the new game's intro texts and the first-day line, to the desk.
std::string NewGameOfTheFirstWorld() {
  std::string s = "frames 240\nclick 新的开始\nframes 60\nclick 开始入学\nframes 200\n";
  for (int i = 0; i < 6; ++i) s += "tap 640 660\nframes 60\n";
  s += "frames 60\ntap 640 660\nframes 150\ntap 640 660\nframes 30\n";
  // Course selection opened, so the desk lets the day begin.
  return s + "click 电脑\nframes 40\nclick 选课系统\nframes 30\nclick 关闭\nframes 30\n";
}

const char* const kContinue = "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 60\n";

std::string TravelTo(const std::string& place) {
  return "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick " + place + "\nframes 10\nclick 出发\nframes 120\n" +
         "expect-text PlaceName " + place + "\n";
}

// From anywhere of the day, home, to bed and through the night.
std::string Sleep(bool atHome) {
  return (atHome ? std::string() : TravelTo("宿舍")) +
         "click MyBed\nframes 240\nclick MyBed\nframes 40\nclick 睡觉\nframes 60\n"
         "tap 640 660\nframes 120\n";
}

// Walks up to the person and taps again: the greeting, with the header read as it starts.
std::string Meet(const std::string& who, int favour) {
  return "click " + who + "\nframes 150\nclick " + who + "\nframes 100\n" +
         "expect-text CharacterName " + who + "\n" + "expect-text CharacterFavorite 好感度：" +
         std::to_string(favour) + "\n";
}

struct PersonToday {
  int favour = 0;
  std::optional<std::string> place;  // where the saved day's roll put the person, if anywhere
};

PersonToday Saved(const fs::path& dir, const std::string& who) {
  PersonToday p;
  std::optional<game::CharacterSaver> r =
      engine::SaveFile::read<game::CharacterSaver>((dir / "character.save").string());
  if (!r) return p;
  for (const game::Character& c : r->characterList) {
    if (c.GetCharacterName() != who) continue;
    p.favour = c.relationshipAndFavorite.GetFavoriteDegree();
    if (c.CharacterMainPlace && c.CharacterMainPlace->IsAppearToday)
      p.place = c.CharacterMainPlace->CurrentAppearPlace.PlaceName;
  }
  return p;
}

struct PeopleWalkthrough : ::testing::Test {
  testing_support::TempDataFolder folder{false};
  fs::path dir = folder.path();

  void SetUp() override { engine::Log::setQuiet(true); }

  // Each run of the game its own seed, so that each night rolls the day afresh.
  PlayResult play(const std::string& script) {
    return testing_support::playCampus(script, dir.string(), ++runs);
  }
  int runs = 0;
  // Sleeps through the days the person is away (a few at most: they show up most days).
  PersonToday NextDayTheyAreAbout(const std::string& who) {
    for (int day = 0; day < 5; ++day) {
      PersonToday p = Saved(dir, who);
      if (p.place) return p;
      PlayResult r = play(std::string(kContinue) + testing_support::readChats() +
                          "click 离开书桌\nframes 60\n" + Sleep(true));
      EXPECT_EQ(r.exitCode, 0) << r.output;
    }
    return Saved(dir, who);
  }
};

TEST_F(PeopleWalkthrough, InEachWorldAPersonMetAndTalkedToKeepsTheFavourAcrossContinue) {
  struct Case {
    const char* world;  // the stored setting of the world to continue
    const char* person;
  };
  // The first world begins from the menu's new game; the others, whose protagonists the menu
  // keeps covered at first, by Continue with nothing saved, which starts their people afresh.
  for (Case c : {Case{"Pipi", "大阿姨"}, Case{"Xiaohu", "打工战士"}, Case{"Feifei", "闺蜜"}}) {
    SCOPED_TRACE(c.world);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const bool first = std::string(c.world) == "Pipi";
    if (!first)
      std::ofstream(dir / "settings.ini") << "int\t有存档3.0\t1\nstring\t主角\t" << c.world << "\n";
    PlayResult begun =
        play((first ? NewGameOfTheFirstWorld() : std::string(kContinue)) +
             testing_support::readChats() + "click 离开书桌\nframes 60\n" + Sleep(true));
    ASSERT_EQ(begun.exitCode, 0) << begun.output;

    const PersonToday before = NextDayTheyAreAbout(c.person);
    ASSERT_TRUE(before.place) << c.person << " stayed away for days";
    PlayResult talked =
        play(std::string(kContinue) + testing_support::readChats() + "click 离开书桌\nframes 60\n" +
             TravelTo(*before.place) + Meet(c.person, before.favour) + kTap +
             "click 聊天\nframes 120\n" + kTap + "expect-text Content 与" + c.person +
             "好感度  +4\n" + kTap + Sleep(false));
    ASSERT_EQ(talked.exitCode, 0) << talked.output;

    const PersonToday after = NextDayTheyAreAbout(c.person);
    EXPECT_EQ(after.favour, before.favour + 4);
    ASSERT_TRUE(after.place) << c.person << " stayed away for days";
    PlayResult again =
        play(std::string(kContinue) + testing_support::readChats() + "click 离开书桌\nframes 60\n" +
             TravelTo(*after.place) + Meet(c.person, before.favour + 4));
    EXPECT_EQ(again.exitCode, 0) << again.output;
  }
}

}  // namespace
