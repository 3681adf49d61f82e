/*
 * Builds each settings struct from two sources: attributes of an XML resource for the plain values
 * and environment variables for the secrets. Identifiers, the server address and the secrets pass
 * a form test on the way. A value that fails comes back empty, so callers see the same result for
 * a refused value as for one never set, and the log alone tells them apart.
 */
#include "platform/PlatformSettings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Xml.h"

namespace game {

namespace {

// The length must match exactly, so an empty value never passes with the lengths used below.
bool allOf(std::string_view v, size_t length, bool (*ok)(char)) {
  return v.size() == length && std::all_of(v.begin(), v.end(), ok);
}
// Plain ASCII ranges keep the answer independent of the locale and refuse bytes of non-ASCII text,
// whatever the sign of char.
bool lowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool letterOrDigit(char c) { return lowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }
bool hexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A plain value: kept when empty or of the right form, else refused with its setting's name.
std::string checked(std::string value, const char* setting, bool (*ok)(std::string_view)) {
  if (value.empty() || ok(value)) return value;
  engine::Log::warning(std::string("platform settings: ") + setting +
                       " does not have the service's form; it is not used");
  return {};
}

// A secret from the environment; a malformed one is refused without showing it.
Secret secretFrom(const char* variable, bool (*ok)(std::string_view)) {
  const char* raw = std::getenv(variable);
  // An unset variable and one set to nothing both count as not set, without a log line.
  if (!raw || !*raw) return {};
  Secret s{std::string(raw)};
  if (ok(s.reveal())) return s;
  engine::Log::warning(std::string("platform settings: the value of ") + variable +
                       " does not have the service's form; it is not used");
  return {};
}

// The settings document, or an empty one (logged) when it is missing or broken.
std::unique_ptr<pugi::xml_document> document() {
  std::optional<std::string> text = engine::Resources::loadText(PlatformSettings::kDocument);
  std::unique_ptr<pugi::xml_document> doc;
  if (text) doc = engine::xml::parse(*text, PlatformSettings::kDocument);
  // Covers both a missing resource and a failed parse. The empty document that replaces them lets
  // callers look up nodes without a null check.
  if (!doc) {
    engine::Log::warning("platform settings: no readable build settings; none are set");
    doc = std::make_unique<pugi::xml_document>();
  }
  return doc;
}

}  // namespace

bool PlatformSettings::IsClientId(std::string_view v) { return allOf(v, 18, lowerOrDigit); }
bool PlatformSettings::IsClientToken(std::string_view v) { return allOf(v, 40, letterOrDigit); }
bool PlatformSettings::IsAppKey(std::string_view v) { return allOf(v, 32, hexDigit); }

bool PlatformSettings::IsServerAddress(std::string_view v) {
  // A token travels to it: only an encrypted connection will do.
  return v.rfind("https://", 0) == 0 && v.size() > 8 &&
         engine::Application::isOpenableURL(std::string(v));
}

bool PlatformSettings::IsPlainIdentifier(std::string_view v) {
  // The range runs from '!' to '~', which leaves out spaces, control characters and DEL; bytes of
  // non-ASCII text fail one of the two comparisons whether char is signed or not.
  return !v.empty() && v.size() <= 64 &&
         std::all_of(v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

LoginSettings PlatformSettings::Login() {
  // Must outlive the nodes taken from it, because pugixml nodes are mere handles into the
  // document.
  auto doc = document();
  pugi::xml_node login = doc->document_element().child("Login");
  LoginSettings s;
  s.clientId = checked(engine::xml::attr(login, "ClientId"), "Login/ClientId", IsClientId);
  s.serverAddress = checked(engine::xml::attr(login, "Server"), "Login/Server", IsServerAddress);
  s.clientToken = secretFrom(kClientTokenVariable, IsClientToken);
  return s;
}

AdvertisingSettings PlatformSettings::Advertising() {
  auto doc = document();
  pugi::xml_node ads = doc->document_element().child("Advertising");
  AdvertisingSettings s;
  s.appId = checked(engine::xml::attr(ads, "AppId"), "Advertising/AppId", IsPlainIdentifier);
  s.videoId = checked(engine::xml::attr(ads, "VideoId"), "Advertising/VideoId", IsPlainIdentifier);
  s.bannerId =
      checked(engine::xml::attr(ads, "BannerId"), "Advertising/BannerId", IsPlainIdentifier);
  s.showImangeId = checked(engine::xml::attr(ads, "InterstitialId"), "Advertising/InterstitialId",
                           IsPlainIdentifier);
  // Exactly "true" turns the banner on; a missing attribute or another spelling such as "True"
  // leaves it off.
  s.isShowBanner = engine::xml::attr(ads, "ShowBanner") == "true";
  for (pugi::xml_node sc : ads.children("Scenario")) {
    const std::string scene = engine::xml::attr(sc, "Scene");
    std::string code =
        checked(engine::xml::attr(sc, "Code"), "Advertising/Scenario/Code", IsPlainIdentifier);
    // An entry without a scene name is dropped, and a repeated scene keeps its last code. A
    // refused code is still stored, as an empty string.
    if (!scene.empty()) s.scenarios[scene] = std::move(code);
  }
  s.appKey = secretFrom(kAppKeyVariable, IsAppKey);
  return s;
}

}  // namespace game
