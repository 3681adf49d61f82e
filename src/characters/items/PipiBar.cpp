// The first world's bar (cocktails, the man drowning his sorrows, the fashion victim) and the
// small things around: the cat, the bench, the foreign student.
#include <string>
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/calendar/GlobalMemery.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kHadDrinks = "喝过酒了";
constexpr const char* kNoMoreDrinks = "今天不能再喝了，再喝就要醉了";
// PickLine takes the length from the span, so lines can be added or removed here without touching
// the handler.
constexpr std::string_view kCocktailLines[] = {
    "就这么一杯小酒，就要花那么多钱。。。我也想去学调酒师了。",
    "听说这叫b52轰炸机，超级烈的酒。",
    "这些鸡尾酒的名字都好好听，好有诗意啊。怪不得要卖那么贵。。",
};

constexpr const char* kDrinker = "买醉人";
constexpr const char* kSorrowsKey = "听过诉苦了";
constexpr int kSorrowsADay = 3;
constexpr const char* kDrinkerDone = "算了，年轻人，跟你说太多你也不懂。";
constexpr std::string_view kSorrowLines[] = {
    "唉，快过年了。又是身无分文回老家。；一年到头，又白忙活了。",
    "我都三十了，成家立业这两边都没弄着。；看来是要打一辈子光棍了。",
    "不是我不想找老婆，可是那些个相亲的女方，要求天那么高，又是要车又是要房的。；我一个农村打工的，"
    "哪里来那么多钱？",
};

constexpr const char* kTrendy = "杀马特";
constexpr const char* kTalkedFashion = "与杀马特说话";
// The refusal text below quotes this 50 as well, so the two have to change together.
constexpr float kFashionCharm = 50;
constexpr const char* kTrendyNeedsCharm = "我只和有魅力的人说话，等你魅力值50以上再来吧。";
constexpr const char* kTrendyDone = "今天我已经教过你什么是时尚了，下次等我有心情再跟你说。";
constexpr std::string_view kFashionLines[] = {
    "知道吗，真正的时尚就是叛逆，那种与世界为敌的感觉，最棒了。",
    "知道我这个发型多难保养嘛，每天早上我都得花四个小时保证它是最完美的形状。",
    "我就是时尚的代名词，集忧郁，孤独，反叛，美丽为一体，我真是完美啊。",
};
constexpr const char* kFashionEvent =
    "你听了杀马特所崇尚的时尚，感觉这个世界真是无奇不有，长见识了。";

constexpr std::string_view kCatLines[] = {
    "为啥这只猫那么肥呢，真是吃太好了。",
    "不行，撸上瘾了，好想把它抱回宿舍。",
    "好软，好乖，撸着撸着感觉不开心的事情全部一股脑飞走了呢。",
};
constexpr const char* kLazyLine = "啊，好舒服，感觉一天的疲劳都被消除了。";

constexpr const char* kForeigner = "苏珊";
constexpr int kForeignerTalks = 3;
constexpr const char* kForeignerBusy = "I'm busy right now. Let's talk next time.";
constexpr std::string_view kForeignerLines[] = {
    "...Sorry, I didn't catch that. Could you repeat it?",
    "If your spoken English is not very good, we can speak Chinese.",
    "Sorry,我闷嗨四说中文吧，尼德spoken English is not very good,我停步栋。",
};
constexpr const char* kForeignerEvent =
    "虽然你的英文说得磕磕绊绊，但是你勇敢地和外国人交流让你更加自信了。";

void 高级鸡尾酒(const OptionInfo& option) {
  // The marker is tested before any gain, so a second cocktail on the same day costs nothing and
  // changes no attribute.
  if (Marked(kHadDrinks)) {
    Refuse(option, Own(kNoMoreDrinks));
    return;
  }
  const std::string line = PickLine(kCocktailLines);
  Me().GainCharmAndTalk(10);
  Me().HealthLose(1);
  Me().HappinessRecover(3);
  Mark(kHadDrinks);
  Speech().SayMyWordAndShowGain(line);
}

void 听诉苦(const OptionInfo& option) {
  // True while a talk is left for the day. Nothing else in this handler touches the count under
  // this key, which is why no Mark follows the gains as it does for the cocktail.
  if (!GlobalMemery::OneDayCountContains(kSorrowsKey, kSorrowsADay)) {
    Refuse(option, Nobody(kDrinker, kDrinkerDone));
    return;
  }
  Me().GainWisdomAndTalk(40);
  Me().HappinessLoseInfix(3);
  Speech().SayNobodyWordAndShowGain(kDrinker, PickLine(kSorrowLines));
}

void 讨论时尚(const OptionInfo& option) {
  // Charm is tested before the marker, so a player at 49 hears about charm even after an earlier
  // talk that day, while one at exactly 50 passes on to the marker test. A null refusal means the
  // talk may go ahead.
  const char* refusal = Me().GetCharm() < kFashionCharm ? kTrendyNeedsCharm
                        : Marked(kTalkedFashion)        ? kTrendyDone
                                                        : nullptr;
  if (refusal) {
    Refuse(option, NobodyWithGains(kTrendy, refusal));
    return;
  }
  // The gain precedes the speech so that the line can announce it; the marker comes last, once the
  // talk has been given.
  Me().GainImaginaryAndTalk(100);
  Speech().SayWordAndEventOccur(kTrendy, PickLine(kFashionLines), kFashionEvent);
  Mark(kTalkedFashion);
}

// Neither a marker nor a refusal limits this one, so the option goes unused and each use gives the
// same happiness.
void 撸猫(const OptionInfo&) {
  Me().HappinessRecover(3);
  Speech().SayMyWordAndShowGain(PickLine(kCatLines));
}

void 葛优躺(const OptionInfo&) {
  Me().HealthRecover(1);
  Speech().SayMyWordAndShowGain(kLazyLine);
}

void 尬聊(const OptionInfo& option) {
  // The counter is compared before it is raised at the end: at 0, 1 and 2 the talk goes ahead, and
  // at 3 the fourth attempt is refused. A refused attempt leaves the counter alone.
  if (GlobalMemery::苏珊单日对话 >= kForeignerTalks) {
    Refuse(option, NobodyWithGains(kForeigner, kForeignerBusy));
    return;
  }
  Me().GainCharmAndTalk(3);
  Speech().SayWordAndEventOccur(kForeigner, PickLine(kForeignerLines), kForeignerEvent);
  ++GlobalMemery::苏珊单日对话;
}

// Each row ties an option's name to its handler. A new handler needs its row here, or
// PipiBarHandlers will not offer it.
constexpr ItemHandlerEntry kHandlers[] = {
    {"高级鸡尾酒", &高级鸡尾酒}, {"听诉苦", &听诉苦}, {"讨论时尚", &讨论时尚}, {"撸猫", &撸猫},
    {"葛优躺", &葛优躺},         {"尬聊", &尬聊},
};

}  // namespace

// The array has static storage, so the returned span stays valid after the call.
std::span<const ItemHandlerEntry> PipiBarHandlers() { return kHandlers; }

}  // namespace game::items
