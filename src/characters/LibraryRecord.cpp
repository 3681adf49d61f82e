#include "characters/LibraryRecord.h"

#include <string>

#include "engine/Log.h"

namespace game {

void LibraryRecord::胜率提高AndDontTalk(int value) {
  engine::Log::info("LibraryRecord: basketball win rate +" + std::to_string(value));
}

}  // namespace game
