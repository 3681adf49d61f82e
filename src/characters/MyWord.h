#pragma once
// The speech box of the protagonist's own lines: the typed sentences, no header.
#include <string>

#include "characters/SpeechBox.h"

namespace game {

class MyWord : public SpeechBox {
 public:
  // The plain form leaves the pending gains waiting; the show-gains form adds them as the
  // last sentence.
  engine::Sequence DoContent(std::string content) { return Play(std::move(content), false, {}); }
  engine::Sequence DoContentAndShowGain(std::string content) {
    return Play(std::move(content), true, {});
  }
};

}  // namespace game
