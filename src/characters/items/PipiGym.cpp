// The first world's gym (the barbell, the puller, the strongman, the owner's drinks) and the
// running track. A strained muscle keeps the protagonist from all three exercises for three days.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

// Key of the strain in the health buff dictionary. Exercise writes it, and both Exercise and the
// running track test it before doing anything else.
constexpr const char* kStrain = "肌肉拉伤";
constexpr int kStrainDays = 3;
constexpr const char* kStrained = "肌肉拉伤，做不了这个了。";
constexpr const char* kExercising = "锻炼中";
constexpr const char* kInstructions = "上面写着：；过度使用本器材有肌肉拉伤风险，请适度使用。";

constexpr const char* kOwner = "健身房老板";
constexpr const char* kOwnerLine =
    "小伙子，喜欢锻炼是好事情啊。；一个人必须学会掌握自己的身体，掌握了自己的身体，才能更好的控制情"
    "绪。。。。。。";
constexpr const char* kStrongman = "肌肉男";
constexpr const char* kStrongmanLine =
    "嘿，知道吗，你那样练肌肉的方法不对，我教你几个姿势，效果会更好。";
constexpr const char* kStrongmanEvent = "一个肌肉男向你介绍了他的独特健身方法。";
constexpr const char* kSpiritLine =
    "每次坚持完锻炼，那种苦尽甘来的感觉，都会觉得自己更加成熟了一点。；为了成为更好的自己，加油！";
constexpr const char* kSpiritEvent = "你锻炼完之后，觉得自己应该要更加努力才行。";
constexpr const char* kStrainLine = "哎哟。。。好像拉到肌肉了。。。痛死啦！！";
constexpr const char* kStrainEvent =
    "很遗憾，你一不小心拉伤了肌肉，大概接下来几天都不能做剧烈运动了。";

constexpr std::string_view kBarbellLines[] = {
    "哐当、哐当、哐当。。。呼哈，流汗的感觉真棒。",
    "感觉这个重量已经练的差不多了，下次再加点重量。",
    "每次练完之后都觉得自己还是有点肌肉的。",
};
constexpr const char* kBarbellOwnerEvent =
    "健身房老板似乎很中意你，他在你锻炼结束之后给你讲了好多关于哲学的大道理。";
constexpr std::string_view kPullerLines[] = {
    "这个牵引器好重啊，感觉腰要断了。。。这样的锻炼才够劲啊。",
    "感觉这个重量已经练的差不多了，下次再加点重量。",
    "每次练完之后都觉得自己还是有点肌肉的。",
};
constexpr const char* kPullerOwnerEvent =
    "健身房老板似乎很中意你，他在你锻炼结束之后给你讲了好多关于哲♂学的大道理。";

constexpr const char* kStrongmanWorry =
    "你也看得出我有烦恼吗。。。；好吧，其实就是我旁边坐着那个大美女，其实我喜欢她好久了，但是一直没"
    "有勇气去搭讪。。。";
// Same text as the canteen's drink marker, so one drink a day covers both places.
constexpr const char* kDrank = "喝过了";
constexpr const char* kOwnerNoMoreDrink = "孩子，每天不能摄取过量水分，要营养平衡。";
constexpr const char* kOwnerThanks = "谢谢惠顾。好啦孩子，去尽情锻炼吧！";

constexpr const char* kMe = "我";
constexpr const char* kTrackStrained = "肌肉拉伤啦，做不了这个。";
constexpr std::string_view kRunLines[] = {
    "呼~呼~呼，运动过后真清爽啊。",
    "一边跑步一边欣赏优美的风景，确实是一钟享受呢。",
    "跑了好几圈了，好累啊，赶紧歇会。",
};
constexpr const char* kOldMan = "老大爷";
constexpr const char* kOldManLine =
    "年轻人，那么年轻就懂得锻炼身体是好事情啊。可别像爷爷我老了，连广场舞都跳不动了才后悔莫及啊。";
constexpr const char* kOldManEvent = "跑步途中，受到了一个老大爷的夸奖，有点小骄傲。";
constexpr const char* kFoundMoneyLine = "咦，这里怎么有一张百元大钞啊。。。莫不是某位童鞋掉的吧。";
constexpr const char* kFoundMoneyEvent = "跑步途中，捡到一百块钱。";

// What one machine gives: its health and charm gains, its lines and the owner's event text.
struct Machine {
  // The span does not own the lines. It points at constexpr arrays with static storage, so a
  // Machine can be copied freely.
  std::span<const std::string_view> lines;
  int health, charm;   // an ordinary session; the charm of the owner's and the spirited ones too
  int eventHealth;     // a session with something happening
  int strongmanCharm;  // the strongman's lesson
  const char* ownerEvent;
};

// Read by field order: an ordinary barbell session gives 4 health and 2 charm, an eventful one 3
// health, and the strongman's lesson 6 charm in place of the 2.
constexpr Machine kBarbell{kBarbellLines, 4, 2, 3, 6, kBarbellOwnerEvent};
constexpr Machine kPuller{kPullerLines, 6, 5, 6, 10, kPullerOwnerEvent};

