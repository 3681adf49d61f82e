// The run: the start decision, the new game with its intro, the save of every file in its
// order, the load, damaged and missing save files, and the ends of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cereal/archives/binary.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "characters/CharacterSaver.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameSaver.h"
#include "core/run_world.h"
#include "core/scenes/Authored.h"
#include "engine/SaveFile.h"
#include "engine/audio/AudioClip.h"

namespace game::testing {
namespace {

using RunTest = RunWorld;

constexpr const char* kReturnLine = "好像做了一个梦，梦见自己是游戏里的人。。。；真奇怪。";

TEST_F(RunTest, TheStoredSaveFlagDecidesBetweenNewGameLoadAndNeither) {
  struct Case {
    const char* name;
    bool present;
    int value;
    bool expectNewGame;
    bool expectLoad;
    int expectFlagAfter;
  };
  const Case cases[] = {
      {"first start after installation", false, 0, true, false, 0},
      {"no continuable save", true, 0, true, false, 0},
      {"a continuable save", true, 1, false, true, 1},
      {"a value that means neither", true, 7, false, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.scenes().loadNow("world");
    engine::Settings::DeleteKey(GameManager::kHasSaveKey);
    if (c.present) engine::Settings::SetInt(GameManager::kHasSaveKey, c.value);
    engine::Log::startCapture();
    build();
    stepSeconds(0.7f);
    EXPECT_TRUE(engine::Settings::HasKey(GameManager::kHasSaveKey));
    EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), c.expectFlagAfter);
    EXPECT_EQ(engine::Log::contains(GameManager::FirstDayLine(MainCharacterName::Pipi)),
              c.expectNewGame);
    EXPECT_EQ(engine::Log::contains(kReturnLine), c.expectLoad);
    // Only a new game offers course selection.
    EXPECT_EQ(MyComputerPanel::IsSelectCourSystemActive, c.expectNewGame);
    MyComputerPanel::IsSelectCourSystemActive = false;
  }
}

TEST_F(RunTest, NewGameSetsUpEveryPartAndWritesNoGameFile) {
  engine::Settings::SetInt("PipiCharacterLevel", 2);
  rt.scenes().loadNow("world");
  build(MainCharacterName::Pipi, {}, SchoolYear::第一学年);
  // Leftovers of an earlier run in this process.
  GlobalMemery::OneDayMemeryStr.push_back("吃过了");
  GlobalMemery::HealthBuffDic["肌肉拉伤"] = 2;
  rt.step();

  EXPECT_EQ(player->GetMoney(), 200);
  EXPECT_EQ(timer->GetActionPoint(), 150);
  EXPECT_EQ(timer->GetMaxActionPoint(), 150);
  EXPECT_EQ(timer->GetMaxActionPointAddition(), 0);
  EXPECT_EQ(timer->GetDay(), 1);
  EXPECT_EQ(gm->AdsHasShow, 3);
  EXPECT_EQ(hub->rankedGame.WinRate, 30);
  EXPECT_EQ(hub->library.篮球赛胜率, 40);
  EXPECT_TRUE(GlobalMemery::OneDayMemeryStr.empty());
  EXPECT_TRUE(GlobalMemery::HealthBuffDic.empty());
  EXPECT_TRUE(MyComputerPanel::IsSelectCourSystemActive);
  EXPECT_TRUE(hub->IsMyTableOpen);  // the world begins at the desk
  EXPECT_TRUE(deskPanel->Books->activeSelf());
  EXPECT_FALSE(deskPanel->GraduationThesis->activeSelf());
  for (const char* file : kSaveFiles)
    EXPECT_EQ(saved(file), std::string(file) == "/achivement.save") << file;
}

TEST_F(RunTest, IntroTextsFadeInOneByOneAndWaitForAClickAfterTheirFade) {
  build(MainCharacterName::Pipi, {"第一句", "第二句"});
  rt.step();
  ASSERT_EQ(cover->TextList.size(), 2u);
  auto alpha = [](UIAnimation* a) { return a->Group(0)->alpha; };
  UIAnimation* first = cover->TextList[0].get();
  UIAnimation* second = cover->TextList[1].get();

  // A click while the first text fades in does not skip it.
  stepSeconds(0.2f);
  click();
  EXPECT_LT(alpha(first), 1.0f);
  stepSeconds(0.4f);
  EXPECT_FLOAT_EQ(alpha(first), 1.0f);
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(alpha(second), 0.0f);  // held until the click

  click();
  stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(alpha(second), 1.0f);
  EXPECT_TRUE(cover->gameObject().activeSelf());
  EXPECT_FALSE(engine::Log::contains(GameManager::FirstDayLine(MainCharacterName::Pipi)));

  click();  // the last click: the cover fades out, then the first-day line
  stepSeconds(0.6f);
  EXPECT_FALSE(cover->gameObject().activeSelf());
  EXPECT_TRUE(engine::Log::contains(GameManager::FirstDayLine(MainCharacterName::Pipi)));
}

TEST_F(RunTest, EachWorldSaysItsFirstDayLineAndOnlyTheThirdOpensTheOffice) {
  const MainCharacterName worlds[] = {MainCharacterName::Pipi, MainCharacterName::Xiaohu,
                                      MainCharacterName::Feifei};
  for (MainCharacterName w : worlds) {
    SCOPED_TRACE(mainCharacterKey(w));
    rt.scenes().loadNow("world");
    engine::Log::startCapture();
    startNewGame(w);
    EXPECT_TRUE(engine::Log::contains(GameManager::FirstDayLine(w)));
    EXPECT_EQ(gm->officeManager != nullptr, w == MainCharacterName::Feifei);
  }
}

TEST_F(RunTest, TheChannelLabelShowsInItsChannelOnlyAndTheDeskMusicStartsInEvery) {
  struct Case {
    PackageFor channel;
    bool expectLabel;
  };
  const Case cases[] = {
      {PackageFor::ForTamsel, true}, {PackageFor::ForBrellow, false}, {PackageFor::ForIos, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.channel));
    rt.scenes().loadNow("world");
    build();
    engine::GameObject* label = engine::GameObject::createUi("LabelForTamsel", canvas);
    label->setActive(!c.expectLabel);  // the start decides, whatever the scene left
    gm->LabelForTamsel = label;
    gm->packageFor = c.channel;
    rt.step();
    EXPECT_EQ(label->activeSelf(), c.expectLabel);
    ASSERT_TRUE(sounds->bg_music->clip);
    EXPECT_EQ(sounds->bg_music->clip->path(), "Sounds/书桌1");
    EXPECT_TRUE(sounds->bg_music->loop);
  }
}

