// The first world's internet café: the computers, the sofa, the manager's hot dogs.
#include <string_view>

#include "characters/DialogueManager.h"
#include "characters/items/ItemSteps.h"
#include "characters/items/PlaceHandlers.h"
#include "core/calendar/Timer.h"
#include "core/player/PlayerPropertise.h"

namespace game::items {
namespace {

using namespace game::item;

constexpr const char* kOnline = "上网中";
constexpr std::string_view kOnlineLines[] = {
    "在网吧上机也太舒服了吧，电脑又好，座位又舒服",
    "唉，怎么一下子时间就到了。上网实在是太消磨时间了。",
    "如果能住在网吧就好了。。。但是这是不可能的呀。",
};

constexpr const char* kNapped = "坐过网吧沙发了";
constexpr const char* kNoMoreNap = "可不能再偷懒了，找点其他事情干吧。";
constexpr std::string_view kNapLines[] = {
    "网吧里的沙发也是最高级的啊。一坐上去就让人想打盹了。。。",
    "哇，精力充沛～～",
    "唉。。。本来只想休息一下的，一不小心睡着了。",
};

constexpr const char* kManager = "网管";
constexpr const char* kAteHotDog = "吃过热狗了";
constexpr std::string_view kHotDogsGone = "哎呀，似乎今天的热狗卖完了。已经没有了呢。";
constexpr std::string_view kHotDogLines[] = {
    "热狗是吧，好的好的，马上就烤好了。",
    "好嘞，马上给您拿，记得趁热吃哦。",
    "玩游戏肚子饿了是吧，来个热狗继续补充能量。",
};

void 上机(const OptionInfo&) {
  Cover(kOnline, [] {
    Me().HappinessRecover(6);
    Me().GainWisdom(40);
    Speech().SayMyWordAndShowGain(PickLine(kOnlineLines));
  });
}

void 打个盹(const OptionInfo& option) {
  if (Marked(kNapped)) {
    GiveBack(option);
    Speech().SayMyWordAndShowGain(kNoMoreNap);
    return;
  }
  Clock().ActionPointRecover(20);
  Speech().SayMyWordAndShowGain(PickLine(kNapLines));
  Mark(kNapped);
}

void 买热狗(const OptionInfo& option) {
  Serve(option, kManager, kAteHotDog, kHotDogsGone, kHotDogLines,
        [] { Clock().ActionPointRecover(40); });
}

constexpr ItemHandlerEntry kHandlers[] = {
    {"上机", &上机},
    {"打个盹", &打个盹},
    {"买热狗", &买热狗},
};

}  // namespace

std::span<const ItemHandlerEntry> PipiInternetCafeHandlers() { return kHandlers; }

}  // namespace game::items
