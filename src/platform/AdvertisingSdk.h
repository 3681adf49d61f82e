#pragma once
// The advertising service, as the advertising manager uses it: started with an application
// identifier and key once the start gate has passed, a query of the player's location (with
// its consent dialog where the law asks for one), rewarded videos that load by themselves and
// are asked for by placement, shown with extra data, and their events; banners and
// interstitials besides. The service is not part of this build; StandInAdvertisingSdk answers
// in its place, as the null backend does for sound.
//
// Events come on the main thread, as the service's own do.
#include <functional>
#include <map>
#include <string>

#include "platform/Secret.h"

namespace game {

// The data of an event or of a show, as the service passes it.
using AdData = std::map<std::string, std::string>;

struct AdError {
  int code = 0;
  std::string message;
};

struct UserLocation {
  std::string region;
  bool inEuropeanUnion = false;  // then the player's consent must be asked
};

// The rewarded video's events; unset ones are not called.
struct RewardedVideoEvents {
  std::function<void(const std::string& placement)> loaded;
  std::function<void(const std::string& placement, const AdError& error)> loadFailed;
  std::function<void(const AdData& data)> reward;
  std::function<void(const AdError& error, const AdData& data)> playFailed;
  std::function<void(const AdData& data)> closed;
};

class AdvertisingSdk {
 public:
  virtual ~AdvertisingSdk() = default;

  virtual void initialise(const std::string& appId, const Secret& appKey) = 0;
  virtual void setDebugLog(bool on) = 0;
  virtual void queryUserLocation(std::function<void(const UserLocation&)> answer) = 0;
  // Whether the player's consent level is known; the dialog asks for it.
  virtual bool consentKnown() const = 0;
  virtual void showConsentDialog() = 0;

  virtual void setRewardedVideoEvents(RewardedVideoEvents events) = 0;
  // The placement's videos load by themselves from now on.
  virtual void addAutoLoadPlacement(const std::string& placement) = 0;
  virtual bool isRewardedVideoReady(const std::string& placement) = 0;
  // Shows the placement's video; the events tell how it went.
  virtual void showRewardedVideo(const std::string& placement, const AdData& extra) = 0;

  virtual void loadBanner(const std::string& placement, int width, int height) = 0;
  virtual void showBanner(const std::string& placement) = 0;  // at the bottom of the screen
  virtual void hideBanner(const std::string& placement) = 0;
  virtual void reshowBanner(const std::string& placement) = 0;
  virtual void loadInterstitial(const std::string& placement, const AdData& extra) = 0;
  virtual bool isInterstitialReady(const std::string& placement) = 0;
  virtual void showInterstitial(const std::string& placement) = 0;

  // The service in use: the one given to setCurrent(), else the stand-in.
  static AdvertisingSdk& current();
  // Null goes back to the stand-in. The caller keeps ownership and resets this before
  // destroying its service.
  static void setCurrent(AdvertisingSdk* sdk);
};

// The data as a JSON object, for the log.
std::string toJson(const AdData& data);
std::string toJson(const AdError& error);

}  // namespace game
