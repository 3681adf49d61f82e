// Favour and relationship levels, the announced gains and the steps they run, the bond ladder,
// the confession, and the daily roll of where a person shows up.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "characters/MainPlace.h"
#include "characters/people_world.h"

namespace game::testing {
namespace {

using RelationshipTest = PeopleWorld;

// The band is asked for twice, from the static BandOf and from an object built with the same
// favour, so the constructor has to derive its level by the same thresholds.
TEST(FavourBands, EachThresholdBelongsToTheHigherBand) {
  // Each threshold has a row on either side: 24 is still Stranger while 25 is Friend, and the same
  // goes for 49 and 50, 74 and 75. The row of -5 shows that a negative favour falls into the
  // lowest band.
  const std::pair<int, Relationship> rows[] = {
      {-5, Relationship::Stranger},   {0, Relationship::Stranger},
      {24, Relationship::Stranger},   {25, Relationship::Friend},
      {49, Relationship::Friend},     {50, Relationship::GoodFriend},
      {74, Relationship::GoodFriend}, {75, Relationship::BestFriend},
      {100, Relationship::BestFriend}};
  for (auto [favour, level] : rows) {
    EXPECT_EQ(RelationshipAndFavorite::BandOf(favour), level) << favour;
    EXPECT_EQ(RelationshipAndFavorite("甲", favour).GetRelationship(), level) << favour;
  }
}

// Each case makes one gain on one person, then reads the three places it can reach: the pending
// messages, the become-friend stack and the contacts.
TEST_F(RelationshipTest, AnnouncedGainsAreCappedAndRunOnlyTheStepOfTheLevelReached) {
  struct Case {
    const char* name;
    int favour;
    Relationship level;  // before the gain
    int gain;
    int favourAfter;
    Relationship levelAfter;
    const char* announced;    // null: nothing announced
    const char* description;  // the step's description on the stack; null: no step
    bool contact;             // added to the contacts
  };
  // The step depends on comparing the level before with the level after, not on which thresholds
  // the favour crosses. 20 + 40 = 60 passes 25 and 50 but runs one step, and 30 + 1 = 31 passes
  // none, yet a person on the black list becomes a Friend and so gets the friend step.
  const Case cases[] = {
      {"capped at 100, the amount asked announced", 95, Relationship::BestFriend, 10, 100,
       Relationship::BestFriend, "与静静好感度  +10", nullptr, false},
      {"nothing at all at 100", 100, Relationship::BestFriend, 5, 100, Relationship::BestFriend,
       nullptr, nullptr, false},
      {"to a friend, into the contacts", 24, Relationship::Stranger, 1, 25, Relationship::Friend,
       "与静静好感度  +1", "随着好感度的增加，你和静静成为了朋友。", true},
      {"past the friend step: only the good-friend step, no contact", 20, Relationship::Stranger,
       40, 60, Relationship::GoodFriend, "与静静好感度  +40",
       "随着好感度的增加，你和静静的关系更进一步。成为了好朋友。", false},
      {"to a best friend", 74, Relationship::GoodFriend, 1, 75, Relationship::BestFriend,
       "与静静好感度  +1", "随着好感度的增加，你和静静的关系更进一步。成为了挚友。", false},
      {"a lover's favour rises, the level stays", 60, Relationship::Lover, 20, 80,
       Relationship::Lover, "与静静好感度  +20", nullptr, false},
      {"a loss: a lower level, no step", 30, Relationship::Friend, -10, 20, Relationship::Stranger,
       "与静静好感度  +-10", nullptr, false},
      {"the black list is overwritten by the band", 30, Relationship::BlackList, 1, 31,
       Relationship::Friend, "与静静好感度  +1", "随着好感度的增加，你和静静成为了朋友。", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The checks compare whole texts and exact stack sizes, so each case needs a world with
    // nothing left over from the case before.
    rt.scenes().loadNow("world");
    startWith({person("静静", c.favour, CharacterSex::Female, true, Fetters(0, {}))});
    RelationshipAndFavorite& r = the("静静").relationshipAndFavorite;
    // Set after the person is built, because the constructor takes the level from the favour. A
    // favour of 60 alone would give GoodFriend, never Lover or BlackList.
    r.relationship = c.level;

    r.FavoriteDegreeIncrease(c.gain);
    EXPECT_EQ(r.GetFavoriteDegree(), c.favourAfter);
    EXPECT_EQ(r.GetRelationship(), c.levelAfter);
    EXPECT_EQ(messages->GetStackMessageStr(), c.announced ? c.announced : "");
    const std::vector<std::string>& stack = characters->BecomeFriendStack;
    if (c.description) {
      // One step pushes exactly three strings with the description last. Three entries after a
      // gain of 40 therefore also prove that the friend step was not run on the way.
      ASSERT_EQ(stack.size(), 3u);
      EXPECT_EQ(stack.back(), c.description);
      EXPECT_EQ(the("静静").CharacterFetters->CurrentLevel, 1) << "one level up, whatever crossed";
    } else {
      EXPECT_TRUE(stack.empty());
    }
    // The whole list is compared, so a contact counts only if the name stands there once and
    // alone. Without the friend step the list must differ from that.
    EXPECT_EQ(hub->contacts.MailListNames == std::vector<std::string>{"静静"}, c.contact);
  }
}

// 20 + 10 = 30 enters the Friend band, so the triple is pushed although the message stack stays
// empty. The two stacks are filled independently.
TEST_F(RelationshipTest, TheSilentGainRunsTheStepButAnnouncesNothing) {
  startWith({person("冰冰", 20)});
  the("冰冰").relationshipAndFavorite.FavoriteDegreeIncreaseAndNoDisplay(10);
  EXPECT_EQ(messages->GetStackMessageStr(), "");
  EXPECT_EQ(characters->BecomeFriendStack.size(), 3u);
}

TEST_F(RelationshipTest, TheFourthContactAtFullFavourMakesTheFirstWorldsFewFriendsAchievement) {
  for (MainCharacterName world : {MainCharacterName::Pipi, MainCharacterName::Xiaohu}) {
    SCOPED_TRACE(static_cast<int>(world));
    rt.scenes().loadNow("world");
    startWith({person("甲", 100), person("乙", 100), person("丙", 100), person("丁", 90)}, world);
    // The contacts are filled by hand because these persons start at 90 or 100, already best
    // friends. Their gains change no level, so no friend step would enter them.
    hub->contacts.MailListNames = {"甲", "乙", "丙", "丁"};
    // Looks the achievement up by name and answers false also when the list does not hold it.
    const auto made = [&] {
      for (const Achivement& a : achievements->AchivementList)
        if (a.AchivementName == "我的朋友很少") return a.AchivementActiveself;
      return false;
    };
    // 90 + 5 = 95 leaves the fourth contact short, and the next 5 brings it to 100. No frame is
    // stepped in between, so the achievement has to be made within the gain itself.
    the("丁").relationshipAndFavorite.FavoriteDegreeIncrease(5);
    EXPECT_FALSE(made());  // three at 100
    the("丁").relationshipAndFavorite.FavoriteDegreeIncrease(5);
    EXPECT_EQ(made(), world == MainCharacterName::Pipi);
  }
}

// The texts each step leaves for the pop-up, pushed as reward, line, description.
TEST_F(RelationshipTest, StepTextsFollowTheWorldTheSexAndWhetherAConfessionIsPossible) {
  struct Case {
    const char* name;
    MainCharacterName world;
    CharacterSex sex;
    bool confessable;
    const char* hint;
  };
  // In the first world only a woman brings a hint, in the third world both sexes do, and a person
  // who cannot confess or be confessed to brings none. A missing hint is still pushed as an empty
  // string, which keeps every triple at three entries.
  const Case cases[] = {
      {"a woman of the first world", MainCharacterName::Pipi, CharacterSex::Female, true,
       "现在你可以在联系人界面向乙告白了。注意，你与乙的好感度越高，告白需要的魅力越低哦。"},
      {"a man of the first world", MainCharacterName::Pipi, CharacterSex::Male, true, ""},
      {"a man of the third world", MainCharacterName::Feifei, CharacterSex::Male, true,
       "现在乙有机会主动向你告白了。注意，你的魅力值越高，乙向你告白的可能性越高哦。"},
      {"a woman of the third world", MainCharacterName::Feifei, CharacterSex::Female, true,
       "现在乙有机会主动向你告白了。注意，你的魅力值越高，乙向你告白的可能性越高哦。"},
      // No hint promises a confession that can never be made.
      {"no confession possible", MainCharacterName::Pipi, CharacterSex::Female, false, ""},
      {"no confession possible, third world", MainCharacterName::Feifei, CharacterSex::Male, false,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.scenes().loadNow("world");
    startWith({person("乙", 50, c.sex, c.confessable)}, c.world);
    // The step is called directly, with no gain before it. The favour of 50 belongs to a good
    // friend, yet the best-friend texts appear: the step does not check the favour itself.
    characters->BecomeBestFriendWithSomeOne("乙");
    EXPECT_EQ(characters->BecomeFriendStack,
              (std::vector<std::string>{"角色羁绊升级了", c.hint,
                                        "随着好感度的增加，你和乙的关系更进一步。成为了挚友。"}));
  }

  rt.scenes().loadNow("world");
  startWith({person("乙", 20)});
  // Two steps in a row leave two triples one behind the other, six strings in all, since a step
  // adds to the stack without clearing it.
  characters->BecomeFriendWithSomeOne("乙");
  characters->BecomeGoodFriendWithSomeOne("乙");
  EXPECT_EQ(
      characters->BecomeFriendStack,
      (std::vector<std::string>{"解锁了角色羁绊", "现在乙加入了你的通讯录，他可以向你发消息了。",
                                "随着好感度的增加，你和乙成为了朋友。", "角色羁绊升级了", "",
                                "随着好感度的增加，你和乙的关系更进一步。成为了好朋友。"}));
  // A name that is no person of the world is logged and changes nothing.
  characters->BecomeFriendStack.clear();
  characters->BecomeFriendWithSomeOne("无名氏");
  EXPECT_TRUE(characters->BecomeFriendStack.empty());
  EXPECT_TRUE(engine::Log::contains("SomeThingWrong"));
}

TEST_F(RelationshipTest, TheConfessionMakesTheLoverWithItsTextsAndAchievement) {
  for (MainCharacterName world : {MainCharacterName::Pipi, MainCharacterName::Feifei}) {
    const bool feifei = world == MainCharacterName::Feifei;
    const std::string name = feifei ? "阿成" : "冰冰";
    rt.scenes().loadNow("world");
    // The ladder stands at 3 and its only entry is at level 4. The confession moves it up one
    // level, which applies the entry and adds 7 charm.
    startWith({person(name, 90, feifei ? CharacterSex::Male : CharacterSex::Female, true,
                      Fetters(3, {{4, "恋人", "魅力：7"}}))},
              world);
    const float charm = player->playerPropertise.GetCharm();
    characters->ConfessionWith(the(name));
    EXPECT_FALSE(characters->IsSingle);
    // Compared by address: the current lover has to be the very person held by the world, not a
    // copy.
    EXPECT_EQ(characters->CurrentLover, &the(name));
    EXPECT_EQ(the(name).relationshipAndFavorite.GetRelationship(), Relationship::Lover);
    EXPECT_EQ(the(name).CharacterFetters->CurrentLevel, 4);
    EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), charm + 7);
    const std::string line = "你的人生从此不再孤单。因为" + name +
                             (feifei ? "成为了你的男朋友" : "成为了你的女朋友") +
                             "，你们的羁绊大大加强。";
    EXPECT_EQ(characters->BecomeFriendStack,
              (std::vector<std::string>{"角色羁绊大大加强", line,
                                        feifei ? "恭喜你！！" : "恭喜你！告白成功了！"}));
    EXPECT_TRUE(engine::Log::contains(feifei ? "霸道男友" : "纯纯的心"));
  }
}

TEST(ConfessionCharm, EveryPointOfFavourAbove75LowersTheNeedByOne) {
  // The need is 60 at a favour of 75 and moves one for one from there: 60 - 25 = 35 at 100. It
  // works below 75 too, where it rises: 60 + 25 = 85 at 50.
  const std::pair<int, int> rows[] = {{75, 60}, {100, 35}, {50, 85}};
  for (auto [favour, need] : rows) {
    Character c("甲", CharacterSex::Female, favour, CharacterType::同级生, CharacterInitials::J,
                true, 60, 0, std::nullopt, std::nullopt);
    EXPECT_EQ(c.GetEfficienConfessionCharmRequire(), need) << favour;
  }
}

TEST_F(RelationshipTest, TheBondLadderAppliesEachLevelOnceWhenItIsReached) {
  startWith({});
  PlayerPropertise& p = player->playerPropertise;
  const float charm = p.GetCharm();
  // The gains are powers of ten, so the charm total tells which entries were applied: 111 means
  // the first three once each, and the entry of level 4 would show as 1000 more.
  const std::vector<Fetter> levels = {{1, "一", "魅力：1"},
                                      {2, "二", "魅力：10"},
                                      {2, "二又", "魅力：100"},
                                      {4, "四", "魅力：1000"}};

  // Only a ladder starting at exactly 1 applies anything of its start.
  for (int origin : {0, 2}) {
    // Origin 0 has no entry of its own, but origin 2 has two, worth 110 charm, and they must stay
    // unapplied as well.
    Fetters f(origin, levels);
    f.ApplyOriginLevel();
  }
  EXPECT_FLOAT_EQ(p.GetCharm(), charm);
  Fetters ladder(1, levels);
  ladder.ApplyOriginLevel();
  EXPECT_FLOAT_EQ(p.GetCharm(), charm + 1);
  EXPECT_EQ(ladder.GetCurrentFetterStr(), "一");

  ladder.NextFettersLevel();  // both entries of level 2, in order
  EXPECT_EQ(ladder.CurrentLevel, 2);
  EXPECT_FLOAT_EQ(p.GetCharm(), charm + 111);
  // With two entries on one level both gains count, but the text is that of the first entry alone.
  EXPECT_EQ(ladder.GetCurrentFetterStr(), "二");
  ladder.NextFettersLevel();  // no entry of level 3
  EXPECT_FLOAT_EQ(p.GetCharm(), charm + 111);
  // The empty text shows that the ladder has left level 2, even though level 3 has nothing to
  // give.
  EXPECT_EQ(ladder.GetCurrentFetterStr(), "");
  EXPECT_EQ(characters->GetEfficentStr(person("无羁绊", 0)), "");
}

// Today's place with draws given in turn.
TEST(AppearanceRoll, ShowsBelowTheRateAndPicksOneOfTheFirstTwoPlaces) {
  struct Case {
    const char* name;
    std::vector<AppearPlace> places;
    std::deque<float> draws;
    bool shown;
    const char* place;  // today's place afterwards
  };
  const std::vector<AppearPlace> two = {{"图书馆", 0.5f}, {"商业街", 0.9f}};
  const std::vector<AppearPlace> three = {{"图书馆", 0.0f}, {"商业街", 0.0f}, {"操场", 1.0f}};
  // The first draw is held against AppearRate and must be strictly below it: 0.79 shows, 0.8 does
  // not. A second draw is taken only when there is a choice of places, and below the first place's
  // rate it picks the first, otherwise the second. The second place's own rate plays no part: with
  // 0.0 it is still chosen at 0.99.
  const Case cases[] = {
      {"one place, below the rate", {{"食堂", 0.2f}}, {0.79f}, true, "食堂"},
      {"at the rate: not today, the old place kept", {{"食堂", 0.2f}}, {0.8f}, false, "旧"},
      {"two places, below the first's rate", two, {0.1f, 0.49f}, true, "图书馆"},
      {"two places, at the first's rate", two, {0.1f, 0.5f}, true, "商业街"},
      {"a third place is never chosen", three, {0.1f, 0.99f}, true, "商业街"},
      {"no place at all: never shown", {}, {0.0f}, false, "旧"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainPlace m;
    m.AppearRate = 0.8f;
    m.AppearPlaceList = c.places;
    // A marker for the old place, so that a roll which leaves the place alone can be told from one
    // that sets it.
    m.CurrentAppearPlace = {"旧", 1};
    std::deque<float> draws = c.draws;
    // Hands out the listed draws in order from a copy, as the case is const. A case must list as
    // many draws as the roll takes, because front() on an empty deque is undefined.
    m.DeterminAppearPlace([&draws] {
      const float v = draws.front();
      draws.pop_front();
      return v;
    });
    EXPECT_TRUE(draws.empty()) << "every draw used, and no more";
    EXPECT_EQ(m.IsAppearToday, c.shown);
    EXPECT_EQ(m.CurrentAppearPlace.PlaceName, c.place);
  }
}

}  // namespace
}  // namespace game::testing
