// The second world's dormitory: the laundry, a ball bounced in the room, the roommate's guitar
// and the roommate himself. Here a covered activity draws its line and event when the cover
// ends.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kWashed = "洗过衣服了";
constexpr const char* kWashedAlready = "今天已经洗过衣服了。";
constexpr std::string_view kWashLines[] = {
    "还是家里好，有洗衣机真是太方便了。",
    "终于理解做家务的辛苦了，小时候爸妈真是不容易。",
    "把脏衣服洗的干干净净的过程，还是有成就感的。",
};
constexpr const char* kWashChatLine =
    "神奇的一天，洗衣服的时候遇到了同学也在洗衣服。；然后在我们俩就开始在盥洗室聊起了编程作业。。"
    "。";
constexpr const char* kWashChatEvent = "你在洗衣服的时候和同学讨论编程，收获了一些知识。";

// A marker, not a text to show: it is set only by the neighbour's complaint, so the ball can be
// bounced again and again until that happens.
constexpr const char* kScolded = "被楼下同学呵斥";
constexpr const char* kBallRefusal = "算了吧不打了，楼下今天有人在呢，再打篮球就要被打了。";
constexpr const char* kBallCaption = "打篮球";
constexpr std::string_view kBallLines[] = {
    "后仰跳投，三门命中！！！脑中臆想一下也挺开心的。",
    "我这样在宿舍练运球会不会被楼下的人打呀。。。算了，就练一会会。",
    "如果室友会打篮球就好了，就可以在宿舍练习过人了。",
};
constexpr const char* kDownstairs = "楼下同学";
constexpr const char* kDownstairsLine =
    "喂，楼上的你是不是有毛病啊，在宿舍打篮球，还让不让人休息啦！！";
constexpr const char* kDownstairsEvent = "你在宿舍打篮球，楼下同学感到很不满，你觉得很尴尬。";

constexpr const char* kGuitarCaption = "弹吉他";
constexpr std::string_view kGuitarLines[] = {
    "初中的时候，最喜欢玩的就是吉他了。可惜现在好久不玩，生疏了很多。",
    "《流动的云》真好听，可惜我弹不出那种空灵感。",
    "这是室友的吉他，所以不能经常拿来弹呀。或许我应该买把自己的吉他。",
};
constexpr const char* kGuitarIdeaLine = "越来越有弹吉他的感觉了，似乎找回了以前的技术呢。";
constexpr const char* kGuitarIdeaEvent = "你感觉自己弹吉他的技术提高了，你愈发地自信了。";

constexpr const char* kRoommate = "舍友";
constexpr std::string_view kRoommateLines[] = {
    "我也想多参加班上的活动，可是很多人我都搭不上话。。。",
    "班里的大家都是学霸类型的，喜欢玩游戏刷番的人几乎没有。",
    "我感觉上学啊放假其实都没区别，不就是换了一个地方玩游戏而已。",
    "假期不想回家了，一回家见到爸妈就很烦。；他们见到我也烦，还是学校好。",
};
constexpr const char* kRoommateGloomLine =
    "唉，我也知道我天天颓废，经常挂科。；但是我就是这样的人啊，没有目标，无欲无求。；因为你想啊，什"
    "么都不追求的话，我不就是最富有的人嘛？";
constexpr const char* kRoommateGloomEvent =
    "听了你舍友颓废的观点，你暗暗下定决心以后绝不像他一样自我麻痹。";

void 小胡洗衣服(const OptionInfo& option) {
  if (Marked(kWashed)) {
    // The refund is named explicitly here and for the ball, while the refusals of the other places
    // leave it at the default.
    Refuse(option, Own(kWashedAlready), Refund::ActionPointsOnly);
    return;
  }
  const std::string line = PickLine(kWashLines);
  // Weights 3 and 1 bring the chat once in four washes on average. Whatever is not "NoEvent" takes
  // the else branch, so a third event added to the draw would need a branch of its own.
  const std::string_view event = Draw({{"NoEvent", 3}, {"聊天事件", 1}});
  Me().HealthRecover(1);
  if (event == "NoEvent") {
    Speech().SayMyWordAndShowGain(line);
  } else {
    Me().GainCodeSkillAndTalk(5);
    // With two arguments the protagonist speaks; the three-argument form names another speaker
    // first. Both take plain strings, so a dropped or swapped argument can still compile.
    Speech().SayWordAndEventOccur(kWashChatLine, kWashChatEvent);
  }
  // Set after either outcome, so the wash is used up whether or not the chat took place.
  Mark(kWashed);
}

void 打篮球(const OptionInfo& option) {
  // Tested before the cover starts, so a refused game shows no caption and draws nothing.
  if (Marked(kScolded)) {
    Refuse(option, Own(kBallRefusal), Refund::ActionPointsOnly);
    return;
  }
  Cover(kBallCaption, [] {
    const std::string line = PickLine(kBallLines);
    // The neighbour complains in one game out of three on average. Health rises by 1 either way,
    // but happiness goes up by 2 in a quiet game and down by 2 after a complaint.
    const std::string_view event = Draw({{"NoEvent", 2}, {"楼下事件", 1}});
    Me().HealthRecover(1);
    if (event == "NoEvent") {
      Me().HappinessRecover(2);
      Speech().SayMyWordAndShowGain(line);
    } else {
      Me().HappinessLoseInfix(2);
      Speech().SayWordAndEventOccur(kDownstairs, kDownstairsLine, kDownstairsEvent);
      Mark(kScolded);
    }
  });
}

// The option is unnamed because nothing here can refuse: no marker or counter limits the guitar in
// this handler.
void 玩吉他(const OptionInfo&) {
  Cover(kGuitarCaption, [] {
    const std::string line = PickLine(kGuitarLines);
    const std::string_view event = Draw({{"NoEvent", 3}, {"灵感事件", 1}});
    // Given before the branch, so the idea adds 5 charm to the happiness and does not replace it.
    Me().HappinessRecover(2);
    if (event == "NoEvent") {
      Speech().SayMyWordAndShowGain(line);
    } else {
      Me().GainCharmAndTalk(5);
      Speech().SayWordAndEventOccur(kGuitarIdeaLine, kGuitarIdeaEvent);
    }
  });
}

// No cover and no limit of its own, so the talk settles within the call. The gloomy talk, one in
// four on average, swaps the single gain of 15 wisdom for the everyday-gain call with 5.
void 聊聊(const OptionInfo&) {
  const std::string line = PickLine(kRoommateLines);
  const std::string_view event = Draw({{"NoEvent", 3}, {"垂头丧气", 1}});
  if (event == "NoEvent") {
    Me().GainWisdomAndTalk(15);
    Speech().SayNobodyWordAndShowGain(kRoommate, line);
  } else {
    Me().WisdomGainEverydayIncreasAndTalk(5);
    Speech().SayWordAndEventOccur(kRoommate, kRoommateGloomLine, kRoommateGloomEvent);
  }
}

// Each string must equal the name being looked up; the function beside it may be called anything.
constexpr ItemHandlerEntry kHandlers[] = {
    {"小胡洗衣服", &小胡洗衣服},
    {"打篮球", &打篮球},
    {"玩吉他", &玩吉他},
    {"聊聊", &聊聊},
};

}  // namespace

std::span<const ItemHandlerEntry> XiaohuHomeHandlers() { return kHandlers; }

}  // namespace game::items
