// Advertising in a world: the daily rewarded video with its once-a-day rule and the school
// year's counter, what a video that ends without its reward grants (nothing), the placement and
// scenario of a show, and the ad offer box with its offers, its counter lines and its resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar/GlobalMemery.h"
#include "core/run_world.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ADManager.h"
#include "platform/AdsBox.h"
#include "platform/PlatformNotice.h"
#include "platform/WorldAdverts.h"
#include "platform_fixture.h"

namespace game {
namespace {

using engine::GameObject;

class AdvertisingTest : public testing::RunWorld {
 protected:
  testing::FreshStandIns standIns;
  StandInAdvertisingSdk& ads = standIns.ads;
  ADManager* ad = nullptr;
  AdsBox* box = nullptr;

  // A new game of the first world at its desk, with the advertising manager the menu would
  // have left and the ad offer box.
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame();
    buildADManager();
    hub->AdsPanel = buildAdsBox(canvas);
    box = hub->AdsPanel->getComponent<AdsBox>();
    rt.step();
    ad = ADManager::ins.get();
    ASSERT_TRUE(ad && ad->GatePassed());
    messages->MessageStack.clear();
  }

  Player& me() { return *player; }
  PlayerPropertise& pp() { return player->playerPropertise; }
  bool marked() { return GlobalMemery::OneDayMemeryContains(WorldAdverts::kVideoMarker); }
  void closeVideo() {
    ASSERT_TRUE(ads.panel());
    ads.panel()->findDeep("CloseVideoAd")->getComponent<engine::ui::Button>()->click();
    rt.step();
  }
  // The whole video: shown, played to its end, closed.
  void watchVideo() {
    gm->ShowVideo();
    ASSERT_TRUE(ads.playing());
    stepSeconds(3.1f);
    closeVideo();
  }
  // The texts on the message layer now.
  std::vector<std::string> layerTexts() {
    std::vector<std::string> out;
    for (auto* t : messages->gameObject().getComponentsInChildren<engine::ui::Text>())
      out.push_back(t->text);
    return out;
  }
};

TEST_F(AdvertisingTest, TheDailyVideoGivesActionPointsOnceADay) {
  openCourseSelection();
  hub->CloseMyTablePanel();
  rt.step();
  timer->SetActionPoint(120);
  ASSERT_EQ(gm->AdsHasShow, 3);
  gm->ShowVideo();
  ASSERT_TRUE(ads.playing());
  ASSERT_EQ(ads.shows.size(), 1u);
  EXPECT_EQ(ads.shows[0].placement, "rewarded-video");
  // The video lies over the world: a tap meant for the world walks nobody.
  const float x = player->transform().localPosition.x;
  tapWorld(kBedX);
  walkUntilStill();
  EXPECT_FLOAT_EQ(player->transform().localPosition.x, x);
  stepSeconds(1.0f);
  EXPECT_EQ(timer->GetActionPoint(), 120) << "nothing before the video closes";
  stepSeconds(2.0f);  // past its 3 s
  closeVideo();
  EXPECT_FALSE(ads.playing());
  EXPECT_EQ(timer->GetActionPoint(), 150) << "100 more, kept within the day's maximum";
  EXPECT_EQ(gm->AdsHasShow, 2);
  EXPECT_TRUE(marked());
  EXPECT_TRUE(messages->MessageStack.empty()) << "granted silently";

  // The second on the same day: refused in red, and no video is played.
  timer->SetActionPoint(10);
  gm->ShowVideo();
  EXPECT_FALSE(ads.playing());
  EXPECT_EQ(ads.shows.size(), 1u);
  const std::vector<std::string> texts = layerTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), WorldAdverts::kAlreadyRewardedText), texts.end());
  EXPECT_EQ(timer->GetActionPoint(), 10);
  EXPECT_EQ(gm->AdsHasShow, 2);

  // The next day opens it again; only the box tests the counter, so it falls below 0.
  GlobalMemery::DayGone();
  gm->AdsHasShow = 0;
  watchVideo();
  EXPECT_EQ(timer->GetActionPoint(), 110);
  EXPECT_EQ(gm->AdsHasShow, -1);
}

