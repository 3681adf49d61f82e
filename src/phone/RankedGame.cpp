#include "phone/RankedGame.h"

#include <string>

#include "engine/Log.h"

namespace game {

void RankedGame::SetLOLRank_WinPointList() {
  engine::Log::debug("RankedGame: the rank thresholds come with the launcher");
}

void RankedGame::DeterminLolRank() {
  engine::Log::debug("RankedGame: the rank comes with the launcher");
}

void RankedGame::WinRateIncreaseAndNoDisplay(int value) {
  engine::Log::info("RankedGame: ranked-game win rate +" + std::to_string(value));
}

}  // namespace game
