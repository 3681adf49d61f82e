#pragma once
// The reader of a world's section of the setting document "CharacterSetting": one person per
// "Character" element below the section, in document order, with its base data, starting
// favour, confession, bond ladder, daily places and message rate.
//
// Damaged content never stops the game: a person without a name is left out, and a value that
// cannot be read is logged as a warning (naming the person and the value) and takes a default
// (a stranger of favour 0, no confession, no bonds, never shown in the places). A person shown
// in the places with no place to show up in never appears.
#include <pugixml.hpp>
#include <vector>

#include "characters/Character.h"

namespace game {

// Creating a person's place record rolls today's place at once.
std::vector<Character> ReadCharacterSetting(pugi::xml_node section);

// "True" or "False", in any letter case.
std::optional<bool> parseSettingFlag(std::string_view text);

}  // namespace game
