/*
 * Gathers the places' handler tables into one list on first use and finds a handler in it by name.
 * The list does not change afterwards, so pointers into it stay valid.
 */
#include "characters/items/PlaceHandlers.h"

#include <vector>

namespace game::items {

std::span<const PlaceHandler> PlaceHandlers() {
  static const std::vector<PlaceHandler> all = [] {
    std::vector<PlaceHandler> v;
    for (auto list :
         {PipiHomeHandlers, PipiGymHandlers, PipiCanteenHandlers, PipiStreetHandlers,
          PipiJobsHandlers, PipiInternetCafeHandlers, PipiBarHandlers, XiaohuHomeHandlers,
          XiaohuFoodHandlers, XiaohuOutdoorsHandlers, XiaohuSportsHandlers,
          XiaohuReadingRoomHandlers, XiaohuSchoolAndShopsHandlers, FeifeiHandlers})
      for (const PlaceHandler& h : list()) v.push_back(h);
    return v;
  }();
  return all;
}

const PlaceHandler* FindPlaceHandler(std::string_view name) {
  // If two tables share a name, the earlier one wins. An unknown name gives null, which the caller
  // must check.
  for (const PlaceHandler& h : PlaceHandlers())
    if (h.name == name) return &h;
  return nullptr;
}

}  // namespace game::items
