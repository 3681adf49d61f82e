/*
 * Checks that settings written to disk come back unchanged, and that damaged or unreadable files
 * cost as little as possible. The fixture tests work in a temporary data folder: they store values
 * or write raw text there, then reload to see what the file alone holds. Settings, Files and Log
 * are reached through static calls, so their state is shared: after the data folder changes, a
 * reload must follow before values are read or set. Captured log messages are checked beside the
 * values.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

using namespace engine;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // The folder must be set before the reload, or the store would load from wherever it pointed
  // before. Capture starts last, so messages from this first load stay out of the checks.
  void SetUp() override {
    dir_ = makeDir();
    Files::setDataFolder(dir_);
    Settings::reload();
    Log::startCapture();
  }
  void TearDown() override {
    Log::stopCapture();
    Files::setDataFolder({});
    std::error_code ec;
    for (const fs::path& d : dirs_) fs::remove_all(d, ec);
  }
  fs::path makeDir() {
    char tmpl[] = "/tmp/campus-settings-XXXXXX";
    if (!mkdtemp(tmpl)) ADD_FAILURE() << "mkdtemp failed";
    dirs_.emplace_back(tmpl);
    return tmpl;
  }
  // Drops what is in memory and loads the file again, as a new run of the game would.
  static void restart() { Settings::reload(); }
  static void writeFile(std::string_view text) {
    std::ofstream out(Settings::filePath(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  fs::path dir_;
  std::vector<fs::path> dirs_;
};

TEST_F(SettingsTest, ValuesOfEveryTypeSurviveARestart) {
  // Tab and line break also separate fields and lines in the file, and the backslash followed by n
  // must not come back as a line break. The s suffix keeps the \0 and what follows; a plain
  // literal would end there.
  const std::string awkward = "tab\there\nnew line\\n not escape\r\\\\ end \0 #"s;
  Settings::SetInt("有存档3.0", 1);
  Settings::SetFloat("音效", 0.75f);
  Settings::SetString("名字", "小明");
  Settings::SetString(awkward, awkward);
  Settings::SetString("#looks like a comment", "");
  Settings::SetString("", "empty key");
  Settings::SetInt("min", INT_MIN);
  Settings::SetInt("max", INT_MAX);
  restart();
  EXPECT_EQ(Settings::GetInt("有存档3.0"), 1);
  EXPECT_EQ(Settings::GetFloat("音效"), 0.75f);
  EXPECT_EQ(Settings::GetString("名字"), "小明");
  EXPECT_EQ(Settings::GetString(awkward), awkward);
  EXPECT_TRUE(Settings::HasKey("#looks like a comment"));
  EXPECT_EQ(Settings::GetString("#looks like a comment", "def"), "");
  EXPECT_EQ(Settings::GetString(""), "empty key");
  EXPECT_EQ(Settings::GetInt("min"), INT_MIN);
  EXPECT_EQ(Settings::GetInt("max"), INT_MAX);
  EXPECT_FALSE(Log::contains("", LogLevel::Warning));
}

TEST_F(SettingsTest, FloatsSurviveBitForBit) {
  // Values that lose something in a careless text form: 0.1 and 1/3 have no exact binary form,
  // -0.0 has a sign that == ignores, and 16777217 (2^24 + 1) is already rounded to 16777216 when
  // stored as a float.
  const float values[] = {0.1f,     1.0f / 3.0f,   -0.0f,
                          1e-7f,    3.4028235e38f, std::numeric_limits<float>::denorm_min(),
                          INFINITY, -INFINITY,     16777217.0f};
  for (size_t i = 0; i < std::size(values); ++i) {
    Settings::SetFloat("f" + std::to_string(i), values[i]);
  }
  Settings::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  restart();
  for (size_t i = 0; i < std::size(values); ++i) {
    const float got = Settings::GetFloat("f" + std::to_string(i), 42);
    EXPECT_EQ(std::memcmp(&got, &values[i], sizeof got), 0) << values[i];
  }
  EXPECT_TRUE(std::isnan(Settings::GetFloat("nan")));
}

TEST_F(SettingsTest, MissingOrOtherTypeGivesTheDefault) {
  EXPECT_FALSE(Settings::HasKey("音效"));
  EXPECT_EQ(Settings::GetInt("音效", 7), 7);
  EXPECT_EQ(Settings::GetFloat("音效", 0.5f), 0.5f);
  EXPECT_EQ(Settings::GetString("音效", "d"), "d");
  EXPECT_EQ(Settings::GetString("音效"), "");

  Settings::SetString("n", "12");
  EXPECT_EQ(Settings::GetInt("n", -1), -1);  // no conversion from text
  EXPECT_TRUE(Log::contains("\"n\"", LogLevel::Debug));
  EXPECT_FALSE(Log::contains("\"n\"", LogLevel::Info));
  EXPECT_EQ(Settings::GetFloat("n", 2.0f), 2.0f);
  Settings::SetInt("i", 3);
  EXPECT_EQ(Settings::GetFloat("i", 1.5f), 1.5f);
  EXPECT_EQ(Settings::GetString("i", "x"), "x");

  // Setting another type replaces the value and its type.
  Settings::SetFloat("n", 2.5f);
  restart();
  EXPECT_EQ(Settings::GetFloat("n"), 2.5f);
  EXPECT_EQ(Settings::GetString("n", "gone"), "gone");
}

TEST_F(SettingsTest, DeletionsAreWrittenAtOnce) {
  Settings::SetInt("a", 1);
  Settings::SetInt("b", 2);
  Settings::DeleteKey("a");
  Settings::DeleteKey("never there");
  // No Save() came before this, so finding b and not a shows that setting and deleting both reach
  // the file by themselves.
  restart();
  EXPECT_FALSE(Settings::HasKey("a"));
  EXPECT_EQ(Settings::GetInt("b"), 2);
  Settings::DeleteAll();
  restart();
  EXPECT_FALSE(Settings::HasKey("b"));
  Settings::SetInt("c", 3);
  Settings::Save();
  restart();
  EXPECT_EQ(Settings::GetInt("c"), 3);
}

TEST_F(SettingsTest, DamagedLinesAreSkippedWithAWarning) {
  writeFile(
      "# comment\n"
      "int\tgood\t5\r\n"  // written on another system
      "\n"
      "int\tbad int\t5x\n"
      "int\tempty int\t\n"
      "float\tbad float\tabc\n"
      "long\tdamaged type\t1\n"  // recovered: the value says what it is
      "string\tbad escape\t\\q\n"
      "string\ttrailing\tend\\\n"
      "string\ttoo\tmany\tfields\n"
      "only two\tfields\n"
      "string\tok\t\\t\\\\\n"
      "int\tgood\t6\n"  // a later line wins
      "int\t99999999999\t1\n"
      "int\tbig\t99999999999\n");
  restart();
  EXPECT_EQ(Settings::GetInt("good"), 6);
  EXPECT_EQ(Settings::GetString("ok"), "\t\\");
  EXPECT_TRUE(Settings::HasKey("99999999999"));
  EXPECT_EQ(Settings::GetInt("damaged type", -1), 1);
  EXPECT_TRUE(Log::contains("line 7 is damaged and was recovered", LogLevel::Warning));
  // "too" and "fields" stand second in lines of four and two fields, where a loose parser would
  // take them for keys.
  for (const char* key :
       {"bad int", "empty int", "bad float", "bad escape", "trailing", "too", "fields", "big"}) {
    EXPECT_FALSE(Settings::HasKey(key)) << key;
  }
  for (int line : {4, 5, 6, 7, 8, 9, 10, 11, 15}) {
    EXPECT_TRUE(Log::contains("line " + std::to_string(line) + " ", LogLevel::Warning)) << line;
  }
  EXPECT_FALSE(Log::contains("line 2 "));
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndWhatItStillHoldsIsRecovered) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> recovered;
  };
  const std::string good = "int\t有存档3.0\t1\nstring\t主角\tXiaohu\n";
  const Case cases[] = {
      {"a damaged line", good + "int\t音效\t\x01\x02\n", {"有存档3.0", "主角"}},
      {"the flag's type word damaged",
       "i\x7ft\t有存档3.0\t1\nstring\t主角\tXiaohu\n",
       {"有存档3.0", "主角"}},
      // Over the limit: what fits is read, the line cut at the limit is not.
      {"too large", good + std::string(Settings::kMaxFileSize, 'x') + "\n", {"有存档3.0", "主角"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case keeps the name settings.ini.damaged free; in a shared one it
    // would be taken after the first case.
    const fs::path folder = makeDir();
    Files::setDataFolder(folder);
    writeFile(c.text);
    restart();
    for (const std::string& key : c.recovered) EXPECT_TRUE(Settings::HasKey(key)) << key;
    EXPECT_EQ(Settings::GetInt("有存档3.0", -1), 1);
    EXPECT_EQ(Settings::GetString("主角"), "Xiaohu");
    // The damaged file is kept whole under another name; the recovered settings are written.
    std::ifstream aside(folder / "settings.ini.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.text);
    // The second load reads the rewritten file, which shows that the recovered settings were saved
    // and not just held in memory.
    restart();
    EXPECT_EQ(Settings::GetString("主角"), "Xiaohu");
    EXPECT_TRUE(Log::contains("kept as", LogLevel::Warning));
  }
}

TEST_F(SettingsTest, WhatCannotBeReadIsMovedAsideWithoutEverBlocking) {
  // A pipe at the settings' path: never opened, so it cannot block; the game goes on from the
  // defaults and writes its settings to a new file.
  ASSERT_EQ(mkfifo(Settings::filePath().c_str(), 0600), 0);
  // Opening a pipe for reading normally waits for a writer, and none exists here, so the load has
  // to look at the file type first.
  restart();
  EXPECT_FALSE(Settings::HasKey("有存档3.0"));
  Settings::SetInt("有存档3.0", 0);
  EXPECT_TRUE(fs::is_fifo(dir_ / "settings.ini.damaged"));
  EXPECT_TRUE(fs::is_regular_file(Settings::filePath()));
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
  const std::string damaged = "int\t主角\tnot a number\n";
  writeFile(damaged);
  // Every name it could be moved to is taken.
  std::ofstream(dir_ / "settings.ini.damaged") << "taken";
  for (int n = 2; n < 1000; ++n)
    std::ofstream(dir_ / ("settings.ini.damaged-" + std::to_string(n))) << "taken";
  restart();
  // A set normally writes the file at once. Here that would destroy the one copy of the damaged
  // text, so the value lives in memory.
  Settings::SetInt("有存档3.0", 1);
  EXPECT_EQ(Settings::GetInt("有存档3.0"), 1);  // for this run
  std::ifstream in(Settings::filePath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
  EXPECT_TRUE(Log::contains("not written over", LogLevel::Error));
}

TEST(SettingsParseTest, CountsWhatATextHolds) {
  const Settings::Parsed p =
      Settings::parse("# header\nint\ta\t1\nint\ta\t2\nxx\tb\t2.5\nfloat\tc\tbad\n\n");
  EXPECT_EQ(p.entries, 2u);  // a (twice) and b
  // The xx line and the bad float. A recovered line still counts as damaged: xx is no known type,
  // but 2.5 reads as a float, so b is kept.
  EXPECT_EQ(p.damagedLines, 2u);
  EXPECT_EQ(p.recovered, 1u);
}

TEST_F(SettingsTest, EachDataFolderHasItsOwnSettings) {
  Settings::SetString("who", "first");
  const fs::path second = makeDir();
  Files::setDataFolder(second);
  Settings::reload();
  EXPECT_FALSE(Settings::HasKey("who"));
  Settings::SetString("who", "second");
  EXPECT_TRUE(fs::exists(second / Settings::kFileName));
  Files::setDataFolder(dir_);
  // Without this reload the second folder's value would still be in memory.
  Settings::reload();
  EXPECT_EQ(Settings::GetString("who"), "first");
}

TEST_F(SettingsTest, WriteFailureKeepsTheValueForThisRun) {
  fs::create_directory(Settings::filePath());  // the file cannot be replaced
  Settings::SetInt("音量", 80);
  EXPECT_TRUE(Log::contains("settings", LogLevel::Error));
  EXPECT_EQ(Settings::GetInt("音量"), 80);
}

}  // namespace