TEST_F(RunTest, ADayPassWritesEverySaveFileAndMarksTheSlot) {
  startNewGame();
  ASSERT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 0);
  openCourseSelection();
  hub->CloseMyTablePanel();
  hub->OpenMyBedPanel();
  bedPanel->EndTheDay();
  stepSeconds(0.6f);
  click();
  for (const char* file : kSaveFiles) EXPECT_TRUE(saved(file)) << file;
  EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 1);
}

TEST_F(RunTest, TheSaveWritesItsFilesInOrderWithTheSlotMarkedRightAfterTheGameRecord) {
  startNewGame();
  // Every target but the game record refuses to be written, so each write leaves an error in
  // the log, in the order the writes are made.
  auto refuse = [](const std::filesystem::path& p) {
    std::filesystem::remove(p);
    std::filesystem::create_directory(p);
  };
  for (const char* file : kSaveFiles)
    if (std::string(file) != "/gamesave.save") refuse(path(file));
  refuse(engine::Settings::filePath());
  engine::Log::startCapture();
  gm->SaveAllDate();

  EXPECT_TRUE(std::filesystem::is_regular_file(path("/gamesave.save")));
  std::vector<std::string> order;
  const std::string settingsName = engine::Settings::filePath().filename().string();
  for (const std::string& line : engine::Log::captured()) {
    if (line.rfind("cannot save ", 0) != 0) continue;
    for (const char* file : kSaveFiles)
      if (line.find(file) != std::string::npos) order.push_back(file);
    if (line.find(settingsName) != std::string::npos) order.push_back("settings");
  }
  // Last, the slot's flag is put back to what the files hold: no complete save of this run.
  const std::vector<std::string> expected = {"settings",      "/player.save", "/character.save",
                                             "/subject.save", "/intera.save", "/achivement.save",
                                             "settings"};
  EXPECT_EQ(order, expected);
}

