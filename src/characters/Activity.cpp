/*
 * Applies the gains, costs and replies of options chosen in a talk, with a static table linking
 * each option name to its member function. Run looks the name up and the handler finds the person
 * spoken to, tests its gate, changes favour and the player's stats, and ends in a line. Handlers
 * with a time-passing cover put their outcome in a callback, so whatever it needs later must be
 * held by value or looked up again. The daily limits on meals, drinks and desserts rest on markers
 * in GlobalMemery that several handlers share. The canteen menu works in two steps: Dafan offers
 * new options, whose names lead back through the same table.
 */
#include "characters/Activity.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "characters/ItemPattern.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {

// Run and HasHandler both read this table, so a member function without a row here cannot be
// reached by name. The keys are matched as text, and the menu built in Dafan relies on three of
// them: Yihunyisu, Lianghunliangsu and TalkEnd.
const HandlerEntry<Activity> kBuilt[] = {
    {"TalkingWithNormalNpc", &Activity::TalkingWithNormalNpc},
    {"TalkEnd", &Activity::TalkEnd},
    {"开黑双排", &Activity::开黑双排},
    {"邀请双排", &Activity::邀请双排},
    {"讨论游戏", &Activity::讨论游戏},
    {"聊摄影", &Activity::聊摄影},
    {"菲菲聊摄影", &Activity::菲菲聊摄影},
    {"聊八卦", &Activity::聊八卦},
    {"推荐好书", &Activity::推荐好书},
    {"聊书的话题", &Activity::聊书的话题},
    {"请教难题", &Activity::请教难题},
    {"欣赏画作", &Activity::欣赏画作},
    {"买束花", &Activity::买束花},
    {"请喝酒", &Activity::请喝酒},
    {"请喝饮料", &Activity::请喝饮料},
    {"买杯咖啡", &Activity::买杯咖啡},
    {"草莓泡芙", &Activity::草莓泡芙},
    {"提拉米苏", &Activity::提拉米苏},
    {"学棒球", &Activity::学棒球},
    {"约跑", &Activity::约跑},
    {"篮球Solo", &Activity::篮球Solo},
    {"一荤一素", &Activity::一荤一素},
    {"两荤两素", &Activity::两荤两素},
    {"买可乐", &Activity::买可乐},
    {"买绿豆沙", &Activity::买绿豆沙},
    {"Dafan", &Activity::Dafan},
    {"Yihunyisu", &Activity::Yihunyisu},
    {"Lianghunliangsu", &Activity::Lianghunliangsu},
};

// Done-today markers shared with the item activities of every world.
constexpr const char* kDrank = "喝过了";
constexpr const char* kAte = "吃过了";
// Kept apart from the meal marker, so a dessert does not use up the day's meal, nor a meal the
// dessert.
constexpr const char* kHadDessert = "吃过甜点了";

// The basketball duel's stake.
constexpr int kSoloStake = 100;

// The person spoken to. None: the handler cannot act, so the option is given back.
Character* Partner(std::string_view handler, const OptionInfo& option) {
  // A null result means the refund has already been made here, so callers just return and must not
  // give the option back again.
  Character* c = item::Speech().CurrentSpeakCharacter();
  if (!c) {
    engine::Log::warning(std::string(handler) + ": no one is spoken to; the option is given back");
    item::GiveBack(option);
  }
  return c;
}

RelationshipAndFavorite& Bond(Character& c) { return c.relationshipAndFavorite; }
void Favour(Character& c, int n) { Bond(c).FavoriteDegreeIncrease(n); }
// A gain that stops mattering once the two are close: only while favour is 50 or less.
void FavourWhileAtMost50(Character& c, int n) {
  // Favour is tested before the gain, so the gain may carry it past the limit: at 50 a gain of 10
  // still counts and leads to 60, while at 51 nothing is added.
  if (Bond(c).GetFavoriteDegree() <= 50) Favour(c, n);
}

// The current person says the line with the gains, then the become-friend pop-up.
void SayWithGains(const std::string& line) {
  item::Speech().DoCharacterSayAndShowGainAndShowBecomeFriend(line);
}
void SayWithEvent(const Character& c, const std::string& line, const std::string& event) {
  item::Speech().SayWordAndEventOccur(c, line, event);
}

void Refuse(const OptionInfo& option, const std::string& line) {
  // The refund comes before the line, so a refusal leaves no cost standing by the time the person
  // speaks.
  item::GiveBack(option);
  SayWithGains(line);
}
// A refusal that consoles: the money back, favour +5, then the action points back.
void RefuseKindly(const OptionInfo& option, Character& c, const std::string& line) {
  item::GiveBack(option, item::Refund::MoneyOnly);
  Favour(c, 5);
  item::GiveBack(option, item::Refund::ActionPointsOnly);
  SayWithGains(line);
}

