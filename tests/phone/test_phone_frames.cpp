// The phone and the desk computer as frames of the apps: the phone's slide, its icons by world
// and channel and their locks, app windows opened and closed, the whole phone closed through
// the hub; the computer's course-selection entry and its flag.
#include <gtest/gtest.h>

#include <string>

#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/Templates.h"
#include "core/interface/UIAnimation.h"
#include "core/places/MapApp.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "phone/Brellow.h"
#include "phone/CommodityBox.h"
#include "phone/EmailPanel.h"
#include "phone/LOLLancher.h"
#include "phone/MyComputerPanel.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "phone/Phone.h"
#include "phone/PhoneApp.h"
#include "phone/PhonePanel.h"
#include "characters/LibrarySystem.h"
#include "phone/ShopWindow.h"
#include "studies/SubjectManager.h"
#include "studies/XuanLunWenPanel.h"
#include "phone/WeChatApp.h"

namespace game {
namespace {

// An app window with a title and its close button only, in the place of an app whose content
// these tests do not need.
engine::GameObject* buildStandInApp(engine::GameObject* parent, const std::string& title) {
  engine::GameObject* root = widgets::fullScreen(title, parent);
  widgets::label("Title", root, {0, 200}, {800, 60}, title, 36, engine::ui::TextAnchor::MiddleCenter,
                 {0.15f, 0.17f, 0.2f, 1});
  widgets::button("CloseApp", root, {0, -180}, {180, 64}, "关闭", {0.6f, 0.3f, 0.25f, 1});
  root->addComponent<UIAnimation>();
  PhoneApp::Attach(root);
  return root;
}

using engine::GameObject;

class PhoneFramesTest : public ::testing::Test {
 protected:
  engine::Runtime rt;
  GameObject* canvas = nullptr;
  GameManager* gm = nullptr;
  InteractiveManager* hub = nullptr;
  PhonePanel* phone = nullptr;
  MessageManager* messages = nullptr;

  void SetUp() override {
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    engine::Log::setQuiet(true);
    MyComputerPanel::IsSelectCourSystemActive = false;
  }
  void TearDown() override { MyComputerPanel::IsSelectCourSystemActive = false; }

