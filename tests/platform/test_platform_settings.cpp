// The settings of the build for the two outside services: the forms each value must have, the
// values read from the build's document, and the two secrets, which come from the environment
// only, reach their service and appear in no log line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/ADManager.h"
#include "platform/PlatformSettings.h"
#include "platform_fixture.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Both constants have the form that `EachValueMustHaveItsServicesForm` accepts, and the later
// tests also search the log for them. A change must keep the 40 and 32 characters, or the cases
// that expect an accepted value fail.
constexpr const char* kToken = "Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4fGh7jKl0n";  // 40
constexpr const char* kKey = "0123456789abcdef0123456789ABCDEF";            // 32
constexpr const char* kTooLong =
    "a1234567890123456789012345678901234567890123456789012345678901234";  // 65

// The two variables set for one test and cleared after it.
struct Environment {
  // A null argument clears its variable, so a value inherited from the shell cannot slip into a
  // case that expects none.
  Environment(const char* token, const char* key) {
    set(PlatformSettings::kClientTokenVariable, token);
    set(PlatformSettings::kAppKeyVariable, key);
  }
  // Running as a destructor, this also clears the variables when a failed ASSERT leaves the test
  // early.
  ~Environment() {
    unsetenv(PlatformSettings::kClientTokenVariable);
    unsetenv(PlatformSettings::kAppKeyVariable);
  }
  // `setenv` must not be given a null value, hence the branch; its last argument 1 overwrites a
  // value that is already there.
  static void set(const char* variable, const char* value) {
    if (value)
      setenv(variable, value, 1);
    else
      unsetenv(variable);
  }
};

