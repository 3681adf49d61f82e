#pragma once
// The settings of the build that the two outside services need. The identifiers, the server
// address and the advertising placements are read from "Platform/BuildSettings" under the
// resources; the two secrets, the login service's client token and the advertising
// application key, only from the environment (kClientTokenVariable, kAppKeyVariable), so they
// are never part of the game's files and the game never writes them anywhere.
//
// A value that does not have its service's form is refused with a log line (which names the
// setting, never a secret's value) and counts as not set. An empty value is simply not set:
// the stand-ins of this build need none of them.
#include <map>
#include <string>
#include <string_view>

#include "platform/Secret.h"

namespace game {

struct LoginSettings {
  std::string clientId;       // 18 lower-case letters and digits
  Secret clientToken;         // 40 letters and digits
  std::string serverAddress;  // the service's cloud server, https only
};

struct AdvertisingSettings {
  std::string appId;         // the advertising account's application
  Secret appKey;             // 32 hexadecimal digits
  std::string videoId;       // the rewarded-video placement
  std::string bannerId;      // the banner placement
  std::string showImangeId;  // the interstitial placement
  bool isShowBanner = false;
  // The scenario code of a show, by the name of the scene that asks for it.
  std::map<std::string, std::string> scenarios;
};

class PlatformSettings {
 public:
  PlatformSettings() = delete;

  static constexpr const char* kDocument = "Platform/BuildSettings";
  static constexpr const char* kClientTokenVariable = "CAMPUS_LOGIN_CLIENT_TOKEN";
  static constexpr const char* kAppKeyVariable = "CAMPUS_ADS_APP_KEY";

  // Read anew on every call.
  static LoginSettings Login();
  static AdvertisingSettings Advertising();

  // The forms the services accept.
  static bool IsClientId(std::string_view v);
  static bool IsClientToken(std::string_view v);
  static bool IsAppKey(std::string_view v);
  static bool IsServerAddress(std::string_view v);
  // An identifier or placement: 1 to 64 printable ASCII characters, no spaces.
  static bool IsPlainIdentifier(std::string_view v);
};

}  // namespace game
