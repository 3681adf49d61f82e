#pragma once
// The enumerations of a campus person, with the values the save files use, and their member
// names as the setting documents write them ("Female", "同级生", "A", "GoodFriend").
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace game {

enum class CharacterSex { Female = 0, Male = 1 };

enum class CharacterType { 同级生 = 0, 学长 = 1, 教师 = 2, 其它人员 = 3 };

// A to Z as 1 to 26; orders the contact list.
enum class CharacterInitials {
  A = 1,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z
};

// Each parses the exact member name; nullopt for anything else.
std::optional<CharacterSex> parseCharacterSex(std::string_view name);
std::optional<CharacterType> parseCharacterType(std::string_view name);
std::optional<CharacterInitials> parseCharacterInitials(std::string_view name);
std::optional<Relationship> parseRelationship(std::string_view name);

// The member name of a level: the key of a person's greeting and talk texts.
std::string relationshipName(Relationship r);

}  // namespace game
