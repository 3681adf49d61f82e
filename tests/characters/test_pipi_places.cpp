// The first world's places: every handler of the dormitory, the gym, the canteen, the street,
// the restaurant, the track, the jobs, the classes, the internet café and the bar, as a table of
// cases (refusals, each outcome with its exact changes, the markers of the day).
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/place_activity_world.h"
#include "core/hub/InteractiveManager.h"
#include "phone/Commodity.h"

namespace game::testing {
namespace {

using G = GlobalMemery;
// Puts the strain entry at 3, the value the barbell's own strain outcome leaves, so a refusal row
// can start strained without having to draw that outcome first.
void strain() { G::HealthBuffDic["肌肉拉伤"] = 3; }

// The helpers below write straight into the game's objects instead of playing towards a state.
// That lets a table row set up exactly the condition its handler asks about and nothing else.
class PipiPlaces : public PlaceActivityWorld {
 protected:
  void SetUp() override {
    PlaceActivityWorld::SetUp();
    start(MainCharacterName::Pipi);
  }
  // Only the year field changes and no days pass, so nothing that a real change of year might
  // bring along is part of a case that uses this.
  void year(SchoolYear y) { gm->CurrentSchoolYear = y; }
  // The shop's goods of that name owned (added to the list when the world has none).
  void own(const std::string& goods) {
    // The loop variable is a reference, so the flag lands on the hub's own entry. With a copy the
    // goods would still count as not owned.
    for (Commodity& c : hub->goods.CommodityList)
      if (c.CommodityName == goods) {
        c.IsOwned = true;
        // Stops at the first match, so goods already in the list are not appended a second time.
        return;
      }
    // Goods the world does not list get an entry with just a name and the owned flag; the other
    // fields keep their defaults, so this suits handlers that only ask about ownership.
    Commodity c;
    c.CommodityName = goods;
    c.IsOwned = true;
    // The list receives a copy, so name and flag have to be set before this call.
    hub->goods.CommodityList.push_back(c);
  }
};

// Shows the two kinds of refusal side by side. A second washing or sweeping gives back the action
// points but keeps the 10 money, while the gym's refusals give back both and so expect no change
// at all.
TEST_F(PipiPlaces, DormitoryAndGym) {
  // A row's changes are net amounts, and the short form {-10, -20} means money and then action
  // points. After them come an optional preparation and the markers the outcome must leave. The
  // two rows with a favour change also name the character whose favour moves.
  const PlaceCase cases[] = {
      {"nothing happens",
       "欣赏动漫海报",
       kMe,
       "这是阿宅的海报。。。嗯，其实还蛮漂亮的啦。",
       {-10, -20}},
      {"the roommate comes by",
       "欣赏动漫海报",
       "阿宅",
       "难道连皮皮桑也喜欢我的公主殿下吗！；真是万万没想到呀，来来来，我给你看看我收藏的其它手办。",
       {.money = -10, .points = -20, .mood = 4, .favour = 3},
       [] {},
       {},
       "阿宅"},
      {"an idea",
       "欣赏动漫海报",
       kMe,
       "这张海报的线条很简洁啊，颜色把控得也很好，嗯。。。值得好好研究一下这个画法。",
       {.money = -10, .points = -20, .imagination = 20}},
      {"washing",
       "洗衣服",
       kMe,
       "每天勤洗衣，健康身体好。",
       {.money = -10, .points = -20, .health = 1},
       [] {},
       {"洗过衣服了"}},
      {"singing over the washing",
       "洗衣服",
       kMe,
       "♪ 青青的草原上，白云飘呀飘；我在洗衣房里，把歌儿唱得高 ♪",
       {.money = -10, .points = -20, .mood = 2, .health = 1},
       [] {},
       {"洗过衣服了"}},
      {"washed already: the action points back",
       "洗衣服",
       kMe,
       "今天已经洗过衣服了。",
       {.money = -10},
       [] { mark("洗过衣服了"); }},
      {"sweeping",
       "扫地",
       kMe,
       "一屋不扫何以扫天下。。。",
       {.money = -10, .points = -20, .health = 1},
       [] {},
       {"扫过地了"}},
      {"the roommate thanks",
       "扫地",
       "阿宅",
       "哦！皮皮桑又在打扫吗？有皮皮桑作为舍友真是无比幸运啊。",
       {.money = -10, .points = -20, .health = 1, .favour = 3},
       [] {},
       {"扫过地了"},
       "阿宅"},
      {"swept already: the action points back",
       "扫地",
       kMe,
       "地板已经很干净了，没必要打扫。",
       {.money = -10},
       [] { mark("扫过地了"); }},
      {"the card",
       "阅读杠铃说明",
       kMe,
       "上面写着：；过度使用本器材有肌肉拉伤风险，请适度使用。",
       {-10, -20}},
      {"the card",
       "阅读牵引器说明",
       kMe,
       "上面写着：；过度使用本器材有肌肉拉伤风险，请适度使用。",
       {-10, -20}},
      {"an ordinary session",
       "使用杠铃",
       kMe,
       "每次练完之后都觉得自己还是有点肌肉的。",
       {.money = -10, .points = -20, .health = 4, .charm = 2}},
      {"the owner's philosophy",
       "使用杠铃",
       "健身房老板",
       "小伙子，喜欢锻炼是好事情啊。；一个人必须学会掌握自己的身体，掌握了自己的身体，才能更好的控"
       "制情绪。。。。。。",
       {.money = -10, .points = -20, .health = 3, .wisdom = 50, .charm = 2}},
      {"the strongman's lesson",
       "使用杠铃",
       "肌肉男",
       "嘿，知道吗，你那样练肌肉的方法不对，我教你几个姿势，效果会更好。",
       {.money = -10, .points = -20, .health = 3, .charm = 6}},
      {"spirited",
       "使用杠铃",
       kMe,
       "每次坚持完锻炼，那种苦尽甘来的感觉，都会觉得自己更加成熟了一点。；为了成为更好的自己，加油"
       "！",
       {.money = -10, .points = -20, .mood = 6, .health = 3, .charm = 2}},
      {"a strain", "使用杠铃", kMe, "哎哟。。。好像拉到肌肉了。。。痛死啦！！", {-10, -20}},
      {"strained: both back", "使用杠铃", kMe, "肌肉拉伤，做不了这个了。", {}, strain},
      {"an ordinary session",
       "使用牵引器",
       kMe,
       "这个牵引器好重啊，感觉腰要断了。。。这样的锻炼才够劲啊。",
       {.money = -10, .points = -20, .health = 6, .charm = 5}},
      {"the owner's philosophy",
       "使用牵引器",
       "健身房老板",
       "小伙子，喜欢锻炼是好事情啊。；一个人必须学会掌握自己的身体，掌握了自己的身体，才能更好的控"
       "制情绪。。。。。。",
       {.money = -10, .points = -20, .health = 6, .wisdom = 50, .charm = 5}},
      {"the strongman's lesson",
       "使用牵引器",
       "肌肉男",
       "嘿，知道吗，你那样练肌肉的方法不对，我教你几个姿势，效果会更好。",
       {.money = -10, .points = -20, .health = 6, .charm = 10}},
      {"spirited",
       "使用牵引器",
       kMe,
       "每次坚持完锻炼，那种苦尽甘来的感觉，都会觉得自己更加成熟了一点。；为了成为更好的自己，加油"
       "！",
       {.money = -10, .points = -20, .mood = 6, .health = 6, .charm = 5}},
      {"strained: both back", "使用牵引器", kMe, "肌肉拉伤，做不了这个了。", {}, strain},
      {"his worry",
       "听烦恼",
       "肌肉男",
       "你也看得出我有烦恼吗。。。；好吧，其实就是我旁边坐着那个大美女，其实我喜欢她好久了，但是一"
       "直没有勇气去搭讪。。。",
       {-10, -20}},
      {"a drink",
       "买运动饮料",
       "健身房老板",
       "谢谢惠顾。好啦孩子，去尽情锻炼吧！",
       {-10, 10},
       [] {},
       {"喝过了"}},
      {"drunk already: both back",
       "买运动饮料",
       "健身房老板",
       "孩子，每天不能摄取过量水分，要营养平衡。",
       {},
       [] { mark("喝过了"); }},
  };
  for (const PlaceCase& c : cases) run(c);
}

// Gets the strain from the barbell itself instead of strain(), so the length the handler writes is
// tested too, and then follows it until it has run out.
TEST_F(PipiPlaces, AStrainRunsThreeDaysAndKeepsTheProtagonistOffTheMachinesAndTheTrack) {
  const PlaceCase strained = {
      "a strain", "使用杠铃", kMe, "哎哟。。。好像拉到肌肉了。。。痛死啦！！", {-10, -20}};
  // The state the case leaves behind is what the rest of the test works on, so nothing may reset
  // the world between here and the day passes.
  run(strained);
  // Filled up so that a lack of action points cannot be the reason why the choices below change
  // nothing.
  timer->SetActionPoint(100);
  EXPECT_EQ(G::HealthBuffDic["肌肉拉伤"], 3);
  // The third option belongs to the track and not the gym: one strain entry has to block all
  // three.
  for (const char* a : {"使用杠铃", "使用牵引器", "跑步健身"}) {
    // Taken anew before each choice. Choosing charges the cost and the refusal returns it, so
    // equal numbers afterwards mean that the whole cost came back.
    const int money = player->money, points = timer->GetActionPoint();
    choose(Option(a));
    EXPECT_EQ(player->money, money) << a;
    EXPECT_EQ(timer->GetActionPoint(), points) << a;
  }
  // An entry of 3 has to be gone after three day passes. The check asks whether the key still
  // exists, so the entry must be removed from the dictionary.
  for (int day = 0; day < 3; ++day) G::DayGone();
  EXPECT_FALSE(G::HealthBuffDicContainKey("肌肉拉伤"));
  // Capture starts only now, after the refusals in the loop above, so that their lines cannot be
  // mistaken for one from this run.
  engine::Log::startCapture();
  choose(Option("跑步健身"));
  // This is the track's own wording of the refusal; the two gym machines phrase theirs
  // differently. Its absence shows that the run was not refused for a strain.
  EXPECT_FALSE(engine::Log::contains("肌肉拉伤啦"));
}

// One meal marker serves both the canteen and the restaurant, and one drink marker serves both
// canteen drinks, so having either refuses the others for the day. The money found on the track
// shows how the net amounts work: 100 picked up less the 10 spent gives 90.
TEST_F(PipiPlaces, CanteenStreetRestaurantAndTrack) {
  // The canteen rows go on past the markers with an empty favour name, the label's type and the
  // label's name. The two women behind the counter have different label types, Item and Nobody.
  const PlaceCase cases[] = {
      {"a light meal",
       "一荤一素",
       "大阿姨",
       "小伙子，多吃点啊，身体是革命的本钱。",
       {-10, 10},
       [] {},
       {"吃过了"},
       "",
       NpcLabelType::Item,
       "大阿姨"},
      {"eaten already: both back",
       "一荤一素",
       "大阿姨",
       "小伙子啊，今天你都吃过了，不能浪费食物啊。",
       {},
       [] { mark("吃过了"); },
       {},
       "",
       NpcLabelType::Item,
       "大阿姨"},
      {"a big meal",
       "两荤两素",
       "大阿姨",
       "阿姨跟你说，这几个菜是最新鲜出炉的，还热乎着。",
       {-10, 30},
       [] {},
       {"吃过了"},
       "",
       NpcLabelType::Item,
       "大阿姨"},
      {"a cola",
       "买可乐",
       "小阿姨",
       "真不懂为什么现在的小孩子都喜欢喝这黑糊糊的玩意。",
       {.money = -10, .points = -20, .mood = 4, .health = -1},
       [] {},
       {"喝过了"},
       "",
       NpcLabelType::Nobody,
       "小阿姨"},
      {"a bean soup",
       "买绿豆沙",
       "小阿姨",
       "夏天到了，喝点绿豆沙解热哈。",
       {.money = -10, .points = -20, .mood = 3, .health = 1},
       [] {},
       {"喝过了"},
       "",
       NpcLabelType::Nobody,
       "小阿姨"},
      {"any drink today refuses: both back",
       "买绿豆沙",
       "小阿姨",
       "哎哟，这位同学你不渴买什么饮料啊。",
       {},
       [] { mark("喝过了"); },
       {},
       "",
       NpcLabelType::Nobody,
       "小阿姨"},
      {"the game-box line outside the one channel",
       "请吃糖",
       "小屁孩",
       "我想玩Tamsel游戏盒可是妈妈说玩时间长了对眼睛不好。",
       {.money = -10, .points = -20, .imagination = 50}},
      {"a dream in the other channel",
       "请吃糖",
       "小屁孩",
       "为什么我不能像超人一样在天上飞呢。。。",
       {.money = -10, .points = -20, .imagination = 50},
       [this] { gm->packageFor = PackageFor::ForBrellow; }},
      {"three talks a day: both back",
       "请吃糖",
       "小屁孩",
       "今天和大哥哥玩好久了，先不跟大哥哥说了，我要自己玩去了。",
       {},
       [] { G::小孩单日对话 = 3; }},
      {"a talk about life",
       "谈现实",
       "大叔",
       "大叔我每次有空的时候，都会带儿子来母校转转，看着你们这些年轻人，就仿佛自己也还年轻一样。",
       {.money = -10, .points = -20, .mood = -5, .wisdom = 50}},
      {"three talks a day: both back",
       "谈现实",
       "大叔",
       "年轻人，今天咱们说了很多了，我得去陪陪儿子了。",
       {},
       [] { G::大叔单日对话 = 3; }},
      {"a steak",
       "牛排套餐",
       "服务员",
       "谢谢惠顾，希望您对我们的服务满意。",
       {.money = -10, .points = 80, .mood = 5},
       [] {},
       {"吃过了"}},
      {"a seafood feast",
       "海鲜盛宴",
       "服务员",
       "十分感谢您的光临，这是您点的波士顿龙虾。",
       {.money = -10, .points = 80, .health = 5},
       [] {},
       {"吃过了"}},
      {"eaten already: both back",
       "海鲜盛宴",
       "服务员",
       "这位同学，你今天似乎已经吃过了呢。本餐厅不容忍浪费食物哦。",
       {},
       [] { mark("吃过了"); }},
      {"a run",
       "跑步健身",
       kMe,
       "跑了好几圈了，好累啊，赶紧歇会。",
       {.money = -10, .points = -20, .health = 5}},
      {"an old man's praise",
       "跑步健身",
       "老大爷",
       "年轻人，那么年轻就懂得锻炼身体是好事情啊。可别像爷爷我老了，连广场舞都跳不动了才后悔莫及啊"
       "。",
       {.money = -10, .points = -20, .mood = 3, .health = 5}},
      {"money found",
       "跑步健身",
       kMe,
       "咦，这里怎么有一张百元大钞啊。。。莫不是某位童鞋掉的吧。",
       {.money = 90, .points = -20, .health = 5}},
      {"strained: both back", "跑步健身", "我", "肌肉拉伤啦，做不了这个。", {}, strain},
  };
  for (const PlaceCase& c : cases) run(c);
}

TEST_F(PipiPlaces, TheStreetCountsThreeTalksADayAndTheRunTotalsKeepGrowing) {
  // The totals are globals that earlier tests may already have raised, so the checks below compare
  // growth from these starting values and not absolute numbers.
  const int uncle = G::大叔对话次数, child = G::小孩对话次数;
  reset();
  // Four rounds against a limit of three: the fourth talk with each of them is refused and must
  // count neither for the day nor in the total.
  for (int i = 0; i < 4; ++i) {
    // Refilled every round, so that only the daily limit can turn a talk away.
    timer->SetActionPoint(100);
    choose(Option("谈现实"));
    choose(Option("请吃糖"));
  }
  EXPECT_EQ(G::大叔单日对话, 3);
  EXPECT_EQ(G::小孩单日对话, 3);
  // Growth of 3 and not 4, because the refused fourth talk is left out.
  EXPECT_EQ(G::大叔对话次数, uncle + 3);
  EXPECT_EQ(G::小孩对话次数, child + 3);
  // The day pass clears the daily count but leaves the total. The next talk therefore brings the
  // day to 1 and the total to 3 + 1 = 4 above the start.
  G::DayGone();
  choose(Option("谈现实"));
  EXPECT_EQ(G::大叔单日对话, 1);
  EXPECT_EQ(G::大叔对话次数, uncle + 4);
}

// Checks each entry condition from both sides: the suit missing and owned, charm at 99.9 and at
// 100, which shows that the limit itself is enough, and the school year too early and just
// reached.
TEST_F(PipiPlaces, JobsAndClasses) {
  // Pay is listed net of the 10 money the option costs: 390 is a wage of 400, 290 one of 300 and
  // 490 one of 500.
  const PlaceCase cases[] = {
      {"a day's odd job",
       "临时兼职",
       "服务员",
       "感谢你今天过来，真是帮了大忙了。",
       {.money = 390, .points = -20, .mood = -3},
       [] {},
       {"临时兼职"}},
      {"no more hands needed today: both back",
       "临时兼职",
       "服务员",
       "谢谢这位同学的帮忙，今天已经不需要人手了。",
       {},
       [] { mark("临时兼职"); }},
      {"no suit: both back",
       "销售兼职",
       kMe,
       "这个兼职对着装有要求啊，我必须先买一套西装才能去做。",
       {}},
      {"in the suit bought at the shop",
       "销售兼职",
       kMe,
       "社畜的日子，真是不好过啊。",
       {.money = 290, .points = -20, .mood = -5},
       [this] { own("西装"); }},
      {"charm below 100: both back",
       "家教兼职",
       kMe,
       "这个兼职写着要求形象上佳的同学，至少魅力100以上才接受，好难啊。",
       {},
       [this] { set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, 99.9f); }},
      {"tutoring at charm 100",
       "家教兼职",
       kMe,
       "嘛，今天教了个小女孩，超萌的，保护欲一下就上来了。",
       {.money = 490, .points = -20, .mood = -3},
       [this] { set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, 100); }},
      {"first year: both back",
       "理科培训班",
       "接待员",
       "不好意思，我们培训班只对有学科基础的同学开放，请二年级以后再来吧。",
       {}},
      {"second year",
       "理科培训班",
       kMe,
       "虽然培训班是很贵，但是效果确实是有的阿。",
       {.money = -10, .points = -20, .wisdom = 250},
       [this] { year(SchoolYear::第二学年); }},
      {"second year",
       "文科培训班",
       kMe,
       "虽然培训班是很贵，但是效果确实是有的阿。",
       {.money = -10, .points = -20, .memory = 250},
       [this] { year(SchoolYear::第二学年); }},
      {"second year: both back",
       "考研培训班",
       "培训助理",
       "对不起，我们培训班针对备战考研的同学，只对三年级以后的同学开放呢。",
       {},
       [this] { year(SchoolYear::第二学年); }},
      {"a tenth of each, truncated",
       "考研培训班",
       kMe,
       "这些培训老师都是专业的啊，各个学科都很拿手。",
       {.money = -10, .points = -20, .wisdom = 100, .memory = 30, .imagination = 4},
       [this] {
         // The amounts are picked so that rounding would show. A tenth of 305 is 30.5 and must
         // give 30, a tenth of 49 is 4.9 and must give 4, and 1000 gives an even 100.
         year(SchoolYear::第三学年);
         set(&PlayerPropertise::GetMenmery, &PlayerPropertise::GainMenmery, 305);
         set(&PlayerPropertise::GetImaginary, &PlayerPropertise::GainImaginary, 49);
         set(&PlayerPropertise::GetWisdom, &PlayerPropertise::GainWisdom, 1000);
       }},
  };
  for (const PlaceCase& c : cases) run(c);
  // The last row sets the third year, so the test puts the first year back before it ends.
  year(SchoolYear::第一学年);
}

