// The third world's make-up through the real game run headless: Continue a saved first day,
// open the make-up table, choose two items, make up and see charm, mood and points change,
// make up once more the same day, sleep, Continue again and find the items as they were saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/calendar/Timer.h"
#include "core/menu/LoadGame.h"
#include "core/run/GameManager.h"
#include "core/scenes/Game.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

const char* const kTap = "tap 640 660\nframes 10\n";  // on the status line: the world stays still

// The third world's new game and its first night, played here with the game's own scene:
// the menu offers that world only once an ending of the second has been reached. Besides the
// starting lipstick she is handed a perfume, as a goods item or a bond would.
void SaveTheThirdWorldsFirstDay() {
  const bool quiet = engine::Log::quiet();
  engine::Log::setQuiet(true);
  engine::Settings::SetString(LoadGame::kWorldKey, "Feifei");
  {
    engine::Runtime rt;
    registerScenes(rt.scenes());
    rt.scenes().loadNow("03-FeifeiWorld");
    for (int i = 0; i < 6; ++i) {  // through the intro texts, each after its fade
      rt.steps(40);
      rt.input().pointerDown({640, 660});
      rt.step();
      rt.input().pointerUp({640, 660});
      rt.step();
    }
    rt.steps(60);
    ASSERT_TRUE(GameManager::Instance);
    ASSERT_TRUE(GameManager::Instance->officeManager) << "the new game did not reach its end";
    GameManager::Instance->DoEffect("使用后魅力：3：白桃乌龙香水");
    ASSERT_TRUE(Timer::Instance);
    Timer::Instance->DayPass();
    rt.steps(5);
    rt.scenes().unloadAll();
  }
  engine::Settings::Save();
  engine::Log::setQuiet(quiet);
}

const char* const kContinue = "frames 240\nclick 继续游戏\nframes 240\n";

TEST(MakeUpWalkthrough, MakingUpRaisesCharmAndTheItemsComeBackWithContinue) {
  testing_support::TempDataFolder folder;
  SaveTheThirdWorldsFirstDay();
  ASSERT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 1);
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "intera.save"));

  testing_support::PlayResult day = testing_support::playCampus(
      std::string(kContinue) + kTap +
          "expect-text DayText Day2\n"
          "click 离开书桌\nframes 60\n"
          "expect-text CosmeticReminder 今日未化妆\n"
          "click CosmeticButton\nframes 30\n"
          "expect-active CosmeticPanel\n"
          "expect-text MyWord 今天该画个什么妆好呢。。。。\n"
          "expect-text CosmeticName 魅可\n"
          "expect-text CosmeticName 白桃乌龙香水\n"
          "expect-text CosmeticEffect 效果:魅力+3\n"
          "click Select口红\nframes 5\n"
          "expect-text MyWord 这支口红是入学前妈妈送的\n"
          "click Select香水\nframes 5\n"
          "expect-text CharmGain 5\nexpect-text HappinessGain 2\n"
          "expect-text ActionPointConsum 16\n"
          "click BegginToCosmeta\nframes 30\n"
          "expect-inactive CosmeticPanel\n"
          "expect-text * 化妆中\n"
          // Her line, typed out; a tap, and the gains close it.
          "frames 150\ntap 640 660\nframes 60\n"
          "expect-text * 魅力+5\n"
          "expect-text * 心情 +2\n"
          "expect-text * 行动力 134\n"
          "expect-text Charm 5\n"
          "expect-text CosmeticReminder 今日已化妆\n" +
          kTap +
          // Nothing holds her to one make-up a day; the reminder only tells.
          "click CosmeticButton\nframes 30\n"
          "expect-text ActionPointConsum 0\n"
          "click Select口红\nframes 5\n"
          "click BegginToCosmeta\nframes 210\ntap 640 660\nframes 60\n"
          "expect-text * 魅力+2\n"
          "expect-text * 行动力 126\n"
          "expect-text Charm 7\n"
          "expect-text CosmeticReminder 今日已化妆\n"
          "tap 640 660\nframes 60\n"
          "click MyBed\nframes 240\nclick MyBed\nframes 40\nclick 睡觉\nframes 60\n"
          "expect-text * 本学年第3天\n"
          "tap 640 660\nframes 120\n"
          "expect-text DayText Day3\n",
      folder.str());
  ASSERT_EQ(day.exitCode, 0) << day.output;

  testing_support::PlayResult again =
      testing_support::playCampus(std::string(kContinue) + kTap +
                                      "expect-text DayText Day3\n"
                                      "click 离开书桌\nframes 60\n"
                                      "expect-text CosmeticReminder 今日未化妆\n"
                                      "expect-text Charm 7\n"
                                      "click CosmeticButton\nframes 30\n"
                                      "expect-text CosmeticName 魅可\n"
                                      "expect-text CosmeticName 白桃乌龙香水\n"
                                      "expect-text CosmeticLevel 等级：2\n",
                                  folder.str());
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

}  // namespace
}  // namespace game
