#pragma once
// A row of make-up pictures: the items chosen for today, or a list to pick from. Its entries
// are the SingleCosmetic children of Content, laid out by the row's horizontal group.
#include <vector>

#include "characters/CosmeticClass.h"
#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class HorizontalLayoutGroup;
class Text;
}  // namespace engine::ui

namespace game {

class SingleCosmetic;

class Cosmetic : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> DontHasThis;  // authored; nothing writes it
  engine::Handle<engine::GameObject> Content;    // the entries' parent
  engine::Handle<engine::ui::HorizontalLayoutGroup> group;
  // An entry (a SingleCosmetic under the given parent).
  UiTemplate SingleCosmeticTemplate;

  // The entries now in the row, in order (none that is being removed).
  std::vector<SingleCosmetic*> Entries() const;
  // A new entry at the end of the row showing the item; null (logged) without a template.
  SingleCosmetic* AddEntry(const CosmeticClass& item);
  // Removes every entry.
  void ClearContent();
  // Removes every entry that holds an item of that name.
  void RemoveCosmetic(const CosmeticClass& item);
  // Moves one of this row's entries to the end of another row, and lays both out again.
  void TransferSingleCosmetic(SingleCosmetic& entry, Cosmetic& row);
  // Lays the row out now.
  void LayOut();

  void awake() override;
};

}  // namespace game
