/*
 * Takes the process from the first menu through the start gate to running adverts, with one
 * claimed instance doing the work. awake claims the slot and copies the build's settings, start or
 * the agreement panel calls Checkfcm, and enterGame lifts the cover and runs Init once the gate
 * has passed. KeepOut and OfferLoginAgain serve the other outcomes and leave the cover up. For a
 * rewarded video, PlayVideoAd stores the callback, the service's events record the result in
 * VideoSuccess, and the close event passes it to OnVideoPlayFinish.
 */
#include "platform/ADManager.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/AdvertisingSdk.h"
#include "platform/AgeGate.h"
#include "platform/PlatformNotice.h"
#include "platform/PlatformSettings.h"
#include "platform/yinigsixieyiPanel.h"

namespace game {

namespace {
// Over the menu's own canvas and any world's.
constexpr int kSortingOrder = 100;
}  // namespace

bool ADManager::SomeoneSeesTheGame() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt && rt->renderer();
}

void ADManager::awake() {
  // The claim comes before everything else, so a copy neither survives scene loads nor reads the
  // settings.
  if (!ins.claim(this)) {
    // The process has its manager: this copy goes, with its panel and cover, at once.
    gameObject().setActive(false);
    gameObject().destroy();
    return;
  }
  if (engine::Runtime* rt = engine::Runtime::current())
    rt->scenes().dontDestroyOnLoad(&gameObject());
  // Init and the advert calls use these fields, so they have to be filled before the gate can
  // pass.
  AdvertisingSettings s = PlatformSettings::Advertising();
  appId = s.appId;
  appKey = std::move(s.appKey);
  videoId = s.videoId;
  bannerId = s.bannerId;
  showImangeId = s.showImangeId;
  isShowBanner = s.isShowBanner;
  scenarios = std::move(s.scenarios);
}

void ADManager::start() {
  // Keeps a copy that lost the claim from starting the gate, should its start still run.
  if (!ins.is(this)) return;
  // Only the presence of the key counts, not the value stored under it.
  if (engine::Settings::HasKey(kAgreementKey) || !SomeoneSeesTheGame()) {
    if (YingsiPanel) YingsiPanel->setActive(false);
    Checkfcm();
  }
  // Otherwise the panel stays up and the gate waits for the player's Agree.
}

void ADManager::Checkfcm() {
  if (gateStarted_) {
    engine::Log::debug("ADManager: the gate has started already");
    return;
  }
  // Set before the call, so a Checkfcm reached from inside StartAgeCheck stops at the test above.
  gateStarted_ = true;
  AgeGate::StartAgeCheck();
}

// The cover is lifted on every call, but Init runs only on the first.
void ADManager::enterGame() {
  if (cover) cover->setActive(false);
  if (entered_) return;
  entered_ = true;
  Init();
}

void ADManager::Init() {
  // The map's only entry, which makes this placement the fallback for every other scene in
  // PlayVideoAd.
  VideoADsID = {{kRewardScene, videoId}};
  AdvertisingSdk& sdk = AdvertisingSdk::current();
  sdk.queryUserLocation([](const UserLocation& location) {
    engine::Log::info(" didGetUserLocation(): " + location.region);
    // The answer may arrive later, so the service is fetched again instead of capturing the
    // reference.
    AdvertisingSdk& s = AdvertisingSdk::current();
    if (location.inEuropeanUnion && !s.consentKnown()) s.showConsentDialog();
  });
  sdk.setDebugLog(false);
  sdk.initialise(appId, appKey);
  LoadVideoAD();
}

// The events are registered before the placement is added, so the first load already has its
// handlers.
void ADManager::LoadVideoAD() {
  engine::Log::debug("ADManager: rewarded videos of placement " + videoId + " load by themselves");
  RewardedVideoEvents events;
  events.loaded = [](const std::string&) { engine::Log::info("Developer onLoad------->"); };
  events.loadFailed = [](const std::string&, const AdError& error) {
    engine::Log::info("Developer onLoad------->" + toJson(error));
  };
  // Earning the reward only sets the flag; the callback waits for closed. Reward then close
  // reports true, while a close alone reports false because PlayVideoAd cleared the flag.
  events.reward = [](const AdData& data) {
    engine::Log::info("Developer onReward------->" + toJson(data));
    VideoSuccess = true;
  };
  events.playFailed = [](const AdError& error, const AdData&) {
    engine::Log::info("Developer onAdVideoClosedEvent------->" + toJson(error));
    VideoSuccess = false;
  };
  events.closed = [](const AdData& data) {
    engine::Log::info("Developer onAdVideoClosedEvent------->" + toJson(data));
    // Goes through the slot because the handlers are kept by the service and capture no manager;
    // with none there, the close is only logged.
    if (ADManager* ad = ins.get()) ad->OnVideoPlayFinish(VideoSuccess);
  };
  AdvertisingSdk& sdk = AdvertisingSdk::current();
  sdk.setRewardedVideoEvents(std::move(events));
  sdk.addAutoLoadPlacement(videoId);
}

