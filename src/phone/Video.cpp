/*
 * Translates video kinds to and from their names and checks raw values, all by scanning one table,
 * so a new kind needs a row there.
 */
#include "phone/Video.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<VideoType, const char*>, 6> kTypes = {{
    {VideoType::技术, "技术"},
    {VideoType::舞蹈, "舞蹈"},
    {VideoType::游戏, "游戏"},
    {VideoType::番剧, "番剧"},
    {VideoType::鬼畜, "鬼畜"},
    {VideoType::Brellow, "Brellow"},
}};

}  // namespace

std::string videoTypeName(VideoType type) {
  for (const auto& [t, name] : kTypes)
    if (t == type) return name;
  return std::to_string(static_cast<int>(type));
}

bool parseVideoType(const std::string& name, VideoType& out) {
  for (const auto& [t, n] : kTypes)
    if (name == n) {
      out = t;
      return true;
    }
  return false;
}

// The values are not consecutive, so a range test would not do: 21 lies between 舞蹈 and Brellow yet
// is no kind.
bool isVideoType(int value) {
  for (const auto& [t, name] : kTypes)
    if (static_cast<int>(t) == value) return true;
  return false;
}

}  // namespace game