// Both machines run through here and differ in their Machine alone. The strain is tested first,
// then the line and the event are drawn, and the outcome is applied inside the covered step.
void Exercise(const Machine& m, const OptionInfo& option) {
  if (GlobalMemery::HealthBuffDicContainKey(kStrain)) {
    Refuse(option, Own(kStrained));
    return;
  }
  const std::string line = PickLine(m.lines);
  // The weights add up to 11, so an ordinary session has 5 parts of 11 and a strain 1 part of 11.
  // The names must match the comparisons below letter for letter, since an unmatched name would
  // give neither gains nor a line.
  const std::string_view event = Draw({{"NoEvent", 5},
                                       {"健身老板事件", 2},
                                       {"肌肉男事件", 2},
                                       {"斗志昂扬事件", 1},
                                       {"肌肉拉伤事件", 1}});
  // Captured by value, so the closure does not depend on the handler's locals however long Cover
  // keeps it. The event view refers to string literals, which outlive it.
  Cover(kExercising, [m, line, event] {
    const auto charm = static_cast<float>(m.charm);
    if (event == "NoEvent") {
      Me().HealthRecover(static_cast<float>(m.health));
      Me().GainCharmAndTalk(charm);
      Speech().SayMyWordAndShowGain(line);
    } else if (event == "健身老板事件") {
      Me().HealthRecover(static_cast<float>(m.eventHealth));
      Me().GainCharmAndTalk(charm);
      // On top of health and charm, the owner's talk adds 50 wisdom, the same for both machines
      // because it is not part of Machine.
      Me().GainWisdomAndTalk(50);
      Speech().SayWordAndEventOccur(kOwner, kOwnerLine, m.ownerEvent);
    } else if (event == "斗志昂扬事件") {
      Me().HealthRecover(static_cast<float>(m.eventHealth));
      Me().GainCharmAndTalk(charm);
      Me().HappinessRecover(6);
      Speech().SayWordAndEventOccur(kSpiritLine, kSpiritEvent);
    } else if (event == "肌肉男事件") {
      Me().HealthRecover(static_cast<float>(m.eventHealth));
      // The strongman's charm replaces the ordinary amount: 10 instead of 5 on the puller.
      Me().GainCharmAndTalk(static_cast<float>(m.strongmanCharm));
      Speech().SayWordAndEventOccur(kStrongman, kStrongmanLine, kStrongmanEvent);
    } else if (event == "肌肉拉伤事件") {
      // A strained session gives no health or charm. The days are assigned, not added, and since a
      // strained player is refused above, a second strain cannot be drawn while the first lasts.
      GlobalMemery::HealthBuffDic[kStrain] = kStrainDays;
      Speech().SayWordAndEventOccur(kStrainLine, kStrainEvent);
    }
  });
}

void 使用杠铃(const OptionInfo& option) { Exercise(kBarbell, option); }
void 使用牵引器(const OptionInfo& option) { Exercise(kPuller, option); }

void 阅读说明(const OptionInfo&) { Speech().SayMyWord(kInstructions); }

void 听烦恼(const OptionInfo&) { Speech().SayNobodyWordAndShowGain(kStrongman, kStrongmanWorry); }

void 买运动饮料(const OptionInfo& option) {
  // Follows the order of Serve, with test, gain, speech and marker, but the owner has a single
  // fixed line, so there is no list to draw from.
  if (Marked(kDrank)) {
    Refuse(option, NobodyWithGains(kOwner, kOwnerNoMoreDrink));
    return;
  }
  Clock().ActionPointRecover(30);
  Speech().SayNobodyWordAndShowGain(kOwner, kOwnerThanks);
  Mark(kDrank);
}

void 跑步健身(const OptionInfo& option) {
  if (GlobalMemery::HealthBuffDicContainKey(kStrain)) {
    Refuse(option, NobodyWithGains(kMe, kTrackStrained));
    return;
  }
  // The health comes at once; its announcement waits on the stack for the outcome's line.
  Me().HealthRecover(5);
  // The weights add up to 6: four parts for a plain run and one each for the old man and the
  // money. There is no strain among them; running is merely barred by one.
  const std::string_view event = Draw({{"NoEvent", 4}, {"老人家事件", 1}, {"捡到钱事件", 1}});
  const std::string line = PickLine(kRunLines);
  // The 5 health has already been given outside this step, so the branches add just what the event
  // brings, and a plain run needs nothing but its line.
  Cover(kExercising, [event, line] {
    if (event == "NoEvent") {
      Speech().SayMyWordAndShowGain(line);
    } else if (event == "老人家事件") {
      Me().HappinessRecover(3);
      Speech().SayWordAndEventOccur(kOldMan, kOldManLine, kOldManEvent);
    } else if (event == "捡到钱事件") {
      // The amount is spelled out in both found-money texts, which have to follow any change here.
      Wallet().GainMoneyAndSay(100);
      Speech().SayWordAndEventOccur(kFoundMoneyLine, kFoundMoneyEvent);
    }
  });
}

// The instructions of both machines lead to the same function, while using them goes through two
// thin wrappers that choose the Machine.
constexpr ItemHandlerEntry kHandlers[] = {
    {"阅读杠铃说明", &阅读说明}, {"阅读牵引器说明", &阅读说明}, {"使用杠铃", &使用杠铃},
    {"使用牵引器", &使用牵引器}, {"听烦恼", &听烦恼},           {"买运动饮料", &买运动饮料},
    {"跑步健身", &跑步健身},
};

}  // namespace

std::span<const ItemHandlerEntry> PipiGymHandlers() { return kHandlers; }

}  // namespace game::items