// The limits here come in three forms: a marker for things done once a day, a counter for talks
// allowed three times, and a charm of at least 50, tried at 49 and at 50.
TEST_F(PipiPlaces, InternetCafeAndBar) {
  const PlaceCase cases[] = {
      {"online",
       "上机",
       kMe,
       "如果能住在网吧就好了。。。但是这是不可能的呀。",
       {.money = -10, .points = -20, .mood = 6, .wisdom = 40}},
      {"a nap", "打个盹", kMe, "哇，精力充沛～～", {-10, 0}, [] {}, {"坐过网吧沙发了"}},
      {"napped already: both back",
       "打个盹",
       kMe,
       "可不能再偷懒了，找点其他事情干吧。",
       {},
       [] { mark("坐过网吧沙发了"); }},
      {"a hot dog",
       "买热狗",
       "网管",
       "好嘞，马上给您拿，记得趁热吃哦。",
       {-10, 20},
       [] {},
       {"吃过热狗了"}},
      {"sold out: both back",
       "买热狗",
       "网管",
       "哎呀，似乎今天的热狗卖完了。已经没有了呢。",
       {},
       [] { mark("吃过热狗了"); }},
      {"a cocktail",
       "高级鸡尾酒",
       kMe,
       "听说这叫b52轰炸机，超级烈的酒。",
       {.money = -10, .points = -20, .mood = 3, .health = -1, .charm = 10},
       [] {},
       {"喝过酒了"}},
      {"enough drinks: both back",
       "高级鸡尾酒",
       kMe,
       "今天不能再喝了，再喝就要醉了",
       {},
       [] { mark("喝过酒了"); }},
      {"his sorrows",
       "听诉苦",
       "买醉人",
       "我都三十了，成家立业这两边都没弄着。；看来是要打一辈子光棍了。",
       {.money = -10, .points = -20, .mood = -3, .wisdom = 40}},
      {"the fourth of a day: both back",
       "听诉苦",
       "买醉人",
       "算了，年轻人，跟你说太多你也不懂。",
       {},
       [] {
         // The query itself counts a use each time it is called, so three calls with the result
         // ignored stand for three earlier talks, and the handler's own call becomes the fourth.
         for (int i = 0; i < 3; ++i) G::OneDayCountContains("听过诉苦了", 3);
       }},
      {"charm below 50: both back",
       "讨论时尚",
       "杀马特",
       "我只和有魅力的人说话，等你魅力值50以上再来吧。",
       {},
       [this] { set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, 49); }},
      {"fashion at charm 50",
       "讨论时尚",
       "杀马特",
       "我就是时尚的代名词，集忧郁，孤独，反叛，美丽为一体，我真是完美啊。",
       {.money = -10, .points = -20, .imagination = 100},
       [this] { set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, 50); },
       {"与杀马特说话"}},
      {"taught already: both back",
       "讨论时尚",
       "杀马特",
       "今天我已经教过你什么是时尚了，下次等我有心情再跟你说。",
       {},
       [this] {
         set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, 50);
         // Charm is raised to 50 as well, so that the refusal comes from this marker and not from
         // the charm condition that is checked for the same option.
         mark("与杀马特说话");
       }},
      {"the cat",
       "撸猫",
       kMe,
       "为啥这只猫那么肥呢，真是吃太好了。",
       {.money = -10, .points = -20, .mood = 3}},
      {"the bench",
       "葛优躺",
       kMe,
       "啊，好舒服，感觉一天的疲劳都被消除了。",
       {.money = -10, .points = -20, .health = 1}},
      {"small talk",
       "尬聊",
       "苏珊",
       "If your spoken English is not very good, we can speak Chinese.",
       {.money = -10, .points = -20, .charm = 3}},
      {"three talks a day: both back",
       "尬聊",
       "苏珊",
       "I'm busy right now. Let's talk next time.",
       {},
       [] { G::苏珊单日对话 = 3; }},
  };
  for (const PlaceCase& c : cases) run(c);
}

