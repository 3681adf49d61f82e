#pragma once
// A list of listeners called in the order they were added: the events widgets expose (a
// button's click, a toggle's change) and the game's own hooks (the calendar's day pass).
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for removeListener.
  uint64_t addListener(Listener fn) {
    if (!fn) return 0;
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  // A listener that does not care about the arguments.
  template <class F>
  requires(sizeof...(Args) > 0 && std::invocable<F&>) uint64_t addListener(F fn) {
    return addListener(Listener([fn = std::move(fn)](Args...) mutable { fn(); }));
  }
  void removeListener(uint64_t id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Listeners added or removed while invoking take effect from the next invoke; a listener
  // that throws is logged and the others still run.
  void invoke(Args... args) const {
    if (listeners_.empty()) return;  // the common case of a hook nobody listens to
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Log::error(std::string("a listener threw: ") + ex.what());
      } catch (...) {
        Log::error("a listener threw");
      }
    }
  }

 private:
  struct Entry {
    uint64_t id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  uint64_t lastId_ = 0;
};

}  // namespace engine
