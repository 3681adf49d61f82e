// The script driver, through the real executable run headless as a player would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

// exitCode stays -1 when the pipe cannot be opened or the shell did not exit normally, so such a
// run equals neither the 0 nor the 1 the tests expect. output holds standard output and standard
// error together.
struct RunResult {
  int exitCode;
  std::string output;
};

// Blocks until the program ends. dataDir must exist already and hold no single quote, because both
// paths stand between single quotes in the shell command.
RunResult runCampus(const std::string& script, const std::string& dataDir) {
  std::string scriptPath = dataDir + "/script.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the program is started to read it.
  std::ofstream(scriptPath) << script;
  // popen reads standard output alone; 2>&1 adds standard error, where the driver reports failed
  // commands. The same seed is passed to each run.
  std::string cmd = std::string(CAMPUS_BINARY) + " --headless --seed 7 --data-dir '" + dataDir +
                    "' --script '" + scriptPath + "' 2>&1";
  RunResult r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  // The buffer is not zero-terminated, so only the n bytes just read are appended. A read of 0
  // bytes ends the loop.
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
  // Called only once the output is read to its end: a program still writing to a closed pipe would
  // be cut off. The status packs several facts, so the exit code is taken out only after a normal
  // exit.
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct ScriptDriverTest : ::testing::Test {
  std::string dir;
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/campus-driver-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  // Takes the script, the dumped trees and whatever the run stored with it, so no test starts from
  // the data of another.
  void TearDown() override { std::filesystem::remove_all(dir); }
};

}  // namespace

TEST_F(ScriptDriverTest, ClicksAButtonAndChecksTexts) {
  RunResult r = runCampus(
      "frames 5\n"
      "expect-text * 新的开始\n"
      "expect-active NewGameButton\n"
      "expect-inactive SelectCharacterPanel\n"
      "wait 4.5\n"  // the start-up video and its fade
      "click 新的开始\n"
      "wait 1.2\n"  // the black cover in, the panel, the cover out
      "expect-active SelectCharacterPanel\n"
      "expect-text * 已选择\n"
      "dump-tree " +
          dir + "/tree.json\n",
      dir);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::ifstream tree(dir + "/tree.json");
  // The empty braces are the end-of-stream iterator. If the dump was not written, json is empty
  // and both searches below fail.
  std::string json((std::istreambuf_iterator<char>(tree)), {});
  EXPECT_NE(json.find("\"name\":\"StartButton\""), std::string::npos);
  EXPECT_NE(json.find("\"rect\":["), std::string::npos);
}

