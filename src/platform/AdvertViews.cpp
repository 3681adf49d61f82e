/*
 * Turns advert views into unlocks through two stored integers for each goods name, a running count
 * and a flag. CreditView moves both forward, while IsUnlocked and UnlockedGoods read the flag
 * alone, so the count stops mattering once the flag is 1.
 */
#include "platform/AdvertViews.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {

namespace {
std::string countKey(const std::string& goods) { return AdvertViews::kCountPrefix + goods; }
std::string unlockedKey(const std::string& goods) { return AdvertViews::kUnlockedPrefix + goods; }
}  // namespace

bool AdvertViews::IsAdvertGoods(std::string_view goods) {
  return std::any_of(kGoods.begin(), kGoods.end(),
                     [&](const char* g) { return goods == std::string_view(g); });
}

int AdvertViews::Views(const std::string& goods) {
  return engine::Settings::GetInt(countKey(goods), 0);
}

// The key check keeps a second showing of the goods from wiping views already counted.
void AdvertViews::StartCounting(const std::string& goods) {
  if (!engine::Settings::HasKey(countKey(goods))) engine::Settings::SetInt(countKey(goods), 0);
}

bool AdvertViews::CreditView(const std::string& goods) {
  if (!IsAdvertGoods(goods)) {
    engine::Log::warning("SomethingWrong: " + goods + " is not unlocked by advert views");
    return false;
  }
  const int before = Views(goods);
  // Stays at INT_MAX, where adding one would overflow. With 2 views stored this gives 3, which
  // meets kViewsToUnlock and sets the flag below.
  const int views = before < INT_MAX ? before + 1 : before;
  engine::Settings::SetInt(countKey(goods), views);
  if (views >= kViewsToUnlock) engine::Settings::SetInt(unlockedKey(goods), 1);
  return IsUnlocked(goods);
}

bool AdvertViews::IsUnlocked(const std::string& goods) {
  return engine::Settings::GetInt(unlockedKey(goods), 0) == 1;
}

std::vector<std::string> AdvertViews::UnlockedGoods() {
  std::vector<std::string> out;
  for (const char* g : kGoods)
    if (IsUnlocked(g)) out.emplace_back(g);
  return out;
}

}  // namespace game
