/*
 * Checks how the hub loads a settings document and picks the current world's section from it. The
 * fixture writes XML files into a temporary folder, makes that folder the resources root, and puts
 * a GameManager and an InteractiveManager into an otherwise empty scene. LoadXml turns a bare name
 * into a parsed document or null, and LoadMainCharacterNode then searches that document for the
 * section matching the GameManager's WhosWorld. Failures show as an empty result plus a log entry,
 * so log capture has to be running before either call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Xml.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A per-world document: the three worlds' sections, one of them nested deeper, and a second
// "菲菲" section that must never be picked because an earlier one exists.
const char* const kPerWorld = R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <MainCharacter Name="皮皮"><Tag>pipi</Tag></MainCharacter>
  <Group><Inner>
    <MainCharacter Name="小胡"><Tag>xiaohu</Tag></MainCharacter>
  </Inner></Group>
  <MainCharacter Name="菲菲"><Tag>feifei-first</Tag></MainCharacter>
  <MainCharacter Name="菲菲"><Tag>feifei-second</Tag></MainCharacter>
  <MainCharacter><Tag>no-name</Tag></MainCharacter>
</Root>)";

// A resources root in a fresh folder, and a world scene with a hub and a game manager.
class SettingLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // Process id plus a static counter gives every test its own folder, for example
    // campus-settings-4242-0 and then campus-settings-4242-1, so parallel runs do not collide. The
    // removal that follows clears leftovers of an earlier process with the same id.
    root_ = fs::temp_directory_path() /
            ("campus-settings-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root_);
    fs::create_directories(root_ / "XmlSetting");
    write("PerWorld.xml", kPerWorld);
    write("Broken.xml", "<Root><MainCharacter Name=\"皮皮\"></Root>");
    engine::Resources::setRoot(root_);

    rt_.scenes().registerScene("world", [](engine::Scene&) {});
    rt_.scenes().loadNow("world");
    engine::GameObject* go = engine::GameObject::create("GameManager");
    gm_ = go->addComponent<GameManager>();
    hub_ = engine::GameObject::create("Hub")->addComponent<InteractiveManager>();
    engine::Log::startCapture();
  }
  void TearDown() override {
    engine::Log::stopCapture();
    engine::Resources::setRoot({});
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, so a failed clean-up
    // cannot fail the test.
    fs::remove_all(root_, ec);
  }
  // Replaces an existing file. The temporary stream is closed at the end of the statement, so a
  // load right after it sees the whole text.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "XmlSetting" / name, std::ios::binary) << text;
  }

  fs::path root_;
  engine::Runtime rt_;
  GameManager* gm_ = nullptr;
  InteractiveManager* hub_ = nullptr;
};

TEST_F(SettingLoaderTest, PicksTheFirstSectionOfTheCurrentWorldAtAnyDepth) {
  struct Case {
    MainCharacterName world;
    const char* tag;
  };
  const Case cases[] = {{MainCharacterName::Pipi, "pipi"},
                        {MainCharacterName::Xiaohu, "xiaohu"},
                        {MainCharacterName::Feifei, "feifei-first"}};
  auto doc = InteractiveManager::LoadXml("PerWorld");
  ASSERT_TRUE(doc);
  // One document serves all three worlds, so the lookup must read WhosWorld on each call and leave
  // the document unchanged.
  for (const Case& c : cases) {
    gm_->WhosWorld = c.world;
    pugi::xml_node section = hub_->LoadMainCharacterNode(*doc);
    ASSERT_TRUE(section) << c.tag;
    EXPECT_EQ(engine::xml::innerText(engine::xml::selectOne(section, "./Tag")), c.tag);
  }
  EXPECT_FALSE(engine::Log::contains("SomethingWrong"));
}

TEST_F(SettingLoaderTest, MissingSectionOrUnknownWorldLogsAndYieldsNothing) {
  auto withoutFeifei = engine::xml::parse(
      "<Root><MainCharacter Name=\"皮皮\"/><MainCharacter Name=\"\"/></Root>", "test");
  ASSERT_TRUE(withoutFeifei);
  gm_->WhosWorld = MainCharacterName::Feifei;
  EXPECT_FALSE(hub_->LoadMainCharacterNode(*withoutFeifei));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));

  // The first half has already logged SomethingWrong. Without a new capture, the last check could
  // pass on that old entry.
  engine::Log::startCapture();
  auto doc = InteractiveManager::LoadXml("PerWorld");
  ASSERT_TRUE(doc);
  gm_->WhosWorld = static_cast<MainCharacterName>(7);
  EXPECT_FALSE(hub_->LoadMainCharacterNode(*doc));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
}

TEST_F(SettingLoaderTest, WithoutAGameManagerNoWorldIsChosen) {
  auto doc = InteractiveManager::LoadXml("PerWorld");
  ASSERT_TRUE(doc);
  gm_->gameObject().destroy();
  // The destroyed manager is gone only after a step, and the assertions confirm that Instance is
  // empty while the hub still lives.
  rt_.step();
  ASSERT_FALSE(GameManager::Instance);
  ASSERT_TRUE(InteractiveManager::Instance);
  EXPECT_FALSE(InteractiveManager::Instance->LoadMainCharacterNode(*doc));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
}

TEST_F(SettingLoaderTest, UnloadableDocumentsAreLoggedAndYieldNothing) {
  const char* const names[] = {"NoSuchDocument", "Broken", "../PerWorld", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    engine::Log::startCapture();
    EXPECT_EQ(InteractiveManager::LoadXml(name), nullptr);
    EXPECT_FALSE(engine::Log::captured().empty());
  }
}

TEST_F(SettingLoaderTest, EveryLoadGivesAnIndependentDocument) {
  auto first = InteractiveManager::LoadXml("PerWorld");
  auto second = InteractiveManager::LoadXml("PerWorld");
  ASSERT_TRUE(first && second);
  // If both loads shared one tree, this would also remove the section looked up in the second
  // document.
  first->first_child().remove_children();
  gm_->WhosWorld = MainCharacterName::Pipi;
  EXPECT_FALSE(first->first_child().first_child());
  EXPECT_TRUE(hub_->LoadMainCharacterNode(*second));
}

TEST_F(SettingLoaderTest, TheDocumentIsReadAnewOnEveryCall) {
  ASSERT_TRUE(InteractiveManager::LoadXml("PerWorld"));
  // The first load would have filled a cache if there were one, and the rewritten file would then
  // go unnoticed.
  write("PerWorld.xml", "<Root><Changed/></Root>");
  auto doc = InteractiveManager::LoadXml("PerWorld");
  ASSERT_TRUE(doc);
  EXPECT_TRUE(engine::xml::selectOne(*doc, "//Changed"));
}

}  // namespace
}  // namespace game
