#pragma once
// The item handlers of the places of the three worlds, each a free function taking the option,
// listed by place in the files of this folder. ItemActivity runs them by the option's exact
// ActivityName.
#include <span>
#include <string_view>

#include "characters/OptionInfo.h"

namespace game::items {

struct PlaceHandler {
  std::string_view name;
  void (*run)(const OptionInfo&) = nullptr;
};

// Every place handler of every world.
std::span<const PlaceHandler> PlaceHandlers();
// The one of exactly that name; null when none.
const PlaceHandler* FindPlaceHandler(std::string_view name);

// The lists of each file, gathered by PlaceHandlers().
std::span<const PlaceHandler> PipiHomeHandlers();
std::span<const PlaceHandler> PipiGymHandlers();
std::span<const PlaceHandler> PipiCanteenHandlers();
std::span<const PlaceHandler> PipiStreetHandlers();
std::span<const PlaceHandler> PipiJobsHandlers();
std::span<const PlaceHandler> PipiInternetCafeHandlers();
std::span<const PlaceHandler> PipiBarHandlers();
std::span<const PlaceHandler> XiaohuHomeHandlers();
std::span<const PlaceHandler> XiaohuFoodHandlers();
std::span<const PlaceHandler> XiaohuOutdoorsHandlers();
std::span<const PlaceHandler> XiaohuSportsHandlers();
std::span<const PlaceHandler> XiaohuReadingRoomHandlers();
std::span<const PlaceHandler> XiaohuSchoolAndShopsHandlers();
std::span<const PlaceHandler> FeifeiHandlers();

}  // namespace game::items
