// The hub: which taps reach the world, serving the tapped label, desk and bed, the lock-out
// after a label, and the desk's and the bed's refusals in every world.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "characters/NpcLabel.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/places/GameScenes.h"
#include "core/run_world.h"

namespace game::testing {
namespace {

// A world whose first day is under way: the desk has been left for the dormitory, and a
// wardrobe label stands around the protagonist.
class HubTest : public RunWorld {
 protected:
  static constexpr float kLabelX = -1.0f;

  // The desk refuses to close while the course selection is still offered, so the selection has to
  // be opened before CloseMyTablePanel. The two assertions at the end prove what the tests build
  // on: the desk is left and the label can be tapped. A failed assertion in here ends only this
  // helper, and the calling test runs on.
  void startDay(MainCharacterName world = MainCharacterName::Pipi) {
    startNewGame(world);
    engine::GameObject* o = area("衣柜", kLabelX, 3.0f);
    label = o->addComponent<NpcLabel>();
    label->ItemName = "衣柜";
    openCourseSelection();
    hub->CloseMyTablePanel();
    rt.step();  // the protagonist's trigger areas are entered
    ASSERT_FALSE(hub->IsMyTableOpen);
    ASSERT_TRUE(label->IsActive);
  }

  // Counts the captured lines that equal this text in full, so the result covers everything since
  // the capture began, not just the last tap. A test that repeats the set-up needs a fresh capture
  // for each case, or the 1 from a served case would spoil the 0 expected from the next.
  int labelClicks() const {
    const auto& lines = engine::Log::captured();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "NpcLabel: 衣柜 clicked"));
  }
  float playerX() const { return player->transform().localPosition.x; }

  NpcLabel* label = nullptr;
};

