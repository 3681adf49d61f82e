#pragma once
// The advert views that unlock the five goods not for sale in the shop. They are counted in the
// stored settings, so they outlive runs and every world shares them by goods name:
// "看广告兑换" + name counts the views, "看广告兑换成功" + name is 1 once the goods are unlocked,
// at the third view. The shop's detail pane starts the count when it shows such goods, credits
// a view from its advertisement button and, when CreditView answers true, grants the goods;
// the hub grants UnlockedGoods at every new game and load.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AdvertViews {
 public:
  AdvertViews() = delete;

  static constexpr const char* kCountPrefix = "看广告兑换";
  static constexpr const char* kUnlockedPrefix = "看广告兑换成功";
  static constexpr int kViewsToUnlock = 3;
  // In the order in which unlocked goods are granted.
  static constexpr std::array<const char*, 5> kGoods = {"轮滑鞋", "体重秤", "健身哑铃", "多肉植物",
                                                        "爱尼玛电动车"};

  static bool IsAdvertGoods(std::string_view goods);
  // The views counted so far; 0 when none.
  static int Views(const std::string& goods);
  // Writes the count as 0 when it is absent (the first time the goods are shown).
  static void StartCounting(const std::string& goods);
  // One more view, stored at once; at the third or a later one the unlock is stored too.
  // Whether the goods are unlocked now. Goods that are for sale take no views (logged).
  static bool CreditView(const std::string& goods);
  static bool IsUnlocked(const std::string& goods);
  // The unlocked goods, in the order of granting.
  static std::vector<std::string> UnlockedGoods();
};

}  // namespace game