  void build(MainCharacterName world, PackageFor channel = PackageFor::ForTamsel) {
    gm = GameObject::create("GameManager")->addComponent<GameManager>();
    gm->WhosWorld = world;
    gm->packageFor = channel;
    canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    hub = GameObject::create("Hub")->addComponent<InteractiveManager>();
    phone = buildPhonePanel(canvas)->getComponent<PhonePanel>();
    hub->phonePanel = phone;
    // The map stands in as a titled window; the chat and the game boxes are real.
    phone->RegisterApp(MapApp::kTemplateName, "地图",
                       [](GameObject* p) { return buildStandInApp(p, "地图"); });
    registerWeChatApp(*phone);
    registerGameBoxes(*phone);
    GameObject* layer = GameObject::createUi("MessageLayer", canvas);
    messages = layer->addComponent<MessageManager>();
    messages->MessageText = [](GameObject* parent) { return buildFloatingMessage(parent); };
  }
  static bool clickable(const engine::Handle<engine::ui::Button>& b) { return b->interactable; }
  static bool shown(const engine::Handle<engine::ui::Button>& b) {
    return b->gameObject().activeSelf();
  }
  static void click(GameObject* root, const std::string& name) {
    GameObject* o = root->findDeep(name);
    ASSERT_NE(o, nullptr) << name;
    o->getComponent<engine::ui::Button>()->click();
  }
  float bodyX() const { return phone->Phone->transform().anchoredPosition.x; }
};

TEST_F(PhoneFramesTest, ThePhoneSlidesInOntoItsHomeScreenAndOutAgainThroughTheHub) {
  build(MainCharacterName::Pipi);
  const float hidden = bodyX();
  EXPECT_EQ(hidden, phone->ShownPosition.x + phone->Phone->transform().sizeDelta.x);
  hub->OpenWeChat();  // the hub's own button: the home screen
  EXPECT_TRUE(hub->IsUIOperating);
  rt.step();
  EXPECT_LT(bodyX(), hidden);
  EXPECT_GT(bodyX(), phone->ShownPosition.x);
  rt.steps(60);
  // It lands exactly where it rests, then the pull-back button fades in.
  EXPECT_EQ(bodyX(), phone->ShownPosition.x);
  EXPECT_TRUE(phone->PullBackButton->gameObject().activeSelf());

  click(canvas, "PullBackButton");
  EXPECT_FALSE(hub->IsUIOperating);
  rt.steps(60);
  EXPECT_EQ(bodyX(), hidden);
  EXPECT_FALSE(phone->gameObject().activeSelf());

  // A second opening slides in again from the same place, never further left.
  hub->OpenWeChat();
  rt.steps(60);
  EXPECT_EQ(bodyX(), phone->ShownPosition.x);
}

TEST_F(PhoneFramesTest, IconsFollowTheWorldAndTheChannelAndUnlockAfterAnApp) {
  struct Case {
    MainCharacterName world;
    PackageFor channel;
    bool tamsel, brellow, bala, tencent;  // shown
  };
  const Case cases[] = {
      {MainCharacterName::Pipi, PackageFor::ForTamsel, true, false, false, false},
      {MainCharacterName::Pipi, PackageFor::ForBrellow, false, true, false, false},
      {MainCharacterName::Xiaohu, PackageFor::ForTamsel, false, false, true, false},
      {MainCharacterName::Feifei, PackageFor::ForBrellow, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.world) * 10 + static_cast<int>(c.channel));
    rt.scenes().loadNow("world");
    build(c.world, c.channel);
    hub->OpenWeChat();
    rt.steps(60);
    EXPECT_EQ(shown(phone->IconTamsel), c.tamsel);
    EXPECT_EQ(shown(phone->BrellowIcon), c.brellow);
    EXPECT_EQ(shown(phone->BalaIcon), c.bala);
    EXPECT_EQ(shown(phone->TencentVideoBtn), c.tencent);

    // An app through its icon: the icons lock, the pull-back button hides.
    phone->OpenWeChatThoughIcon();
    ASSERT_TRUE(phone->CurrentApp);
    GameObject* chat = phone->CurrentApp.get();
    EXPECT_EQ(chat->parent(), phone->Content.get());
    EXPECT_FALSE(clickable(phone->WechatIcon));
    EXPECT_FALSE(clickable(phone->IconTamsel));
    EXPECT_FALSE(clickable(phone->BrellowIcon));
    EXPECT_FALSE(phone->PullBackButton->gameObject().activeSelf());

    // Closing it: every icon of the world clickable again, the video site only in the second
    // world and the drama app only in the third.
    click(chat, "CloseApp");
    EXPECT_TRUE(clickable(phone->WechatIcon));
    EXPECT_TRUE(clickable(phone->IconTamsel));
    EXPECT_TRUE(clickable(phone->BrellowIcon));
    EXPECT_EQ(clickable(phone->BalaIcon), c.world == MainCharacterName::Xiaohu);
    EXPECT_EQ(clickable(phone->TencentVideoBtn), c.world == MainCharacterName::Feifei);
    EXPECT_TRUE(phone->PullBackButton->gameObject().activeSelf());
    // The window goes just before its scale ends; the phone's handle knows it.
    rt.steps(12);
    EXPECT_FALSE(phone->CurrentApp);
    EXPECT_TRUE(hub->IsUIOperating);  // the phone itself stays open
  }
}

TEST_F(PhoneFramesTest, TheMapOpenedByTheHubClosesTheWholePhoneAndAnOpenAppGoesWithThePhone) {
  build(MainCharacterName::Pipi);
  hub->OpenMap();
  ASSERT_TRUE(phone->CurrentApp);
  EXPECT_FALSE(phone->PullBackButton->gameObject().activeSelf());
  rt.steps(60);
  EXPECT_FALSE(phone->PullBackButton->gameObject().activeSelf());  // not faded in for the map
  click(phone->CurrentApp.get(), "CloseApp");
  EXPECT_FALSE(hub->IsUIOperating);
  rt.steps(60);
  EXPECT_FALSE(phone->gameObject().activeSelf());
  EXPECT_FALSE(phone->CurrentApp);

  // An app open while the phone is put away is destroyed once the phone has slid out.
  hub->OpenWeChat();
  rt.steps(60);
  phone->OpenTamselThroughIcon();
  engine::Handle<GameObject> box = phone->CurrentApp;
  ASSERT_TRUE(box);
  hub->ClosePhoePanel();
  rt.steps(2);
  EXPECT_TRUE(box);  // still sliding out with the phone
  rt.steps(60);
  EXPECT_FALSE(box);
  EXPECT_FALSE(phone->gameObject().activeSelf());
}

TEST_F(PhoneFramesTest, TheMapAndThePhoneButtonsAreRefusedWhileEitherIsOpen) {
  struct Case {
    const char* name;
    void (InteractiveManager::*opened)();
    void (InteractiveManager::*tapped)();  // then, while it is open
  };
  const Case cases[] = {
      {"the phone button over the map", &InteractiveManager::OpenMap,
       &InteractiveManager::OpenWeChat},
      {"the map button over the home screen", &InteractiveManager::OpenWeChat,
       &InteractiveManager::OpenMap},
      {"the map button over the map", &InteractiveManager::OpenMap, &InteractiveManager::OpenMap},
  };
  build(MainCharacterName::Pipi);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (hub->*c.opened)();
    rt.steps(60);
    const engine::Handle<GameObject> window = phone->CurrentApp;
    const bool pullBack = phone->PullBackButton->gameObject().activeSelf();
    (hub->*c.tapped)();
    rt.steps(60);
    // What was open stays as it was: no second window, no pull-back button over the map's close.
    EXPECT_EQ(phone->CurrentApp.get(), window.get());
    EXPECT_EQ(phone->PullBackButton->gameObject().activeSelf(), pullBack);
    EXPECT_EQ(bodyX(), phone->ShownPosition.x);
    hub->ClosePhoePanel();
    EXPECT_FALSE(hub->IsUIOperating);
    rt.steps(60);
    EXPECT_FALSE(phone->gameObject().activeSelf());
  }
}