TEST_F(RunTest, AGameRecordThatCannotBeWrittenDoesNotMarkTheSlotContinuable) {
  startNewGame();
  std::filesystem::create_directory(path("/gamesave.save"));
  gm->SaveAllDate();
  EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 0);
  EXPECT_TRUE(saved("/player.save"));  // the rest is still written
}

// Plays a first world to a saved day with values a load must bring back.
class LoadTest : public RunWorld {
 protected:
  void saveAPlayedDay() {
    engine::Settings::SetInt(GameManager::kHasSaveKey, 0);
    startNewGame(MainCharacterName::Pipi);
    gm->CurrentSchoolYear = SchoolYear::第二学年;
    timer->SetDay(5);
    timer->SetActionPoint(37);
    timer->SetMaxActionPointAddition(10);
    player->playerPropertise.HealthLoseAndNoDisplay(40);  // health 60
    player->GainMoney(1234);
    places->Set行动力减少系数(0.25f);
    gm->AdsHasShow = 1;
    GlobalMemery::HealthBuffDic["肌肉拉伤"] = 2;
    hub->rankedGame.WinPoint = 17;
    gm->SaveAllDate();
    money_ = player->GetMoney();
    ASSERT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 1);
  }
  // A fresh world scene over the same data folder.
  void reopen() {
    MyComputerPanel::IsSelectCourSystemActive = false;  // a fresh process
    rt.scenes().loadNow("world");
    GlobalMemery::GameBeggin();
    engine::Log::startCapture();
    build(MainCharacterName::Pipi);
    rt.step();
  }
  int money_ = 0;
};

TEST_F(LoadTest, ALoadRestoresTheSavedDayAndRecomputesTheMaximumFromHealth) {
  saveAPlayedDay();
  reopen();
  EXPECT_EQ(gm->CurrentSchoolYear, SchoolYear::第二学年);
  EXPECT_EQ(timer->GetDay(), 5);
  EXPECT_EQ(timer->GetActionPoint(), 37);  // the balance as saved, not refilled
  EXPECT_EQ(timer->GetMaxActionPointAddition(), 10);
  EXPECT_EQ(timer->GetMaxActionPoint(), 10 + 150 - 20);
  EXPECT_EQ(player->GetMoney(), money_);
  EXPECT_FLOAT_EQ(places->行动力减少系数, 0.25f);
  EXPECT_EQ(gm->AdsHasShow, 1);
  EXPECT_EQ(hub->rankedGame.WinPoint, 17);
  ASSERT_EQ(GlobalMemery::HealthBuffDic.count("肌肉拉伤"), 1u);
  EXPECT_EQ(GlobalMemery::HealthBuffDic["肌肉拉伤"], 2);
  EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);  // not offered again by a load
}

