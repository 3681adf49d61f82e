// The second world's lake and cherry-blossom avenue, and the people met there: the painting
// senior, the photographer, the cat, the first world's protagonist, the tipsy big brother.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "characters/items/SharedPlaces.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kSenior = "学姐";
constexpr std::string_view kSeniorLines[] = {
    "对了，问你一下，你们这个年纪的男孩子都喜欢些什么呢。。。；别误会哈，我只是想送某个学弟一点小礼"
    "物。",
    "哈哈哈，别这样夸我了，其实我也只是业余水平而已啦。",
    "如果你也学画画的话，不出一年，其实就能画得比我好了。",
    "谢谢你，不过我还差得远呢，我的美术老师说我差一点天赋。。。真是很不甘心。",
};
constexpr const char* kSeniorLessonLine =
    "嗯。。。你对画画那么感兴趣的话。；我来教你一些最基础的吧，首先从笔法开始。。。";
constexpr const char* kSeniorLessonEvent = "你对画画表现出强烈的兴趣，学姐好心地辅导了你一会。";

constexpr const char* kPhotographer = "小伟";
// Marks that the snack has been given. It limits only the treat, not the talks with the
// photographer.
constexpr const char* kTreated = "小伟请客";
constexpr std::string_view kPhotoLines[] = {
    "湖心岛这边的风景是全校最美的吧，所以一般大家都喜欢在这里摄影。",
    "一般的话，我比较喜欢拍风景。；但是最近我在这附近看到一个女孩。。。我觉得她真是比任何风景都要美"
    "。",
    "你也喜欢摄影吗？真好啊，你看起来就很有钱的样子，一定可以买很多镜头吧。",
    "最近我也在练习拍人像，可惜经常约不到模特。。。如果我能约到上次偶遇的那个画画的女孩就好了。",
};
constexpr const char* kPhotoFriendLine =
    "嘛，我发现咱两挺聊得来的。以后要多来找我哦，我经常来这里。";
constexpr const char* kPhotoFriendEvent = "小伟对你很热情，你感到很开心。";
constexpr const char* kPhotoTreatLine =
    "嘛，我发现咱两挺聊得来的。我是这家餐厅的老顾客了，请你吃个点心吧。";
constexpr const char* kPhotoTreatEvent = "小伟慷慨地请你吃了个小点心，你感到很开心。";

constexpr std::string_view kFeedLines[] = {
    "这只猫是无底洞嘛，不管我喂它多少它都立马吃得干干净净，怪不得长那么胖。",
    "趁它吃东西，可以好好撸一番了。真开心。",
    "吃完了手上的还一直看着我，我没有其它东西可以喂你了呀。",
};
constexpr const char* kBittenLine = "哎哟，痛痛痛，被它咬到手了。";
constexpr const char* kBittenEvent = "在你投食的时候一不小心被咬到了手，万幸的是没有破皮。";

// Must stay an array with static storage: the talk below keeps only a span over it, and a
// constexpr span cannot refer to a temporary.
constexpr std::string_view kPipiLines[] = {
    "我没在干嘛呀，就是在玩玩手机。",
    "好吧好吧，其实我在等人啦。。。；经常会有个女孩子在这附件出现，我今天过来看看她在吗。",
    "对了，你问我这个干什么啊。；好像我们之前也没见过呀。",
};
// Weight 3 against the fixed 1 makes three talks in four ordinary on average, each worth 25
// wisdom. The limit of three a day and the truth's rewards are set in the shared code.
constexpr PasserByTalk kPipiTalk{"不要问我那么多次同样的问题啊，我没那么闲。", kPipiLines, 3, 25};

constexpr const char* kBigBrother = "阿文哥";
// The same key must be used for the limit check and for reading the count, or the tip would be
// decided on another activity's count.
constexpr const char* kFlatteryKey = "拍马屁";
constexpr int kFlatteriesADay = 3;
constexpr const char* kBigBrotherBusy = "没看到老子在。。。忙着吗！一边去！";
constexpr std::string_view kBigBrotherLines[] = {
    "年轻人，看。。。看到了没，只要有钱，只要长得。。。得帅，大学妞自己就会找上门来。；这就是。。。"
    "是社会的真实。",
    "那肯定，像哥这样的精。。精英分子，那是追随者数。。。数都数不过来。",
    "唉，哥也烦。。。啊，你说老天他为。。。为啥给了我这一副好。。。好看的皮囊呢？",
};
constexpr const char* kBigBrotherTipLine =
    "小。。。小子，你说这句话。。。中听！！；哥今儿高兴，这几百块给。。。给你，去帮哥买包烟,"
    "剩下的钱都。。都归你！";
constexpr const char* kBigBrotherTipEvent = "你拿着阿文哥给你的钱去买了烟，买完之后还剩下一百五。";

