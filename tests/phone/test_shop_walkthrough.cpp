// The shop through the real game, headless, as a player of the first world uses it: Continue,
// open the desk computer's shop, watch three adverts for goods that are not for sale, see them
// owned in the pane and on their card, sleep, and find them owned in the day's save and
// unlocked for later runs in the stored settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/hub/InteractiveSaver.h"
#include "engine/SaveFile.h"
#include "support/PlayCampus.h"
#include "support/TempDataFolder.h"

namespace {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(ShopWalkthrough, ThreeAdvertsUnlockGoodsThatStayOwnedInTheSaveAndTheSettings) {
  testing_support::TempDataFolder folder{false};
  const std::filesystem::path dir = folder.path();
  std::ofstream(dir / "settings.ini") << "int\t有存档3.0\t1\nstring\t主角\tPipi\n";
  const std::string d = dir.string();
  testing_support::PlayResult r = testing_support::playCampus(
      "frames 240\nclick 继续游戏\nframes 240\ntap 640 660\nframes 10\n"
      "click 电脑\nframes 30\nclick TaobaoButton\nframes 30\n"
      "expect-text * 1、生活用品\n"
      "click 多肉植物\nframes 5\n"
      "expect-text Price 0/3次解锁\n"
      "click 看广告\nframes 5\nexpect-text Price 1/3次解锁\n"
      "click 看广告\nframes 5\nexpect-text Price 2/3次解锁\n"
      "click 看广告\nframes 5\n"
      "expect-text Text 已拥有\n"
      "expect-active IsOwned\n"
      "click ClosePanel\nframes 30\nexpect-inactive TaobaoPanel\n"
      "click CloseButton\nframes 30\nclick 离开书桌\nframes 60\n"
      "click MyBed\nframes 240\nclick MyBed\nframes 40\nclick 睡觉\nframes 60\n"
      "expect-text * 本学年第2天\ntap 640 660\nframes 120\n",
      d, 5);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  std::optional<game::InteractiveManagerDateSaver> saved =
      engine::SaveFile::read<game::InteractiveManagerDateSaver>((dir / "intera.save").string());
  ASSERT_TRUE(saved);
  bool owned = false;
  for (const game::Commodity& g : saved->CommoditiseList)
    if (g.CommodityName == "多肉植物") owned = g.GetIsOwned();
  EXPECT_TRUE(owned);
  EXPECT_NE(readFile(dir / "settings.ini").find("看广告兑换成功多肉植物\t1"), std::string::npos);
}
