/*
 * Finds an option's handler by name across the tables of all groups and runs it once the world's
 * services are there.
 */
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

// Groups are searched in the order listed and the first match wins, so a name repeated in a later
// group is never reached. The returned pointer needs tables that outlive the call.
const ItemHandlerEntry* FindBuilt(std::string_view name) {
  for (Group group : kGroups)
    for (const ItemHandlerEntry& e : group())
      if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

HandlerOutcome ItemActivity::Run(std::string_view name, const OptionInfo& option) {
  const ItemHandlerEntry* e = FindBuilt(name);
  if (!e) return HandlerOutcome::NoSuchHandler;
  if (!item::Ready()) {
    engine::Log::error("SomethingWrong: " + std::string(name) +
                       " runs without the world's player, clock, speech or hub");
    item::GiveBack(option);
    // Ran is reported although the handler did not run: the option has just been given back, and
    // NoSuchHandler would make the character manager give it back again.
    return HandlerOutcome::Ran;
  }
  e->run(option);
  return HandlerOutcome::Ran;
}

bool ItemActivity::HasHandler(std::string_view name) { return FindBuilt(name) != nullptr; }

}  // namespace game