// The cover, then the outcome for the person it was started with, found again by name.
void CoverWith(const Character& c, std::string caption, std::function<void(Character&)> outcome) {
  // The callback holds a copy of the name and not the reference, because it may run after the
  // person has been removed or the manager replaced. An outcome passed in should likewise use the
  // Character it is handed and capture nothing that dies with the handler, such as the option.
  item::Cover(std::move(caption), [name = c.GetCharacterName(), outcome = std::move(outcome)] {
    CharacterManager* cm = CharacterManager::Instance.get();
    // A missing manager and a missing person end the same way: the outcome is dropped with a
    // warning, and none of its gains are applied.
    if (Character* again = cm ? cm->GetCharacter(name) : nullptr)
      outcome(*again);
    else
      engine::Log::warning("Activity: " + name + " went before the outcome");
  });
}

// The line of the level, or null when the row has none for it.
struct LevelLine {
  // An initializer_list does not own its elements, so a LevelLine is only good inside the call
  // expression that spells it out. Storing such a table in a variable or member for later use
  // would leave it dangling.
  std::initializer_list<Relationship> levels;
  const char* line;
};
// Rows are tried in order and the first one naming the level wins. The pointer returned is that of
// the row's text, which stays valid after the table is gone because the callers pass string
// literals.
const char* ByLevel(Relationship level, std::initializer_list<LevelLine> lines) {
  for (const LevelLine& l : lines)
    for (Relationship r : l.levels)
      if (r == level) return l.line;
  return nullptr;
}
// The level is read at the moment of the call. A caller that raises favour first therefore gets
// the line of the level after the gain, and one that wants the former level has to read it
// beforehand, as 请喝饮料 does. With no matching row nothing is said, but gains already applied stay.
void SayByLevel(const Character& c, std::initializer_list<LevelLine> lines) {
  if (const char* line = ByLevel(c.relationshipAndFavorite.GetRelationship(), lines))
    SayWithGains(line);
  else
    engine::Log::info("Activity: no line for " + c.GetCharacterName() + "'s level");
}

bool Marked(const char* marker) { return GlobalMemery::OneDayMemeryContains(marker); }
// Appends without looking for a duplicate; the callers test Marked first, so a marker is added
// only when it was absent.
void Mark(const char* marker) { GlobalMemery::OneDayMemeryStr.emplace_back(marker); }

// A meal or drink sold by a person without a record, spoken under the label's name.
void SellNameless(const OptionInfo& option, const char* marker, const std::string& refusal,
                  const std::function<void()>& gains, const std::string& line) {
  // The marker is tested before the gains run, so a second purchase on the same day changes no
  // stats. The gains come as a callback for this reason: passed as plain calls they would take
  // effect before the test.
  if (Marked(marker)) {
    item::Refuse(option, item::NobodyWithGains(option.CharacterOrItemName, refusal));
    return;
  }
  gains();
  item::Say(item::NobodyWithGains(option.CharacterOrItemName, line));
  // Set only once the sale has gone through, so a refused purchase never writes a marker.
  Mark(marker);
}

}  // namespace

HandlerOutcome Activity::Run(std::string_view name, const OptionInfo& option) {
  // Handlers use the item services without testing them, so this gate has to come before the
  // dispatch. A name that is not in the table skips the gate and goes on to RunHandler, which
  // decides the outcome for unknown names.
  if (HasHandler(name) && !item::Ready()) {
    engine::Log::error("SomethingWrong: " + std::string(name) +
                       " runs without the world's player, clock, speech or hub");
    item::GiveBack(option);
    // Reports Ran although no handler was called: the name belongs to this set and the option has
    // been dealt with.
    return HandlerOutcome::Ran;
  }
  return RunHandler<Activity>(*this, kBuilt, name, option);
}

bool Activity::HasHandler(std::string_view name) {
  // The qualification is needed, since inside the class the plain name finds this member and hides
  // the free template.
  return game::HasHandler<Activity>(kBuilt, name);
}

// ---- conversation and the ranked game -------------------------------------------------------

void Activity::TalkingWithNormalNpc(const OptionInfo&) {
  // Goes to the manager directly and tests it for null, and unlike the handlers that use Partner
  // it gives nothing back when no one is there.
  DialogueManager* dm = DialogueManager::Instance.get();
  Character* c = dm ? dm->CurrentSpeakCharacter() : nullptr;
  if (!c) {
    engine::Log::warning("TalkingWithNormalNpc: no one is spoken to");
    return;
  }
  c->relationshipAndFavorite.FavoriteDegreeIncrease(4);
  // Read after the favour gain. Fetching the text first would give the line of the old level
  // whenever the 4 points lift the person to a new one.
  const std::string line =
      c->myXmlhadle.GetTalkingText(relationshipName(c->relationshipAndFavorite.GetRelationship()));
  dm->DoCharacterSayAndShowGainAndShowBecomeFriend(line);
}

