/*
 * Turns a make-up kind into its name and back through one switch, so a name that parses is exactly
 * the one that is shown.
 */
#include "characters/CosmeticClass.h"

#include <utility>

namespace game {

namespace {

constexpr CosmeticType kTypes[] = {CosmeticType::口红, CosmeticType::面膜, CosmeticType::眼霜,
                                   CosmeticType::香水};

}  // namespace

const char* cosmeticTypeName(CosmeticType type) {
  switch (type) {
    case CosmeticType::口红:
      return "口红";
    case CosmeticType::面膜:
      return "面膜";
    case CosmeticType::眼霜:
      return "眼霜";
    case CosmeticType::香水:
      return "香水";
  }
  // Reached only by a value outside the enum, as a cast from a saved number can make.
  return "";
}

// "面膜" fails on the first kind and matches the second; an unknown or empty name gives nullopt, not
// a default.
std::optional<CosmeticType> parseCosmeticType(const std::string& name) {
  for (CosmeticType t : kTypes)
    if (name == cosmeticTypeName(t)) return t;
  return std::nullopt;
}

CosmeticClass::CosmeticClass(std::string name, CosmeticType type, int level,
                             std::string whenSelectWords, int effect, int actionCosum)
    : cosmeticName(std::move(name)),
      cosmeticType(type),
      level(level),
      WhenSelectWords(std::move(whenSelectWords)),
      Effect(effect),
      ActionCosum(actionCosum) {}

}  // namespace game
