#pragma once
// The make-up of the third world's protagonist: the catalogue of items from "CosmeticSetting",
// the items she owns (saved with the hub's record), and whether she has made up today. The hub
// keeps one for the world; goods and bonds hand out items through BuyCosmetic.
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/CosmeticClass.h"

namespace game {

class MakeUp {
 public:
  // The lipstick every new game starts with.
  static constexpr const char* kStartingItem = "魅可";

  enum class Start { NewGame, Load };

  // The catalogue, in document order; read anew at every start, not saved.
  std::vector<CosmeticClass> CosmeticClassList;
  // The items owned, in the order they came; saved with the hub.
  std::vector<CosmeticClass> MyCosmetics;
  // Made up today: it only feeds the reminder, and is cleared when the day ends.
  bool TodayIsCosmetic = false;

  // Reads the catalogue; a new game then owns exactly the starting item, a load keeps the
  // owned items as they were restored.
  void LoadCosmetic(Start start);
  // Gives the catalogue item of that name when she owns nothing of its type, or in place of the
  // last owned item of its type that gives less charm; otherwise nothing changes.
  void BuyCosmetic(const std::string& name);

  // The first catalogue item of that name, or null.
  const CosmeticClass* FindInCatalogue(const std::string& name) const;
  // Every "Cosmetic" element of the document, in order. An element without a name or with a
  // type that is not a member is logged and left out; a malformed number is logged and read
  // as 0.
  static std::vector<CosmeticClass> ReadCatalogue(pugi::xml_node document);
};

}  // namespace game