TEST_F(PhoneFramesTest, TheMapAndThePhoneButtonsAreRefusedWhileALineIsShown) {
  build(MainCharacterName::Pipi);
  // A speech box, a pop-up or a notice is a child of the message layer while it shows.
  engine::Handle<GameObject> line = GameObject::createUi("SpeechBox", &messages->gameObject());
  for (auto open : {&InteractiveManager::OpenMap, &InteractiveManager::OpenWeChat}) {
    (hub->*open)();
    rt.steps(60);
    EXPECT_FALSE(hub->IsUIOperating);
    EXPECT_FALSE(phone->gameObject().activeSelf());
    EXPECT_FALSE(phone->CurrentApp);
  }
  // Once the line is gone the buttons open again, a floating notice rising meanwhile or not.
  line->destroy();
  rt.step();
  messages->ShowMessageImmediate("智商+5", MessageColor::Green);
  ASSERT_TRUE(messages->CheckChild());
  hub->OpenMap();
  rt.steps(60);
  EXPECT_TRUE(hub->IsUIOperating);
  EXPECT_TRUE(phone->CurrentApp);
}

TEST_F(PhoneFramesTest, TheHomeButtonClosesTheOpenAppFirstAndThenThePhone) {
  build(MainCharacterName::Xiaohu);
  hub->OpenWeChat();
  rt.steps(60);
  Phone* home = phone->gameObject().getComponentInChildren<Phone>(true);
  ASSERT_NE(home, nullptr);
  home->OpenMapApp();
  ASSERT_TRUE(phone->CurrentApp);
  EXPECT_FALSE(clickable(phone->BalaIcon));
  home->HomeButton();
  EXPECT_TRUE(clickable(phone->BalaIcon));
  EXPECT_TRUE(hub->IsUIOperating);
  rt.steps(12);
  home->HomeButton();
  EXPECT_FALSE(hub->IsUIOperating);
}