TEST_F(PipiPlaces, TheExpertAndTheTournament) {
  // The player's rank from the points, and the gamer girl's relationship.
  const auto ranked = [this](int points) {
    // Points alone do not move the rank; it is worked out from them by the call that follows. In
    // the rows below 500 points mean rank 4, 850 rank 5, 1300 rank 6 and 1850 rank 7.
    hub->rankedGame.WinPoint = points;
    hub->DeterminLolRank();
  };
  const auto teammate = [this](Relationship r) {
    // The result is used without a check, so the character must exist in the started world. Only
    // the relationship is written; her favour stays as it was.
    characters->GetCharacter("网瘾少女")->relationshipAndFavorite.relationship = r;
  };
  // The scores in the row names fit ten per rank plus 0 for a stranger, 10 for a friend, 20 for a
  // good friend, 30 for a best friend and 40 for a lover. Rank 7 with a good friend is 70 + 20 =
  // 90. Prizes are net of the 10 spent, so 590 is a prize of 600.
  const PlaceCase cases[] = {
      {"carried",
       "求带",
       "大神",
       "你看，简直不知道怎么输是不是。好了，记得帮我冲网费哦。",
       {.money = -10, .points = -20, .mood = 3},
       [=] { ranked(0); }},
      {"carried up a rank",
       "求带",
       "大神",
       "哈哈，一不小心帮你带晋级了，开心吧。；放心，不会让你加价带。我可是很良心的。",
       {.money = -10, .points = -20, .mood = 5, .dailyWisdom = 10},
       [=] { ranked(50); }},
      {"the third of a day: both back",
       "求带",
       "大神",
       "好啦，今天就带你这几局吧。我还得玩自己的号冲分呢。",
       {},
       [] { used("求带", 2, 2); }},
      {"rank 4: both back",
       "网吧赛",
       "网管",
       "对不起呢，咱们网吧赛只接受钻石以上的选手报名，；多多提高自己的水平后再来吧～",
       {},
       [=] { ranked(500); }},
      {"rank 5 alone scores 50: the consolation prize",
       "网吧赛",
       "网管",
       "童鞋，可惜了，第一轮就被淘汰了，下次好好提高自己的技术再来吧。",
       {.money = 90, .points = -20, .mood = 1, .health = -3},
       [=] {
         ranked(850);
         // Set explicitly so that the score is the rank's 50 alone, whatever relationship the
         // world starts with.
         teammate(Relationship::Stranger);
       },
       {"打过网吧赛了"}},
      {"rank 5 with her a best friend scores 80: the top four",
       "网吧赛",
       "网管",
       "童鞋，不错嘛，居然能进入咱们网吧赛的四强。来，这些奖金记得拿好哦。",
       {.money = 190, .points = -20, .mood = 2, .health = -3},
       [=] {
         ranked(850);
         // The rank is the same as in the row before, so the step from 50 to 80, and from the
         // consolation prize to the top four, comes from the relationship alone.
         teammate(Relationship::BestFriend);
       }},
      {"rank 6 with her a friend scores 70",
       "网吧赛",
       "网管",
       "童鞋，不错嘛，居然能进入咱们网吧赛的四强。来，这些奖金记得拿好哦。",
       {.money = 190, .points = -20, .mood = 2, .health = -3},
       [=] {
         ranked(1300);
         teammate(Relationship::Friend);
       }},
      {"rank 7 with her a good friend scores 90: second",
       "网吧赛",
       "网管",
       "好可惜啊童鞋，就差一点点就夺冠了。；不过也很厉害啦，恭喜你获得今天网吧赛的亚军！",
       {.money = 390, .points = -20, .mood = 3, .health = -3},
       [=] {
         ranked(1850);
         teammate(Relationship::GoodFriend);
       }},
      {"rank 7 with her his lover scores 110: the title",
       "网吧赛",
       "网管",
       "这位童鞋，你也太强悍了，恭喜你获得今天网吧赛的冠军！",
       {.money = 590, .points = -20, .mood = 4, .health = -3},
       [=] {
         ranked(1850);
         // Again only the relationship differs from the row before: 90 becomes 110 and second
         // place becomes the title.
         teammate(Relationship::Lover);
       }},
      {"entered today: both back",
       "网吧赛",
       "网管",
       "今天的网吧赛已经结束了，下次再来吧。",
       {},
       [=] {
         // Rank 5 is enough to enter, so the refusal can only come from the marker and not from
         // the rank condition that turns rank 4 away.
         ranked(850);
         mark("打过网吧赛了");
       }},
  };
  for (const PlaceCase& c : cases) run(c);
}