// A command that fails does not end the script: four of the five lines fail, each with its own
// message, and the count at the end is 4. A malformed argument is different and stops the run.
TEST_F(ScriptDriverTest, FailedExpectationsSayWhatWasFoundAndExitNonZero) {
  RunResult r = runCampus(
      "expect-text Title 不存在的字\n"
      "expect-inactive NewGameButton\n"
      "click Nowhere\n"
      "bogus\n"
      "frames 2\n",
      dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("found: Title=\"我的大学时光\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("NewGameButton is active, expected inactive"), std::string::npos);
  EXPECT_NE(r.output.find("no active object or text named \"Nowhere\""), std::string::npos);
  EXPECT_NE(r.output.find("unknown command \"bogus\""), std::string::npos);
  EXPECT_NE(r.output.find("4 script command(s) failed"), std::string::npos);
}

TEST_F(ScriptDriverTest, TheMenusGalleryButtonOpensTheGallery) {
  RunResult r =
      runCampus("frames 240\nclick 成就与结局\nframes 30\nexpect-active AchivementPanel\n", dir);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// The map's picture is dragged as a player drags it: pressed between the icons, moved, let go.
TEST_F(ScriptDriverTest, DragMovesTheMapByThePointersWay) {
  // Written before the program starts, one value a line as type, key and value with tabs between.
  // The script then goes in through 继续游戏 instead of a new game.
  std::ofstream(dir + "/settings.ini") << "int\t有存档3.0\t1\nstring\t主角\tPipi\n";
  const std::string toTheMap =
      "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n"
      "click 离开书桌\nframes 60\ntap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\n";
  // Where the map stands, as dump-tree prints it.
  const auto mapPosition = [&](const std::string& file) {
    std::ifstream in(file);
    const std::string json((std::istreambuf_iterator<char>(in)), {});
    // The closing quote and comma keep a longer name such as MapApp from matching. The position is
    // then the first one printed after that name.
    const size_t at = json.find("\"name\":\"Map\",");
    const size_t pos = json.find("\"position\":[", at);
    float x = 0, y = 0;
    // ADD_FAILURE records the failure without returning, which a lambda that gives a value needs;
    // the ASSERT macros return nothing and would not compile here.
    if (at == std::string::npos || pos == std::string::npos ||
        std::sscanf(json.c_str() + pos, "\"position\":[%f,%f]", &x, &y) != 2)
      ADD_FAILURE() << "no map in " << file;
    return std::pair{x, y};
  };
  // Both dumps come from one run, before and after the drag. From (400, 450) to (300, 400) the
  // pointer goes -100 across and -50 down, and the map must move by the same amounts.
  RunResult r = runCampus(toTheMap + "dump-tree " + dir + "/before.json\n" +
                              "drag 400 450 300 400 0.5\nframes 5\n"
                              "dump-tree " +
                              dir +
                              "/after.json\n"
                              "expect-active MapApp\n",  // a drag is not a tap on anything
                          dir);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto [x0, y0] = mapPosition(dir + "/before.json");
  const auto [x1, y1] = mapPosition(dir + "/after.json");
  EXPECT_NEAR(x1 - x0, -100, 0.5f);
  EXPECT_NEAR(y1 - y0, -50, 0.5f);
}

TEST_F(ScriptDriverTest, AMalformedArgumentStopsTheRunWithItsLine) {
  RunResult r = runCampus("frames 2\nwait 8947849\nexpect-text Title 不会检查\n", dir);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("script line 2: wait: \"8947849\" is not a number from 0 to 10000"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("不会检查"), std::string::npos);
}

// Title does not hold the text sought, so the second line would make the exit code 1 if it ran.
TEST_F(ScriptDriverTest, QuitEndsTheScriptEarly) {
  RunResult r = runCampus("quit\nexpect-text Title 不会检查\n", dir);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// ---- in this process: the points the driver taps and drags, and the arguments it refuses ----

#include "engine/Log.h"
#include "engine/ScriptDriver.h"
#include "engine/ui/PointerTarget.h"
#include "test_ui_support.h"

namespace {

// Keeps where a drag began and went.
struct DragRecorder : engine::ui::PointerTarget {
  bool handlesDrag() const override { return true; }
  void onBeginDrag(engine::Vec2 p) override { begin = p; }
  // Counts the calls as well as keeping the point, so a test can tell a drag made in many steps
  // from a single jump.
  void onDrag(engine::Vec2 p) override {
    last = p;
    ++steps;
  }
  void onEndDrag(engine::Vec2 p) override { end = p; }
  // The points start at (-1, -1), which is none of the points dragged below, so a call that did
  // not come shows up.
  engine::Vec2 begin{-1, -1}, last{-1, -1}, end{-1, -1};
  int steps = 0;
};

// rt comes from the base fixture, so it is built before the driver and outlives it.
struct DriverPoints : uitest::UiFixture {
  engine::ScriptDriver driver{rt};
};

TEST_F(DriverPoints, TapAndDragTakeTheCanvasPointsThatDumpTreePrints) {
  int clicks = 0;
  // Low on the screen: a tap counted from the top edge would land far above it.
  button("Low", canvas, {100, 40, 200, 60}, &clicks);
  const std::string tree = driver.dumpTree();
  EXPECT_NE(tree.find("\"name\":\"Low\""), std::string::npos);
  EXPECT_NE(tree.find("\"rect\":[100,40,200,60]"), std::string::npos) << tree;
  EXPECT_TRUE(driver.runLine("tap 200 70"));
  EXPECT_EQ(clicks, 1);
  // The mirror image of the tap before: on a canvas 720 high, 720 - 70 = 650. Counted from the top
  // edge it would hit the button and make clicks 2.
  EXPECT_TRUE(driver.runLine("tap 200 650"));
  EXPECT_EQ(clicks, 1);

  auto* pad = imageBox("Pad", canvas, {400, 100, 600, 400})->addComponent<DragRecorder>();
  EXPECT_TRUE(driver.runLine("drag 450 150 850 350 0.25"));
  EXPECT_EQ(pad->begin, (engine::Vec2{450, 150}));
  EXPECT_EQ(pad->end, (engine::Vec2{850, 350}));
  EXPECT_EQ(pad->last, (engine::Vec2{850, 350}));
  // At 60 frames a second 0.25 s is 15 frames; the bound of 14 leaves one for rounding.
  EXPECT_GE(pad->steps, 14);  // one step a frame over a quarter of a second
  EXPECT_EQ(driver.failures(), 0);
}

// Each case gets its own Runtime and driver, since one refused argument ends a script for good and
// would spoil the next case.
TEST(ScriptDriverArguments, AMalformedOrOutOfRangeArgumentIsRefusedAndEndsTheScript) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"frames abc", "\"abc\" is not a whole number from 0 to 1000000"},
      {"frames 99999999999", "\"99999999999\" is not a whole number"},
      {"frames -1", "\"-1\" is not a whole number"},
      {"frames", "needs 1 argument(s), got 0"},
      {"frames 2 3", "needs 1 argument(s), got 2"},
      {"wait 8947849", "\"8947849\" is not a number from 0 to 10000"},
      {"wait nan", "\"nan\" is not a number"},
      {"wait 1e400", "is not a number"},
      {"tap", "needs 2 argument(s), got 0"},
      {"tap 640", "needs 2 argument(s), got 1"},
      {"tap 640 x", "\"x\" is not a number from 0 to 720"},
      {"tap 2000 10", "\"2000\" is not a number from 0 to 1280"},
      {"drag 1 2 3", "needs 4 to 5 arguments, got 3"},
      {"drag 1 2 3 4 -1", "\"-1\" is not a number from 0 to 60"},
      {"seed twelve", "\"twelve\" is not a whole number"},
      {"click", "needs the name or text of what to click"},
      {"expect-active", "needs the name of an object"},
      {"quit now", "needs 0 argument(s), got 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::Runtime rt;
    engine::ScriptDriver driver(rt);
    int frames = 0;
    driver.setFrameRunner([&] {
      ++frames;
      rt.step();
    });
    testing::internal::CaptureStderr();
    // A good line first, so the line under test is number 2 and the runner has counted one frame.
    // That count must still be 1 at the end.
    EXPECT_TRUE(driver.runLine("frames 1"));
    const bool goesOn = driver.runLine(c.line);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(goesOn);
    EXPECT_EQ(driver.failures(), 1);
    EXPECT_NE(said.find("script line 2: "), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_FALSE(driver.runLine("frames 1"));  // nothing after it runs
    EXPECT_EQ(frames, 1);
  }
}

}  // namespace
