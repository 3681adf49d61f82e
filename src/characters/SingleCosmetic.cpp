/*
 * Stores an item and derives its picture path from its name.
 */
#include "characters/SingleCosmetic.h"

#include "engine/ui/Image.h"

namespace game {

void SingleCosmetic::SetCosmetic(const CosmeticClass& item) {
  ThisCosmetic = item;
  if (Img) Img->sprite = PictureOf(item);
}

}  // namespace game