TEST_F(PipiPlaces, TheTournamentsEntryIsTakenAsTheMatchStarts) {
  reset();
  // 850 points give rank 5, which the tournament accepts; without an accepted rank the handler
  // would refuse and no entry would be marked.
  hub->rankedGame.WinPoint = 850;
  hub->DeterminLolRank();
  const OptionInfo o = Option("网吧赛");
  // Payment and handler are called by hand, in that order, with nothing run after them, so the
  // check sees the state at the moment the handler returns.
  characters->OptionConsum(o);
  characters->DoItemActivity(o.ActivityName, o);
  EXPECT_TRUE(G::OneDayMemeryContains("打过网吧赛了")) << "before the result is known";
}

TEST_F(PipiPlaces, TheDaysMarkersAndCountersAreLeftAloneByARefusal) {
  reset();
  // Written straight into the list so that it holds exactly one entry before the two refusals.
  G::OneDayMemeryStr.push_back("喝过了");
  choose(Option("买可乐"));
  choose(Option("买运动饮料"));
  // Counts the entries because a plain lookup would also pass if a refused drink had added the
  // marker a second time. The cola and the sports drink come from different places but share it.
  EXPECT_EQ(std::count(G::OneDayMemeryStr.begin(), G::OneDayMemeryStr.end(), "喝过了"), 1);
  G::苏珊单日对话 = 3;
  choose(Option("尬聊"));
  // Still 3 and not 4: a refused talk must not push the counter past its limit.
  EXPECT_EQ(G::苏珊单日对话, 3);
  G::DayGone();
  EXPECT_EQ(G::苏珊单日对话, 0);
}

}  // namespace
}  // namespace game::testing
