// The second world's canteen and its drinks stall, the restaurant and the café counter. One
// meal and one drink a day, shared with every other meal and drink.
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

// Each of the four meals below passes this marker and each of the three drinks passes the next
// one. A steak after a canteen meal is therefore refused, while a coffee after it is still served.
// A new dish must use one of the two to stay within the daily limit.
constexpr const char* kAte = "吃过了";
constexpr const char* kDrank = "喝过了";
constexpr const char* kCanteenLady = "大阿姨";
constexpr const char* kStallLady = "小阿姨";
constexpr const char* kWaiter = "服务员";
constexpr const char* kBarista = "打工战士";

constexpr std::string_view kFeastRefusal = "小伙子今天都吃过了呀，不能浪费食物啊。";
constexpr std::string_view kFeastLines[] = {
    "同学，看你这体格就知道，肯定是经常运动吧。多吃点是对的。",
    "这几道菜阿姨最喜欢了，是大厨的拿手菜，别急，阿姨马上打给你啊。",
    "你说现在的小孩子，都懒得出门，整天吃外卖。卫生嘛？",
};
constexpr std::string_view kStallRefusal = "哎哟，这位同学你不渴买什么饮料啊。";
// The ";" of the last line is part of what she says, not a pause between two sentences.
constexpr std::string_view kYoghurtLines[] = {
    "同学，这酸奶可不是超市里卖的酸奶，这是自己做的。绝对营养健康！",
    "大家都说喝酸奶助消化，这可不是乱说，阿姨亲身体会的。",
    "同学啊，虽然这酸奶喝的时候感觉怪怪的。;但是养成习惯了的话，那真的是一天不喝都不行!!",
};
constexpr std::string_view kJellyLines[] = {
    "夏天到了，阿姨最喜欢热天的时候来碗龟苓膏了！",
    "唉，现在年轻人都喜欢喝什么奶茶啊，咖啡啊，蛋糕啊。。。我们传统的点心都不喜欢了！",
};

// Shared by the steak and the seafood, since either one uses up the day's meal.
constexpr std::string_view kRestaurantRefusal = "对不起，本餐厅不支持浪费食物的行为。";
constexpr std::string_view kSteakLines[] = {
    "谢谢光临，希望您对本次的服务满意。",
    "如果喜欢的话，欢迎下次光临。",
    "如果可以的话，希望多多将本餐厅推荐给你的朋友。",
};
constexpr std::string_view kSeafoodLines[] = {
    "现在的大学生，家庭条件都好好啊。",
    "欢迎下次光临。",
    "谢谢您的光临，请问可以给我们一个五星好评嘛？",
};

constexpr std::string_view kCoffeeRefusal =
    "虽然我也很想为业绩考虑，但是我还是最讨厌浪费了。你明天再来吧。";
constexpr std::string_view kCoffeeLines[] = {
    "嘿嘿，我亲手做的咖啡拉花哦，好看吧。",
    "嗯。。。为什么我总觉得你身上有点熟悉的感觉呢。；总感觉你和经常光顾这里的某个男生好像啊。",
    "咖啡才是王道嘛，现在怎么大家都喝起了奶茶呢。。。虽然我这样两样都不喝。",
};

// The speaker is taken from the option instead of a fixed name, and the refusal and the lines come
// from an included header, so changing those texts may affect other places that use them.
void 小胡两荤两素(const OptionInfo& option) {
  Serve(option, option.CharacterOrItemName, kAte, kMealRefusal, kBigMealLines,
        [] { Clock().ActionPointRecover(50); });
}

// The dearer plate differs from the one above in its own refusal and lines and in asking for 80
// action points instead of 50.
void 小胡三荤两素(const OptionInfo& option) {
  Serve(option, kCanteenLady, kAte, kFeastRefusal, kFeastLines,
        [] { Clock().ActionPointRecover(80); });
}

// Yoghurt and jelly restore no action points, only health and happiness, so they do not stand in
// for a meal.
void 买酸奶(const OptionInfo& option) {
  Serve(option, kStallLady, kDrank, kStallRefusal, kYoghurtLines, [] { Me().HealthRecover(2); });
}

void 买龟苓膏(const OptionInfo& option) {
  Serve(option, kStallLady, kDrank, kStallRefusal, kJellyLines, [] {
    Me().HealthRecover(1);
    Me().HappinessRecover(2);
  });
}

// Both restaurant dishes ask for 100 action points; the choice between them is 5 happiness here or
// 5 health for the seafood.
void 小胡牛排套餐(const OptionInfo& option) {
  Serve(option, kWaiter, kAte, kRestaurantRefusal, kSteakLines, [] {
    Clock().ActionPointRecover(100);
    Me().HappinessRecover(5);
  });
}

void 小胡海鲜盛宴(const OptionInfo& option) {
  Serve(option, kWaiter, kAte, kRestaurantRefusal, kSeafoodLines, [] {
    Clock().ActionPointRecover(100);
    Me().HealthRecover(5);
  });
}

// Counts as a drink though it restores action points like a meal. With the 50 of the plainest
// canteen plate, the two together ask for 100 in one day.
void 买杯咖啡(const OptionInfo& option) {
  Serve(option, kBarista, kDrank, kCoffeeRefusal, kCoffeeLines,
        [] { Clock().ActionPointRecover(50); });
}

// The strings are the lookup keys and are compared exactly. Renaming a function is free, but a
// changed string no longer matches options that carry the old name.
constexpr ItemHandlerEntry kHandlers[] = {
    {"小胡两荤两素", &小胡两荤两素},
    {"小胡三荤两素", &小胡三荤两素},
    {"买酸奶", &买酸奶},
    {"买龟苓膏", &买龟苓膏},
    {"小胡牛排套餐", &小胡牛排套餐},
    {"小胡海鲜盛宴", &小胡海鲜盛宴},
    {"买杯咖啡", &买杯咖啡},
};

}  // namespace

std::span<const ItemHandlerEntry> XiaohuFoodHandlers() { return kHandlers; }

}  // namespace game::items
