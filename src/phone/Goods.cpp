/*
 * Fills the list from the world's section of the goods document, grants the goods that advert
 * views have unlocked, and answers questions by name with a scan from the front. The grants come
 * after the reading, because they can only reach entries already in the list.
 */
#include "phone/Goods.h"

#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "engine/XmlNumbers.h"
#include "platform/AdvertViews.h"

namespace game {

void Goods::LoadCommodity() {
  CommodityList.clear();
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml(kDocument);
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (doc && hub) {
    // When the document fails to load, the list simply stays empty; the warning below is for a
    // missing hub only.
    ReadCommodities(hub->LoadMainCharacterNode(*doc));
  } else if (!hub) {
    engine::Log::warning("Goods: no hub names the world; the shop has no goods");
  }
  CheckGift();
}

void Goods::ReadCommodities(pugi::xml_node section) {
  if (!section) return;
  for (const pugi::xpath_node& n : engine::xml::select(section, "descendant::Commodity")) {
    const pugi::xml_node item = n.node();
    const std::string name = engine::xml::attr(item, "Name");
    // The category is its group's: the nearest Commoditise around it.
    pugi::xml_node group = item.parent();
    while (group && std::string_view(group.name()) != "Commoditise") group = group.parent();
    const std::string category = engine::xml::attr(group, "Catogery");
    Commodity c;
    // parseCatogery writes the category into `c` as it checks it. A rejected entry is dropped with
    // the local `c`, so the list never holds a half-filled one.
    if (name.empty() || !parseCatogery(category, c.catogery)) {
      engine::Log::error("SomethingWrong: goods \"" + name + "\" of category \"" + category +
                         "\" left out of the shop");
      continue;
    }
    const std::string where = "goods " + name;
    c.CommodityName = name;
    c.Price = engine::xml::intText(item.child("Price"), 0, where, 0);
    c.Detail = item.child("Detail").text().as_string();
    c.Effect = item.child("Effect").text().as_string();
    CommodityList.push_back(std::move(c));
  }
}

void Goods::CheckGift() {
  // The names form the outer loop, which keeps the grants in the adverts' order. Each entry of a
  // matching name is granted, whereas IsCommodityOwn and Find stop at the first.
  for (const std::string& name : AdvertViews::UnlockedGoods())
    for (Commodity& c : CommodityList)
      if (c.CommodityName == name && !c.GetIsOwned()) c.GetThis();
}

bool Goods::IsCommodityOwn(const std::string& name) const {
  for (const Commodity& c : CommodityList)
    if (c.CommodityName == name) return c.GetIsOwned();
  return false;
}

Commodity* Goods::Find(const std::string& name) {
  // The pointer leads into the vector, so reloading or appending goods can invalidate it.
  for (Commodity& c : CommodityList)
    if (c.CommodityName == name) return &c;
  return nullptr;
}

}  // namespace game
