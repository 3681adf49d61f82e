#pragma once
// The handlers of objects, places and nameless people, one table per group of places, each in
// its own file. A handler is a free function of the option; ItemActivity looks its name up in
// every group's table. A new group adds its file and one line to the list in ItemActivity.cpp.
#include <span>
#include <string_view>

#include "characters/OptionInfo.h"

namespace game {

using ItemHandler = void (*)(const OptionInfo&);
struct ItemHandlerEntry {
  std::string_view name;
  ItemHandler run = nullptr;
};

// The handlers not tied to one world: closing the panel, reading for a subject.
std::span<const ItemHandlerEntry> CommonItemHandlers();
// The first world's library: the slacker and the top student, the reading club, the shelves,
// the books in hand, the rules card and the library job.
std::span<const ItemHandlerEntry> LibraryItemHandlers();

}  // namespace game
