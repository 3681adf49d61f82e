// The achievements of a run: each condition at its edge, the marks made once and confirmed only
// by a run that ends normally, the best scores kept per world, and the record that the file has
// always held read and rebuilt.
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <cereal/types/vector.hpp>
#include <sstream>

#include "characters/people_world.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "engine/SaveFile.h"
#include "studies/AchivementSystem.h"
#include "studies/ShowAchivement.h"

namespace game::testing {
namespace {

class AchievementTest : public PeopleWorld {
 protected:
  const Achivement* find(const std::string& name) const {
    for (const Achivement& a : achievements->AchivementList)
      if (a.AchivementName == name) return &a;
    return nullptr;
  }
  bool made(const std::string& name) const {
    const Achivement* a = find(name);
    return a && a->AchivementActiveself;
  }
  int popUps() const {
    return static_cast<int>(canvas->getComponentsInChildren<ShowAchivement>(true).size());
  }
  // Ten goods of the shop, the first `n` owned.
  void ownGoods(int n) {
    hub->goods.CommodityList.assign(10, Commodity{});
    for (int i = 0; i < n; ++i) hub->goods.CommodityList[static_cast<size_t>(i)].IsOwned = true;
  }
  // The ranked game's win points, with the rank they reach.
  void winPoints(int points) {
    hub->rankedGame.SetLOLRank_WinPointList();
    hub->rankedGame.WinPoint = points;
    hub->rankedGame.DeterminLolRank();
  }
  std::optional<AchivementSaver> stored() const {
    return engine::SaveFile::read<AchivementSaver>(path("/achivement.save"));
  }
};

TEST_F(AchievementTest, EachConditionHoldsOnlyPastItsEdge) {
  startWith({}, MainCharacterName::Pipi);
  PlayerPropertise& p = player->playerPropertise;
  struct Step {
    const char* name;
    std::function<void()> below, at;
  };
  const Step steps[] = {
      {"打工皇帝", [&] { player->GainMoneyByPartTimeJob(9999); },
       [&] { player->GainMoneyByPartTimeJob(1); }},
      {"程序大佬", [&] { p.GainCodeSkill(999 - p.GetCodeSkill()); }, [&] { p.GainCodeSkill(1); }},
      {"天才", [&] { p.GainWisdom(9999 - p.GetWisdom()); }, [&] { p.GainWisdom(1); }},
      // Read from the shop's goods and the ranked game's rank as the hub keeps them.
      {"购物狂", [&] { ownGoods(5); }, [&] { ownGoods(6); }},
      {"最强王者", [&] { winPoints(1849); }, [&] { winPoints(1850); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ASSERT_NE(find(s.name), nullptr);
    s.below();
    achievements->MakeAchivement(s.name);
    EXPECT_FALSE(made(s.name));
    s.at();
    achievements->MakeAchivement(s.name);
    EXPECT_TRUE(made(s.name));
  }
  // Not part of the game: nothing happens.
  achievements->MakeAchivement("不存在的成就");
  EXPECT_EQ(popUps(), 5);
}

TEST_F(AchievementTest, ALoverAchievementNeedsThatPersonAsTheLover) {
  startWith({person("静静", 80, CharacterSex::Female, true), person("冰冰", 80)});
  achievements->MakeAchivement("甜甜的");
  EXPECT_FALSE(made("甜甜的"));
  characters->ConfessionWith(the("静静"));
  EXPECT_TRUE(made("甜甜的"));
  EXPECT_FALSE(made("纯纯的心"));
}

TEST_F(AchievementTest, AnAchievementPopsUpOnceAndNeverAgainOnceConfirmed) {
  startWith({});
  achievements->MakeAchivement("得力助手");
  achievements->MakeAchivement("得力助手");
  EXPECT_EQ(popUps(), 1);
  // It slides in, stays and slides away.
  stepSeconds(8);
  EXPECT_EQ(popUps(), 0);
  achievements->AchivementCheck();
  EXPECT_TRUE(find("得力助手")->AchivementCheck);
  achievements->LoadNewGame();  // the next run
  achievements->MakeAchivement("得力助手");
  EXPECT_EQ(popUps(), 0);
  EXPECT_TRUE(stored()->AchivementList.size() == achievements->AchivementList.size());
}

TEST_F(AchievementTest, OnlyANormalEndConfirmsAndANewGameDropsTheMarksOfALostRun) {
  startWith({});
  achievements->MakeAchivement("会长你好");
  gm->SaveAllDate();  // the daily save keeps the provisional mark
  gm->GameLose();
  EXPECT_FALSE(stored()->AchivementList.empty());
  // Continuing the saved run keeps the mark; a new game drops it, so it can be made again.
  achievements->LoadGame();
  EXPECT_TRUE(made("会长你好"));
  EXPECT_FALSE(find("会长你好")->AchivementCheck);
  achievements->LoadNewGame();
  EXPECT_FALSE(made("会长你好"));
  achievements->MakeAchivement("会长你好");
  EXPECT_TRUE(made("会长你好"));
  gm->GameEnd();
  for (const Achivement& a : stored()->AchivementList)
    EXPECT_EQ(a.AchivementCheck, a.AchivementName == "会长你好") << a.AchivementName;
}

TEST_F(AchievementTest, EachWorldSavesItsOwnBestScoreAndLeavesTheOthers) {
  AchivementSaver file;
  file.AchivementList = {{MainCharacterName::Pipi, "购物狂", "旧", false, false}};
  file.HightestScore = 100;
  file.HightestScoreXiaohu = 200;
  struct Case {
    MainCharacterName world;
    int loaded, pipi, xiaohu;
  };
  for (const Case& c : {Case{MainCharacterName::Pipi, 100, 777, 200},
                        Case{MainCharacterName::Xiaohu, 200, 100, 777},
                        Case{MainCharacterName::Feifei, 0, 100, 200}}) {
    SCOPED_TRACE(mainCharacterKey(c.world));
    rt.scenes().loadNow("world");
    ASSERT_TRUE(engine::SaveFile::write(path("/achivement.save"), file));
    startWith({}, c.world);
    EXPECT_EQ(achievements->HightestScore, c.loaded);
    achievements->HightestScore = 777;
    achievements->SaveDate();
    EXPECT_EQ(stored()->HightestScore, c.pipi);
    EXPECT_EQ(stored()->HightestScoreXiaohu, c.xiaohu);
    // A record with achievements is taken as it is: its texts stay, nothing is added.
    EXPECT_EQ(achievements->AchivementList.size(), 1u);
    EXPECT_EQ(achievements->AchivementList[0].AchivementStr, "旧");
  }
}

TEST_F(AchievementTest, TheEmptyRecordOfEarlierBuildsReadsAndIsBuiltFromTheDocuments) {
  // What the file held before achievements were kept in it: two empty lists and two scores.
  std::ostringstream out(std::ios::binary);
  {
    cereal::BinaryOutputArchive archive(out);
    std::vector<int> none;
    int best = 321, bestXiaohu = 0;
    archive(none, none, best, bestXiaohu);
  }
  ASSERT_TRUE(engine::SaveFile::writePayload(path("/achivement.save"), out.str(), 1));
  startWith({});
  EXPECT_EQ(achievements->HightestScore, 321);
  EXPECT_EQ(achievements->AchivementList.size(), 16u);
  EXPECT_EQ(achievements->EndingList.size(), 14u);
  EXPECT_EQ(stored()->AchivementList.size(), 16u);
  EXPECT_EQ(stored()->HightestScore, 321);
}

TEST_F(AchievementTest, AnEndingTheRecordLacksIsTakenFromTheEndingDocument) {
  startWith({});
  achievements->EndingList.clear();
  Endding* e = achievements->GetOrAddEndding("施工员");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->EnddingBelongTo, MainCharacterName::Pipi);
  EXPECT_FALSE(e->SingleEnddingContent.empty());
  EXPECT_TRUE(engine::Log::contains("taken from the ending document"));
  EXPECT_EQ(achievements->GetOrAddEndding("没有这个结局"), nullptr);
}

}  // namespace
}  // namespace game::testing