TEST_F(HubTest, TapsReachTheWorldOnlyWhileNothingHoldsThemBack) {
  struct Case {
    const char* name;
    std::function<void()> hold;
    bool expectServed;
  };
  const Case cases[] = {
      {"nothing open", [] {}, true},
      {"a panel of the busy kind", [this] { hub->IsUIOperating = true; }, false},
      {"a desk-like panel", [this] { hub->IsMyTableOpen = true; }, false},
      {"a floating notice on the message layer",
       [this] { messages->ShowMessageImmediate("提示", MessageColor::Red); }, false},
      {"the pointer over the interface",
       [this] {
         widgets::box(widgets::fullScreen("Blocker", canvas), {0, 0, 0, 0.1f});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.scenes().loadNow("world");
    engine::Log::startCapture();
    startDay();
    c.hold();
    rt.step();
    const float before = playerX();
    tapWorld(kLabelX + 1.2f);  // inside the label's area, to the right of the protagonist
    stepSeconds(0.1f);
    EXPECT_EQ(labelClicks(), c.expectServed ? 1 : 0);
    // Served, the label stops the protagonist at once after the tap's first step.
    EXPECT_EQ(playerX() != before, c.expectServed);
  }
}

TEST_F(HubTest, AfterALabelTapOnlyWalkingGetsThroughForHalfASecond) {
  startDay();
  tapWorld(kLabelX + 1.2f);
  ASSERT_EQ(labelClicks(), 1);
  // A message on this layer holds world taps back, so if the line stayed, the walk below would
  // fail for a reason unrelated to the lock-out.
  clearMessageLayer();  // the protagonist's line about it

  stepSeconds(0.2f);
  const float before = playerX();
  tapWorld(kLabelX - 1.2f);
  stepSeconds(0.1f);
  EXPECT_EQ(labelClicks(), 1);   // not served
  EXPECT_LT(playerX(), before);  // but walking

  // 0.2 + 0.1 + 0.25 gives at least 0.55 seconds since the served tap. The unserved tap at about
  // 0.2 must not restart the wait, or this one would still be refused.
  stepSeconds(0.25f);  // past half a second after the label
  tapWorld(kLabelX);
  EXPECT_EQ(labelClicks(), 2);
}

TEST_F(HubTest, OneTapOnOverlappingLabelsStartsOneConversation) {
  startDay();
  auto* chair = area("椅子", kLabelX, 3.0f)->addComponent<NpcLabel>();
  chair->ItemName = "椅子";
  // Lets the protagonist enter the chair's area as well. With only one active label, the single
  // click below would prove nothing about overlap.
  rt.step();
  ASSERT_TRUE(chair->IsActive);
  tapWorld(kLabelX + 1.2f);
  EXPECT_EQ(labelClicks(), 1);
  EXPECT_FALSE(engine::Log::contains("NpcLabel: 椅子 clicked"));
}

TEST_F(HubTest, TheBedOpensOnlyFromInsideItsArea) {
  startDay();
  ASSERT_FALSE(bed->GetIsActive());
  tapWorld(kBedX);  // from afar: a walk towards it, no panel
  EXPECT_FALSE(bedPanel->gameObject().activeSelf());
  walkUntilStill();
  EXPECT_TRUE(bed->GetIsActive());
  EXPECT_TRUE(bed->TalkingIcon->activeSelf());

  tapWorld(kBedX);
  EXPECT_TRUE(bedPanel->gameObject().activeSelf());
  EXPECT_TRUE(hub->IsUIOperating);
  stepSeconds(0.25f);
  EXPECT_FLOAT_EQ(bedPanel->gameObject().transform().localScale.x, 1.0f);

  // Closing clears the busy flag at once, but the panel needs time to scale out, which is why its
  // hiding is checked only 0.25 seconds later.
  hub->CloseMyBedPanel();
  EXPECT_FALSE(hub->IsUIOperating);
  stepSeconds(0.25f);
  EXPECT_FALSE(bedPanel->gameObject().activeSelf());
}

TEST_F(HubTest, TheDeskAndTheBedRefuseWhileTheDayIsNotReady) {
  struct Case {
    const char* name;
    MainCharacterName world;
    bool courseSelectionOffered;
    bool unreadMessage;
    const char* expectLine;  // null: no refusal
  };
  // Six cases, each run once for the desk and once for the bed. The second case sets both
  // obstacles and expects the course selection line, so that refusal comes before the one about
  // the unread message.
  const Case cases[] = {
      {"course selection, first world", MainCharacterName::Pipi, true, false,
       "先用电脑选好课再做这个。"},
      {"course selection, second world", MainCharacterName::Xiaohu, true, true,
       "先用电脑选好课再做这个。"},
      {"course selection, third world", MainCharacterName::Feifei, true, false, "哎，还没选课呢。"},
      {"an unread message, first world", MainCharacterName::Pipi, false, true,
       "还有未读的消息呢，先一一回复了再做这个。"},
      {"an unread message, third world", MainCharacterName::Feifei, false, true,
       "对了，还有未读消息呢，先去回复吧。"},
      {"ready", MainCharacterName::Xiaohu, false, false, nullptr},
  };
  for (const Case& c : cases) {
    for (bool atTheBed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (atTheBed ? ", the bed" : ", the desk"));
      rt.scenes().loadNow("world");
      startNewGame(c.world);
      if (atTheBed) {
        openCourseSelection();
        hub->CloseMyTablePanel();
      }
      // Set only after the bed half has left the desk: either obstacle would have kept the desk
      // open, and opening the selection clears this flag.
      MyComputerPanel::IsSelectCourSystemActive = c.courseSelectionOffered;
      hub->contacts.MessagesToday.clear();
      if (c.unreadMessage) hub->contacts.MessagesToday.push_back({});
      engine::Log::startCapture();

      if (atTheBed)
        hub->OpenMyBedPanel();
      else
        hub->CloseMyTablePanel();
      rt.step();

      const bool refused = c.expectLine != nullptr;
      if (refused) {
        EXPECT_TRUE(engine::Log::contains(c.expectLine));
      }
      // A refusal looks opposite in the two halves. A refused bed panel stays shut and the busy
      // flag stays down, while a refused desk stays open with IsMyTableOpen still set. In the
      // ready case the desk closes and the dormitory becomes the current place.
      if (atTheBed) {
        EXPECT_EQ(bedPanel->gameObject().activeSelf(), !refused);
        EXPECT_EQ(hub->IsUIOperating, !refused);
      } else {
        EXPECT_EQ(deskPanel->gameObject().activeSelf(), refused);
        EXPECT_EQ(hub->IsMyTableOpen, refused);
        if (!refused) {
          ASSERT_TRUE(places->CurrentGameScene);
          EXPECT_EQ(places->CurrentGameScene->PlaceName, "宿舍");
        }
      }
    }
  }
}

TEST_F(HubTest, OpeningTheCourseSelectionEntryLetsTheDeskClose) {
  startNewGame();
  engine::GameObject* pcObject = deskPanel->gameObject().findDeep("MyComputerPanel");
  ASSERT_NE(pcObject, nullptr);
  auto* pc = pcObject->getComponent<MyComputerPanel>();

  MyComputerPanel::IsSelectCourSystemActive = false;
  pc->OpenXuankeSystem();  // nothing offered: refused in red, nothing changes
  rt.step();
  ASSERT_FALSE(messages->gameObject().children().empty());
  auto* notice =
      messages->gameObject().children().back()->getComponentInChildren<engine::ui::Text>(true);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text, "选课系统现在未开放");

  MyComputerPanel::IsSelectCourSystemActive = true;
  // Closing is tried before the entry is opened, to show that the offer alone keeps the desk open.
  // Opening the entry clears the offer, so the same call then succeeds although no elective was
  // chosen.
  hub->CloseMyTablePanel();
  EXPECT_TRUE(hub->IsMyTableOpen);
  pc->OpenXuankeSystem();  // opened, no elective confirmed
  EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);
  hub->CloseMyTablePanel();
  EXPECT_FALSE(hub->IsMyTableOpen);
  EXPECT_FALSE(deskPanel->gameObject().activeSelf());
}

