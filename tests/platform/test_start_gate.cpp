// The start gate over the title menu: the agreements asked once, the login and age check and
// what each of its answers does, the cover that keeps the menu from the player until it passes,
// and the one advertising manager of the process.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/menu/LoadGame.h"
#include "core/scenes/SceneBuilders.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/ADManager.h"
#include "platform/AgeGate.h"
#include "platform/PlatformNotice.h"
#include "platform/yinigsixieyiPanel.h"
#include "platform_fixture.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

using engine::GameObject;
using testing::kept;

class StartGateTest : public ::testing::Test {
 protected:
  testing_support::TempDataFolder folder;
  testing::FreshStandIns standIns;
  StandInLoginSdk& login = standIns.login;
  StandInAdvertisingSdk& ads = standIns.ads;
  testing::NoDrawing screen;
  engine::Runtime rt;

  void SetUp() override {
    engine::Log::startCapture();
    LoadGame::CurrentSelectCharacter = MainCharacterName::Pipi;
    rt.scenes().registerScene("00-Menu", buildMenuScene);
    for (const char* world : kWorldScenes) rt.scenes().registerScene(world, [](engine::Scene&) {});
  }
  void TearDown() override {
    rt.setRenderer(nullptr);
    rt.scenes().unloadAll();
    engine::Application::resetQuit();
    engine::Log::stopCapture();
  }

  // The menu, as a new process opens it: seen in a window, or run with nothing drawn.
  void openMenu(bool seen) {
    rt.setRenderer(seen ? &screen : nullptr);
    rt.scenes().loadNow("00-Menu");
    rt.step();
  }
  // A fresh process: nothing kept from the one before.
  void restart(bool seen) {
    rt.scenes().unloadAll();
    login.reset();
    ads.reset();
    openMenu(seen);
  }
  GameObject* find(const std::string& name) {
    if (GameObject* o = kept(rt, name)) return o;
    return rt.scenes().activeScene()->find(name, true);
  }
  bool shown(const std::string& name) { return find(name)->activeInHierarchy(); }
  engine::ui::Button* button(const std::string& name) {
    return find(name)->getComponent<engine::ui::Button>();
  }
  // A press and release on an object's middle, as a player's tap.
  void tap(const std::string& name) {
    const engine::Vec2 at = find(name)->transform().worldRect().center();
    rt.input().pointerMove(at);
    rt.input().pointerDown(at);
    rt.step();
    rt.input().pointerUp(at);
    rt.step();
  }
  ADManager* ad() { return ADManager::ins.get(); }
  std::string coverText() { return find("ADCoverText")->getComponent<engine::ui::Text>()->text; }
};

