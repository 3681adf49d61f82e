/*
 * Plays the part of the advertising service within the process, with the public video field
 * choosing how a show turns out. A show is recorded first, then either ends at once through the
 * stored events or puts up a panel whose two callbacks lead to Played and Closed. The panel handle
 * doubles as the playing state, so no second video is ready while one is up. Events must be set
 * before placements are added, or their load answers reach nobody.
 */
#include "platform/StandInAdvertisingSdk.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/StandInVideoPanel.h"

namespace game {

StandInAdvertisingSdk& StandInAdvertisingSdk::instance() {
  static StandInAdvertisingSdk sdk;
  return sdk;
}

StandInAdvertisingSdk::~StandInAdvertisingSdk() {
  // The panel calls back into this service: it goes first.
  if (engine::GameObject* p = panel_.get()) p->destroy();
}

bool StandInAdvertisingSdk::playing() const { return panel_.get() != nullptr; }

// Destroys the panel directly instead of going through Closed, so no closed event is sent. The
// stored events are dropped too and must be set again before the next show.
void StandInAdvertisingSdk::reset() {
  if (engine::GameObject* p = panel_.get()) p->destroy();
  panel_.reset();
  video = Video::Plays;
  initialised = 0;
  appId.clear();
  keyGiven = false;
  debugLog = true;
  consentDialogs = 0;
  autoLoad.clear();
  shows.clear();
  events_ = {};
  showing_.clear();
  rewarded_ = false;
}

void StandInAdvertisingSdk::initialise(const std::string& id, const Secret& key) {
  ++initialised;
  appId = id;
  // Just the fact that a key was given is kept, never the key itself.
  keyGiven = !key.empty();
  engine::Log::info(std::string("advertising: the stand-in service is started (application key ") +
                    (keyGiven ? "set" : "not set") + "); it contacts nothing");
}

// Answers before returning, so the caller must be prepared for its callback to run inside this
// call.
void StandInAdvertisingSdk::queryUserLocation(std::function<void(const UserLocation&)> answer) {
  if (answer) answer(UserLocation{"CN", false});
}

void StandInAdvertisingSdk::setRewardedVideoEvents(RewardedVideoEvents events) {
  events_ = std::move(events);
}

void StandInAdvertisingSdk::addAutoLoadPlacement(const std::string& placement) {
  // A placement added twice is listed once, yet the load event below is sent for each call.
  if (std::find(autoLoad.begin(), autoLoad.end(), placement) == autoLoad.end())
    autoLoad.push_back(placement);
  if (video == Video::NotReady) {
    if (events_.loadFailed) events_.loadFailed(placement, {2001, "the stand-in has no video"});
  } else if (events_.loaded) {
    events_.loaded(placement);
  }
}

// Needs a started service, a placement added earlier and no panel on screen.
bool StandInAdvertisingSdk::isRewardedVideoReady(const std::string& placement) {
  // The video being shown is used up; the next one is ready when it closes.
  return initialised > 0 && video != Video::NotReady && !playing() &&
         std::find(autoLoad.begin(), autoLoad.end(), placement) != autoLoad.end();
}

void StandInAdvertisingSdk::showRewardedVideo(const std::string& placement, const AdData& extra) {
  shows.push_back({placement, extra});
  AdData data = extra;
  // Replaces any "placement" entry the caller put in the extra data; the recorded show keeps the
  // extra data as it was passed.
  data["placement"] = placement;
  // Ends with the closed event alone and does not ask whether the placement is ready.
  if (video == Video::ClosesWithoutReward) {
    if (events_.closed) events_.closed(data);
    return;
  }
  StandInVideoPanel* panel = nullptr;
  // The builder may also return null, which is handled like a video that is not ready.
  if (video == Video::Plays && isRewardedVideoReady(placement)) panel = buildStandInVideoPanel();
  if (!panel) {
    // Not ready, told to fail, or nowhere to show it: it fails and closes.
    if (events_.playFailed)
      events_.playFailed({kPlayFailedCode, "the stand-in video could not be played"}, data);
    if (events_.closed) events_.closed(data);
    return;
  }
  panel_ = &panel->gameObject();
  // Kept for the reward and closed events, which come after this call has returned.
  showing_ = data;
  rewarded_ = false;
  panel->onPlayed = [this] { Played(); };
  panel->onClose = [this] { Closed(); };
}

void StandInAdvertisingSdk::Played() {
  // Lets each show pay out at most once, however often the panel reports its play time as over.
  if (rewarded_) return;
  rewarded_ = true;
  if (events_.reward) events_.reward(showing_);
}

void StandInAdvertisingSdk::Closed() {
  if (engine::GameObject* p = panel_.get()) {
    p->setActive(false);
    p->destroy();
  }
  panel_.reset();
  // The panel handle and the data are cleared before the event goes out, because its handler may
  // ask for the next video straight away. That show then finds the service ready, and the data it
  // stores is not wiped afterwards.
  const AdData data = std::move(showing_);
  showing_.clear();
  if (events_.closed) events_.closed(data);
}

// Banner and interstitial calls end here as a debug line, with no event sent.
void StandInAdvertisingSdk::NoBannersOrInterstitials(const char* what,
                                                     const std::string& placement) {
  engine::Log::debug(std::string("advertising: the stand-in service has no ") + what + " (" +
                     placement + ")");
}

void StandInAdvertisingSdk::loadBanner(const std::string& placement, int, int) {
  NoBannersOrInterstitials("banners", placement);
}
void StandInAdvertisingSdk::showBanner(const std::string& placement) {
  NoBannersOrInterstitials("banners", placement);
}
void StandInAdvertisingSdk::hideBanner(const std::string& placement) {
  NoBannersOrInterstitials("banners", placement);
}
void StandInAdvertisingSdk::reshowBanner(const std::string& placement) {
  NoBannersOrInterstitials("banners", placement);
}
void StandInAdvertisingSdk::loadInterstitial(const std::string& placement, const AdData&) {
  NoBannersOrInterstitials("interstitials", placement);
}
void StandInAdvertisingSdk::showInterstitial(const std::string& placement) {
  NoBannersOrInterstitials("interstitials", placement);
}

}  // namespace game