TEST_F(LoadTest, AfterALoadThePlaceEventsRollAtATenthAndTheReturnLineAtAFifth) {
  saveAPlayedDay();
  reopen();
  const char* rolled = "EventManager: the place events are rolled";
  EXPECT_FALSE(engine::Log::contains(rolled));
  stepSeconds(0.08f);
  EXPECT_FALSE(engine::Log::contains(rolled));
  EXPECT_TRUE(hub->mailBox.MyEmailList.empty());  // e-mails are not saved
  stepSeconds(0.04f);
  EXPECT_TRUE(engine::Log::contains(rolled));
  // The day's e-mails arrive again, unread: day 5 has the basketball league.
  bool league = false;
  for (const auto& e : hub->mailBox.MyEmailList)
    league |= e->email.Title == "院系篮球联赛今日开打" && !e->EmailIsCheck;
  EXPECT_TRUE(league);
  EXPECT_FALSE(engine::Log::contains(kReturnLine));
  stepSeconds(0.1f);
  EXPECT_TRUE(engine::Log::contains(kReturnLine));
  // The cover lifts over 0.5 s.
  EXPECT_TRUE(cover->gameObject().activeSelf());
  stepSeconds(0.35f);
  EXPECT_FALSE(cover->gameObject().activeSelf());
}

TEST_F(LoadTest, InTheThirdWorldTheOfficeIsRebuiltBeforeTheDelayedSteps) {
  startNewGame(MainCharacterName::Feifei);
  gm->SaveAllDate();
  rt.scenes().loadNow("world");
  engine::Log::startCapture();
  build(MainCharacterName::Feifei);
  rt.step();
  EXPECT_NE(gm->officeManager, nullptr);
  EXPECT_TRUE(engine::Log::contains("OfficeManager: the office is rebuilt"));
  EXPECT_FALSE(engine::Log::contains(kReturnLine));
}

TEST_F(LoadTest, AMissingOrDamagedFileIsSkippedAndItsPartKeepsItsStartingValues) {
  struct Case {
    const char* name;
    const char* file;
    bool damaged;
    bool expectDay;    // the game record came back
    bool expectMoney;  // the player came back
  };
  const Case cases[] = {
      {"game record missing", "/gamesave.save", false, false, true},
      {"game record damaged", "/gamesave.save", true, false, true},
      {"player missing", "/player.save", false, true, false},
      {"player damaged", "/player.save", true, true, false},
      {"hub damaged", "/intera.save", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.scenes().loadNow("world");
    saveAPlayedDay();
    std::filesystem::remove(path(c.file));
    if (c.damaged) writeGarbage(c.file);
    reopen();
    EXPECT_EQ(timer->GetDay(), c.expectDay ? 5 : 1);
    EXPECT_EQ(player->GetMoney(), c.expectMoney ? money_ : 0);
    EXPECT_EQ(hub->rankedGame.WinPoint, std::string(c.file) == "/intera.save" ? 0 : 17);
    EXPECT_EQ(engine::Log::contains("could not be read"), c.damaged);
    stepSeconds(0.3f);
    EXPECT_TRUE(engine::Log::contains(kReturnLine));  // the load went on to its end
  }
}

// The texts now shown on the message layer.
std::vector<std::string> shownNotices(MessageManager* messages) {
  std::vector<std::string> out;
  for (const auto& child : messages->gameObject().children())
    if (!child->destroyPending())
      if (auto* t = child->getComponentInChildren<engine::ui::Text>(true)) out.push_back(t->text);
  return out;
}

// A folder where a save file's temporary copy would go: that file cannot be replaced.
void blockWriting(const std::string& file) { std::filesystem::create_directory(file + ".tmp"); }
void unblockWriting(const std::string& file) { std::filesystem::remove(file + ".tmp"); }

TEST_F(LoadTest, ASaveThatStopsPartWayIsToldAndContinueTakesTheLastCompleteDayWhole) {
  saveAPlayedDay();  // day 5
  // The next day's save stops at the hub's file: the first four are already the new day's.
  timer->SetDay(6);
  player->GainMoney(500);
  hub->rankedGame.WinPoint = 99;
  blockWriting(path("/intera.save"));
  gm->SaveAllDate();
  unblockWriting(path("/intera.save"));
  const std::string notice = Authored::get("SaveNotice").getString("NotSaved", "");
  ASSERT_FALSE(notice.empty());
  const std::vector<std::string> shown = shownNotices(messages);
  EXPECT_NE(std::find(shown.begin(), shown.end(), notice), shown.end());
  EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 1);  // day 5 is whole

  reopen();
  EXPECT_EQ(timer->GetDay(), 5);
  EXPECT_EQ(player->GetMoney(), money_);
  EXPECT_EQ(hub->rankedGame.WinPoint, 17);
  EXPECT_TRUE(engine::Log::contains("the last complete day", engine::LogLevel::Warning));
}

