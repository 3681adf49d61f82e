// The steps the handlers of objects, places and nameless people share, and the handlers not
// tied to one world.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "characters/ItemActivity.h"
#include "characters/ItemPattern.h"
#include "characters/item_world.h"
#include "studies/Subject.h"

namespace game::testing {
namespace {

class ItemPatternTest : public ActivityWorld {
 protected:
  void SetUp() override {
    ActivityWorld::SetUp();
    startWith({person("啊聪", 30)});
  }
};

TEST_F(ItemPatternTest, ARefusalGivesBackSilentlyWhatItsRowSaysAndSpeaks) {
  struct Case {
    item::Refund what;
    int money, points;
  };
  // The option costs 10 money and 20 points, so before the refusal 100 and 150 have become 90 and
  // 130. Each row says which of the two returns to its starting value.
  const Case cases[] = {{item::Refund::Both, 100, 150},
                        {item::Refund::MoneyOnly, 100, 130},
                        {item::Refund::ActionPointsOnly, 90, 150},
                        {item::Refund::Nothing, 90, 130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.what));
    rt.scenes().loadNow("world");
    startWith({});
    // An activity with nothing to run leaves its price spent, so the refund seen below is Refuse's
    // alone.
    const OptionInfo o = Option("无");
    choose(o);
    ASSERT_EQ(player->GetMoney(), 90);
    item::Refuse(o, item::NobodyWithGains("学渣", "别烦我"), c.what);
    EXPECT_EQ(player->GetMoney(), c.money);
    EXPECT_EQ(timer->GetActionPoint(), c.points);
    EXPECT_TRUE(messages->MessageStack.empty()) << "a refund is silent";
    EXPECT_TRUE(said("学渣", "别烦我"));
  }
}

TEST_F(ItemPatternTest, AWeightedDrawGivesEachEntryItsShareAndNeverAWeightOfNothing) {
  std::map<std::string, int> drawn;
  // The weights add up to 11, so 11000 draws should give about 5000, 2000 and 1000 for weights 5,
  // 2 and 1. The tolerances are near five standard deviations, wide enough that chance hardly ever
  // fails the test.
  const int n = 11000;
  for (int i = 0; i < n; ++i)
    ++drawn[std::string(item::Draw(
        {{"NoEvent", 5}, {"老板", 2}, {"从不", 0}, {"拉伤", 1}, {"肌肉男", 2}, {"斗志", 1}}))];
  EXPECT_EQ(drawn.count("从不"), 0u);
  EXPECT_EQ(drawn.size(), 5u);
  EXPECT_NEAR(drawn["NoEvent"], n * 5 / 11, 250);
  EXPECT_NEAR(drawn["老板"], n * 2 / 11, 200);
  EXPECT_NEAR(drawn["拉伤"], n / 11, 150);
  // A draw from an empty list gives an empty string, so callers must be ready for a name that
  // matches no outcome.
  EXPECT_EQ(item::Draw({}), "");
}

TEST_F(ItemPatternTest, ACoveredOutcomeRunsWhenTheCoverEndsAndNotBefore) {
  int ran = 0;
  item::Cover("读书", [&] { ++ran; });
  // The outcome is still held back at 1.3 s and has run by 1.7 s, so the cover ends between the
  // two.
  stepSeconds(1.3f);
  EXPECT_EQ(ran, 0);
  stepSeconds(0.4f);
  EXPECT_EQ(ran, 1);
}

TEST_F(ItemPatternTest, ACharacterOutcomeForSomeoneNotInTheWorldIsStillSaid) {
  item::Say(item::CharacterAndEvent("没这人", "你好", "事件"));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
  EXPECT_TRUE(said("没这人", "你好"));
}

TEST_F(ItemPatternTest, TheReadingListHasOneOptionPerSubjectOfTheSemesterAndALastToLeave) {
  subjects->SemesterSubjectList.clear();
  for (const char* name : {"高等数学", "大学物理"}) {
    auto s = std::make_shared<Subject>();
    s->SubjectName = name;
    subjects->SemesterSubjectList.push_back(s);
  }
  choose(Option("ReadingBookOption", "书桌", NpcLabelType::Item, 0, 0));
  const auto& list = ItemActivity::ReadingOptions;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].OptionName, "高等数学");
  EXPECT_EQ(list[1].CharacterOrItemName, "大学物理");
  // Orders count from 1, while the list is indexed from 0.
  EXPECT_EQ(list[1].OptionOrder, 2);
  EXPECT_EQ(list[1].ActivityName, "ReadingBook");
  EXPECT_EQ(list[1].EffectText, "4h/提升掌握");
  EXPECT_EQ(list[2].OptionName, "算了吧");
  EXPECT_EQ(list[2].ActivityName, "ClosePanel");
  EXPECT_EQ(list[2].EffectText, "");
  EXPECT_TRUE(onLayer<SpeechBox>().empty()) << "it shows nothing";
}

TEST_F(ItemPatternTest, ReadingForASubjectCostsSomeMoodBehindTheCover) {
  const float before = me().GetHappiness();
  choose(Option("ReadingBook", "高等数学", NpcLabelType::Item, 0, 0));
  stepSeconds(1.0f);
  // The mood is unchanged while the cover is up; the loss of at most 13 comes with its end.
  EXPECT_EQ(me().GetHappiness(), before);
  stepSeconds(0.7f);
  EXPECT_LT(me().GetHappiness(), before);
  EXPECT_GE(me().GetHappiness(), before - 13.0f);
}

}  // namespace
}  // namespace game::testing
