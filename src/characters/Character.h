#pragma once
// One person of the campus whom the player can befriend. STAND-IN: the name and the daily
// place, which the places ask for; favour, bonds, confession, patience and the person's texts
// come with the characters.
#include <optional>
#include <string>

#include "characters/MainPlace.h"

namespace game {

struct Character {
  std::string characterName;  // unique within a world; the key of every look-up
  // Where the person shows up today; none when the person never shows up in the places.
  std::optional<MainPlace> CharacterMainPlace;

  const std::string& GetCharacterName() const { return characterName; }
};

}  // namespace game
