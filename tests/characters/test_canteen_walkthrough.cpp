// The canteen lady's meal talk through the real game run headless, on two days running: her
// panel opens for each talk and closes after her reply to the meal.
#include <gtest/gtest.h>

#include <string>

#include "characters/first_world_script.h"
#include "engine/Log.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace game::testing {
namespace {

std::string AMeal(const std::string& dish) {
  return Use("大阿姨", "打饭") + "expect-active DialoguePanel\n" +
         "expect-text CharacterName 大阿姨\n" + Taps(3) + "frames 60\nclick " + dish +
         "\nframes 120\n" + Taps(3) + "frames 60\nexpect-inactive DialoguePanel\n";
}

TEST(CanteenWalkthrough, TheMealTalkOpensItsPanelOnTwoDaysRunning) {
  engine::Log::setQuiet(true);
  testing_support::TempDataFolder folder{false};
  const std::string script = NewGameOfTheFirstWorld() + TravelTo("食堂") + AMeal("一荤一素") +
                             SleepAndLeaveTheDesk() + TravelTo("食堂") + AMeal("两荤两素");
  const testing_support::PlayResult r =
      testing_support::playCampus(script, folder.path().string(), 3);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("script line"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace game::testing