// Also the target of the canteen menu's third option, 不用了, which declines a meal by closing the
// talk.
void Activity::TalkEnd(const OptionInfo&) {
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->CloseDialogue();
  else
    engine::Log::warning("TalkEnd: no dialogue manager");
}

void Activity::开黑双排(const OptionInfo& option) {
  Character* c = Partner("开黑双排", option);
  if (!c) return;
  // The inner c hides the outer pointer on purpose of safety in time: it is the person found again
  // when the cover ends, and the gains below all wait until then.
  CoverWith(*c, "开黑中", [](Character& c) {
    bool promoted = false;
    // The second argument is an output: it starts as false and is read below to choose between the
    // promotion line with its extra happiness and the ordinary one.
    item::Hub().WinPiontGain(60, promoted);
    Favour(c, 10);
    item::Me().HealthLose(3);
    if (promoted) {
      item::Me().HappinessRecover(8);
      SayWithEvent(c, "哈哈，果然在下和皮皮桑的配合举世无双，赢得好轻松，还顺便带你晋级了。",
                   "你和阿宅开黑排位并且晋级了，你开心死了。");
    } else {
      SayWithEvent(c, "不错不错，咱两开黑的战绩一直很稳定。", "你和阿宅配合不错，获得了很多胜利。");
    }
  });
}

void Activity::邀请双排(const OptionInfo& option) {
  Character* c = Partner("邀请双排", option);
  if (!c) return;
  // The rank is compared by its enum number, so 5 is still refused and 6 is the first to play.
  // Reordering the enum would move this gate.
  if (static_cast<int>(item::Hub().rankedGame.lolRank) <= 5) {
    Refuse(option,
           "啊。。要和我双排嘛？？可是我挺菜的唉。如果哥哥你不够强的话咱们估计会一直输诶。。；"
           "要不哪天你到了宗师以上咱们再试试双排吧。我不喜欢输。");
    return;
  }
  Favour(*c, 15);
  item::Me().HappinessRecover(4);
  SayWithGains(item::Pick({"哥哥，你好棒啊，咱们一直在赢哦。下次也要来找我双排哦。",
                           "哈哈哈，咱们两人就是传说中的无敌下路双人组～～！",
                           "哥哥，你说，下次咱们一起去参加网吧赛怎么样？一定能拿到奖金的！"}));
}

void Activity::讨论游戏(const OptionInfo& option) {
  Character* c = Partner("讨论游戏", option);
  if (!c) return;
  CoverWith(*c, "讨论游戏", [](Character& c) {
    item::Hub().WinRateIncrease(3);
    // The win rate above rises on each talk, while favour stops growing here once it is over 50,
    // so repeating the talk cannot push the bond further.
    FavourWhileAtMost50(c, 10);
    SayWithEvent(c, "你应该这样出装，然后按照这个套路打。。。。。。",
                 "你获得了阿宅的指导，感觉自己的游戏理解更上一层楼。");
  });
}

void Activity::聊摄影(const OptionInfo& option) {
  Character* c = Partner("聊摄影", option);
  if (!c) return;
  CoverWith(*c, "聊摄影", [](Character& c) {
    item::Me().GainCharmAndTalk(3);
    FavourWhileAtMost50(c, 10);
    SayWithEvent(c,
                 "男生应该都学一点摄影，要不然怎么把他的女朋友拍成为照片里最美的风景呢。。。；"
                 "然而我就算学会了摄影也找不到女朋友。。。",
                 "你向小伟学了几手拍人的诀窍，感觉自己挺有长进。");
  });
}

void Activity::菲菲聊摄影(const OptionInfo& option) {
  Character* c = Partner("菲菲聊摄影", option);
  if (!c) return;
  // No cover here, unlike 聊摄影: the gains apply at once, and favour has no upper gate.
  Favour(*c, 3);
  item::Me().GainImaginaryAndTalk(20);
  SayWithGains(
      item::Pick({"最近很流行拍vlog，好多人靠vlog火了一把。；虽然我对自己的摄像和剪辑很有信心，但是"
                  "可惜我并没有什么精彩的故事可以拍。。。",
                  "你看看湖边这景色，真的是太美了。好想多拍几张给大家看。",
                  "快来看看我刚刚拍这张照片，超好看~！"}));
}

