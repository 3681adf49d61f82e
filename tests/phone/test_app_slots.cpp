// The app slots of the phone and the desk computer: apps registered by name, a fresh window on
// every opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "phone/AppSlot.h"
#include "phone/MyComputerPanel.h"
#include "phone/PhonePanel.h"

namespace game {
namespace {

using engine::GameObject;

// A window with a title and, unless told otherwise, the close button every app carries.
UiTemplate window(const std::string& title, bool withClose = true) {
  return [title, withClose](GameObject* parent) {
    GameObject* root = widgets::rect(title, parent, {0, 0}, {400, 300});
    widgets::label("Title", root, {0, 100}, {300, 50}, title, 24);
    if (withClose) widgets::button("CloseApp", root, {0, -100}, {120, 50}, "关闭", {});
    return root;
  };
}

class AppSlotsTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  GameObject* canvas = nullptr;

  void SetUp() override {
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
  }
  static std::string title(GameObject* w) {
    return w->find("Title")->getComponent<engine::ui::Text>()->text;
  }
  static void click(GameObject* root, const std::string& name) {
    GameObject* o = root->findDeep(name);
    ASSERT_NE(o, nullptr) << name;
    o->getComponent<engine::ui::Button>()->click();
  }
};

TEST_F(AppSlotsTest, ASlotBuildsAFreshWindowOfEachRegisteredApp) {
  AppSlot slot;
  slot.Register("MapApp", "地图", window("map"));
  slot.Register("WeChat", "微信", window("chat"));
  GameObject* first = slot.Build("WeChat", canvas);
  GameObject* second = slot.Build("WeChat", canvas);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(title(first), "chat");

  engine::Log::startCapture();
  EXPECT_EQ(slot.Build("Nowhere", canvas), nullptr);
  EXPECT_TRUE(engine::Log::contains("Nowhere", engine::LogLevel::Error));
  // A name registered again keeps its place and takes the new builder.
  slot.Register("MapApp", "新地图", window("new map"));
  EXPECT_TRUE(engine::Log::contains("MapApp", engine::LogLevel::Warning));
  engine::Log::stopCapture();
  ASSERT_EQ(slot.Apps().size(), 2u);
  EXPECT_EQ(slot.Apps()[0].TemplateName, "MapApp");
  EXPECT_EQ(slot.Apps()[0].Caption, "新地图");
  EXPECT_EQ(title(slot.Build("MapApp", canvas)), "new map");
}

TEST_F(AppSlotsTest, TheComputerOpensItsProgramsInItsProgramArea) {
  GameObject* root = buildMyComputerPanel(canvas);
  auto* pc = root->getComponent<MyComputerPanel>();
  pc->Programs.Register("EmailBox", "邮箱", window("mail"));
  root->setActive(true);
  pc->OpenProgram("EmailBox");
  pc->OpenProgram("EmailBox");
  ASSERT_TRUE(pc->ExePanel);
  ASSERT_EQ(pc->ExePanel->childCount(), 2u);
  EXPECT_EQ(title(pc->ExePanel->child(1)), "mail");
  // Program windows lie over the window's own buttons.
  EXPECT_EQ(pc->ExePanel->siblingIndex(), static_cast<int>(root->childCount()) - 1);
}

}  // namespace
}  // namespace game