// After a rewarded video, one that ends without its reward grants nothing and leaves the day
// open: whether the player closes it early, the service closes it unrewarded, or it fails.
TEST_F(AdvertisingTest, AVideoWithoutItsRewardGrantsNothing) {
  struct Case {
    const char* what;
    StandInAdvertisingSdk::Video video;
    bool closedEarly;
  };
  for (Case c :
       {Case{"closed before its end", StandInAdvertisingSdk::Video::Plays, true},
        Case{"closed unrewarded", StandInAdvertisingSdk::Video::ClosesWithoutReward, false},
        Case{"failed to play", StandInAdvertisingSdk::Video::FailsToPlay, false}}) {
    SCOPED_TRACE(c.what);
    ads.video = StandInAdvertisingSdk::Video::Plays;
    GlobalMemery::DayGone();
    watchVideo();
    ASSERT_TRUE(ADManager::VideoSuccess);
    GlobalMemery::DayGone();
    const int counter = gm->AdsHasShow;
    timer->SetActionPoint(40);

    ads.video = c.video;
    gm->ShowVideo();
    if (c.closedEarly) {
      stepSeconds(1.0f);
      closeVideo();
    }
    EXPECT_FALSE(ads.playing());
    EXPECT_FALSE(ADManager::VideoSuccess);
    EXPECT_EQ(timer->GetActionPoint(), 40);
    EXPECT_EQ(gm->AdsHasShow, counter);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(ad->videoAdCallBack) << "the close took the callback";
  }
}

TEST_F(AdvertisingTest, NoVideoReadyTellsThePlayerAndGrantsNothing) {
  ads.video = StandInAdvertisingSdk::Video::NotReady;
  timer->SetActionPoint(40);
  gm->ShowVideo();
  EXPECT_TRUE(ads.shows.empty());
  EXPECT_EQ(ad->notice->Showing(), ADManager::kNotLoadedText);
  EXPECT_TRUE(ad->videoAdCallBack) << "the callback waits";
  EXPECT_EQ(timer->GetActionPoint(), 40);
  EXPECT_EQ(gm->AdsHasShow, 3);
  EXPECT_FALSE(marked());
  stepSeconds(3);
  EXPECT_EQ(ad->notice->Showing(), "") << "the notice goes by itself";
}

// A show takes its scene's placement (else the first one's) and its scene's scenario code; a
// new show replaces a callback still waiting.
TEST_F(AdvertisingTest, AShowTakesItsScenesPlacementAndScenario) {
  ad->VideoADsID = {{ADManager::kRewardScene, "double"}};
  ad->scenarios = {{ADManager::kRewardScene, "S7"}};
  ads.addAutoLoadPlacement("double");
  ads.video = StandInAdvertisingSdk::Video::ClosesWithoutReward;
  int first = 0, second = 0;
  ad->PlayVideoAd(ADManager::kRewardScene, [&](bool) { ++first; });
  ad->PlayVideoAd("其它场景", [&](bool ok) { second += ok ? 10 : 1; });
  ASSERT_EQ(ads.shows.size(), 2u);
  EXPECT_EQ(ads.shows[0].placement, "double");
  EXPECT_EQ(ads.shows[0].extra.at("Scenario"), "S7");
  EXPECT_EQ(ads.shows[1].placement, "double") << "the first entry's";
  EXPECT_EQ(ads.shows[1].extra.at("Scenario"), "");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  ads.video = StandInAdvertisingSdk::Video::NotReady;
  ad->PlayVideoAd("", [&](bool) { ++first; });
  ads.video = StandInAdvertisingSdk::Video::ClosesWithoutReward;
  ad->PlayVideoAd("", [&](bool ok) { second += ok ? 10 : 1; });
  EXPECT_EQ(first, 1) << "replaced before its video closed";
  EXPECT_EQ(second, 2);
}

