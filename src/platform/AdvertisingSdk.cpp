#include "platform/AdvertisingSdk.h"

#include <cstdio>

#include "platform/StandInAdvertisingSdk.h"

namespace game {

namespace {

AdvertisingSdk* gCurrent = nullptr;

void jsonString(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

}  // namespace

AdvertisingSdk& AdvertisingSdk::current() {
  return gCurrent ? *gCurrent : StandInAdvertisingSdk::instance();
}

void AdvertisingSdk::setCurrent(AdvertisingSdk* sdk) { gCurrent = sdk; }

std::string toJson(const AdData& data) {
  std::string out = "{";
  for (const auto& [key, value] : data) {
    if (out.size() > 1) out += ',';
    jsonString(out, key);
    out += ':';
    jsonString(out, value);
  }
  return out + "}";
}

std::string toJson(const AdError& error) {
  std::string out = "{\"code\":" + std::to_string(error.code) + ",\"message\":";
  jsonString(out, error.message);
  return out + "}";
}

}  // namespace game
