#pragma once
// The handler tables of the places of the three worlds, one per file of this folder (a group
// of places of one world). ItemActivity looks an option's ActivityName up in each of them.
#include <span>

#include "characters/ItemHandlers.h"

namespace game::items {

std::span<const ItemHandlerEntry> PipiHomeHandlers();
std::span<const ItemHandlerEntry> PipiGymHandlers();
std::span<const ItemHandlerEntry> PipiCanteenHandlers();
std::span<const ItemHandlerEntry> PipiStreetHandlers();
std::span<const ItemHandlerEntry> PipiJobsHandlers();
std::span<const ItemHandlerEntry> PipiInternetCafeHandlers();
std::span<const ItemHandlerEntry> PipiBarHandlers();
std::span<const ItemHandlerEntry> XiaohuHomeHandlers();
std::span<const ItemHandlerEntry> XiaohuFoodHandlers();
std::span<const ItemHandlerEntry> XiaohuOutdoorsHandlers();
std::span<const ItemHandlerEntry> XiaohuSportsHandlers();
std::span<const ItemHandlerEntry> XiaohuReadingRoomHandlers();
std::span<const ItemHandlerEntry> XiaohuSchoolAndShopsHandlers();
std::span<const ItemHandlerEntry> FeifeiHandlers();

}  // namespace game::items