TEST_F(LoadTest, ANewRunWhoseFirstSaveStoppedNeverContinuesWithAnEarlierRunsRecords) {
  saveAPlayedDay();  // the earlier run: day 5 with its money
  // A new game over it, whose first save stops after the game record.
  engine::Settings::SetInt(GameManager::kHasSaveKey, 0);
  rt.scenes().loadNow("world");
  startNewGame();
  timer->SetDay(2);
  blockWriting(path("/player.save"));
  gm->SaveAllDate();
  unblockWriting(path("/player.save"));
  // No day of this run is whole: nothing to continue.
  EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 0);

  // Even with the slot marked, as a kill right after the game record leaves it, Continue takes
  // no record of either run.
  engine::Settings::SetInt(GameManager::kHasSaveKey, 1);
  reopen();
  EXPECT_EQ(timer->GetDay(), 1);
  EXPECT_EQ(player->GetMoney(), 0);
  EXPECT_EQ(hub->rankedGame.WinPoint, 0);
  EXPECT_TRUE(engine::Log::contains("no save is complete", engine::LogLevel::Warning));
}

// A record whose frame is whole but whose values no play can reach is refused like any damage.
TEST_F(LoadTest, ARecordWithAValueOutOfRangeIsADamagedRecord) {
  struct Case {
    const char* what;
    const char* file;
    std::function<std::string()> payload;
    const char* reason;
  };
  const auto encode = [](const auto& record) {
    std::ostringstream out(std::ios::binary);
    {
      cereal::BinaryOutputArchive archive(out);
      archive(record);
    }
    return out.str();
  };
  const Case cases[] = {
      {"a day of -2030043134", "/gamesave.save",
       [&] {
         GameManagerSaver r;
         r.Day = -2030043134;
         return encode(r);
       },
       "Day = -2030043134"},
      {"an eighth school year", "/gamesave.save",
       [&] {
         GameManagerSaver r;
         r.CurrentYear = static_cast<SchoolYear>(8);
         return encode(r);
       },
       "CurrentYear = 8"},
      {"money near the overflow", "/player.save",
       [&] {
         PlayerSaver r;
         r.money = 2147483000;
         return encode(r);
       },
       "money = 2147483000"},
      {"a bool stored as 2", "/character.save",
       [&] {
         std::string bytes = encode(CharacterSaver{});
         bytes[8] = 2;  // the single state, after the count of an empty list of persons
         return bytes;
       },
       "a bool stored as 2"},
      {"a person with more patience than a day gives", "/character.save",
       [&] {
         CharacterSaver r;
         r.characterList.emplace_back();
         r.characterList.back().Patience = 9;
         return encode(r);
       },
       "Patience = 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.scenes().loadNow("world");
    saveAPlayedDay();
    // Stamped as the day's own file, so only its values can be at fault.
    const std::string file = path(c.file);
    const auto stamp = engine::SaveFile::stampOf(file);
    ASSERT_TRUE(stamp);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << engine::SaveFile::encode(c.payload(), stamp->version, stamp->saveNumber);
    reopen();
    EXPECT_TRUE(engine::Log::contains(c.reason, engine::LogLevel::Warning));
    EXPECT_EQ(timer->GetDay(), std::string(c.file) == "/gamesave.save" ? 1 : 5);
    EXPECT_EQ(player->GetMoney(), std::string(c.file) == "/player.save" ? 0 : money_);
    EXPECT_TRUE(characters->IsSingle);
  }
}

TEST_F(RunTest, AnUnreadableAchievementRecordIsKeptAsideAndNeverWrittenOver) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"damaged", "CSAV best score 1234, damaged"},
      {"of a later version", engine::SaveFile::encode("best score 1234", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.scenes().loadNow("world");
    std::filesystem::remove(path("/achivement.save.damaged"));
    std::ofstream(path("/achivement.save"), std::ios::binary) << c.bytes;
    startNewGame();
    gm->SaveAllDate();
    gm->SaveAllDate();
    std::ifstream kept(path("/achivement.save.damaged"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes);
    EXPECT_TRUE(
        engine::SaveFile::readPayload(path("/achivement.save"), AchivementSystem::kSaveVersion));
    EXPECT_TRUE(engine::Log::contains("is kept as", engine::LogLevel::Warning));
  }
}

TEST_F(RunTest, TheAchievementRecordIsKeptWholeAcrossSaves) {
  // A record of earlier runs: an achieved ending, a confirmed achievement, both best scores.
  AchivementSaver stored;
  stored.AchivementList = {{MainCharacterName::Pipi, "购物狂", "旧的描述", true, true}};
  stored.EnddingList = {{MainCharacterName::Pipi, "施工员", "单身", "脱单", true, "要求"}};
  stored.HightestScore = 1234;
  stored.HightestScoreXiaohu = 5678;
  ASSERT_TRUE(engine::SaveFile::write(path("/achivement.save"), stored));
  startNewGame();
  gm->SaveAllDate();
  std::optional<AchivementSaver> kept =
      engine::SaveFile::read<AchivementSaver>(path("/achivement.save"));
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->AchivementList.size(), 1u);
  EXPECT_TRUE(kept->AchivementList[0].AchivementCheck);
  EXPECT_EQ(kept->AchivementList[0].AchivementStr, "旧的描述");
  ASSERT_EQ(kept->EnddingList.size(), 1u);
  EXPECT_TRUE(kept->EnddingList[0].IsEnddingAchived);
  EXPECT_EQ(kept->HightestScore, 1234);
  EXPECT_EQ(kept->HightestScoreXiaohu, 5678);
}