void ADManager::PlayVideoAd(std::string VideoAdScean, VideoAdCallBack callBack) {
  // Only one callback is held: a new call replaces one that is still waiting.
  videoAdCallBack = std::move(callBack);
  VideoSuccess = false;
  // A scene without a scenario code is still played, with an empty code.
  const auto code = scenarios.find(VideoAdScean);
  const AdData extra{{"Scenario", code != scenarios.end() ? code->second : std::string()}};
  // The scene's own placement comes first, then the first in the map. Before Init has run the map
  // is empty, and so is the placement.
  std::string placement;
  if (auto it = VideoADsID.find(VideoAdScean); it != VideoADsID.end())
    placement = it->second;
  else if (!VideoADsID.empty())
    placement = VideoADsID.begin()->second;
  AdvertisingSdk& sdk = AdvertisingSdk::current();
  if (sdk.isRewardedVideoReady(placement))
    sdk.showRewardedVideo(placement, extra);
  else
    ShowNotice(kNotLoadedText);
}

// A close with no callback waiting does nothing, so each stored callback runs at most once.
void ADManager::OnVideoPlayFinish(bool success) {
  engine::Log::info("播放结束回调");
  if (!videoAdCallBack) return;
  // Cleared first, so a callback that plays the next video keeps that one's callback.
  VideoAdCallBack callBack = std::move(videoAdCallBack);
  // A moved-from std::function has an unspecified content, so it is emptied explicitly for the
  // test above to work next time.
  videoAdCallBack = nullptr;
  callBack(success);
}

bool ADManager::CanPlayVideo() { return AdvertisingSdk::current().isRewardedVideoReady(videoId); }

void ADManager::loadBannerAd() {
  engine::Log::debug("ADManager: loading the banner of placement " + bannerId);
  AdvertisingSdk::current().loadBanner(bannerId, kBannerWidth, kBannerHeight);
}

// The flag is not cleared by HideBanner, so every call after the first goes through ReshowBanner,
// also after a hide.
void ADManager::ShowBanner() {
  if (bannerShown_) {
    ReshowBanner();
    return;
  }
  bannerShown_ = true;
  AdvertisingSdk::current().showBanner(bannerId);
}

void ADManager::HideBanner() { AdvertisingSdk::current().hideBanner(bannerId); }

void ADManager::ReshowBanner() { AdvertisingSdk::current().reshowBanner(bannerId); }

void ADManager::LoadInterstitialAd() {
  AdvertisingSdk::current().loadInterstitial(showImangeId,
                                             {{"UseRewardedVideoAsInterstitial", "0"}});
}

// Asks for the next one whether or not one was shown, so a call that finds nothing ready still
// prepares a later call.
void ADManager::ShowInterstitialAd() {
  AdvertisingSdk& sdk = AdvertisingSdk::current();
  if (sdk.isInterstitialReady(showImangeId)) sdk.showInterstitial(showImangeId);
  LoadInterstitialAd();
}

void ADManager::ShowNotice(const std::string& text) {
  engine::Log::info("ADManager: the player is told \"" + text + "\"");
  if (notice) notice->Show(text);
}

void ADManager::SetCoverText(const std::string& text) {
  if (coverText) coverText->text = text;
}

void ADManager::KeepOut(const std::string& why) {
  SetCoverText(why);
  ShowNotice(why);
}

void ADManager::OfferLoginAgain() {
  SetCoverText(Authored::get("ADManager").getText("LoginUnfinishedText"));
  if (loginAgainButton) loginAgainButton->setActive(true);
}

// Button and text are put back before the check runs, so an outcome reported during the call, such
// as OfferLoginAgain, is not overwritten.
void ADManager::LoginAgain() {
  if (loginAgainButton) loginAgainButton->setActive(false);
  SetCoverText(Authored::get("ADManager").getText("CoverText"));
  AgeGate::RunLoginCheck();
}

// Returns null when no UI root can be made, so callers must test the result.
engine::GameObject* buildADManager() {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("ADManager");
  GameObject* root = GameObject::createUi("ADManager", nullptr);
  if (!root) return nullptr;
  root->addComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;

  // The cover takes every tap meant for the menu until the gate passes.
  GameObject* cover = w::fullScreen("ADCover", root);
  w::box(cover, a.getColor("CoverColor", {0.04f, 0.05f, 0.09f, 1}));
  engine::ui::Text* coverText =
      w::label("ADCoverText", cover, {0, 0}, {900, 80}, a.getText("CoverText"), 30);
  engine::ui::Button* again =
      w::button("LoginAgainButton", cover, {0, -100}, {240, 64}, a.getText("LoginAgainText"),
                a.getColor("LoginAgainColor", {0.25f, 0.4f, 0.75f, 1}), [] {
                  if (ADManager* ad = ADManager::ins.get()) ad->LoginAgain();
                });
  again->gameObject().setActive(false);

  GameObject* panel = buildAgreementPanel(root);
  PlatformNotice* notice = buildPlatformNotice(root);

  // Last, when its tree stands: a copy goes at once, with all of it.
  auto* ad = root->addComponent<ADManager>();
  // These must be in place before start runs, as it hides YingsiPanel when there is no agreement
  // to ask for.
  ad->YingsiPanel = panel;
  ad->cover = cover;
  ad->coverText = coverText;
  ad->loginAgainButton = &again->gameObject();
  ad->notice = notice;
  return root;
}

}  // namespace game
