// The third world's places: the dormitory, the canteen and the ice-cream stand, the track, the
// restaurant's job, the training school, the music hall and the rest room, as one table of cases
// (refusals, each outcome with its exact changes, the markers of the day).
#include <gtest/gtest.h>

#include "characters/place_activity_world.h"

namespace game::testing {
namespace {

using G = GlobalMemery;
// The speaker given in the rows where the line is said by the player's own character.
constexpr const char* kMe = "protagonist";
// Leaves a marker as if the activity had already been done today. It goes straight into the shared
// list of the day, without running the handler that would normally put it there.
void mark(const char* m) { G::OneDayMemeryStr.push_back(m); }
// Uses up a daily allowance by calling the same counting check the handlers use, since asking it
// also counts. After used("压腿", 3, 3) the next stretch is the fourth and is refused.
void used(const char* key, int times, int limit) {
  for (int i = 0; i < times; ++i) G::OneDayCountContains(key, limit);
}

// Starts the third world's game with 菲菲 and adds short helpers for the two conditions some rows
// depend on, the school year and the charm. The table test runs each handler alone; the last test
// checks a marker that is shared between worlds.
class FeifeiPlaces : public PlaceActivityWorld {
 protected:
  void SetUp() override {
    PlaceActivityWorld::SetUp();
    start(MainCharacterName::Feifei);
  }
  void year(SchoolYear y) { gm->CurrentSchoolYear = y; }
  // Brings charm to v by way of its getter and its gain method. The rows use 149.9 and 150 to
  // stand on either side of the restaurant's limit, which shows that 150 itself is enough.
  void charm(float v) { set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, v); }
};

TEST_F(FeifeiPlaces, EveryHandlerAsItsRowSays) {
  // A row gives its name, the handler, the speaker, the line, the net changes, a preparation and
  // the markers left behind. The option's own price of 10 money and 20 points is part of the
  // changes: a refusal that returns both is {}, one that returns just the points is -10 money, and
  // a light meal worth 40 points shows as 20. Where a handler has several chance outcomes there is
  // a row for each, told apart by the line, as with the washing and the scraped hand.
  const PlaceCase cases[] = {
      {"washing",
       "菲菲洗衣服",
       kMe,
       "勤洗衣服，做个贤惠的女孩纸~~~。",
       {.money = -10, .points = -20, .health = 1},
       [] {},
       {"洗过衣服了"}},
      {"a scraped hand",
       "菲菲洗衣服",
       kMe,
       "啊！好痛哦！不小心把手给擦破了，呜呜呜~~。",
       {.money = -10, .points = -20, .mood = -2},
       [] {},
       {"洗过衣服了"}},
      {"washed already: the action points back",
       "菲菲洗衣服",
       kMe,
       "差点忘了，今天已经洗过衣服了。",
       {.money = -10},
       [] { mark("洗过衣服了"); }},
      {"the bear",
       "抱抱玩偶",
       kMe,
       "这只小熊陪了我好多年呢。。。所以还是把它从家里带到学校来了。",
       {.money = -10, .points = -20, .mood = 2},
       [] {},
       {"抱过玩偶了"}},
      {"hugged already: the action points back",
       "抱抱玩偶",
       kMe,
       "现在不太想做这个呢，去看看有什么其他的事情可以干吧。",
       {.money = -10},
       [] { mark("抱过玩偶了"); }},
      {"the broom",
       "菲菲扫把",
       kMe,
       "哇，大扫除后宿舍一下子亮堂了，我真贤惠~",
       {.money = -10, .points = -20, .mood = 2},
       [] {},
       {"扫过地了"}},
      {"swept already: the action points back",
       "菲菲扫把",
       kMe,
       "今天已经扫过地啦，我真棒。",
       {.money = -10},
       [] { mark("扫过地了"); }},
      {"a light meal under the window's name",
       "菲菲一荤一素",
       "打饭窗口",
       "姑娘哟，可真是吃得太少了。听阿姨的，下次吃多点，对身体好。",
       {-10, 20},
       [] {},
       {"吃过了"},
       "",
       NpcLabelType::Item,
       "打饭窗口"},
      {"eaten anywhere today: both back, in her name",
       "菲菲一荤一素",
       "大阿姨",
       "姑娘啊，今天你都吃过了，不能浪费食物啊。",
       {},
       [] { mark("吃过了"); },
       {},
       "",
       NpcLabelType::Item,
       "打饭窗口"},
      {"a bigger meal",
       "菲菲一荤两素",
       "大阿姨",
       "小姑娘，阿姨告诉你了，可千万不能吃外卖啊。不卫生的！小心长满脸的痘痘！",
       {-10, 40},
       [] {},
       {"吃过了"}},
      {"an ice cream",
       "菲菲买冰淇淋",
       "小阿姨",
       "吃那么冷的玩意，小心拉肚子哦。",
       {.money = -10, .points = -20, .mood = 3, .health = -1},
       [] {},
       {"吃过冰淇淋了"}},
      {"one a day: both back",
       "菲菲买冰淇淋",
       "小阿姨",
       "这位同学，冰淇淋吃太多真的会拉肚子的。",
       {},
       [] { mark("吃过冰淇淋了"); }},
      {"a run",
       "菲菲跑个步",
       kMe,
       "呼。。呼。。呼~~每次长跑都会想起体育课被八百米测试支配的恐惧。",
       {.money = -10, .points = -20, .health = 5},
       [] {},
       {"跑过步了"}},
      {"ran already: both back",
       "菲菲跑个步",
       kMe,
       "刚跑完步呢，累死了。休息一天再来吧。",
       {},
       [] { mark("跑过步了"); }},
      {"charm 149.9: both back",
       "餐厅兼职",
       "服务员",
       "同学，本餐厅只招聘形象佳的女生呢。等你魅力值大于150再来吧。",
       {},
       [this] { charm(149.9f); }},
      {"a day at the restaurant at charm 150",
       "餐厅兼职",
       "服务员",
       "感谢你今天过来，真是帮了大忙了。",
       {.money = 290, .points = -20, .mood = -3},
       [this] { charm(150); },
       {"餐厅兼职"}},
      {"after a day's job the marker's line wins",
       "餐厅兼职",
       "服务员",
       "同学，今天餐厅人手已经足够了呢，不需要帮忙了。",
       {},
       [this] {
         // Charm 10 would be refused as well, so both refusals apply here. The expected line is
         // the marker's, which pins the order: the day's job is tested before the charm.
         charm(10);
         mark("餐厅兼职");
       }},
      {"stretching",
       "压腿",
       kMe,
       "如果宿舍再大一点的话，就可以买个瑜伽垫练瑜伽了。",
       {.money = -10, .points = -20, .health = 3, .charm = 2}},
      {"an overstretch",
       "压腿",
       kMe,
       "哎哟，没保持住平衡，一不小心压太用力了。。。好痛。",
       {.money = -10, .points = -20, .mood = -2, .health = 3}},
      {"the fourth: both back",
       "压腿",
       kMe,
       "今天已经压了好多次腿腿啦，找点其它的项目做吧~。",
       {},
       [] { used("压腿", 3, 3); }},
      {"praise",
       "夸身材",
       "小樱",
       "唉。。。没有啦，我只是花了好多时间研究穿搭啦。；合适的穿搭可以展现出每个人最好看的部分，这"
       "点我可以教你哟。",
       {.money = -10, .points = -20, .charm = 4},
       [] {},
       {"夸过了"}},
      {"praised already: both back",
       "夸身材",
       "小樱",
       "别总是这样夸人家啦。。。怪不好意思的。",
       {},
       [] { mark("夸过了"); }},
      {"second year: both back",
       "菲菲考研培训班",
       "培训助理",
       "对不起，我们培训班针对备战考研的同学，只对三年级以后的同学开放呢。",
       {},
       [this] { year(SchoolYear::第二学年); }},
      {"two classes today: both back",
       "菲菲考研培训班",
       "培训助理",
       "今天的课程已经全部结束了，请明天再来呢。",
       {},
       [this] {
         // The year has to be high enough first. In a lower year the refusal for the year would be
         // spoken and the count of two classes would not be reached.
         year(SchoolYear::第三学年);
         G::考研培训次数 = 2;
       }},
      {"an insight: a fifth of each",
       "菲菲考研培训班",
       kMe,
       "我感觉这个培训老师讲的比教授都好。。。真的学到了很多。。",
       {.money = -10, .points = -20, .wisdom = 100, .memory = 200, .imagination = 60},
       [this] {
         // The three attributes get different starting values so that a fifth of each can be told
         // apart: 1000 gives 200 memory, 300 gives 60 imagination and 500 gives 100 wisdom. The
         // ordinary class gives 300 of each instead.
         year(SchoolYear::第三学年);
         set(&PlayerPropertise::GetMenmery, &PlayerPropertise::GainMenmery, 1000);
         set(&PlayerPropertise::GetImaginary, &PlayerPropertise::GainImaginary, 300);
         set(&PlayerPropertise::GetWisdom, &PlayerPropertise::GainWisdom, 500);
       }},
      {"an ordinary class",
       "菲菲考研培训班",
       kMe,
       "紧张的学习，确实是有道理的呢。",
       {.money = -10, .points = -20, .wisdom = 300, .memory = 300, .imagination = 300},
       [this] { year(SchoolYear::第四学年); }},
      {"yoga",
       "瑜伽教室",
       kMe,
       "练瑜伽，一定要先做到心平气和，气沉丹田。然后由内而外地使劲。",
       {.money = -10, .points = -20, .charm = 20}},
      {"the third: both back",
       "瑜伽教室",
       "助理",
       "今天的课程已经全部结束了，请明天再来呢。",
       {},
       [] { used("瑜伽教室", 2, 2); }},
      {"listening",
       "菲菲聆听",
       kMe,
       "弹钢琴的人，手真的好好看呐，好似在琴键上舞蹈一般。",
       {.money = -10, .points = -20, .memory = 40}},
      {"a piece for her",
       "菲菲聆听",
       "演奏者",
       "这位小姐姐肯定很喜欢钢琴吧，在旁边听好久了呢。；我再给你弹一首卡农吧。",
       {.money = -10, .points = -20, .mood = 3, .memory = 100}},
      {"the fourth: both back",
       "菲菲聆听",
       kMe,
       "演奏似乎快结束了，去其它地方看看吧。",
       {},
       [] { used("听过音乐了", 3, 3); }},
      {"the sofa",
       "菲菲休息",
       kMe,
       "这沙发坐起来好舒服，差一点就睡着了。。。",
       {-10, 10},
       [] {},
       {"做过沙发了"}},
      {"sat already: both back",
       "菲菲休息",
       kMe,
       "总不能一直坐着不干事啊，去找点其它事情干吧。",
       {},
       [] { mark("做过沙发了"); }},
      {"a milk tea",
       "买杯奶茶",
       "打工战士",
       "小姐姐~要少冰还是去冰？",
       {-10, 20},
       [] {},
       {"喝过了"}},
      {"any drink today: both back",
       "买杯奶茶",
       "打工战士",
       "虽然我也很想为业绩考虑，但是我还是最讨厌浪费了。你明天再来吧。",
       {},
       [] { mark("喝过了"); }},
      {"the cat, without a limit",
       "撸撸",
       kMe,
       "为什么世界上会有猫猫这种可爱的生物呢。",
       {.money = -10, .points = -20, .mood = 3},
       [] { used("撸撸", 9, 1); }},
      {"who is he",
       "你谁啊",
       "皮皮",
       "我是谁，关你啥事啊。。。莫不成，我是被搭讪了嘛？",
       {.money = -10, .points = -20, .wisdom = 20}},
      {"the truth",
       "你谁啊",
       "皮皮",
       "对了，你也有这样的经历对吗，就是梦见自己是游戏里的人，然后被人操控着。。。；我做过无数次这"
       "样的梦了，我们是不是有点奇怪。",
       {.money = -10, .points = -20, .wisdom = 50, .memory = 50, .imagination = 50}},
      {"the fourth: both back",
       "你谁啊",
       "皮皮",
       "我很忙的，别找我拉。",
       {},
       [] { G::皮皮单日对话 = 3; }},
  };
  // The rows run in the order of the table, and their preparations write to global counters and to
  // the game manager, so a new row should set up whatever it depends on itself.
  for (const PlaceCase& c : cases) run(c);
  // The last row that sets the year leaves it at the fourth, so it is put back to the first here.
  year(SchoolYear::第一学年);
}

// Eats in another world's handler first and then asks for a meal in this one. Both look at the
// marker 吃过了, so renaming it on one side would allow two meals a day.
TEST_F(FeifeiPlaces, OneMealADayIsSharedWithTheOtherWorldsMeals) {
  reset();
  choose(Option("小胡三荤两素"));
  ASSERT_TRUE(G::OneDayMemeryContains("吃过了"));
  // Read after the first meal, so what follows is measured against the state in which she has
  // already eaten.
  const int money = player->money, points = timer->GetActionPoint();
  choose(Option("菲菲一荤一素", NpcLabelType::Item, "打饭窗口"));
  // The second choice is charged and then fully refunded, which leaves both numbers where they
  // were.
  EXPECT_EQ(player->money, money);
  EXPECT_EQ(timer->GetActionPoint(), points);
  G::DayGone();
  choose(Option("菲菲一荤一素", NpcLabelType::Item, "打饭窗口"));
  // Once the day has gone the marker no longer holds: the option takes its 20 points and the meal
  // gives 40, a net gain of 20.
  EXPECT_EQ(timer->GetActionPoint(), points - 20 + 40);
}

}  // namespace
}  // namespace game::testing