TEST_F(RunTest, TheEndsOfARunFallBehindTheCoverIntoTheMenu) {
  enum class End { Graduated, Lost, ReturnToMain };
  struct Case {
    const char* name;
    End end;
    float fadeSeconds;
    int expectFlag;
    bool expectConfirmed;
  };
  const Case cases[] = {
      {"graduation", End::Graduated, 0.5f, 0, true},
      {"a failed exam", End::Lost, 0.5f, 0, false},
      {"back to the menu", End::ReturnToMain, 0.3f, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.scenes().loadNow("world");
    menuLoaded = false;
    startNewGame();
    engine::Settings::SetInt(GameManager::kHasSaveKey, 1);
    engine::Log::startCapture();
    switch (c.end) {
      case End::Graduated:
        gm->GameEnd();
        break;
      case End::Lost:
        gm->GameLose();
        break;
      case End::ReturnToMain:
        gm->ReturnToMain();
        break;
    }
    EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), c.expectFlag);
    EXPECT_EQ(engine::Log::contains("achievements are confirmed"), c.expectConfirmed);
    ASSERT_TRUE(cover->gameObject().activeSelf());
    EXPECT_EQ(cover->BegginButton->activeSelf(), c.end == End::ReturnToMain);
    stepSeconds(c.fadeSeconds - 0.05f);
    EXPECT_FALSE(menuLoaded);
    EXPECT_GT(cover->cg->alpha, 0.7f);
    stepSeconds(0.2f);
    EXPECT_TRUE(menuLoaded);
  }
}

}  // namespace
}  // namespace game::testing
