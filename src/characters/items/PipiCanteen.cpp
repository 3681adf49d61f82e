// The first world's canteen windows (the sellers speak under their labels' names) and the
// restaurant's waiter. One meal and one drink a day, shared with every other meal and drink.
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/CanteenLines.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/calendar/Timer.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

// The light meal, the big meal and both restaurant dishes use this one marker, so any of them
// refuses the other three for the day.
constexpr const char* kAte = "吃过了";
// The gym's sports drink is marked with the same text: a cola here refuses that drink, and that
// drink refuses the cola and the bean soup. The two spellings must stay identical.
constexpr const char* kDrank = "喝过了";
constexpr const char* kWaiter = "服务员";

constexpr std::string_view kLightMealLines[] = {
    "哎哟，小伙子年纪轻轻，正是长身体的时候，怎么吃那么清淡啊。",
    "小伙子，多吃点啊，身体是革命的本钱。",
    "阿姨给你多打一点菜哈，多吃点多吃点。",
    "小伙子想配点饮料吗，可以找旁别这位小阿姨买点饮料，送饭吃可好了。",
};
constexpr std::string_view kDrinkRefusal = "哎哟，这位同学你不渴买什么饮料啊。";
constexpr std::string_view kColaLines[] = {
    "真不懂为什么现在的小孩子都喜欢喝这黑糊糊的玩意。",
    "上次看新闻说这喝可乐对男同学不好，可是照样天天有人买。",
    "好多胖胖的同学喜欢喝这个，特别是有个穿绿衣服的同学，每次都过来买。",
};
constexpr std::string_view kBeanSoupLines[] = {
    "同学，这绿豆沙是阿姨亲自做的，保证好吃。来试试！",
    "夏天到了，喝点绿豆沙解热哈。",
    "别看这杯绿豆沙长得不起眼，这可是阿姨在比赛里拿过奖的。",
};

constexpr std::string_view kRestaurantRefusal =
    "这位同学，你今天似乎已经吃过了呢。本餐厅不容忍浪费食物哦。";
constexpr std::string_view kSteakLines[] = {
    "谢谢惠顾，这是您点的牛排，请慢用。",
    "这是您点的牛排，请问要黑椒酱，还是蘑菇酱？",
    "谢谢惠顾，希望您对我们的服务满意。",
};
constexpr std::string_view kSeafoodLines[] = {
    "十分感谢您的光临，这是您点的波士顿龙虾。",
    "谢谢惠顾，很少有学生会来我们餐厅呢，相比家里富有底蕴吧。",
    "顾客对这次用餐是否满意，如果可以的话能否给我们打一个五星好评？",
};

void 一荤一素(const OptionInfo& option) {
  // The sale is handed to Serve, which calls the lambda only when the marker is not set. The gains
  // belong inside the lambda; placed before the call, they would be given on a refusal too.
  Serve(option, option.CharacterOrItemName, kAte, kMealRefusal, kLightMealLines,
        [] { Clock().ActionPointRecover(30); });
}

void 两荤两素(const OptionInfo& option) {
  Serve(option, option.CharacterOrItemName, kAte, kMealRefusal, kBigMealLines,
        [] { Clock().ActionPointRecover(50); });
}

void 买可乐(const OptionInfo& option) {
  // A drink leaves the meal marker alone, so a meal and a drink can both be had on one day.
  Serve(option, option.CharacterOrItemName, kDrank, kDrinkRefusal, kColaLines, [] {
    Me().HappinessRecover(4);
    Me().HealthLose(1);
  });
}

void 买绿豆沙(const OptionInfo& option) {
  Serve(option, option.CharacterOrItemName, kDrank, kDrinkRefusal, kBeanSoupLines, [] {
    Me().HappinessRecover(3);
    Me().HealthRecover(1);
  });
}

void 牛排套餐(const OptionInfo& option) {
  // The waiter speaks under a fixed name, whereas the canteen windows take the speaker from the
  // option.
  Serve(option, kWaiter, kAte, kRestaurantRefusal, kSteakLines, [] {
    Clock().ActionPointRecover(100);
    Me().HappinessRecover(5);
  });
}

void 海鲜盛宴(const OptionInfo& option) {
  Serve(option, kWaiter, kAte, kRestaurantRefusal, kSeafoodLines, [] {
    Clock().ActionPointRecover(100);
    Me().HealthRecover(5);
  });
}

// Pairs the option names with the handlers; the meals and drinks differ in their Serve arguments,
// not in their flow.
constexpr ItemHandlerEntry kHandlers[] = {
    {"一荤一素", &一荤一素}, {"两荤两素", &两荤两素}, {"买可乐", &买可乐},
    {"买绿豆沙", &买绿豆沙}, {"牛排套餐", &牛排套餐}, {"海鲜盛宴", &海鲜盛宴},
};

}  // namespace

std::span<const ItemHandlerEntry> PipiCanteenHandlers() { return kHandlers; }

}  // namespace game::items