void Activity::聊八卦(const OptionInfo& option) {
  Character* c = Partner("聊八卦", option);
  if (!c) return;
  Favour(*c, 3);
  item::Me().HappinessRecover(1);
  SayWithGains(item::Pick(
      {"听说。。。隔壁班的那个女孩子又换了个男朋友。。；她到底多能撩啊，男朋友每个月一换的。。。",
       "菲菲你有喜欢的男生嘛？别不告诉我嘛。。。咱俩有啥不能说的。",
       "今天在课堂上看见个超帅的男生！！就是那个谁谁谁，如果你认识有人有它的联系方式的，一定要告诉"
       "我哦~~",
       "哎呀，好气！我们班上的那个丑女居然也有人看得上，天天在我们面前秀恩爱，祝他们分的快！",
       "菲菲~~~偷偷告诉你哦。上次有个男孩子向我要你的联系方式呢。。你说我该不该告诉他呢?"}));
}

// ---- books, study and art -------------------------------------------------------------------

void Activity::推荐好书(const OptionInfo& option) {
  Character* c = Partner("推荐好书", option);
  if (!c) return;
  FavourWhileAtMost50(*c, 10);
  item::Hub().FindGoodBookRateIncreaseAndTalk(5);
  SayWithEvent(*c,
               item::Pick({"我前几天啊正好读到一本挺好的书，推荐给你哈。",
                           "虽然我读书不太多，但是我感觉每次读到的书都很有收获呢。",
                           "图书馆里书可多了，如果漫无目的地去读的话，确实不容易找到好书。"}),
               "你和静静交流了挺多看书的经验，静静向你推荐了不少好书。");
}

void Activity::聊书的话题(const OptionInfo& option) {
  // The person is needed only as a gate at the start, where a missing one gives the option back.
  // Once the cover has ended, a missing person only logs and nothing is returned.
  if (!Partner("聊书的话题", option)) return;
  // This talk goes on with whoever is spoken to when the cover ends, if anyone still is.
  item::Cover("聊读书", [] {
    Character* c = item::Speech().CurrentSpeakCharacter();
    if (!c) {
      engine::Log::warning("聊书的话题: no one is spoken to any more when the talk ends");
      return;
    }
    Favour(*c, 10);
    item::Me().HappinessRecover(5);
    SayWithGains(item::Pick({"对对对，这本书我超喜欢，里面描写的句子超美的。",
                             "嘛，其实我还是比较喜欢读散文啦，科幻类的书不怎么读。",
                             "下次推荐一本我很喜欢的书给你吧，你一定要读哦。"}));
  });
}

void Activity::请教难题(const OptionInfo& option) {
  Character* c = Partner("请教难题", option);
  if (!c) return;
  FavourWhileAtMost50(*c, 8);
  item::Me().GainWisdomAndTalk(50);
  SayWithEvent(
      *c,
      item::Pick(
          {"这个问题其实很简单，做一个变换，然后就可以泰勒展开了。",
           "这个证明不难，你观察一下左式是一个卷积形式，你构造一个这样的虚函数，然后就容易证明了。",
           "这题我给你讲一下思路吧，先把他们写成矩阵形式，然后对比一下矩阵的秩。"}),
      "阿聪给你讲了讲解题思路，你豁然开朗。");
}

void Activity::欣赏画作(const OptionInfo& option) {
  Character* c = Partner("欣赏画作", option);
  if (!c) return;
  // The outcome is compared by its text below, so these names must stay equal to those in the
  // branches; a name matching neither of them falls through to the ordinary line.
  const std::string_view drawn = item::Draw({{"NormalEvent", 3}, {"提出建议", 2}, {"送画", 1}});
  const std::string line =
      item::Pick({"你好像很喜欢看我画嘛，既然那么喜欢，那为什么不自己尝试一下呢。",
                  "其实画画没你想象中那么难啦，大多数人都只是望而却步罢了。",
                  "我也不是什么专业的水平，只是喜欢认真地画自己想画的东西而已。"});
  // Given before the branches, so the 3 points of favour come with each of the three outcomes.
  Favour(*c, 3);
  if (drawn == "提出建议") {
    item::Me().GainImaginaryAndTalk(100);
    SayWithEvent(*c, "嗯。。我总觉得画出来的明暗关系不太对呢。你能给点建议嘛？",
                 "在学姐的询问下，你给她分享了你对这副画的看法。");
  } else if (drawn == "送画") {
    item::Me().HappinessRecover(6);
    SayWithEvent(*c, "嘛，你都在我身边看我画了那么久了，想必是挺喜欢这幅画的。那这幅画干脆送你啦~",
                 "学姐把她的画送给你了，你感觉欣喜若狂。");
  } else {
    SayWithGains(line);
  }
}

// ---- gifts, drinks and sweets ---------------------------------------------------------------

