// The places' options in the scenes and the handlers that serve them, both ways: every option
// of an object or a nameless person names a handler that is built, and every handler of a
// world's places is offered by one of that world's labels.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "characters/ItemActivity.h"
#include "characters/OptionInfo.h"
#include "characters/items/PlaceHandlers.h"
#include "core/scenes/SceneData.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {
namespace {

using Group = std::span<const ItemHandlerEntry> (*)();
struct World {
  const char* scene;
  std::vector<Group> groups;
};

const World kWorlds[] = {
    {"01-PipiWorld",
     {&items::PipiHomeHandlers, &items::PipiGymHandlers, &items::PipiCanteenHandlers,
      &items::PipiStreetHandlers, &items::PipiJobsHandlers, &items::PipiInternetCafeHandlers,
      &items::PipiBarHandlers}},
    {"02-XiaohuWorld",
     {&items::XiaohuHomeHandlers, &items::XiaohuFoodHandlers, &items::XiaohuOutdoorsHandlers,
      &items::XiaohuSportsHandlers, &items::XiaohuReadingRoomHandlers,
      &items::XiaohuSchoolAndShopsHandlers}},
    {"03-FeifeiWorld", {&items::FeifeiHandlers}},
};

TEST(PlaceContent, EveryPlacesOptionIsServedAndEveryPlaceHandlerIsOffered) {
  const bool quiet = engine::Log::quiet();
  engine::Log::setQuiet(true);
  engine::Runtime rt;
  for (const World& w : kWorlds) {
    SCOPED_TRACE(w.scene);
    const std::optional<WorldSceneData> scene = loadWorldScene(w.scene);
    ASSERT_TRUE(scene);
    std::set<std::string> offered;
    for (const PlaceData& place : scene->Places)
      for (const LabelData& label : place.Labels)
        for (const OptionInfo& o :
             parseOptionList(label.Options, label.Kind, label.Name, label.Name)) {
          if (o.InfoType == NpcLabelType::Character || o.ActivityName == OptionInfo::kNoActivity)
            continue;
          offered.insert(o.ActivityName);
          EXPECT_TRUE(ItemActivity::HasHandler(o.ActivityName))
              << place.PlaceName << " " << label.Name << ": " << o.ActivityName;
        }
    for (Group group : w.groups)
      for (const ItemHandlerEntry& h : group())
        EXPECT_TRUE(offered.count(std::string(h.name))) << h.name << " is offered by no label";
  }
  engine::Log::setQuiet(quiet);
}

}  // namespace
}  // namespace game
