#pragma once
// An answer that a sequence waits for and that some other code gives: the next press of the
// pointer, the option the player clicks, the reply chosen in a chat. The giver is usually a
// listener or an update that sees the player act:
//
//   engine::Answer<int> chosen_;                        // a member of the asking component
//   button->onClick.addListener([this] { chosen_.give(2); });
//   ...
//   const int option = co_await chosen_.next();         // inside the asking sequence
//
// Every sequence waiting when the answer is given gets it, on the sequences step of that frame
// when it is given before it (in an update or a listener), else on the next frame. An answer
// given while nobody waits is dropped: a sequence waits for the answer given after it started
// waiting, never for one left over from before. A waiting sequence that is stopped stops
// waiting.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

namespace detail {
// The sequence running now (its state stays behind when it is stopped), or null outside one.
std::shared_ptr<SequenceState> currentSequenceState();
}  // namespace detail

template <class T>
class Answer {
  struct Slot {
    std::shared_ptr<SequenceState> waiter;  // the waiting sequence
    std::optional<T> value;
  };

 public:
  // Whether any sequence waits for this answer now.
  bool awaited() const {
    for (const auto& s : slots_)
      if (Live(*s)) return true;
    return false;
  }

  // Gives the answer to every sequence waiting for it; false when none waits (it is dropped).
  bool give(const T& value) {
    bool given = false;
    for (const auto& s : slots_)
      if (Live(*s)) {
        s->value = value;
        given = true;
      }
    std::erase_if(slots_, [](const auto& s) { return !Live(*s); });
    return given;
  }

  struct Awaiter {
    Answer* answer;
    std::shared_ptr<Slot> slot;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
      slot = std::make_shared<Slot>();
      slot->waiter = detail::currentSequenceState();
      std::erase_if(answer->slots_, [](const auto& s) { return !Live(*s); });
      answer->slots_.push_back(slot);
      // The wait itself is the engine's checked-once-a-frame wait, on this slot only.
      const std::function<bool()> answered = [s = slot] { return s->value.has_value(); };
      Wait::until(answered).await_suspend(h);
    }
    T await_resume() { return std::move(*slot->value); }
  };
  // Waits for the next answer given.
  Awaiter next() { return Awaiter{this, nullptr}; }

 private:
  // Still waiting: not yet answered and its sequence not stopped.
  static bool Live(const Slot& s) { return !s.value && s.waiter && !s.waiter->done; }
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