void Activity::买束花(const OptionInfo& option) {
  Character* c = Partner("买束花", option);
  if (!c) return;
  if (Bond(*c).GetRelationship() == Relationship::Lover) {
    item::Me().HappinessRecover(4);
    // The price has already been taken, so the flowers become free by paying MoneySpend back. Only
    // the money returns this way; the option's other costs stay spent.
    item::Wallet().GainMoneyAndSay(option.MoneySpend);
    SayWithGains(
        "我的小可爱，这些花你喜欢就拿就好了。我哪会收你的钱呢。；这家店你喜欢的话，以后送给你都行。"
        "；");
    return;
  }
  const std::string_view drawn = item::Draw({{"NormalEvent", 3}, {"送花", 1}});
  const std::string line =
      item::Pick({"知道为什么大家说花和女孩子很配吗。；因为花和女孩子都一样需要精心呵护呀。",
                  "知道吗，路边的野花是没人看的。但是只要我把它们编成好看的花束。放到店里摆着，那么"
                  "大家都会喜欢。；女孩子也一样哦，精心打扮自己的女孩最有魅力。",
                  "来，这束花是我刚刚编好的，很好看吧。"});
  // The gift gives 10 favour and the price back, an ordinary sale 5 favour and no money. Happiness
  // rises by 4 either way.
  if (drawn == "送花") {
    Favour(*c, 10);
    item::Me().HappinessRecover(4);
    item::Wallet().GainMoneyAndSay(option.MoneySpend);
    SayWithEvent(
        *c, "喜欢花是吗，没事，这束花就送你了。；我觉得你和这束花一样美，它是找到了它的新主人。",
        "花店老板直接把花送你了，你对他产生了一些好感。");
  } else {
    Favour(*c, 5);
    item::Me().HappinessRecover(4);
    SayWithGains(line);
  }
}

void Activity::请喝酒(const OptionInfo& option) {
  Character* c = Partner("请喝酒", option);
  if (!c) return;
  // Charm 99 is refused and 100 passes. The test comes before any gain, so a refusal changes
  // neither favour nor health.
  if (item::Me().GetCharm() < 100) {
    Refuse(option,
           "啊？要请姐姐喝酒妈？；哈哈哈，不要啦，等会别人看到说我欺负小朋友呢。；（请魅力大于100后"
           "再来）");
    return;
  }
  Favour(*c, 10);
  item::Me().HealthLose(2);
  SayByLevel(
      *c, {{{Relationship::Stranger}, "小小年纪也懂的搭讪了呀。真是人小鬼大呢。"},
           {{Relationship::Friend},
            "看你又高又帅的，在学校一定很多女孩子喜欢吧。；对了，姐姐可以教你怎么去讨好女孩子哦。"},
           {{Relationship::GoodFriend}, "小弟弟又来啦？今天有什么烦心事想跟姐姐倾述的嘛。"},
           {{Relationship::BestFriend},
            "没想到我会和一个比我小那么多的男孩子聊得那开心。；～这个世界还是很神奇的。"},
           {{Relationship::Lover}, "哇，我的小男人来啦。今天想聊点什么呢。"}});
}

void Activity::请喝饮料(const OptionInfo& option) {
  Character* c = Partner("请喝饮料", option);
  if (!c) return;
  // The thanks go by how close the two were before the drink.
  const Relationship before = Bond(*c).GetRelationship();
  // The line is looked up before favour is touched, so a level without a row leaves favour as it
  // was.
  const char* line = ByLevel(
      before,
      {{{Relationship::Stranger}, "嘛，我们不熟，所以我不好接受你的。但是还是谢谢你的好意。"},
       {{Relationship::Friend}, "正好我渴死了，那我就不客气地接受咯。"},
       {{Relationship::GoodFriend, Relationship::BestFriend},
        "哇~学弟真贴心，正好我刚运动完，渴死了。"},
       {{Relationship::Lover}, "给女朋友买饮料是基本的吧，你还要多学习呢。"}});
  if (!line) {
    engine::Log::info("请喝饮料: no line for " + c->GetCharacterName() + "'s level");
    return;
  }
  // Uses the level saved above, not the current one: a stranger gives 5 even if those points make
  // the two friends, and everyone else gives 10.
  Favour(*c, before == Relationship::Stranger ? 5 : 10);
  SayWithGains(line);
}

