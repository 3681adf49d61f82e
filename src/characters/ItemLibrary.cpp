// The first world's library.
#include "characters/ItemHandlers.h"

namespace game {

std::span<const ItemHandlerEntry> LibraryItemHandlers() { return {}; }

}  // namespace game