TEST_F(AdvertisingTest, TheAdBoxGrantsItsOfferSilentlyAndKeepsTheCounter) {
  struct Case {
    AdsBoxType type;
    int actionPoints, money;
    float mood, health;
  };
  const Case cases[] = {{AdsBoxType::行动力, 120, 100, 50, 50},
                        {AdsBoxType::心情, 20, 100, 65, 50},
                        {AdsBoxType::健康, 20, 100, 50, 60},
                        {AdsBoxType::现金, 20, 450, 50, 50}};
  int grants = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(AdsBox::RewardLine(c.type));
    timer->SetActionPoint(20);
    me().money = 100;
    pp() = PlayerPropertise(1);
    pp().HappinessLoseInfixAndNoDisplay(50);
    pp().HealthLoseAndNoDisplay(50);
    hub->OpenAdsPanel(static_cast<int>(c.type));
    EXPECT_TRUE(hub->IsUIOperating);
    stepSeconds(0.3f);
    EXPECT_EQ(box->RewardText->text, AdsBox::RewardLine(c.type));
    ASSERT_TRUE(box->AdsButton->click());
    EXPECT_EQ(timer->GetActionPoint(), c.actionPoints);
    EXPECT_EQ(me().money, c.money);
    EXPECT_FLOAT_EQ(pp().GetHappiness(), c.mood);
    EXPECT_FLOAT_EQ(pp().GetHealth(), c.health);
    EXPECT_EQ(gm->AdsHasShow, 3) << "no advert played, the counter stays";
    EXPECT_EQ(box->ShowAdsTimeThisSemester, ++grants);
    EXPECT_TRUE(messages->MessageStack.empty());
    EXPECT_FALSE(hub->IsUIOperating);
    stepSeconds(0.3f);
    EXPECT_FALSE(hub->AdsPanel->activeSelf()) << "scaled out";
  }
}

TEST_F(AdvertisingTest, TheAdBoxSaysWhatIsLeftAndShutsAtNone) {
  struct Case {
    int left;
    bool open;
    const char* line;
  };
  for (Case c :
       {Case{3, true, "本学年还可播放3次"}, Case{2, true, "本学年还可播放2次"},
        Case{0, false, "本学年已无广告播放次数"}, Case{-2, false, "本学年已无广告播放次数"}}) {
    SCOPED_TRACE(c.left);
    gm->AdsHasShow = c.left;
    hub->OpenAdsPanel(static_cast<int>(AdsBoxType::心情));
    stepSeconds(0.3f);
    EXPECT_EQ(box->HadShowAds->text, c.line);
    EXPECT_EQ(box->AdsButton->interactable, c.open);
    box->tips->text.clear();
    box->SetAdsPanel();
    EXPECT_EQ(box->tips->text, c.line);
    const float mood = pp().GetHappiness();
    pp().HappinessLoseInfixAndNoDisplay(30);
    // A tap on the watch button, as the player makes it.
    const engine::Vec2 at = box->AdsButton->gameObject().transform().worldRect().center();
    click(at);
    EXPECT_FLOAT_EQ(pp().GetHappiness(), c.open ? mood - 30 + 15 : mood - 30);
    hub->CloseAdsPanel();
    stepSeconds(0.3f);
    pp() = PlayerPropertise(1);
  }
}

// The year start resets the world's counter to three and, once the box has been shown, the
// box's own count of grants.
TEST_F(AdvertisingTest, TheYearStartResetsBothCounters) {
  hub->OpenAdsPanel(static_cast<int>(AdsBoxType::现金));
  stepSeconds(0.3f);
  box->ShowAds();
  box->ShowAds();
  ASSERT_EQ(box->ShowAdsTimeThisSemester, 2);
  gm->AdsHasShow = -1;
  gm->SchoolYearBegginEvent.invoke();
  EXPECT_EQ(box->ShowAdsTimeThisSemester, 0);
  EXPECT_EQ(gm->AdsHasShow, 3);
}

TEST_F(AdvertisingTest, AnUnknownOfferOpensNothing) {
  for (int type : {-1, 4}) {
    SCOPED_TRACE(type);
    hub->OpenAdsPanel(type);
    EXPECT_FALSE(hub->IsUIOperating);
    EXPECT_FALSE(hub->AdsPanel->activeSelf());
    EXPECT_TRUE(engine::Log::contains("no ad offer of type " + std::to_string(type)));
  }
}

}  // namespace
}  // namespace game