void Activity::买杯咖啡(const OptionInfo& option) {
  Character* c = Partner("买杯咖啡", option);
  if (!c) return;
  // The marker is shared with 买可乐 and 买绿豆沙, so a cola bought earlier in the day also blocks the
  // coffee.
  if (Marked(kDrank)) {
    Refuse(option,
           "嘛，虽然我很想为营业额考虑，但是你今天已经喝过了其它饮料了呢。；不许再买其它饮料喝了，"
           "这是设定哦。");
    return;
  }
  Favour(*c, 5);
  item::Clock().ActionPointRecover(50);
  SayByLevel(*c, {{{Relationship::Stranger}, "谢谢惠顾，这是您的咖啡~"},
                  {{Relationship::Friend}, "又是你来买咖啡呢，真是太感谢了。"},
                  {{Relationship::GoodFriend, Relationship::BestFriend},
                   "就算我们是好朋友，咖啡也是不打折的哦。"},
                  {{Relationship::Lover}, "就算你是我男票，咖啡也是不打折的哦。"}});
  Mark(kDrank);
}

namespace {

// The two desserts of the second world's shop: one a day.
void Dessert(const OptionInfo& option, const char* handler, int mood, int points) {
  // The handler name is passed in only for Partner's log message, so the warning names the option
  // that was chosen and not this helper.
  Character* c = Partner(handler, option);
  if (!c) return;
  if (Marked(kHadDessert)) {
    Refuse(option, "每人限购一份甜点啦，你想变胖胖嘛？");
    return;
  }
  Favour(*c, 5);
  item::Me().HappinessRecover(static_cast<float>(mood));
  item::Clock().ActionPointRecover(points);
  SayByLevel(*c,
             {{{Relationship::Stranger}, "欢迎下次再来~~"},
              {{Relationship::Friend}, "小胡桑，下次还要来哦。"},
              {{Relationship::GoodFriend, Relationship::BestFriend}, "好开心，小胡桑又来光顾了。"},
              {{Relationship::Lover}, "欧尼酱！这是爱心蛋糕哦！"}});
  Mark(kHadDessert);
}

}  // namespace

// Both desserts go through one helper and one marker, so eating either blocks the other for the
// day. They differ in happiness and action points: 3 and 50 here, 5 and 80 for 提拉米苏.
void Activity::草莓泡芙(const OptionInfo& option) { Dessert(option, "草莓泡芙", 3, 50); }
void Activity::提拉米苏(const OptionInfo& option) { Dessert(option, "提拉米苏", 5, 80); }

// ---- sport ----------------------------------------------------------------------------------

void Activity::学棒球(const OptionInfo& option) {
  Character* c = Partner("学棒球", option);
  if (!c) return;
  // The line says "above eighty-five"; the gate lets 85 itself through.
  if (item::Me().GetHealth() < 85) {
    RefuseKindly(option, *c, "你现在的身体不适合剧烈运动，等你健康大于八十五我再教你练习。");
    return;
  }
  CoverWith(*c, "挥棒中", [](Character& c) {
    Favour(c, 10);
    item::Me().HealthRecover(3);
    SayWithGains(item::Pick({"你先练练挥棒哈，就像我刚刚那样子。；要用上全身的劲，一下子挥出去。",
                             "哇，没想到你挥棒的动作还挺标准嘛。可能你有玩棒球的天赋哦。",
                             "希望棒球的女孩其实还挺多的啦，要不要我把你拉进我们棒球队群里？"}));
  });
}

void Activity::约跑(const OptionInfo& option) {
  Character* c = Partner("约跑", option);
  if (!c) return;
  // Favour 24 is refused and 25 passes. The kind refusal itself adds 5, so someone at 20 says no
  // once, stands at 25 and accepts the next time.
  if (Bond(*c).GetFavoriteDegree() <= 24) {
    RefuseKindly(option, *c, "我们并没有那么熟吧，况且我已经约了人了。");
    return;
  }
  CoverWith(*c, "锻炼中", [](Character& c) {
    Favour(c, 10);
    item::Me().HealthRecover(7);
    SayWithEvent(c,
                 item::Pick({"呼呼~学长怎么那么慢啊，已经落后我两圈了。",
                             "跑步后真是令人神清气爽呢，学长也这样觉得吗。",
                             "今天跑得真畅快，下次还约哦。"}),
                 "你和冰冰一起绕湖跑步，度过了一段充实的时光。");
  });
}

