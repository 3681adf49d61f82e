/*
 * Turns the make-up catalogue document into items and keeps the owned list in step with it.
 * LoadCosmetic has to run before anything is bought, because BuyCosmetic and the starting item are
 * looked up by name in the catalogue it fills. Owned items are copies of catalogue entries with
 * IsOwned set, so reading the catalogue again leaves them as they are. A document that does not
 * load leaves the catalogue empty, and every lookup then fails with null.
 */
#include "characters/MakeUp.h"

#include <memory>

#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "engine/XmlNumbers.h"

namespace game {

namespace {

// The query is relative to the item, so the number may sit at any depth below it. The item's name
// goes into the label so that a logged problem can be traced to its entry.
int NumberOf(pugi::xml_node item, const char* child, const std::string& itemName) {
  const std::string query = std::string("descendant::") + child;
  return engine::xml::intText(engine::xml::selectOne(item, query.c_str()), 0,
                              "CosmeticSetting: " + itemName + " " + child, 0,
                              CosmeticClass::kNumberLimit);
}

}  // namespace

std::vector<CosmeticClass> MakeUp::ReadCatalogue(pugi::xml_node document) {
  std::vector<CosmeticClass> items;
  for (const pugi::xpath_node& n : engine::xml::select(document, "descendant::Cosmetic")) {
    const pugi::xml_node item = n.node();
    const std::string name = engine::xml::attr(item, "Name");
    if (name.empty()) {
      engine::Log::error(
          "SomethingWrong: CosmeticSetting has a make-up item without a Name; it is left out");
      continue;
    }
    const std::string typeName = engine::trim(
        engine::xml::innerText(engine::xml::selectOne(item, "descendant::CosmeticType")));
    const std::optional<CosmeticType> type = parseCosmeticType(typeName);
    if (!type) {
      engine::Log::error("SomethingWrong: CosmeticSetting: " + name + " has the type \"" +
                         typeName + "\"; it is left out");
      continue;
    }
    const std::string words = engine::trim(
        engine::xml::innerText(engine::xml::selectOne(item, "descendant::WhenSelectWords")));
    items.emplace_back(name, *type, NumberOf(item, "Level", name), words,
                       NumberOf(item, "Effect", name), NumberOf(item, "ActionCosum", name));
  }
  return items;
}

void MakeUp::LoadCosmetic(Start start) {
  // Replaced rather than added to, so that reading it twice cannot list an item twice.
  CosmeticClassList.clear();
  if (std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml("CosmeticSetting"))
    CosmeticClassList = ReadCatalogue(*doc);
  if (start == Start::Load) return;
  // Only a new game gets here. A load has already returned, because clearing the list would throw
  // away the restored items.
  MyCosmetics.clear();
  if (const CosmeticClass* first = FindInCatalogue(kStartingItem)) {
    MyCosmetics.push_back(*first);
    MyCosmetics.back().IsOwned = true;
  } else {
    engine::Log::error(std::string("SomethingWrong: the catalogue has no ") + kStartingItem +
                       "; the new game owns no make-up");
  }
}

void MakeUp::BuyCosmetic(const std::string& name) {
  engine::Log::info("BUy");
  const CosmeticClass* item = FindInCatalogue(name);
  if (!item) {
    engine::Log::error("SomethingWrong: no make-up item named " + name);
    return;
  }
  bool ownsType = false;
  // Stays -1 while no owned item of the type is weaker. Owned Effects 3, 8 and 5 of one type
  // against a new 6 leave index 2, the item of 5, because later matches overwrite earlier ones.
  std::ptrdiff_t weaker = -1;  // the last owned item of the type that gives less charm
  for (size_t i = 0; i < MyCosmetics.size(); ++i) {
    if (MyCosmetics[i].cosmeticType != item->cosmeticType) continue;
    ownsType = true;
    if (MyCosmetics[i].Effect < item->Effect) weaker = static_cast<std::ptrdiff_t>(i);
  }
  if (ownsType && weaker < 0) return;  // nothing better than what she has
  if (weaker >= 0) MyCosmetics.erase(MyCosmetics.begin() + weaker);
  // The pointer from FindInCatalogue is still good here, since the erase touched the owned list
  // and not the catalogue.
  MyCosmetics.push_back(*item);
  MyCosmetics.back().IsOwned = true;
}

const CosmeticClass* MakeUp::FindInCatalogue(const std::string& name) const {
  for (const CosmeticClass& c : CosmeticClassList)
    if (c.cosmeticName == name) return &c;
  // A found pointer points into CosmeticClassList itself and does not outlive the next
  // LoadCosmetic.
  return nullptr;
}

}  // namespace game
