/*
 * Translates between the member names of the setting documents and the enumeration values. Sex,
 * type and relationship go through small tables searched by ByName, while the initials are
 * computed from the letter itself.
 */
#include "characters/CharacterTypes.h"

#include <utility>

namespace game {

namespace {

// Compares exactly, letter case included, and takes the table's length from its type, so a new row
// needs no count changed.
template <class E, size_t N>
std::optional<E> ByName(const std::pair<const char*, E> (&table)[N], std::string_view name) {
  for (const auto& [n, e] : table)
    if (name == n) return e;
  return std::nullopt;
}

// Serves both directions, parsing and naming, so a new level needs its row only here.
const std::pair<const char*, Relationship> kRelationships[] = {
    {"Stranger", Relationship::Stranger},     {"Friend", Relationship::Friend},
    {"GoodFriend", Relationship::GoodFriend}, {"BestFriend", Relationship::BestFriend},
    {"Lover", Relationship::Lover},           {"BlackList", Relationship::BlackList}};

}  // namespace

std::optional<CharacterSex> parseCharacterSex(std::string_view name) {
  static const std::pair<const char*, CharacterSex> kNames[] = {{"Female", CharacterSex::Female},
                                                                {"Male", CharacterSex::Male}};
  return ByName(kNames, name);
}

std::optional<CharacterType> parseCharacterType(std::string_view name) {
  static const std::pair<const char*, CharacterType> kNames[] = {
      {"同级生", CharacterType::同级生},
      {"学长", CharacterType::学长},
      {"教师", CharacterType::教师},
      {"其它人员", CharacterType::其它人员}};
  return ByName(kNames, name);
}

std::optional<CharacterInitials> parseCharacterInitials(std::string_view name) {
  // The size is tested first, so the first letter of an empty name is never read. "A" gives 1 and
  // "Z" gives 26; "a" and "AB" are refused.
  if (name.size() != 1 || name[0] < 'A' || name[0] > 'Z') return std::nullopt;
  return static_cast<CharacterInitials>(name[0] - 'A' + 1);
}

std::optional<Relationship> parseRelationship(std::string_view name) {
  return ByName(kRelationships, name);
}

std::string relationshipName(Relationship r) {
  for (const auto& [n, e] : kRelationships)
    if (e == r) return n;
  // A value without a row comes back as its number, which parseRelationship does not read back.
  return std::to_string(static_cast<int>(r));
}

}  // namespace game