TEST_F(StartGateTest, EachAnswerOfTheServiceDoesWhatItMeans) {
  using Login = StandInLoginSdk::Login;
  struct Case {
    const char* what;
    bool loggedIn;
    Login login;
    int code;
    bool passes;
    bool quits;
    const char* told;  // the notice and the cover's text; empty: nothing told
    std::vector<std::string> logged;
    std::vector<std::string> notLogged;
  };
  const Case cases[] = {
      {"logged in and passed",
       true,
       Login::Succeeds,
       500,
       true,
       false,
       "",
       {"已登录", "code: 500 error Message: passed (stand-in)"},
       {"当前未登录"}},
      {"a login, then passed",
       false,
       Login::Succeeds,
       500,
       true,
       false,
       "",
       {"当前未登录", "login success:local-player", "code: 500 error Message:"},
       {"已登录"}},
      {"may not play now",
       true,
       Login::Succeeds,
       1030,
       false,
       false,
       "无法进行游戏！",
       {"code: 1030 error Message:"},
       {}},
      {"leave the game",
       true,
       Login::Succeeds,
       9002,
       false,
       true,
       "",
       {"code: 9002 error Message:"},
       {}},
      {"another code",
       true,
       Login::Succeeds,
       777,
       false,
       false,
       "",
       {"code: 777 error Message:"},
       {}},
      {"a failed login",
       false,
       Login::Fails,
       500,
       false,
       false,
       "",
       {"encounter exception:90001 message:the stand-in login failed"},
       {"登录取消", "code: "}},
      {"a cancelled login",
       false,
       Login::Cancelled,
       500,
       false,
       false,
       "",
       {"encounter exception:80002 message:", "登录取消"},
       {"code: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Settings::SetInt(ADManager::kAgreementKey, 1);
    rt.scenes().unloadAll();
    login.reset();
    ads.reset();
    engine::Application::resetQuit();
    if (!c.loggedIn) login.user.reset();
    login.loginAnswer = c.login;
    login.ageCheckCode = c.code;
    engine::Log::startCapture();
    openMenu(true);

    EXPECT_EQ(login.initialised, 1);
    EXPECT_EQ(login.callbacksSet, 1);
    EXPECT_EQ(login.loginsShown, c.loggedIn ? 0 : 1);
    const bool loginEnded = c.login == Login::Succeeds;
    EXPECT_EQ(login.ageChecks,
              loginEnded ? std::vector<std::string>{"local-player"} : std::vector<std::string>{});
    EXPECT_EQ(shown("ADCover"), !c.passes);
    EXPECT_EQ(ad()->GatePassed(), c.passes);
    EXPECT_EQ(login.gameEnteredReports, c.passes ? 1 : 0);
    EXPECT_EQ(ads.initialised, c.passes ? 1 : 0) << "advertising starts once the gate passes";
    EXPECT_EQ(engine::Application::quitRequested(), c.quits);
    EXPECT_EQ(ad()->notice->Showing(), c.told);
    if (*c.told) {
      EXPECT_EQ(coverText(), c.told);
    }
    EXPECT_EQ(shown("LoginAgainButton"), !loginEnded);
    for (const std::string& line : c.logged) EXPECT_TRUE(engine::Log::contains(line)) << line;
    for (const std::string& line : c.notLogged) EXPECT_FALSE(engine::Log::contains(line)) << line;
  }
}

// A login that ended without a player leaves the cover up with a way to try again, which
// starts over from the question whether someone is logged in.
TEST_F(StartGateTest, ALoginThatDidNotEndMayBeTriedAgain) {
  engine::Settings::SetInt(ADManager::kAgreementKey, 1);
  login.user.reset();
  login.loginAnswer = StandInLoginSdk::Login::Cancelled;
  openMenu(true);
  ASSERT_TRUE(shown("LoginAgainButton"));
  EXPECT_EQ(coverText(), "登录没有完成，无法开始游戏。");

  login.loginAnswer = StandInLoginSdk::Login::Succeeds;
  tap("LoginAgainButton");
  EXPECT_EQ(login.loginsShown, 2);
  EXPECT_TRUE(ad()->GatePassed());
  EXPECT_FALSE(shown("ADCover"));
  EXPECT_FALSE(shown("LoginAgainButton"));
  EXPECT_EQ(login.initialised, 1) << "the service is started once";
}

// While the cover is up a tap on the menu's buttons reaches nothing; once the gate passes the
// same tap opens the protagonist panel.
TEST_F(StartGateTest, TheCoverKeepsTheMenuFromThePlayerUntilTheGatePasses) {
  engine::Settings::SetInt(ADManager::kAgreementKey, 1);
  login.ageCheckCode = AgeGate::kMayNotPlayNow;
  openMenu(true);
  rt.steps(5 * 60);  // the start-up video and its fade are over
  tap("NewGameButton");
  rt.steps(70);
  EXPECT_FALSE(shown("SelectCharacterPanel"));
  EXPECT_TRUE(shown("ADCover"));

  AgeGate::OnResult(AgeGate::kPassed, "passed later");
  EXPECT_FALSE(shown("ADCover"));
  tap("NewGameButton");
  rt.steps(70);
  EXPECT_TRUE(shown("SelectCharacterPanel"));
}

TEST_F(StartGateTest, TheAgreementsAreAskedOnceOfSomeoneWhoSeesTheGame) {
  openMenu(true);
  EXPECT_TRUE(shown("YingsiPanel"));
  EXPECT_TRUE(shown("ADCover"));
  EXPECT_EQ(login.initialised, 0) << "the gate waits for the player";
  rt.steps(60);
  EXPECT_FALSE(ad()->GateStarted());

  ASSERT_TRUE(button("AgreeButton")->click());
  EXPECT_EQ(engine::Settings::GetInt(ADManager::kAgreementKey, 0), 1);
  EXPECT_EQ(login.initialised, 1);
  EXPECT_TRUE(ad()->GatePassed());
  EXPECT_FALSE(shown("ADCover"));
  EXPECT_FALSE(button("AgreeButton")->click()) << "fading, the panel takes no more presses";
  rt.steps(15);
  EXPECT_TRUE(shown("YingsiPanel")) << "fading out over 0.5 s";
  rt.steps(20);
  EXPECT_FALSE(shown("YingsiPanel"));
  EXPECT_EQ(login.initialised, 1);

  // The next start: the panel goes at once and the gate starts by itself.
  restart(true);
  EXPECT_FALSE(shown("YingsiPanel"));
  EXPECT_EQ(login.initialised, 1);
  EXPECT_TRUE(ad()->GatePassed());
}

TEST_F(StartGateTest, DecliningLeavesTheGameWithNothingAccepted) {
  openMenu(true);
  ASSERT_TRUE(button("DontAgreeButton")->click());
  EXPECT_TRUE(engine::Application::quitRequested());
  EXPECT_FALSE(engine::Settings::HasKey(ADManager::kAgreementKey));
  EXPECT_FALSE(ad()->GateStarted());
  EXPECT_TRUE(shown("ADCover"));
}

// A run that nothing draws has nobody to ask: the gate runs at once and no acceptance is stored.
TEST_F(StartGateTest, ARunNobodySeesPassesWithoutStoringAnAcceptance) {
  openMenu(false);
  EXPECT_FALSE(shown("YingsiPanel"));
  EXPECT_TRUE(ad()->GatePassed());
  EXPECT_FALSE(engine::Settings::HasKey(ADManager::kAgreementKey));
}

TEST_F(StartGateTest, TheTextViewShowsEachDocumentFromTheTop) {
  openMenu(true);
  auto* panel = find("YingsiPanel")->getComponent<yinigsixieyiPanel>();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(shown("xieyiDisplay"));
  struct Case {
    const char* button;
    const char* document;
    const char* heading;
  };
  for (Case c : {Case{"PrivacyPolicyButton", yinigsixieyiPanel::kPrivacyPolicy, "隐私政策"},
                 Case{"UserAgreementButton", yinigsixieyiPanel::kUserAgreement, "用户协议"}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(button(c.button)->click());
    rt.step();
    EXPECT_TRUE(shown("xieyiDisplay"));
    const std::string text = yinigsixieyiPanel::LegalText(c.document);
    EXPECT_EQ(text.rfind(c.heading, 0), 0u);
    EXPECT_EQ(panel->Content->text, text);
    EXPECT_FLOAT_EQ(panel->scroll->verticalNormalizedPosition(), 1);
    ASSERT_TRUE(button("BackButton")->click());
    EXPECT_FALSE(shown("xieyiDisplay"));
    EXPECT_TRUE(shown("YingsiPanel"));
  }
  EXPECT_FALSE(ad()->GateStarted()) << "reading accepts nothing";
}

// Back at the menu after a run: the copy of the advertising manager goes at once, so there is
// no second cover, the gate does not run again, and the menu takes taps.
TEST_F(StartGateTest, OneAdvertisingManagerServesTheProcess) {
  openMenu(false);
  ADManager* first = ad();
  ASSERT_TRUE(first && first->GatePassed());
  rt.scenes().loadNow("01-PipiWorld");
  rt.step();
  EXPECT_EQ(ad(), first) << "kept across the world";

  openMenu(false);
  rt.step();
  EXPECT_EQ(ad(), first);
  EXPECT_EQ(login.initialised, 1);
  EXPECT_EQ(ads.initialised, 1);
  EXPECT_FALSE(shown("ADCover"));
  GameObject* copy = rt.scenes().activeScene()->find("ADManager", true);
  EXPECT_TRUE(!copy || !copy->activeInHierarchy());
  int keptManagers = 0;
  for (const auto& root : rt.scenes().persistentScene()->roots())
    if (root->getComponent<ADManager>()) ++keptManagers;
  EXPECT_EQ(keptManagers, 1);
  rt.steps(5 * 60);
  tap("NewGameButton");
  rt.steps(70);
  EXPECT_TRUE(shown("SelectCharacterPanel"));
}

}  // namespace
}  // namespace game
