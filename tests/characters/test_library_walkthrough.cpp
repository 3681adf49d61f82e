// The first world's library through the real game run headless: browse a shelf and find the
// book counted in the desk computer's library record; take a book and read it at a seat; go out
// and come back, and find the book gone and reading refused.
#include <gtest/gtest.h>

#include <string>

#include "characters/first_world_script.h"
#include "engine/Log.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace game::testing {
namespace {

TEST(LibraryWalkthrough, ABookFoundIsCountedAndABookTakenIsReadUntilATrip) {
  engine::Log::setQuiet(true);
  testing_support::TempDataFolder folder{false};
  const std::string script =
      NewGameOfTheFirstWorld() + TravelTo("图书馆") + Use("书架", "找科普读物") + Taps(5) +
      Use("数学书架", "拿数学书") + Taps(4) + Use("自习座位", "读手上的书") + Taps(5) +
      TravelTo("食堂") + TravelTo("图书馆") + Use("自习座位", "读手上的书") +
      "expect-text Content 现在手上什么书都没拿到呢，先去书架上拿本书吧。\n" + Taps(2) +
      TravelTo("宿舍") + "click MyTable\nframes 240\nclick MyTable\nframes 60\n" +
      "click 电脑\nframes 40\nclick CloseXuanke\nframes 40\nclick 图书馆系统\nframes 30\n" +
      "expect-text TotalBorrowBookNum 总阅读图书数量：1\n" +
      "expect-text PopularScienceBookNum 科普类图书阅读数量：1\n" + "expect-text Percent 1.3%\n" +
      "expect-text Achivement 无\n";
  const testing_support::PlayResult r =
      testing_support::playCampus(script, folder.path().string(), 3);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("（找到了一本"), std::string::npos) << "a book was taken";
  EXPECT_EQ(r.output.find("script line"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace game::testing
