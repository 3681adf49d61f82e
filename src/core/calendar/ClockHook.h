#pragma once
// A list of argument-less handlers run in the order they were added, as the calendar's hooks
// (display refresh, the two day-pass hooks, the after-save hook) need.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Types.h"

namespace game {

class ClockHook {
 public:
  // Returns an id for remove(); an empty handler is ignored (id 0).
  uint64_t add(AfterAction handler) {
    if (!handler) return 0;
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void remove(uint64_t id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  // Runs every handler once, in order. Handlers added while it runs wait for the next raise.
  void raise() const {
    if (handlers_.empty()) return;
    const std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) e.fn();
  }
  size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    uint64_t id;
    AfterAction fn;
  };
  std::vector<Entry> handlers_;
  uint64_t lastId_ = 0;
};

}  // namespace game
