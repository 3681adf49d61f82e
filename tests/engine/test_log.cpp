/*
 * Exercises the process-wide log through its static calls: what a capture stores, how a search of
 * it filters by level, and what reaches stderr. The level threshold and quiet flag outlive a test,
 * so the fixture saves them beforehand and puts them back afterwards. A capture holds only
 * messages logged after it starts, so it is opened before the messages a test searches for.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"

using engine::Log;
using engine::LogLevel;

namespace {

// Restores the global log settings whatever a test changed.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    level_ = Log::minLevel();
    quiet_ = Log::quiet();
    Log::setQuiet(false);
  }
  void TearDown() override {
    // Two of the tests end with a capture still open; closing it here keeps its messages out of
    // the next test.
    if (Log::capturing()) Log::stopCapture();
    Log::setMinLevel(level_);
    Log::setQuiet(quiet_);
  }
  LogLevel level_ = LogLevel::Info;
  bool quiet_ = false;
};

TEST_F(LogTest, CaptureRecordsEveryLevelInOrderUntilStopped) {
  Log::setMinLevel(LogLevel::Error);  // capture ignores the print threshold
  Log::startCapture();
  Log::debug("d1");
  Log::info("i1");
  Log::warning("w1");
  Log::error("e1");
  Log::write(LogLevel::Info, "i2");
  EXPECT_EQ(Log::captured(), (std::vector<std::string>{"d1", "i1", "w1", "e1", "i2"}));
  const std::vector<std::string> got = Log::stopCapture();
  EXPECT_EQ(got.size(), 5u);
  EXPECT_FALSE(Log::capturing());
  EXPECT_TRUE(Log::captured().empty());

  Log::setQuiet(true);
  Log::info("after");  // not captured any more
  EXPECT_FALSE(Log::contains("after"));

  // A new capture starts empty.
  Log::startCapture();
  EXPECT_TRUE(Log::captured().empty());
  EXPECT_FALSE(Log::contains("d1"));
}

TEST_F(LogTest, ContainsMatchesSubstringsAndOptionalMinimumLevel) {
  Log::startCapture();
  Log::info("no saved file /tmp/x/player.save");
  Log::warning("cannot load 存档: checksum mismatch");
  EXPECT_TRUE(Log::contains("player.save"));
  EXPECT_TRUE(Log::contains("存档"));
  EXPECT_FALSE(Log::contains("player.sav3"));
  // The level is a minimum: this text was logged as info, so it is filtered out, while the warning
  // below passes at Warning but not at Error.
  EXPECT_FALSE(Log::contains("player.save", LogLevel::Warning));
  EXPECT_TRUE(Log::contains("checksum", LogLevel::Warning));
  EXPECT_FALSE(Log::contains("checksum", LogLevel::Error));
}

TEST_F(LogTest, StderrShowsLevelPrefixAndRespectsThresholdCaptureAndQuiet) {
  Log::setMinLevel(LogLevel::Info);
  testing::internal::CaptureStderr();
  Log::debug("hidden debug");
  Log::info("plain info");
  Log::error("bad thing");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] plain info\n[error] bad thing\n");

  Log::setMinLevel(LogLevel::Debug);
  testing::internal::CaptureStderr();
  Log::debug("now shown");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[debug] now shown\n");

  // While capturing, chatter stays off the terminal but problems still show.
  Log::startCapture();
  // The threshold is still Debug here, so "d" and "i" are missing because of the capture, not
  // their level.
  testing::internal::CaptureStderr();
  Log::debug("d");
  Log::info("i");
  Log::warning("w");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] w\n");
  Log::stopCapture();

  Log::setQuiet(true);
  testing::internal::CaptureStderr();
  Log::error("silenced");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
