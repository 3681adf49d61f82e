#pragma once
// The speech box of a person: a header with the speaker's name, favour and patience (an
// unnamed person shows its name and two dashes) over the typed sentences.
#include <string>

#include "characters/SpeechBox.h"
#include "engine/ui/Image.h"

namespace game {

struct Character;

class CharacterWord : public SpeechBox {
 public:
  engine::Handle<engine::ui::Text> CharacterName;
  engine::Handle<engine::ui::Text> CharacterFavorite;
  engine::Handle<engine::ui::Text> CharacterPatience;
  // The speaker's portrait (portraitSprite), hidden for a person without one.
  engine::Handle<engine::ui::Image> Portrait;

  // The header is read from the person as the box starts. The plain forms leave the pending
  // gains waiting; the show-gains forms add them as the last sentence.
  engine::Sequence DoContent(const Character& character, std::string content);
  engine::Sequence DoContentAndShowGain(const Character& character, std::string content);
  engine::Sequence DoNobodyContent(std::string name, std::string content);
  engine::Sequence DoNobodyContentAndShowGain(std::string name, std::string content);

 protected:
  void WriteHeader(const Header& header) override;

 private:
  static Header HeaderOf(const Character& character);
};

}  // namespace game
