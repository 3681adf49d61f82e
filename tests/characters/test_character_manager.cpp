// The registry of persons: the cost of an option and its order of checks, the dispatch by
// name with the refund of activities still to come, the daily renewal, the save and the load,
// and the new game's reading of the world's persons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/people_world.h"
#include "core/interface/MessageText.h"
#include "engine/Resources.h"

namespace game::testing {
namespace {

using CharacterManagerTest = PeopleWorld;

// Builds an option whose three costs the test picks. The default activity 无 has nothing to run, so
// a test can look at the cost alone.
OptionInfo OptionOf(const std::string& who, int money, int points, int patience,
                    std::string activity = "无", NpcLabelType kind = NpcLabelType::Character) {
  OptionInfo o;
  o.InfoType = kind;
  o.CharacterOrItemName = who;
  o.OptionName = "试试";
  o.ActivityName = std::move(activity);
  o.MoneySpend = money;
  o.ActionPointComsume = points;
  o.PatienceSpend = patience;
  return o;
}

// Collects the texts in the order the components are found, inactive ones included; a message
// without a Text is skipped. Comparing the whole list also catches a notice too many.
std::vector<std::string> NoticeTexts(MessageManager* messages) {
  std::vector<std::string> out;
  for (MessageText* m : messages->gameObject().getComponentsInChildren<MessageText>(true))
    if (auto* t = m->gameObject().getComponentInChildren<engine::ui::Text>(true))
      out.push_back(t->text);
  return out;
}

// Checks that the first cost that cannot be met ends the check. With no money asked, 151 points
// against 150 and 9 patience against 1, the one notice is about the points.
TEST_F(CharacterManagerTest, TheCostCheckTestsMoneyThenPointsThenPatienceEachWithItsNotice) {
  struct Case {
    const char* name;
    int money, points, patience;
    NpcLabelType kind;
    bool affordable;
    std::vector<std::string> notices;
  };
  // The new game gives 100 in cash and 150 action points; 静静 has 3 patience less 2.
  const Case cases[] = {
      {"everything affordable", 100, 150, 1, NpcLabelType::Character, true, {}},
      {"short of money: the points are not even tested",
       101,
       151,
       9,
       NpcLabelType::Character,
       false,
       {"没有那么多钱啦！"}},
      {"short of points", 0, 151, 9, NpcLabelType::Character, false, {"行动力不足啦。"}},
      {"short of patience",
       0,
       10,
       2,
       NpcLabelType::Character,
       false,
       {"静静没那么多时间做这个啦！"}},
      {"an object has no patience to spend", 0, 10, 2, NpcLabelType::Item, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so the notices of the case before are not counted in this one.
    rt.scenes().loadNow("world");
    startWith({person("静静", 30)});
    // Leaves 3 - 2 = 1, so a cost of 1 can be met and a cost of 2 cannot.
    the("静静").PatienConsum(2);
    const OptionInfo option = OptionOf("静静", c.money, c.points, c.patience, "无", c.kind);
    EXPECT_EQ(characters->TryDoActivity(option), c.affordable);
    EXPECT_EQ(NoticeTexts(messages), c.notices);
    EXPECT_EQ(player->GetMoney(), 100) << "the check takes nothing";
    EXPECT_EQ(timer->GetActionPoint(), 150);
    EXPECT_EQ(the("静静").GetPatience(), 1);
  }
}

// Follows the three steps an option takes: TryDoActivity tests the price, OptionConsum takes it,
// and the dispatch by name gives money and points back when no handler matches. 无 is not treated
// as an unknown name, so its price stays spent.
TEST_F(CharacterManagerTest, AnOptionNamingNoHandlerIsGivenBackButItsPatienceIsNot) {
  struct Case {
    const char* name;
    std::string activity;
    NpcLabelType kind;
    bool givenBack;
  };
  const Case cases[] = {
      {"nothing to run", "无", NpcLabelType::Character, false},
      // An option naming no handler is given back, whatever its kind.
      {"a name no object handler has", "飞上天", NpcLabelType::Item, true},
      {"a name no handler has", "飞上天", NpcLabelType::Character, true},
      // The kind chooses the set: this one is not a character's activity.
      {"an object's name on a character", "洗衣服", NpcLabelType::Character, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.scenes().loadNow("world");
    startWith({person("阿宅", 30)});
    const OptionInfo option = OptionOf("阿宅", 20, 30, 1, c.activity, c.kind);
    ASSERT_TRUE(characters->TryDoActivity(option));
    characters->OptionConsum(option);
    // 100 - 20 in cash and 150 - 30 in points: the price is gone before the handler is looked up,
    // which is why an unknown name needs a refund.
    EXPECT_EQ(player->GetMoney(), 80);
    EXPECT_EQ(timer->GetActionPoint(), 120);
    if (c.kind == NpcLabelType::Character)
      characters->DoActivity(option.ActivityName, option);
    else
      characters->DoItemActivity(option.ActivityName, option);
    EXPECT_EQ(player->GetMoney(), c.givenBack ? 100 : 80);
    EXPECT_EQ(timer->GetActionPoint(), c.givenBack ? 150 : 120);
    // The character's patience goes from 3 to 2 and stays there even when the rest is refunded; an
    // object's option leaves it at 3.
    EXPECT_EQ(the("阿宅").GetPatience(), c.kind == NpcLabelType::Character ? 2 : 3);
    EXPECT_EQ(messages->GetStackMessageStr(), "") << "a refund is silent";
  }
}

TEST_F(CharacterManagerTest, EveryDayPassRenewsPatienceAndRollsThePlaces) {
  startWith({});
  // An appearance chance of 1 and a single place of weight 1 leave the daily roll one possible
  // result, so the test does not depend on the random source.
  Character shown("冰冰", CharacterSex::Female, 5, CharacterType::同级生, CharacterInitials::B,
                  true, 80, 0.4f, std::nullopt, MainPlace(1.0f, {{"操场", 1.0f}}));
  Character never = person("妈妈", 80);
  characters->CharacterList = {shown, never};
  // Patience and the appearance flag are put to values the renewal must overwrite; without this
  // the checks could pass on what was there from the start.
  for (Character& c : characters->CharacterList) c.Patience = 0;
  characters->CharacterList[0].CharacterMainPlace->IsAppearToday = false;
  timer->DayPass();
  for (const Character& c : characters->CharacterList) EXPECT_EQ(c.GetPatience(), 3);
  EXPECT_TRUE(characters->CharacterList[0].CharacterMainPlace->IsAppearToday);
  EXPECT_EQ(characters->CharacterList[0].CharacterMainPlace->CurrentAppearPlace.PlaceName, "操场");
}

TEST_F(CharacterManagerTest, ThePersonsComeBackFromTheSaveWholeWithTheLover) {
  startWith({person("冰冰", 40, CharacterSex::Female, true, Fetters(0, {{1, "一", "魅力：1"}})),
             Character("大哥", CharacterSex::Male, 10, CharacterType::学长, CharacterInitials::D,
                       false, 0, 0.3f, std::nullopt, MainPlace(1.0f, {{"操场", 1.0f}}))});
  // 40 + 10 gives the 50 expected after the load.
  the("冰冰").relationshipAndFavorite.FavoriteDegreeIncreaseAndNoDisplay(10);  // a good friend
  the("冰冰").PatienConsum(2);
  characters->ConfessionWith(the("冰冰"));
  ASSERT_TRUE(characters->SaveDate());

  // Puts other values in memory before loading. 冰冰 now has a favour of 5, so the 50 read
  // afterwards can only have come from the save.
  characters->初始化();  // the world's own persons instead
  ASSERT_EQ(characters->GetCharacter("冰冰")->relationshipAndFavorite.GetFavoriteDegree(), 5);
  characters->LoadGame();
  // Two persons and no more: loading replaces the list the world's settings had just filled
  // instead of adding to it.
  ASSERT_EQ(characters->CharacterList.size(), 2u);
  const Character& b = the("冰冰");
  EXPECT_EQ(b.relationshipAndFavorite.GetFavoriteDegree(), 50);
  EXPECT_EQ(b.relationshipAndFavorite.GetRelationship(), Relationship::Lover);
  EXPECT_EQ(b.CharacterFetters->CurrentLevel, 2);
  EXPECT_EQ(b.GetPatience(), 1);
  EXPECT_EQ(b.myXmlhadle.charactername, "冰冰");
  EXPECT_FALSE(characters->IsSingle);
  // Compares addresses. The lover must be the entry in the reloaded list, since a pointer kept
  // from before the load would refer to a person who has been replaced.
  EXPECT_EQ(characters->CurrentLover, &b);
  const Character& d = the("大哥");
  EXPECT_EQ(d.GetCharacterSex(), CharacterSex::Male);
  EXPECT_EQ(d.GetCharacterType(), CharacterType::学长);
  EXPECT_EQ(d.GetCharacterInitials(), CharacterInitials::D);
  ASSERT_TRUE(d.CharacterMainPlace);
  EXPECT_EQ(d.CharacterMainPlace->CurrentAppearPlace.PlaceName, "操场");
}

TEST_F(CharacterManagerTest, ANewGameReadsTheWorldsPersonsAndTheOtherSpellingFindsAcong) {
  startNewGame(MainCharacterName::Pipi);
  // A lower bound, so persons can be added to the world's settings without touching this test.
  EXPECT_GE(characters->CharacterList.size(), 9u);
  EXPECT_TRUE(characters->IsSingle);
  EXPECT_EQ(characters->CurrentLover, nullptr);
  for (const Character& c : characters->CharacterList) EXPECT_EQ(c.GetPatience(), 3);
  ASSERT_NE(characters->GetCharacter("阿聪"), nullptr);
  // Both spellings must lead to the same object, not to two persons with equal values.
  EXPECT_EQ(characters->GetCharacter("啊聪"), characters->GetCharacter("阿聪"));
  EXPECT_EQ(characters->GetCharacter("小芸"), nullptr) << "a person of another world";
}

TEST_F(CharacterManagerTest, WithoutAReadableSaveTheWorldsPersonsStartAfresh) {
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a damaged file" : "no file");
    rt.scenes().loadNow("world");
    // Starts with an empty list, so finding 阿宅 after the load shows that the world's settings were
    // read.
    startWith({});
    // Any save left by an earlier step is removed first; the second round then puts an unreadable
    // file in its place.
    std::filesystem::remove(path(CharacterManager::kSaveFile));
    if (damaged) writeGarbage(CharacterManager::kSaveFile);
    characters->LoadGame();
    ASSERT_NE(characters->GetCharacter("阿宅"), nullptr);
    EXPECT_EQ(characters->GetCharacter("阿宅")->GetPatience(), 3);
    EXPECT_TRUE(characters->IsSingle);
  }
}

// A world whose only person starts as a friend with bonds that change what the new game sets
// up after reading the persons.
class OriginBondsTest : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    // The resource root is shared by the whole process, so the old one is kept for TearDown to put
    // back.
    original_ = engine::Resources::root();
    // The process id in the folder name keeps test processes running side by side out of each
    // other's files.
    root_ = std::filesystem::temp_directory_path() / ("campus-bonds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "XmlSetting");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it. The test relies on two entries: OriginLevel 1 and the level's
    // effect of 10 on the maximum action points.
    std::ofstream(root_ / "XmlSetting" / "CharacterSetting.xml") << R"(<CharacterSetting>
  <MainCharacter Name="皮皮">
    <Character Name="老友">
      <BaseInfo><Sex>Male</Sex><CharacterType>同级生</CharacterType>
        <CharacterInitials>L</CharacterInitials></BaseInfo>
      <FavoriteDegree>30</FavoriteDegree>
      <Confession Workable="False"><Charm>0</Charm></Confession>
      <Fetters Workable="true" OriginLevel="1">
        <Fetter Level="1"><Content>老友</Content><Effect>最大行动力：10</Effect></Fetter>
      </Fetters>
      <MainPlace AppearInGameScenes="False"/>
      <SendMessageRate>0.3</SendMessageRate>
    </Character>
  </MainCharacter>
</CharacterSetting>)";
    engine::Resources::setRoot(root_);
  }
  // The root goes back before the folder is deleted, so it does not point at a missing folder
  // while the base class cleans up.
  void TearDown() override {
    engine::Resources::setRoot(original_);
    std::filesystem::remove_all(root_);
    PeopleWorld::TearDown();
  }
  std::filesystem::path original_, root_;
};

TEST_F(OriginBondsTest, AStartingBondIsAppliedAfterTheNewGameHasSetUpWhatItChanges) {
  startNewGame();
  ASSERT_EQ(characters->CharacterList.size(), 1u);
  EXPECT_EQ(characters->CharacterList[0].CharacterFetters->CurrentLevel, 1);
  // The 10 comes from the bond's effect. Applied before the new game resets the timer's addition,
  // it would be lost, so this value checks the order of the setup and not just the reading of the
  // file.
  EXPECT_EQ(timer->GetMaxActionPointAddition(), 10);
}

}  // namespace
}  // namespace game::testing
