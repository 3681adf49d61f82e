#pragma once
// The table behind a handler set: every handler name the options may give (the vocabulary of
// an option's ActivityName), each with the member that carries it out, or none while that
// activity is not built yet.
#include <string_view>

#include "characters/OptionInfo.h"

namespace game {

enum class HandlerOutcome { Ran, NotBuiltYet, NoSuchHandler };

template <class Set>
struct HandlerEntry {
  std::string_view name;
  void (Set::*run)(const OptionInfo&) = nullptr;
};

// Runs the handler of exactly that name with the option.
template <class Set, size_t N>
HandlerOutcome RunHandler(Set& set, const HandlerEntry<Set> (&table)[N], std::string_view name,
                          const OptionInfo& option) {
  for (const HandlerEntry<Set>& e : table) {
    if (e.name != name) continue;
    if (!e.run) return HandlerOutcome::NotBuiltYet;
    (set.*e.run)(option);
    return HandlerOutcome::Ran;
  }
  return HandlerOutcome::NoSuchHandler;
}

template <class Set, size_t N>
bool HasHandler(const HandlerEntry<Set> (&table)[N], std::string_view name) {
  for (const HandlerEntry<Set>& e : table)
    if (e.name == name) return true;
  return false;
}

}  // namespace game
