// The script driver, through the real executable run headless as a player would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
  int exitCode;
  std::string output;
};

RunResult runCampus(const std::string& script, const std::string& dataDir) {
  std::string scriptPath = dataDir + "/script.txt";
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string(CAMPUS_BINARY) + " --headless --seed 7 --data-dir '" + dataDir +
                    "' --script '" + scriptPath + "' 2>&1";
  RunResult r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct ScriptDriverTest : ::testing::Test {
  std::string dir;
  void SetUp() override {
    char tmpl[] = "/tmp/campus-driver-XXXXXX";
    dir = mkdtemp(tmpl);
  }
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
  std::string json((std::istreambuf_iterator<char>(tree)), {});
  EXPECT_NE(json.find("\"name\":\"StartButton\""), std::string::npos);
  EXPECT_NE(json.find("\"rect\":["), std::string::npos);
}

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

TEST_F(ScriptDriverTest, QuitEndsTheScriptEarly) {
  RunResult r = runCampus("quit\nexpect-text Title 不会检查\n", dir);
  EXPECT_EQ(r.exitCode, 0) << r.output;
}
