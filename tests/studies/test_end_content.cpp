// The documents of the end of a run: the fourteen endings, each in its world's order with both
// texts and its requirement, and the sixteen achievements, each owned by the world where it can
// be earned.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>

#include "characters/CharacterSetting.h"
#include "core/hub/InteractiveManager.h"
#include "engine/Xml.h"
#include "studies/AchivementRecord.h"
#include "studies/Graduation.h"
#include "studies/setting_documents.h"

namespace game {
namespace {

using W = MainCharacterName;

TEST(EndContent, TheFourteenEndingsStandInTheirWorldsOrderWithBothTextsAndARequirement) {
  auto doc = engine::xml::parse(testing::ReadSettingDocument("EndingStr.xml"), "EndingStr");
  ASSERT_TRUE(doc);
  const std::vector<Endding> endings = achivement_record::ReadEndings(*doc);
  ASSERT_EQ(endings.size(), 14u);
  for (int i = 1; i <= 14; ++i) {
    const Endding& e = endings[static_cast<size_t>(i - 1)];
    SCOPED_TRACE(e.EnddingName);
    EXPECT_EQ(e.EnddingName, endNameText(static_cast<EndName>(i)));
    EXPECT_EQ(e.EnddingBelongTo, i <= 5 ? W::Pipi : i <= 10 ? W::Xiaohu : W::Feifei);
    EXPECT_FALSE(e.EnddingRequirment.empty());
    for (const std::string* text : {&e.SingleEnddingContent, &e.GirlFriendEnddingContent}) {
      ASSERT_FALSE(text->empty());
      // Told a sentence at a time: no empty sentence, none after the last separator.
      EXPECT_EQ(text->find("；；"), std::string::npos);
      EXPECT_NE(text->substr(text->size() - 3), "；");
    }
  }
}

TEST(EndContent, EachAchievementBelongsToTheWorldWhereItCanBeEarned) {
  auto doc = engine::xml::parse(testing::ReadSettingDocument("AchivementSetting.xml"),
                                "AchivementSetting");
  auto people =
      engine::xml::parse(testing::ReadSettingDocument("CharacterSetting.xml"), "CharacterSetting");
  ASSERT_TRUE(doc && people);
  const std::map<std::string, std::string> lovers = {
      {"文艺男友", "小伟"}, {"霸道男友", "阿成"}, {"女大三，抱金砖", "学姐"},
      {"甜甜的", "静静"},   {"青梅竹马", "小芸"}, {"要一起努力啊", "打工战士"},
      {"纯纯的心", "冰冰"}, {"元气满满", "小樱"}};
  const std::map<std::string, W> fixed = {{"购物狂", W::Pipi},
                                          {"我的朋友很少", W::Pipi},
                                          {"得力助手", W::Feifei},
                                          {"会长你好", W::Feifei}};
  const std::vector<Achivement> all = achivement_record::ReadAchivements(*doc);
  ASSERT_EQ(all.size(), 16u);
  for (const Achivement& a : all) {
    SCOPED_TRACE(a.AchivementName);
    EXPECT_FALSE(a.AchivementStr.empty());
    if (auto f = fixed.find(a.AchivementName); f != fixed.end())
      EXPECT_EQ(a.AchivementBelongTo, f->second);
    if (auto l = lovers.find(a.AchivementName); l != lovers.end()) {
      // The owner's world holds that person, and can make them the lover.
      bool lives = false;
      for (const Character& c : ReadCharacterSetting(
               InteractiveManager::SelectMainCharacterNode(*people, a.AchivementBelongTo)))
        lives = lives || c.GetCharacterName() == l->second;
      EXPECT_TRUE(lives) << l->second;
    }
  }
}

}  // namespace
}  // namespace game
