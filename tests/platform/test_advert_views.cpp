// The advert views that unlock the goods not for sale: counted in the stored settings, the
// third unlocks, and the unlocks outlive the run in their order of granting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/AdvertViews.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

TEST(AdvertViews, TheThirdViewUnlocksTheGoods) {
  testing_support::TempDataFolder folder;
  const std::string goods = "体重秤";
  EXPECT_EQ(AdvertViews::Views(goods), 0);
  AdvertViews::StartCounting(goods);
  EXPECT_TRUE(engine::Settings::HasKey("看广告兑换体重秤"));
  EXPECT_EQ(engine::Settings::GetInt("看广告兑换体重秤", -1), 0);
  for (int view = 1; view <= 3; ++view) {
    SCOPED_TRACE(view);
    EXPECT_EQ(AdvertViews::CreditView(goods), view == 3);
    EXPECT_EQ(AdvertViews::Views(goods), view);
    EXPECT_EQ(engine::Settings::HasKey("看广告兑换成功体重秤"), view == 3);
  }
  // Starting the count again does not undo it, and it outlives the run.
  AdvertViews::StartCounting(goods);
  engine::Settings::reload();
  EXPECT_EQ(AdvertViews::Views(goods), 3);
  EXPECT_TRUE(AdvertViews::IsUnlocked(goods));
  EXPECT_EQ(engine::Settings::GetInt("看广告兑换成功体重秤", 0), 1);
}

TEST(AdvertViews, UnlockedGoodsComeInTheOrderOfGranting) {
  testing_support::TempDataFolder folder;
  for (const char* goods : {"爱尼玛电动车", "轮滑鞋", "多肉植物"})
    for (int i = 0; i < AdvertViews::kViewsToUnlock; ++i) AdvertViews::CreditView(goods);
  engine::Settings::SetInt("看广告兑换成功健身哑铃", 2);  // only 1 counts as unlocked
  EXPECT_EQ(AdvertViews::UnlockedGoods(),
            (std::vector<std::string>{"轮滑鞋", "多肉植物", "爱尼玛电动车"}));
}

TEST(AdvertViews, GoodsForSaleTakeNoViews) {
  testing_support::TempDataFolder folder;
  engine::Log::startCapture();
  EXPECT_FALSE(AdvertViews::CreditView("口红"));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong", engine::LogLevel::Warning));
  engine::Log::stopCapture();
  EXPECT_FALSE(engine::Settings::HasKey("看广告兑换口红"));
  EXPECT_FALSE(AdvertViews::IsAdvertGoods("口红"));
  EXPECT_TRUE(AdvertViews::IsAdvertGoods("健身哑铃"));
}

}  // namespace
}  // namespace game