void Activity::篮球Solo(const OptionInfo& option) {
  Character* c = Partner("篮球Solo", option);
  if (!c) return;
  // The roll is made before the cover and kept by value, while the win rate, the money and the
  // person are read when the cover ends.
  const float v = engine::Random::value();
  CoverWith(*c, "打篮球", [v](Character& c) {
    PlayerPropertise& me = item::Me();
    Player& wallet = item::Wallet();
    // The rate is a percentage: at 40 a roll of 0.39 wins and one of 0.60 loses.
    if (v < static_cast<float>(item::Hub().Get篮球赛胜率()) / 100.0f) {
      Favour(c, 10);
      me.GainCharmAndTalk(6);
      me.HealthRecover(3);
      wallet.GainMoneyAndSay(kSoloStake);
      SayWithEvent(
          c,
          item::Pick({"二比三，好吧，今天算你运气好。；愿赌服输，一百块你拿着。",
                      "嘿，小子今天球运不错啊，乱投都能进。算你赢了。",
                      "无所谓，你赢就你赢吧。反正也就是把你之前输给我的钱还一点给你而已。"}),
          "你篮球Solo赢了大哥，大哥愿赌服输，给了你一百块钱。");
      return;
    }
    // Paying needs more than the stake: with 101 the player pays and keeps 1, while with 100 the
    // code goes on to the last branch, where no money is taken and favour does not rise.
    if (wallet.GetMoney() > kSoloStake) {
      Favour(c, 10);
      // Reached only by rolls that lost, so the same number also picks the kind of defeat. At a
      // rate of 40, a roll of 0.85 loses but raises the win rate by 10, and 0.60 is a plain loss.
      // At a rate of 90, a losing roll is above 0.8 already, so a paid defeat teaches something.
      if (v > 0.8f) {
        me.GainCharmAndTalk(4);
        me.HealthRecover(3);
        item::Hub().胜率提高(10);
        wallet.SpendMoneyAndTalk(kSoloStake);
        SayWithEvent(c, "小子，虽然你输给了我，但是你挺有潜力。",
                     "你Solo输了，但是你从大哥身上学到了几招。");
      } else {
        wallet.SpendMoneyAndTalk(kSoloStake);
        me.GainCharmAndTalk(4);
        me.HealthRecover(3);
        SayWithEvent(c,
                     item::Pick({"哈哈哈，三比二险胜。；小子水平还可以嘛，但是还是我比较强。",
                                 "居然真的敢来和我solo啊，勇气可嘉啊小子。；不知道我是校队王牌么。",
                                 "我赢了，轻轻松松。下次多练会再来把小子。"}),
                     "你篮球Solo输了，你失去了一百块。");
      }
      return;
    }
    me.HealthRecover(3);
    SayWithEvent(c, "小子，你输啦，钱呢。；啥？身上没钱？没钱你还来，浪费我时间！",
                 "你篮球赛输了，但是你身上没钱，大哥很不开心。");
  });
}

// ---- the canteen lady's menu ----------------------------------------------------------------

namespace {

// The canteen lady, as the cost check of the panel's slots looks her up.
constexpr const char* kCanteenLady = "大阿姨";

// The activity must be a key of kBuilt, or choosing the option finds no handler. The option name
// matters too: ServeMeal uses it to look up the reply. Fields not set here keep the defaults of
// OptionInfo.
OptionInfo Meal(int order, const char* name, const char* activity, const char* effect) {
  OptionInfo o;
  o.InfoType = NpcLabelType::Character;
  o.CharacterOrItemName = kCanteenLady;
  o.OptionOrder = order;
  o.OptionName = name;
  o.ActivityName = activity;
  o.EffectText = effect;
  return o;
}

// Her reply to the meal by how close the two are, with the action points it gives; none (logged
// "error") at a level she has no portion for.
std::optional<int> Portion(const Character& c, int stranger, int friends, int goodFriends) {
  // The arguments are action points for the first three levels; BestFriend and Lover take the
  // default branch. Callers must test the result before they charge or serve.
  switch (c.relationshipAndFavorite.GetRelationship()) {
    case Relationship::Stranger:
      return stranger;
    case Relationship::Friend:
      return friends;
    case Relationship::GoodFriend:
      return goodFriends;
    default:
      engine::Log::error("error: no meal for " + c.GetCharacterName() + "'s level");
      return std::nullopt;
  }
}

void ServeMeal(Character& c, const OptionInfo& option, int points) {
  // The reply is looked up by the option's name and the level's name together, so renaming a meal
  // in the menu needs the same change in the person's texts.
  const std::string reply =
      c.myXmlhadle.GetOptionContent(option.OptionName, "Relationship",
                                    relationshipName(c.relationshipAndFavorite.GetRelationship()));
  item::Clock().ActionPointRecover(points);
  item::Speech().DoDialogueAndCloseWhenEnd(c, reply);
}

}  // namespace

void Activity::Dafan(const OptionInfo& option) {
  Character* c = item::Speech().CurrentSpeakCharacter();
  if (!c) {
    engine::Log::warning("Dafan: no one is spoken to");
    return;
  }
  // Replaces the options on offer; the chosen one comes back through Run as a new option and not
  // through this function.
  std::vector<OptionInfo> menu = {Meal(1, "一荤一素", "Yihunyisu", "花费10￥/回复饥饿"),
                                  Meal(2, "两荤两素", "Lianghunliangsu", "花费20￥/回复饥饿"),
                                  Meal(3, "不用了", "TalkEnd", "")};
  item::Speech().DoDialogueAndChangeOption(*c, c->myXmlhadle.GetOptionContent(option.OptionName),
                                           std::move(menu));
}