// Matches substrings, so a value embedded in a longer message counts too. An empty text would
// match the first captured line.
bool anyLogLineHas(const std::string& text) {
  for (const std::string& line : engine::Log::captured())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(PlatformSettings, EachValueMustHaveItsServicesForm) {
  struct Case {
    bool (*check)(std::string_view);
    const char* value;
    bool ok;
  };
  // Most refused rows differ from an accepted one in a single respect. For the token, dropping the
  // last character leaves 39, while putting "-" in its place keeps 40 and so tests the character
  // set alone. Likewise the key ending in G has the right length but one digit that is not
  // hexadecimal.
  const Case cases[] = {
      {PlatformSettings::IsClientId, "abcdefghij01234567", true},
      {PlatformSettings::IsClientId, "abcdefghij0123456", false},   // 17
      {PlatformSettings::IsClientId, "Abcdefghij01234567", false},  // upper case
      {PlatformSettings::IsClientId, "abcdefghij0123456 ", false},  // a space
      {PlatformSettings::IsClientToken, kToken, true},
      {PlatformSettings::IsClientToken, "Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4fGh7jKl0", false},
      {PlatformSettings::IsClientToken, "Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4fGh7jKl0-", false},
      {PlatformSettings::IsAppKey, kKey, true},
      {PlatformSettings::IsAppKey, "0123456789abcdef0123456789ABCDEG", false},
      {PlatformSettings::IsAppKey, "0123456789abcdef", false},
      {PlatformSettings::IsServerAddress, "https://login.example.cn", true},
      {PlatformSettings::IsServerAddress, "http://login.example.cn", false},  // no encryption
      {PlatformSettings::IsServerAddress, "https://", false},
      {PlatformSettings::IsServerAddress, "https://a.cn/x y", false},
      {PlatformSettings::IsServerAddress, "file:///etc/passwd", false},
      {PlatformSettings::IsPlainIdentifier, "rewarded-video", true},
      {PlatformSettings::IsPlainIdentifier, "", false},
      {PlatformSettings::IsPlainIdentifier, "two words", false},
      {PlatformSettings::IsPlainIdentifier, kTooLong, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.value), c.ok) << c.value;
}

// The document gives the identifiers; one without its form is refused by name and not used.
TEST(PlatformSettings, TheBuildsDocumentGivesTheIdentifiers) {
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("campus-platform-" + std::to_string(getpid()));
  fs::create_directories(root / "Platform");
  // The unnamed stream closes at the end of this statement, so the document is completely written
  // before the settings read it.
  std::ofstream(root / "Platform" / "BuildSettings.xml")
      << "<BuildSettings><Login ClientId='NOT-A-CLIENT-ID' Server='https://login.example.cn'/>"
         "<Advertising AppId='app-7' VideoId='v1' BannerId='b1' InterstitialId='i1' "
         "ShowBanner='true'><Scenario Scene='翻倍灵魂' Code='S1'/>"
         "<Scenario Scene='别处' Code='bad code'/></Advertising></BuildSettings>";
  // The resource root outlives this test, so it is remembered here and put back at the end. The
  // checks between are EXPECTs, which let a failing test still reach that line.
  const fs::path before = engine::Resources::root();
  engine::Resources::setRoot(root);
  engine::Log::startCapture();
  const LoginSettings login = PlatformSettings::Login();
  const AdvertisingSettings ads = PlatformSettings::Advertising();
  // Refusal works value by value: the malformed ClientId becomes empty, while Server from the same
  // element is kept.
  EXPECT_EQ(login.clientId, "");
  EXPECT_EQ(login.serverAddress, "https://login.example.cn");
  EXPECT_TRUE(engine::Log::contains("Login/ClientId does not have", engine::LogLevel::Warning));
  // The warning names the setting and must not repeat the refused value.
  EXPECT_FALSE(anyLogLineHas("NOT-A-CLIENT-ID"));
  EXPECT_EQ(ads.appId, "app-7");
  EXPECT_EQ(ads.videoId, "v1");
  EXPECT_EQ(ads.bannerId, "b1");
  EXPECT_EQ(ads.showImangeId, "i1");
  EXPECT_TRUE(ads.isShowBanner);
  EXPECT_EQ(ads.scenarios.at("翻倍灵魂"), "S1");
  // A scene whose code is refused stays in the map with an empty code; `at` would throw if the
  // entry had been dropped.
  EXPECT_EQ(ads.scenarios.at("别处"), "");
  engine::Log::stopCapture();

  // Without the document nothing is set, and play goes on.
  fs::remove(root / "Platform" / "BuildSettings.xml");
  engine::Resources::setRoot(root);
  EXPECT_EQ(PlatformSettings::Advertising().videoId, "");
  engine::Resources::setRoot(before);
  fs::remove_all(root);
}

TEST(PlatformSettings, SecretsComeFromTheEnvironmentOnlyAndMalformedOnesAreRefused) {
  struct Case {
    const char* token;
    const char* key;
    bool tokenSet, keySet;
  };
  // The refused key is 32 characters long, so its length passes and only its characters can fail
  // it. The token fails on both counts, with 11 characters and a hyphen.
  const Case cases[] = {{kToken, kKey, true, true},
                        {nullptr, nullptr, false, false},
                        {"short-token", "not hex at all, not hex at all!!", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token ? c.token : "none");
    // Built inside the loop and before the settings are read, so each case sees just its own
    // variables.
    Environment env(c.token, c.key);
    engine::Log::startCapture();
    const LoginSettings login = PlatformSettings::Login();
    const AdvertisingSettings ads = PlatformSettings::Advertising();
    EXPECT_EQ(!login.clientToken.empty(), c.tokenSet);
    EXPECT_EQ(!ads.appKey.empty(), c.keySet);
    if (c.tokenSet) {
      EXPECT_EQ(login.clientToken.reveal(), c.token);
    }
    // A warning is required only for a value that was given and refused; the case with nothing set
    // demands none.
    if (c.token && !c.tokenSet) {
      EXPECT_TRUE(
          engine::Log::contains(PlatformSettings::kClientTokenVariable, engine::LogLevel::Warning));
      EXPECT_TRUE(
          engine::Log::contains(PlatformSettings::kAppKeyVariable, engine::LogLevel::Warning));
    }
    // Refused values are searched for as well as accepted ones. Null is skipped because a
    // `std::string` cannot be made from it.
    for (const char* secret : {c.token, c.key}) {
      if (secret) {
        EXPECT_FALSE(anyLogLineHas(secret));
      }
    }
    engine::Log::stopCapture();
  }
}

// Through the gate and the advertising service's start: both secrets reach their stand-in,
// which keeps only that it was given one, and no log line of the whole start shows them.
TEST(PlatformSettings, TheSecretsReachTheirServicesAndNoLog) {
  testing_support::TempDataFolder folder;
  testing::FreshStandIns standIns;
  Environment env(kToken, kKey);
  engine::Runtime rt;
  // No renderer is set, so nobody is asked for the agreements and the gate runs by itself.
  rt.scenes().registerScene("menu", [](engine::Scene&) { buildADManager(); });
  // Lowered before the scene loads, so that debug lines of the start are captured and searched
  // too.
  engine::Log::setMinLevel(engine::LogLevel::Debug);
  engine::Log::startCapture();
  rt.scenes().loadNow("menu");
  rt.step();
  ASSERT_TRUE(ADManager::ins && ADManager::ins->GatePassed());
  EXPECT_TRUE(standIns.login.tokenGiven);
  // Advertising starts once the gate has passed, so this depends on the ASSERT above.
  EXPECT_TRUE(standIns.ads.keyGiven);
  EXPECT_FALSE(anyLogLineHas(kToken));
  EXPECT_FALSE(anyLogLineHas(kKey));
  // Proves that the capture did record the login settings, so the two searches above did not
  // succeed merely on an empty log.
  EXPECT_TRUE(engine::Log::contains("client token set"));
  engine::Log::stopCapture();
  engine::Log::setMinLevel(engine::LogLevel::Info);
  rt.scenes().unloadAll();
}

}  // namespace
}  // namespace game