class ComputerEntryTest : public PhoneFramesTest {
 protected:
  MyComputerPanel* pc = nullptr;
  void buildComputer(SchoolYear year) {
    build(MainCharacterName::Pipi);
    gm->CurrentSchoolYear = year;
    pc = buildMyComputerPanel(canvas)->getComponent<MyComputerPanel>();
    registerEmailBox(*pc);
    registerShop(*pc);
    registerLauncher(*pc);
    registerLibrarySystem(*pc);
    registerThesisChoice(*pc);
    auto* studies = GameObject::create("SubjectManager")->addComponent<SubjectManager>();
    pc->OpenComputerPanel();
    rt.step();
    // One thesis to choose from; nothing offered until the test offers it.
    studies->ThesisList = {Thesis{"一篇论文", "摘要", "关键词"}};
    MyComputerPanel::IsSelectCourSystemActive = false;
  }
  static std::string title(GameObject* w) {
    return w->find("Title")->getComponent<engine::ui::Text>()->text;
  }
};

TEST_F(ComputerEntryTest,
       TheEntryRefusesUntilOfferedAndOpensCourseSelectionOrInTheLastYearTheThesis) {
  for (SchoolYear year : {SchoolYear::第一学年, SchoolYear::第四学年}) {
    SCOPED_TRACE(static_cast<int>(year));
    rt.scenes().loadNow("world");
    buildComputer(year);
    engine::Log::startCapture();
    // Nothing offered: the red notice and nothing opens, in any year.
    pc->OpenXuankeSystem();
    EXPECT_EQ(messages->gameObject().childCount(), 1u);
    EXPECT_FALSE(pc->XuankeSystem->activeSelf());
    EXPECT_EQ(pc->ExePanel->childCount(), 0u);
    engine::Log::stopCapture();

    MyComputerPanel::SelectCourseSystemSetActive();
    pc->OpenXuankeSystem();
    EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);
    if (year == GameManager::LastYear) {
      EXPECT_FALSE(pc->XuankeSystem->activeSelf());
      ASSERT_EQ(pc->ExePanel->childCount(), 1u);
      EXPECT_EQ(title(pc->ExePanel->child(0)), "论文选题");
    } else {
      EXPECT_TRUE(pc->XuankeSystem->activeSelf());
      EXPECT_EQ(pc->ExePanel->childCount(), 0u);
    }
  }
}

TEST_F(ComputerEntryTest, EachProgramOpensItsOwnWindowThatCloses) {
  buildComputer(SchoolYear::第一学年);
  // The mail box is built: its button opens the mail box itself, not a titled window.
  click(&pc->gameObject(), "MailBoxButton");
  ASSERT_EQ(pc->ExePanel->childCount(), 1u);
  EXPECT_NE(pc->ExePanel->child(0)->getComponent<EmailPanel>(), nullptr);
  pc->ExePanel->child(0)->destroy();
  rt.step();
  ASSERT_EQ(pc->ExePanel->childCount(), 0u);
  // So are the shop, the game launcher and the library record, whose windows scale in and close
  // by their own button.
  const std::pair<void (MyComputerPanel::*)(), bool (*)(GameObject*)> built[] = {
      {&MyComputerPanel::OpenTaobao,
       [](GameObject* w) { return w->getComponent<CommodityBox>() != nullptr; }},
      {&MyComputerPanel::OpenLOL,
       [](GameObject* w) { return w->getComponent<LOLLancher>() != nullptr; }},
      {&MyComputerPanel::OpenLibrarySystem,
       [](GameObject* w) { return w->getComponent<LibrarySystem>() != nullptr; }}};
  for (const auto& [open, isIt] : built) {
    (pc->*open)();
    ASSERT_EQ(pc->ExePanel->childCount(), 1u);
    GameObject* w = pc->ExePanel->child(0);
    EXPECT_TRUE(isIt(w));
    rt.steps(15);
    EXPECT_EQ(w->transform().localScale.x, 1);
    w->findDeep("ClosePanel")->getComponent<engine::ui::Button>()->click();
    rt.steps(15);
    ASSERT_EQ(pc->ExePanel->childCount(), 0u);
  }
}

}  // namespace
}  // namespace game
