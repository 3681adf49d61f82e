#pragma once
// Stands in for the advertising service. Its rewarded video is ready once its placement is
// loading and, when shown, plays as a short full-screen panel of ours (StandInVideoPanel):
// the reward comes when its play time is over, and its close button closes it, with or
// without the reward. Tests choose other answers (no video ready, a video that fails to play,
// one that closes at once without its reward) and read what it was asked. It contacts
// nothing, and it has no banners or interstitials.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "platform/AdvertisingSdk.h"

namespace engine {
class GameObject;
}

namespace game {

class StandInAdvertisingSdk : public AdvertisingSdk {
 public:
  enum class Video { Plays, NotReady, FailsToPlay, ClosesWithoutReward };
  static constexpr int kPlayFailedCode = 1001;

  // The one AdvertisingSdk::current() falls back to.
  static StandInAdvertisingSdk& instance();
  ~StandInAdvertisingSdk() override;

  // ---- its answers ----
  Video video = Video::Plays;

  // ---- what it was asked ----
  struct Show {
    std::string placement;
    AdData extra;
  };
  int initialised = 0;
  std::string appId;
  bool keyGiven = false;  // whether a key was given (never kept)
  bool debugLog = true;
  int consentDialogs = 0;
  std::vector<std::string> autoLoad;  // placements, in order
  std::vector<Show> shows;

  // Whether a video's panel is up.
  bool playing() const;
  // The panel of the video playing, or null.
  engine::GameObject* panel() const { return panel_.get(); }
  // Its answers and its record back to the first start's; a panel still up is closed.
  void reset();

  void initialise(const std::string& id, const Secret& key) override;
  void setDebugLog(bool on) override { debugLog = on; }
  void queryUserLocation(std::function<void(const UserLocation&)> answer) override;
  bool consentKnown() const override { return true; }
  void showConsentDialog() override { ++consentDialogs; }
  void setRewardedVideoEvents(RewardedVideoEvents events) override;
  void addAutoLoadPlacement(const std::string& placement) override;
  bool isRewardedVideoReady(const std::string& placement) override;
  void showRewardedVideo(const std::string& placement, const AdData& extra) override;
  void loadBanner(const std::string& placement, int width, int height) override;
  void showBanner(const std::string& placement) override;
  void hideBanner(const std::string& placement) override;
  void reshowBanner(const std::string& placement) override;
  void loadInterstitial(const std::string& placement, const AdData& extra) override;
  bool isInterstitialReady(const std::string&) override { return false; }
  void showInterstitial(const std::string& placement) override;

 private:
  void Played();  // the panel's play time is over
  void Closed();  // the panel's close button
  void NoBannersOrInterstitials(const char* what, const std::string& placement);

  RewardedVideoEvents events_;
  engine::Handle<engine::GameObject> panel_;
  AdData showing_;  // the data of the video playing
  bool rewarded_ = false;
};

}  // namespace game
