// The second world's sports ground: the hoop, the pull-up bar and the street-basketball contest.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

// The shared text for one activity is kept together: the cover caption, the lines for an ordinary
// session, and the line and notice for the rarer event.
constexpr const char* kShooting = "练投篮";
constexpr std::string_view kShootingLines[] = {
    "嘿！后仰跳投。。。。额，三不沾了，尴尬。",
    "多练练投篮，下次篮球赛没准能拿个好名次。",
    "呼~练得手都算了，休息一会把。",
};
constexpr int kShootingRateGain = 10;
constexpr const char* kShootingLine = "今天连着进了好多个三分，我是不是命中率提高了？";
constexpr const char* kShootingEvent = "经过你刻苦练习，你的篮球技术提高了。";

// 引体向上 both sets and tests this key, so the two uses must stay the same text or the refusal would
// never trigger.
constexpr const char* kCramp = "肌肉抽筋";
constexpr const char* kCramped = "今天练得肌肉抽筋了。。。还是休息一天再来吧。";
constexpr const char* kExercising = "锻炼中";
constexpr std::string_view kPullUpLines[] = {
    "呼~呼~呼~做引体向上好累啊。手都开始酸痛了。",
    "哇，今天做引体向上的次数又破纪录了，真棒，每天都在进步。",
    "从最开始的只能做个位数，现在已经几十个随便做了，成就感满满。",
};
constexpr const char* kCrampLine = "哎哟。。。好痛好痛。一不小心手臂抽筋了。。。要哭了。";
constexpr const char* kCrampEvent = "你一不小心手臂抽筋了，今天最好还是不要再练引体向上了。";

constexpr const char* kReferee = "裁判";
// Written at the end of 参加比赛 and tested at its start; it is a key, while kContestOverLine is what
// the referee says.
constexpr const char* kContestOver = "比赛结束";
constexpr const char* kContestOverLine = "比赛已经结束了，下次再来吧。";
constexpr const char* kContesting = "比赛中";
constexpr int kWinningRate = 50;  // a rate above this wins
constexpr const char* kWonLine = "恭喜你们，获得了本次街头篮球争霸赛的优胜奖！";
constexpr const char* kWonEvent = "你获得了街头篮球赛的优胜奖，你感受到了观众们的喝彩和欢呼。";
constexpr const char* kLostLine = "可惜啊，你们不敌其它对手被淘汰了，不要气馁，欢迎下次参与！";
constexpr const char* kLostEvent =
    "你虽然被淘汰了，但你感觉自己的发挥还是很不错的，大家也很认同你的篮球技巧。";

// All gains sit inside the callback given to Cover. An ordinary session gives health and charm; an
// improvement gives the rate gain instead, not both.
void 练习投篮(const OptionInfo&) {
  Cover(kShooting, [] {
    const std::string line = PickLine(kShootingLines);
    // The result is compared by name, so "NoEvent" in the list and in the comparison must match;
    // otherwise each draw would fall into the event branch.
    if (Draw({{"NoEvent", 3}, {"技术提高事件", 1}}) == "NoEvent") {
      Me().HealthRecover(3);
      Me().GainCharmAndTalk(1);
      Speech().SayMyWordAndShowGain(line);
    } else {
      Hub().胜率提高(kShootingRateGain);
      Speech().SayWordAndEventOccur(kShootingLine, kShootingEvent);
    }
  });
}

// Tests the cramp mark before any cover is made, so a refused session costs and gives nothing
// here.
void 引体向上(const OptionInfo& option) {
  if (Marked(kCramp)) {
    Refuse(option, OwnWithGains(kCramped));
    return;
  }
  Cover(kExercising, [] {
    const std::string line = PickLine(kPullUpLines);
    if (Draw({{"NoEvent", 3}, {"肌肉抽筋", 1}}) == "NoEvent") {
      Me().HealthRecover(4);
      Me().GainCharmAndTalk(3);
      Speech().SayMyWordAndShowGain(line);
    } else {
      Me().HappinessLoseInfix(3);
      Speech().SayWordAndEventOccur(kCrampLine, kCrampEvent);
      // Marked only on a cramp: ordinary sessions leave the bar open for another go, and the first
      // cramp closes it.
      Mark(kCramp);
    }
  });
}

void 参加比赛(const OptionInfo& option) {
  if (Marked(kContestOver)) {
    Refuse(option, NobodyWithGains(kReferee, kContestOverLine));
    return;
  }
  Cover(kContesting, [] {
    // The comparison is strict: a rate of 50 loses and 51 wins.
    const bool won = Hub().Get篮球赛胜率() > kWinningRate;
    Me().GainCharmAndTalk(won ? 20.0f : 10.0f);
    Me().HealthRecover(6);
    Speech().SayWordAndEventOccur(kReferee, won ? kWonLine : kLostLine,
                                  won ? kWonEvent : kLostEvent);
    // Set for winners and losers alike, so a second entry is refused whatever the first result
    // was.
    Mark(kContestOver);
  });
}

constexpr ItemHandlerEntry kHandlers[] = {
    {"练习投篮", &练习投篮},
    {"引体向上", &引体向上},
    {"参加比赛", &参加比赛},
};

}  // namespace

// The span points into kHandlers without copying it; the array has static storage, so the view
// stays valid after the call.
std::span<const ItemHandlerEntry> XiaohuSportsHandlers() { return kHandlers; }

}  // namespace game::items
