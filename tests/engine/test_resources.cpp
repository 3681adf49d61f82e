/*
 * Checks the static Resources lookup against a throwaway folder on disk: how the root is chosen,
 * which extension wins, which names are refused, what is remembered and how large a text may be.
 * The fixture points the process-wide root at its own folder and starts a log capture; tests then
 * put files there, ask for them by name, and compare both the result and the captured messages.
 * Root, log state and the CAMPUS_RESOURCES variable are shared by the whole process, so the
 * fixture and the root test put them back for whatever runs next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::Resources;

namespace {

// Counts matching messages instead of just finding one, so a test can show that something was
// logged exactly once or not at all.
size_t countCaptured(const std::string& text) {
  const auto& all = Log::captured();
  return std::count_if(all.begin(), all.end(),
                       [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

// A fresh folder holding a resources root ("root") and something beside it ("outside.xml")
// that no name may reach.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter keeps tests
    // within one process apart, as in campus-resources-4242-0 and campus-resources-4242-1.
    base_ = fs::temp_directory_path() /
            ("campus-resources-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A run that died under the same process id may have left files here, and they would answer
    // lookups that should fail.
    fs::remove_all(base_);
    root_ = base_ / "root";
    fs::create_directories(root_);
    // One outside file for each kind of lookup: a name that did escape the root would find
    // something real, so a refusal cannot pass merely because nothing is there.
    write(base_ / "outside.xml", "secret");
    write(base_ / "outside.png", "secret");
    write(base_ / "outside.wav", "secret");
    Resources::setRoot(root_);
    quiet_ = Log::quiet();
    Log::setQuiet(true);  // the warnings are checked through the capture
    Log::startCapture();
  }
  void TearDown() override {
    Log::stopCapture();
    Log::setQuiet(quiet_);
    // Drops the override before its folder is deleted; otherwise later lookups in this process
    // would still point at it.
    Resources::setRoot({});
    // The error_code overload keeps a failed cleanup from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  static void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller looks it up.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void put(const std::string& name, const std::string& bytes = "x") { write(root_ / name, bytes); }

  fs::path base_;
  fs::path root_;
  bool quiet_ = false;
};

TEST_F(ResourcesTest, RootComesFromOverrideThenEnvironmentThenTheInstalledTree) {
  EXPECT_EQ(Resources::root(), root_);
  // The root was set before the capture began, so this message must come from the root() call
  // above and not from setRoot.
  EXPECT_TRUE(Log::contains(root_.string(), LogLevel::Info));

  // Asking again does not log again.
  Log::startCapture();
  for (int i = 0; i < 3; ++i) Resources::root();
  EXPECT_EQ(countCaptured("resources:"), 0u);

  // The variable as the test runner had it, put back at the end.
  const char* outer = std::getenv("CAMPUS_RESOURCES");
  const bool hadOuter = outer != nullptr;
  // Copied because a later setenv may invalidate the pointer from getenv; hadOuter keeps an unset
  // variable distinct from one set to nothing.
  const std::string saved = hadOuter ? outer : "";
  const uint64_t before = Resources::generation();
  const fs::path fromEnv = base_ / "env-root";
  fs::create_directories(fromEnv);
  ::setenv("CAMPUS_RESOURCES", fromEnv.c_str(), 1);
  Resources::setRoot({});
  // Checked before root() is asked again, so setting the root has to advance the counter by
  // itself.
  EXPECT_GT(Resources::generation(), before);
  EXPECT_EQ(Resources::root(), fromEnv);
  ::unsetenv("CAMPUS_RESOURCES");

  // With nothing set, the root found from the executable or the source tree is the real one,
  // and it holds the shipped sounds.
  Resources::setRoot({});
  // The env-root folder still exists at this point, so only the cleared variable can account for a
  // different answer.
  EXPECT_NE(Resources::root(), fromEnv);
  EXPECT_TRUE(fs::is_directory(Resources::root())) << Resources::root();
  EXPECT_TRUE(Resources::findClip("Sounds/书桌1").has_value());
  if (hadOuter) ::setenv("CAMPUS_RESOURCES", saved.c_str(), 1);
}

TEST_F(ResourcesTest, LoadTextTriesXmlThenTxtThenTheExactName) {
  put("XmlSetting/CharacterSetting.xml", "<xml/>");
  put("XmlSetting/CharacterSetting.txt", "txt");
  put("Both.txt", "txt wins over exact");
  put("Both", "exact");
  put("Plain", "exact only");
  put("Named.txt", "asked with its extension");
  put("对话/开场.txt", "中文 names work");
  put("Bom.xml", "\xEF\xBB\xBF<a/>");
  // Makes Dir.xml a folder, so the first candidate for "Dir" exists but is no regular file and the
  // search must go on to the exact name.
  put("Dir.xml/inner.xml", "a folder is not a text");
  put("Dir", "the exact file behind a folder that has the extension");
  put("Empty.xml", "");

  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"XmlSetting/CharacterSetting", "<xml/>"},
      {"Both", "txt wins over exact"},
      {"Plain", "exact only"},
      {"Named.txt", "asked with its extension"},
      {"对话/开场", "中文 names work"},
      {"Bom", "<a/>"},
      {"Dir", "the exact file behind a folder that has the extension"},
      {"XmlSetting\\CharacterSetting", "<xml/>"},
      {"./Plain", "exact only"},
      {"Empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto text = Resources::loadText(c.name);
    // Fatal on purpose: the next line dereferences the optional.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.expected);
    EXPECT_TRUE(Resources::exists(c.name));
  }
  // Skipping a missing .xml or a folder on the way to a match is normal and must not be logged as
  // a warning.
  EXPECT_FALSE(Log::contains("", LogLevel::Warning));
}

// The overlapping files fix the order: Button has png and jpg and gives png, Photo has jpg and svg
// and gives jpg, so the order is png, jpg, svg. Click does the same for wav before ogg.
TEST_F(ResourcesTest, SpritesAndClipsResolveTheirOwnExtensionsInOrder) {
  put("UI/Button.png");
  put("UI/Button.jpg");
  put("UI/Photo.jpg");
  put("UI/Photo.svg");
  put("UI/Icon.svg");
  put("Sounds/Click.wav");
  put("Sounds/Click.ogg");
  put("Sounds/Music.ogg");
  put("Sounds/Notes.xml");

  EXPECT_EQ(Resources::findSprite("UI/Button"), root_ / "UI/Button.png");
  EXPECT_EQ(Resources::findSprite("UI/Photo"), root_ / "UI/Photo.jpg");
  EXPECT_EQ(Resources::findSprite("UI/Icon"), root_ / "UI/Icon.svg");
  EXPECT_EQ(Resources::findClip("Sounds/Click"), root_ / "Sounds/Click.wav");
  EXPECT_EQ(Resources::findClip("Sounds/Music"), root_ / "Sounds/Music.ogg");
  // Each kind only looks for its own extensions.
  EXPECT_FALSE(Resources::findClip("UI/Button").has_value());
  EXPECT_FALSE(Resources::findSprite("Sounds/Notes").has_value());
  EXPECT_FALSE(Resources::loadText("UI/Photo").has_value());
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheRootAreRefused) {
  // Only a whole ".." between separators is refused; two dots inside a longer part are an ordinary
  // name.
  put("..dots.xml", "dots are fine inside a name");
  put("a..b/c.xml", "and inside a folder name");

  const std::string outside = (base_ / "outside").string();
  // A name is judged by its parts, not by where it ends up: "a/.." would only lead back to the
  // root, yet it is refused. Backslashes count as separators here just as they do in a valid name.
  const std::string refused[] = {
      "../outside", "root/../../outside", "..\\outside", "a/..", "..", "a/../../outside",
      outside,      "/etc/passwd",        "\\outside",   "",
  };
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    // Starts over for each name, so a warning about an earlier one cannot satisfy the check below.
    Log::startCapture();
    EXPECT_FALSE(Resources::isSafeName(name));
    EXPECT_FALSE(Resources::loadText(name).has_value());
    EXPECT_FALSE(Resources::findSprite(name).has_value());
    EXPECT_FALSE(Resources::findClip(name).has_value());
    EXPECT_FALSE(Resources::exists(name));
    EXPECT_TRUE(Log::contains("refused", LogLevel::Warning));
  }
  // A NUL would cut the name short at the system call.
  EXPECT_FALSE(Resources::isSafeName(std::string_view("Plain\0../x", 10)));

  EXPECT_EQ(Resources::loadText("..dots"), "dots are fine inside a name");
  EXPECT_EQ(Resources::loadText("a..b/c"), "and inside a folder name");
}

TEST_F(ResourcesTest, MissingResourcesAreLoggedAndYieldNothing) {
  EXPECT_FALSE(Resources::loadText("XmlSetting/Nowhere").has_value());
  EXPECT_TRUE(Log::contains("XmlSetting/Nowhere", LogLevel::Warning));
  EXPECT_FALSE(Resources::exists("XmlSetting/Nowhere"));

  // The renderer asks every frame: a missing image is reported once, not once a frame.
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_FALSE(Resources::findSprite("UI/Ghost").has_value());
    EXPECT_FALSE(Resources::findClip("Sounds/Ghost").has_value());
  }
  // One message for a hundred requests, and also one for the whole lookup rather than one for each
  // extension tried.
  EXPECT_EQ(countCaptured("UI/Ghost"), 1u);
  EXPECT_EQ(countCaptured("Sounds/Ghost"), 1u);

  // Lookups are remembered until the root is set again.
  put("UI/Ghost.png");
  EXPECT_FALSE(Resources::findSprite("UI/Ghost").has_value());
  // Setting the same path again is enough to forget the remembered misses; the root need not
  // change.
  Resources::setRoot(root_);
  EXPECT_EQ(Resources::findSprite("UI/Ghost"), root_ / "UI/Ghost.png");
}

TEST_F(ResourcesTest, TextOverTheSizeLimitIsRefused) {
  // The limit is inclusive: exactly kMaxTextBytes is returned in full, one byte more yields
  // nothing rather than a shortened text.
  put("Big.txt", std::string(Resources::kMaxTextBytes + 1, 'a'));
  put("Fits.txt", std::string(Resources::kMaxTextBytes, 'a'));
  EXPECT_FALSE(Resources::loadText("Big").has_value());
  EXPECT_TRUE(Log::contains("Big", LogLevel::Warning));
  auto fits = Resources::loadText("Fits");
  ASSERT_TRUE(fits.has_value());
  EXPECT_EQ(fits->size(), Resources::kMaxTextBytes);
}

}  // namespace
