#include "characters/ItemActivity.h"

#include <span>

#include "characters/ItemHandlers.h"
#include "characters/ItemPattern.h"
#include "characters/items/PlaceHandlers.h"
#include "engine/Log.h"

namespace game {

namespace {

// Every group's table; a new group of places adds its line here.
using Group = std::span<const ItemHandlerEntry> (*)();
const Group kGroups[] = {
    &CommonItemHandlers,
    &LibraryItemHandlers,
    // The places of the three worlds (characters/items/).
    &items::PipiHomeHandlers,
    &items::PipiGymHandlers,
    &items::PipiCanteenHandlers,
    &items::PipiStreetHandlers,
    &items::PipiJobsHandlers,
    &items::PipiInternetCafeHandlers,
    &items::PipiBarHandlers,
    &items::XiaohuHomeHandlers,
    &items::XiaohuFoodHandlers,
    &items::XiaohuOutdoorsHandlers,
    &items::XiaohuSportsHandlers,
    &items::XiaohuReadingRoomHandlers,
    &items::XiaohuSchoolAndShopsHandlers,
    &items::FeifeiHandlers,
};

const ItemHandlerEntry* FindBuilt(std::string_view name) {
  for (Group group : kGroups)
    for (const ItemHandlerEntry& e : group())
      if (e.name == name) return &e;
  return nullptr;
}

// The handlers still to come; an option naming one is given back meanwhile
// (CharacterManager::DoActivity).
const std::string_view kToCome[] = {
    // The library.
    "讨论游戏",
    "劝说",
    "请教",
    "膜拜",
    "参加读书会",
    "找科普读物",
    "找古籍经典",
    "找文学艺术",
    "读图书馆守则",
    "拿数学书",
    "拿画册",
    "拿科幻作品",
    "拿娱乐小说",
    "读手上的书",
    "图书馆兼职",
};

bool ToCome(std::string_view name) {
  for (std::string_view n : kToCome)
    if (n == name) return true;
  return false;
}

}  // namespace

HandlerOutcome ItemActivity::Run(std::string_view name, const OptionInfo& option) {
  const ItemHandlerEntry* e = FindBuilt(name);
  if (!e) return ToCome(name) ? HandlerOutcome::NotBuiltYet : HandlerOutcome::NoSuchHandler;
  if (!item::Ready()) {
    engine::Log::error("SomethingWrong: " + std::string(name) +
                       " runs without the world's player, clock, speech or hub");
    item::GiveBack(option);
    return HandlerOutcome::Ran;
  }
  e->run(option);
  return HandlerOutcome::Ran;
}

bool ItemActivity::IsBuilt(std::string_view name) { return FindBuilt(name) != nullptr; }

bool ItemActivity::HasHandler(std::string_view name) { return IsBuilt(name) || ToCome(name); }

}  // namespace game
