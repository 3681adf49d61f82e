#pragma once
// A timed sequence that gives a value at its end: what the player chose in an option list, the
// answer to an exam question, the reply picked in a chat.
//
//   engine::Task<int> AskOption() { ... co_return index; }
//   ...
//   const int chosen = co_await AskOption();  // inside a Sequence or another Task
//
// A Task is created suspended and runs only when it is awaited, nested in the awaiting sequence
// as `co_await std::move(seq)` runs a Sequence: it waits with the same Wait:: awaiters, and it
// stops with the sequence that awaits it (its frame freed, the awaiting sequence never resumed).
// A Task that is never awaited frees its frame unrun. The rules at the top of Sequence.h apply
// to Tasks as they do to every sequence.
#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Sequence.h"

namespace engine {

namespace detail {
// The hand-over of the running sequence between an awaiting frame and a nested one (Task.cpp):
// entering makes `child` the frame to resume, leaving gives the awaiting frame back to resume
// now, or nothing once the sequence has been asked to stop.
std::coroutine_handle<> enterNested(std::coroutine_handle<> child);
std::coroutine_handle<> leaveNested(std::coroutine_handle<> continuation);
void stopCurrentAfterThrow();
}  // namespace detail

template <class T>
class Task {
  static_assert(!std::is_void_v<T> && !std::is_reference_v<T>,
                "a Task gives a value; a sequence without one is a Sequence");

 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      return detail::leaveNested(h.promise().continuation);
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;  // the awaiting sequence
    std::optional<T> value;
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) {
      value.emplace(std::forward<U>(v));
    }
    void unhandled_exception() { detail::stopCurrentAfterThrow(); }
  };

  Task() = default;
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() {
    if (h_) h_.destroy();
  }
  bool valid() const { return static_cast<bool>(h_); }

  // Runs the task nested in the awaiting sequence and gives its value.
  struct Awaiter {
    Task task;
    bool await_ready() const noexcept { return !task.h_ || task.h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
      task.h_.promise().continuation = parent;
      return detail::enterNested(task.h_);
    }
    T await_resume() {
      // A task runs to its co_return before its awaiting sequence resumes, so the value is
      // there; an empty task (moved from) gives a default value.
      if (!task.h_ || !task.h_.promise().value) return T{};
      return std::move(*task.h_.promise().value);
    }
  };
  Awaiter operator co_await() && { return Awaiter{std::move(*this)}; }

 private:
  explicit Task(Handle h) : h_(h) {}
  Handle h_;
};

}  // namespace engine