constexpr std::string_view kBlossomLines[] = {
    "哇，樱花真是很美啊。真想多拍几张。",
    "这张构图不错，感觉拍照技术有进步。",
    "很羡慕那些能把照片拍得很美的人哪，真是有一双发现美的眼睛。",
};
constexpr const char* kTourist = "游客";
constexpr const char* kTouristLine = "同学你好呀，这个樱花大道实在是太美了，能不能帮我们拍一张呢？";
constexpr const char* kTouristEvent =
    "你帮游客拍了一张好看的照片，游客似乎对你们学校的印象更好了。";

void 夸赞(const OptionInfo&) {
  const std::string line = PickLine(kSeniorLines);
  // One talk in four on average becomes a lesson, which calls the everyday imagination gain with 5
  // in place of the single 15.
  if (Draw({{"NoEvent", 3}, {"教画画", 1}}) == "NoEvent") {
    Me().GainImaginaryAndTalk(15);
    Speech().SayNobodyWordAndShowGain(kSenior, line);
  } else {
    Me().ImaginaryGainEverydayIncreaseAndTalk(5);
    Speech().SayWordAndEventOccur(kSenior, kSeniorLessonLine, kSeniorLessonEvent);
  }
}

void 聊摄影(const OptionInfo&) {
  const std::string line = PickLine(kPhotoLines);
  if (Draw({{"NoEvent", 3}, {"说隐情", 1}}) == "NoEvent") {
    Me().GainImaginaryAndTalk(20);
    Speech().SayNobodyWordAndShowGain(kPhotographer, line);
    return;
  }
  // Reached only by the rarer outcome, one in four on average. The happiness is given each time,
  // but the 30 action points only while the treat marker is missing; later events fall back to the
  // friendly line.
  Me().HappinessRecover(3);
  if (Marked(kTreated)) {
    Speech().SayWordAndEventOccur(kPhotographer, kPhotoFriendLine, kPhotoFriendEvent);
    return;
  }
  Clock().ActionPointRecover(30);
  Speech().SayWordAndEventOccur(kPhotographer, kPhotoTreatLine, kPhotoTreatEvent);
  Mark(kTreated);
}

void 投食(const OptionInfo&) {
  const std::string line = PickLine(kFeedLines);
  // With weights 5 and 1 the cat bites once in six feedings on average. A bite costs 2 happiness
  // and 1 health and leaves out the usual 3 happiness.
  if (Draw({{"NoEvent", 5}, {"咬到手", 1}}) == "NoEvent") {
    Me().HappinessRecover(3);
    Speech().SayMyWordAndShowGain(line);
  } else {
    Me().HappinessLoseInfix(2);
    Me().HealthLose(1);
    Speech().SayWordAndEventOccur(kBittenLine, kBittenEvent);
  }
}

void 在干嘛(const OptionInfo& option) { TalkWithPasserBy(option, kPipiTalk); }

void 拍马屁(const OptionInfo& option) {
  // Nothing else in this handler touches the count before it is read below, so the check has to
  // come first and be made once per talk.
  if (!GlobalMemery::OneDayCountContains(kFlatteryKey, kFlatteriesADay)) {
    Refuse(option, NobodyWithGains(kBigBrother, kBigBrotherBusy));
    return;
  }
  // The tip hangs on the count being exactly 3, the last talk the limit allows, and not on a draw.
  // Raising the limit to 5 would move the tip to the fifth talk.
  if (GlobalMemery::OneDayCount[kFlatteryKey] == kFlatteriesADay) {
    // The event text names the same 150, so the two must be changed together. The other talks with
    // him give nothing but a line.
    Wallet().GainMoneyAndSay(150);
    Speech().SayWordAndEventOccur(kBigBrother, kBigBrotherTipLine, kBigBrotherTipEvent);
  } else {
    Speech().SayNobodyWordAndShowGain(kBigBrother, PickLine(kBigBrotherLines));
  }
}

void 拍张照(const OptionInfo&) {
  const std::string line = PickLine(kBlossomLines);
  // Both outcomes give 2 happiness and 20 imagination; the tourist, one in five on average, adds 3
  // charm. A change to the common gains has to be made in both branches.
  if (Draw({{"NoEvent", 4}, {"帮忙拍照事件", 1}}) == "NoEvent") {
    Me().HappinessRecover(2);
    Me().GainImaginaryAndTalk(20);
    Speech().SayMyWordAndShowGain(line);
  } else {
    Me().GainImaginaryAndTalk(20);
    Me().HappinessRecover(2);
    Me().GainCharmAndTalk(3);
    Speech().SayWordAndEventOccur(kTourist, kTouristLine, kTouristEvent);
  }
}

// Keys are matched exactly, so each must be spelled as in the option that leads here.
constexpr ItemHandlerEntry kHandlers[] = {
    {"夸赞", &夸赞},     {"聊摄影", &聊摄影}, {"投食", &投食},
    {"在干嘛", &在干嘛}, {"拍马屁", &拍马屁}, {"拍张照", &拍张照},
};

}  // namespace

std::span<const ItemHandlerEntry> XiaohuOutdoorsHandlers() { return kHandlers; }

}  // namespace game::items
