#pragma once
// The table behind a handler set: the handlers built, each with the member that carries it
// out. Their names are the vocabulary of an option's ActivityName for the set.
#include <span>
#include <string_view>

#include "characters/OptionInfo.h"

namespace game {

enum class HandlerOutcome { Ran, NoSuchHandler };

template <class Set>
struct HandlerEntry {
  std::string_view name;
  void (Set::*run)(const OptionInfo&) = nullptr;
};

// Runs the built handler of exactly that name with the option.
template <class Set>
HandlerOutcome RunHandler(Set& set, std::span<const HandlerEntry<Set>> built, std::string_view name,
                          const OptionInfo& option) {
  for (const HandlerEntry<Set>& e : built)
    if (e.name == name) {
      (set.*e.run)(option);
      return HandlerOutcome::Ran;
    }
  return HandlerOutcome::NoSuchHandler;
}

template <class Set>
bool HasHandler(std::span<const HandlerEntry<Set>> built, std::string_view name) {
  for (const HandlerEntry<Set>& e : built)
    if (e.name == name) return true;
  return false;
}

}  // namespace game
