/*
 * Manages one row of cosmetic entries. The children of Content are the only record of what the row
 * holds: Entries reads them anew on each call, and adding, removing and moving work on those
 * objects directly.
 */
#include "characters/Cosmetic.h"

#include "characters/SingleCosmetic.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace game {

void Cosmetic::awake() {
  // A group that is already set is kept; otherwise it is looked for on Content.
  if (!group && Content) group = Content->getComponent<engine::ui::HorizontalLayoutGroup>();
}

std::vector<SingleCosmetic*> Cosmetic::Entries() const {
  std::vector<SingleCosmetic*> out;
  if (!Content) return out;
  for (const auto& child : Content->children()) {
    // An entry marked for destruction may still hang in the row, and must not be counted or
    // handled again.
    if (child->destroyPending()) continue;
    if (auto* entry = child->getComponent<SingleCosmetic>()) out.push_back(entry);
  }
  return out;
}

SingleCosmetic* Cosmetic::AddEntry(const CosmeticClass& item) {
  if (!Content || !SingleCosmeticTemplate) {
    engine::Log::error("Cosmetic: this row has no content or entry template; " + item.cosmeticName +
                       " is not shown");
    return nullptr;
  }
  engine::GameObject* o = SingleCosmeticTemplate(Content.get());
  SingleCosmetic* entry = o ? o->getComponent<SingleCosmetic>() : nullptr;
  if (!entry) {
    engine::Log::error("Cosmetic: the entry template made no SingleCosmetic");
    // The object was already made inside the row, so it is removed again instead of staying there
    // as a stray child.
    if (o) o->destroy();
    return nullptr;
  }
  entry->SetCosmetic(item);
  LayOut();
  return entry;
}

void Cosmetic::ClearContent() {
  // Entries returns a list of its own, so destroying objects does not disturb the loop.
  for (SingleCosmetic* entry : Entries()) entry->gameObject().destroy();
}

void Cosmetic::RemoveCosmetic(const CosmeticClass& item) {
  // Matches by name and does not stop at the first, so repeated entries of one cosmetic all go.
  for (SingleCosmetic* entry : Entries())
    if (entry->ThisCosmetic.cosmeticName == item.cosmeticName) entry->gameObject().destroy();
}

void Cosmetic::TransferSingleCosmetic(SingleCosmetic& entry, Cosmetic& row) {
  if (!row.Content) {
    engine::Log::error("Cosmetic: the row to move an entry into has no content");
    return;
  }
  entry.gameObject().setParent(row.Content.get());
  // Both rows need it: this one has a gap to close and the other a new entry to place.
  LayOut();
  row.LayOut();
}

void Cosmetic::LayOut() {
  if (group) group->rebuild();
}

}  // namespace game
