#pragma once
// The goods of the desk computer's shop and which of them the player owns, in the order of the
// world's goods document. The hub keeps one for the world and saves the list whole.
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "phone/Commodity.h"

namespace game {

class Goods {
 public:
  static constexpr const char* kDocument = "CommoditySettting";

  std::vector<Commodity> CommodityList;

  // A new game: the world's goods from the document, none owned, then CheckGift.
  void LoadCommodity();
  // The goods of one world's section, in document order, appended to the list: each Commodity
  // element (any depth) with the category of its Commoditise. An element of an unknown
  // category or without a name is logged and skipped.
  void ReadCommodities(pugi::xml_node section);
  // Grants, in the adverts' order, the goods unlocked by advert views in any run and not owned.
  void CheckGift();
  // Whether the first goods entry of that name is owned; false when there is none.
  bool IsCommodityOwn(const std::string& name) const;
  // The first entry of that name, or null.
  Commodity* Find(const std::string& name);
};

}  // namespace game
