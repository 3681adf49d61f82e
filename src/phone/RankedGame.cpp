#include "phone/RankedGame.h"

#include <string>

#include "engine/Log.h"
#include "engine/Numbers.h"

namespace game {

void RankedGame::SetLOLRank_WinPointList() {
  engine::Log::debug("RankedGame: the rank thresholds come with the launcher");
}

void RankedGame::DeterminLolRank() {
  engine::Log::debug("RankedGame: the rank comes with the launcher");
}

void RankedGame::WinRateIncreaseAndNoDisplay(int value) {
  // No cap: a reporting raise brings a rate above 100 back to 100.
  WinRate = engine::saturatingAdd(WinRate, value);
}

}  // namespace game