void Activity::Yihunyisu(const OptionInfo& option) {
  Character* c = item::Speech().CurrentSpeakCharacter();
  if (!c) {
    engine::Log::warning("Yihunyisu: no one is spoken to");
    return;
  }
  // A friend gets 50 points here. An empty result skips the meal, so neither points nor a reply
  // follow.
  if (std::optional<int> points = Portion(*c, 30, 50, 80)) ServeMeal(*c, option, *points);
}

void Activity::Lianghunliangsu(const OptionInfo& option) {
  Character* c = item::Speech().CurrentSpeakCharacter();
  if (!c) {
    engine::Log::warning("Lianghunliangsu: no one is spoken to");
    return;
  }
  // The level is asked first: where she serves no portion, nothing is charged for one.
  const std::optional<int> points = Portion(*c, 50, 80, 100);
  // The order inside the condition matters: with no portion the payment is never tried. If the
  // payment fails, the handler ends without points or a reply.
  if (!points || !item::Wallet().TrySpendMoney(20)) return;
  ServeMeal(*c, option, *points);
}

// ---- meals and drinks sold by nameless people -----------------------------------------------
// Refused, they give back what the option took, as their twins on the objects do: the seller
// keeps no money for a meal not served.

void Activity::一荤一素(const OptionInfo& option) {
  // The last argument is evaluated before SellNameless starts, so a line is picked even when the
  // sale is then refused. The action points sit in a lambda and are granted only if it is not.
  SellNameless(
      option, kAte, "小伙子啊，今天你都吃过了，不能浪费食物啊。",
      [] { item::Clock().ActionPointRecover(30); },
      item::Pick({"哎哟，小伙子年纪轻轻，正是长身体的时候，怎么吃那么清淡啊。",
                  "小伙子，多吃点啊，身体是革命的本钱。", "阿姨给你多打一点菜哈，多吃点多吃点。",
                  "小伙子想配点饮料吗，可以找旁别这位小阿姨买点饮料，送饭吃可好了。"}));
}

void Activity::两荤两素(const OptionInfo& option) {
  // Shares the meal marker with 一荤一素, so only one of the two can be had in a day; this one gives
  // 50 points against 30.
  SellNameless(
      option, kAte, "小伙子啊，今天你都吃过了，不能浪费食物啊。",
      [] { item::Clock().ActionPointRecover(50); },
      item::Pick(
          {"可以啊，小伙子就该吃多点。正是最好的时候。",
           "阿姨跟你说，这几个菜是最新鲜出炉的，还热乎着。",
           "这就对了，可别像那些小菇凉，整天说减肥减肥。；一天到晚饭都不吃，能好好学习嘛？"}));
}

void Activity::买可乐(const OptionInfo& option) {
  SellNameless(
      option, kDrank, "哎哟，这位同学你不渴买什么饮料啊。",
      [] {
        item::Me().HappinessRecover(4);
        item::Me().HealthLose(1);
      },
      item::Pick({"真不懂为什么现在的小孩子都喜欢喝这黑糊糊的玩意。",
                  "上次看新闻说这喝可乐对男同学不好，可是照样天天有人买。",
                  "好多胖胖的同学喜欢喝这个，特别是有个穿绿衣服的同学，每次都过来买。"}));
}

void Activity::买绿豆沙(const OptionInfo& option) {
  // Repeats the steps of SellNameless by hand because the closing line may come from a real
  // person, while the helper speaks under the label's name.
  if (Marked(kDrank)) {
    item::Refuse(option, item::NobodyWithGains(option.CharacterOrItemName,
                                               "哎哟，这位同学你不渴买什么饮料啊。"));
    return;
  }
  item::Me().HappinessRecover(3);
  item::Me().HealthRecover(1);
  const std::string line = item::Pick({"同学，这绿豆沙是阿姨亲自做的，保证好吃。来试试！",
                                       "夏天到了，喝点绿豆沙解热哈。",
                                       "别看这杯绿豆沙长得不起眼，这可是阿姨在比赛里拿过奖的。"});
  // Said by the person spoken to; under the label's name when there is none.
  if (item::Speech().CurrentSpeakCharacter())
    item::Speech().DoCharacterSayAndShowGain(line);
  else
    item::Say(item::NobodyWithGains(option.CharacterOrItemName, line));
  Mark(kDrank);
}

}  // namespace game
