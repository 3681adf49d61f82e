/*
 * Derives the rank from the win points and pays for a promotion with daily wisdom. The thresholds
 * must be filled before points are gained, as an empty list gives the first rank for any total. A
 * gain adds the points, derives the rank anew and, if it differs from the one before, runs the
 * reward.
 */
#include "phone/RankedGame.h"

#include <cmath>

#include "core/interface/MessageManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "studies/AchivementSystem.h"

namespace game {

std::string lolRankName(LOLRank rank) {
  switch (rank) {
    case LOLRank::白给青铜:
      return "白给青铜";
    case LOLRank::稳健白银:
      return "稳健白银";
    case LOLRank::自信黄金:
      return "自信黄金";
    case LOLRank::帅气铂金:
      return "帅气铂金";
    case LOLRank::乱秀钻石:
      return "乱秀钻石";
    case LOLRank::非凡大师:
      return "非凡大师";
    case LOLRank::嘴强王者:
      return "嘴强王者";
  }
  return "白给青铜";
}

namespace {

void Announce(const std::string& line) {
  if (MessageManager* mm = MessageManager::Instance.get()) mm->PushMessageInStack(line);
}

}  // namespace

void RankedGame::SetLOLRank_WinPointList() {
  LolRank_WinPointList.clear();
  for (int i = 1; i <= RankCount; ++i) LolRank_WinPointList.push_back((i * i * 100 + 100) / 2);
}

void RankedGame::DeterminLolRank() {
  int rank = 1;
  // Reaching threshold k means rank k + 2: 600 points pass 100, 250 and 500, so k ends at 2 and
  // the rank is 4. The seventh threshold would give 8, hence the clamp below.
  for (std::size_t k = 0; k < LolRank_WinPointList.size(); ++k)
    if (WinPoint >= LolRank_WinPointList[k]) rank = static_cast<int>(k) + 2;
  if (rank > RankCount) rank = RankCount;
  lolRank = static_cast<LOLRank>(rank);
}

void RankedGame::WinRateIncrease(int value) {
  WinRate += value;
  if (WinRate > MaxWinRate) WinRate = MaxWinRate;
  Announce("排位胜率+" + std::to_string(value) + "%");
}

void RankedGame::WinRateIncreaseAndNoDisplay(int value) { WinRate += value; }

void RankedGame::WinPiontGain(int winPoint, bool& IsPromoted) {
  if (winPoint > MaxWinPointGain) engine::Log::error("WinPointIsOutOfLimit");
  // lolRank must already match WinPoint here, or a rank held before would count as a promotion.
  const LOLRank before = lolRank;
  WinPoint += winPoint;
  DeterminLolRank();
  Announce("胜点+" + std::to_string(winPoint));
  if (lolRank != before) {
    RankPromote();
    IsPromoted = true;
  }
}

int RankedGame::RankReward(int rank) {
  if (rank <= 1) return 0;
  return static_cast<int>(std::floor(10.0f * std::pow(static_cast<float>(rank - 1), 1.8f)));
}

void RankedGame::RankPromote() {
  const int r = static_cast<int>(lolRank);
  if (Player* p = Player::Instance.get())
    p->playerPropertise.WisdomGainEveryday += static_cast<float>(RankReward(r) - RankReward(r - 1));
  if (AchivementSystem* a = AchivementSystem::Instance.get()) a->MakeAchivement("最强王者");
}

std::string RankedGame::GetRankEffectStr() const {
  return "智力+" + std::to_string(RankReward(static_cast<int>(lolRank))) + "/天";
}

}  // namespace game
