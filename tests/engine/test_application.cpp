/*
 * Tests the process-wide services of Application: the quit flag, passing web addresses to
 * xdg-open, and the device identifier. The fixture gives each test its own temporary data folder
 * and swaps the opener for a lambda that records the argument vector, so a program is started only
 * where a test puts the default opener back with an empty function. Settings are reloaded after
 * the data folder is set, so that they come from the new folder. The opener, machine-id path, quit
 * flag, data folder and log capture outlive a test, which is why TearDown resets them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/campus-app-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
    // array, and dir_ is copied from it only afterwards.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Files::setDataFolder(dir_ / "data");
    Settings::reload();
    Log::startCapture();
    // The lambda holds `this`, so TearDown must drop it before the fixture is destroyed. Tests
    // change its answer through openerResult_.
    Application::setOpener([this](const std::vector<std::string>& argv) {
      calls_.push_back(argv);
      return openerResult_;
    });
  }
  void TearDown() override {
    Log::stopCapture();
    Application::setOpener({});
    Application::setMachineIdFile({});
    Application::resetQuit();
    Files::setDataFolder({});
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing out of TearDown.
    fs::remove_all(dir_, ec);
  }
  void write(const fs::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
  }
  fs::path dir_;
  std::vector<std::vector<std::string>> calls_;
  bool openerResult_ = true;
};

// Sets an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // empty optional means the variable was unset, which the destructor keeps apart from set but
    // empty.
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(ApplicationTest, QuitFlag) {
  EXPECT_FALSE(Application::quitRequested());
  Application::quit();
  Application::quit();
  EXPECT_TRUE(Application::quitRequested());
  Application::resetQuit();
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, OpenURLPassesWebAddressesAsOneArgument) {
  // Each address must arrive byte for byte as a single element, with its letter case, its Chinese
  // characters and its shell characters untouched.
  for (const char* url :
       {"https://example.com", "http://example.com/a?b=c&d=e#f", "HTTPS://Example.COM/Path",
        "https://zh.example.org/wiki/大学", "https://example.com/a;b|c$(d)`e`'f'\"g\""}) {
    calls_.clear();
    EXPECT_TRUE(Application::openURL(url)) << url;
    ASSERT_EQ(calls_.size(), 1u) << url;
    EXPECT_EQ(calls_[0], (std::vector<std::string>{"xdg-open", url}));
  }
}

TEST_F(ApplicationTest, OpenURLRefusesEverythingElse) {
  // The explicit length 22 keeps the embedded NUL and the x behind it: 20 bytes of address plus
  // two. Without it the string would end at the NUL and turn into a well-formed address. The last
  // entry is 9020 bytes long and has no other fault than its length.
  const std::string refused[] = {
      "",
      "ftp://example.com",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "example.com",
      "-https://example.com",
      " https://example.com",
      "https://example.com ",
      "http://",
      "https:///path",
      "https://?q",
      "https://exa mple.com",
      "https://example.com/\n",
      "https://example.com/\tx",
      "https://example.com/\x7f",
      std::string("https://example.com/\0x", 22),
      "https://example.com/\u3000",
      "https://example.com/\u00a0",
      "https://example.com/\u0085",
      "https://example.com/\xff",
      "https://example.com/" + std::string(9000, 'a'),
  };
  for (const std::string& url : refused) {
    EXPECT_FALSE(Application::openURL(url)) << testing::PrintToString(url);
  }
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(Log::contains("refused", LogLevel::Warning));
}

TEST_F(ApplicationTest, OpenerFailureIsReported) {
  openerResult_ = false;
  EXPECT_FALSE(Application::openURL("https://example.com"));
  EXPECT_EQ(calls_.size(), 1u);
  EXPECT_TRUE(Log::contains("could not open https://example.com", LogLevel::Error));
}

// The real opener, with a stand-in xdg-open on PATH that records its arguments.
TEST_F(ApplicationTest, DefaultOpenerSpawnsWithoutAShell) {
  const fs::path bin = dir_ / "bin";
  fs::create_directories(bin);
  // The arguments go to a temporary name that is then renamed, so the waiting loop never sees a
  // half-written file. mv needs its full path because PATH holds nothing but this folder.
  write(bin / "xdg-open",
        "#!/bin/sh\n"
        "printf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\" && /bin/mv \"$0.args.tmp\" \"$0.args\"\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  Application::setOpener({});
  // ${IFS} stands in for the blank between command and argument, since an address with a real
  // space is refused before the opener is reached.
  const std::string url = "https://example.com/a;touch${IFS}pwned&b=`touch${IFS}pwned2`";
  {
    ScopedEnv path("PATH", bin.string());
    ASSERT_TRUE(Application::openURL(url));
  }
  const fs::path args = bin / "xdg-open.args";
  // The opener does not wait for the program, so the test polls, for at most 500 times 10 ms, or 5
  // seconds.
  for (int i = 0; i < 500 && !fs::exists(args); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(args);
  std::string count, got;
  std::getline(in, count);
  std::getline(in, got);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(got, url);
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(ApplicationTest, DefaultOpenerReportsAMissingProgram) {
  fs::create_directories(dir_ / "empty");
  Application::setOpener({});
  ScopedEnv path("PATH", (dir_ / "empty").string());
  EXPECT_FALSE(Application::openURL("https://example.com"));
  EXPECT_TRUE(Log::contains("cannot start xdg-open", LogLevel::Error));
  EXPECT_FALSE(Application::spawnDetached({}));
}

TEST_F(ApplicationTest, DeviceIdIsAStableHashOfTheMachineId) {
  const std::string raw = "0123456789abcdef0123456789abcdef";
  write(dir_ / "machine-id", raw + "\n");
  Application::setMachineIdFile(dir_ / "machine-id");
  const std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(raw.find(id), std::string::npos);  // not a piece of the raw id
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  write(dir_ / "machine-id", raw);  // the newline does not matter
  Application::setMachineIdFile(dir_ / "machine-id");
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  write(dir_ / "machine-id", "fedcba9876543210fedcba9876543210\n");
  Application::setMachineIdFile(dir_ / "machine-id");
  EXPECT_NE(Application::deviceUniqueIdentifier(), id);
  // An id derived from the machine id is not stored; the settings key belongs to the random
  // fallback of the next test.
  EXPECT_FALSE(Settings::HasKey("engine.deviceId"));
}

TEST_F(ApplicationTest, WithoutMachineIdARandomIdIsKeptInSettings) {
  Application::setMachineIdFile(dir_ / "no-such-file");
  const std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 16u);
  EXPECT_EQ(Settings::GetString("engine.deviceId"), id);

  // A later run reads it back from the settings file.
  Settings::reload();
  Application::setMachineIdFile(dir_ / "no-such-file");
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  // An empty machine-id file counts as none.
  write(dir_ / "blank", " \n");
  Application::setMachineIdFile(dir_ / "blank");
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);

  // Another installation (other settings) gets another id.
  Files::setDataFolder(dir_ / "other");
  // The new folder holds no saved id, so a fresh random one is made; 16 hex digits make an
  // accidental match negligible.
  Settings::reload();
  Application::setMachineIdFile(dir_ / "no-such-file");
  EXPECT_NE(Application::deviceUniqueIdentifier(), id);
}

}  // namespace