// Closing starts a scale-out that hides the panel at its end. If that hide still went ahead after
// the reopening, it would fall within the 0.4 seconds waited here and leave IsUIOperating set with
// no panel on show.
TEST_F(HubTest, APanelOpenedAgainWhileItScalesOutEndsUpShown) {
  struct Case {
    const char* name;
    std::function<engine::GameObject*()> panel;
    std::function<void()> open, close;
  };
  // A plain scaling panel stands in for the settings and the ad box.
  auto scaling = [this](const char* name) {
    engine::GameObject* o = widgets::fullScreen(name, canvas);
    o->addComponent<UIAnimation>();
    o->setActive(false);
    return o;
  };
  const Case cases[] = {
      {"the bed", [this] { return &bedPanel->gameObject(); }, [this] { hub->OpenMyBedPanel(); },
       [this] { hub->CloseMyBedPanel(); }},
      {"the settings",
       [&] { return hub->settingPanel = scaling("Settings"), hub->settingPanel.get(); },
       [this] { hub->OpenSettingPanel(); }, [this] { hub->CloseSettingPanel(); }},
      {"the ad box", [&] { return hub->AdsPanel = scaling("Ads"), hub->AdsPanel.get(); },
       [this] { hub->OpenAdsPanel(0); }, [this] { hub->CloseAdsPanel(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.scenes().loadNow("world");
    startDay();
    // Called once per case and only after startDay, because for the settings and the ad box each
    // call builds another panel and assigns it to the hub of the world just loaded.
    engine::GameObject* panel = c.panel();
    c.open();
    stepSeconds(0.3f);
    c.close();
    stepSeconds(0.1f);  // halfway out
    c.open();
    stepSeconds(0.4f);
    EXPECT_TRUE(hub->IsUIOperating);
    ASSERT_TRUE(panel->activeSelf());  // not left hidden with the world closed to taps
    EXPECT_FLOAT_EQ(panel->transform().localScale.x, 1.0f);
    c.close();
    stepSeconds(0.3f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(hub->IsUIOperating);
  }
}

}  // namespace
}  // namespace game::testing
