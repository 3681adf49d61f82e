#pragma once
// Timed sequences: C++20 coroutines that advance with the frames.
//
// A Sequence is created suspended and does nothing until it is started on a component
// (Component::startSequence) or awaited by another sequence (co_await std::move(seq), which runs
// it nested, as part of the awaiting sequence). Inside, a sequence waits with
//   co_await Wait::seconds(s);     // the first frame at or after s seconds, never this frame
//   co_await Wait::frame();        // the next frame
//   co_await Wait::until(pred);    // checked once a frame, from the next frame on
//   co_await Wait::endOfFrame();   // the end of this frame, after the late step
//   co_await handle;               // until another started sequence ends or is stopped
// and, from the headers of the same names:
//   T v = co_await task;               // Task.h: a nested sequence that gives a value
//   T v = co_await answer.next();      // Answer.h: a value some listener gives later
//   co_await Wait::any(a, b) / all();  // WaitGroup.h: the first of several, or all of them
//   co_await Tween(s, apply);          // Tween.h: apply(t) each frame, t from 0 to exactly 1
//
// Whose sequence it is. A sequence that runs on its own component is a plain member coroutine,
// started there with startSequence(Member()): it uses `this` freely and checks nothing of
// itself, since the engine stops it (its frame freed, its locals destroyed) when the
// component's object is deactivated or destroyed, and a component is freed only at the end of
// a frame. Other objects it touches it holds by Handle and checks after every wait. A static
// runner that takes its component by Handle and checks it after every wait is only for a
// sequence that runs on another component than its own (a panel's animation, which the caller
// starts on itself or awaits in a sequence of its own).
//
// Rules that keep the compiler from betraying a sequence: take arguments by value (a reference
// parameter dangles once the caller returns); never make a capturing lambda a coroutine (the
// captures live in the lambda object, not in the frame); never co_await in the same full
// expression as a capturing lambda temporary (GCC 12 frees such a frame twice). Pass state in
// as parameters of a plain member or free function instead. `make test` checks the first two
// (tools/check-coroutines.py).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

struct SequenceTask;

// Shared between a running sequence and the handles to it.
struct SequenceState {
  bool done = false;     // ended or stopped
  bool stopped = false;  // stopped before its end
  SequenceTask* task = nullptr;
};

class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<SequenceState> s) : state_(std::move(s)) {}
  bool valid() const { return state_ != nullptr; }
  bool running() const { return state_ && !state_->done; }
  bool done() const { return !state_ || state_->done; }
  bool stopped() const { return state_ && state_->stopped; }
  const std::shared_ptr<SequenceState>& state() const { return state_; }

  // Awaiting a handle resumes once that sequence has ended or been stopped.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<SequenceState> state_;
};

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    SequenceTask* task = nullptr;          // the started sequence this frame runs in
    std::coroutine_handle<> continuation;  // the awaiting sequence when nested
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();
  bool valid() const { return static_cast<bool>(h_); }
  // Gives up ownership of the coroutine frame (to the scheduler).
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // Nested run: the awaiting sequence continues when this one ends.
  struct NestedAwaiter;
  NestedAwaiter operator co_await() &&;

 private:
  explicit Sequence(Handle h) : h_(h) {}
  Handle h_;
};

struct Sequence::NestedAwaiter {
  Sequence child;
  bool await_ready() const noexcept { return !child.h_ || child.h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
  void await_resume() const noexcept {}
};

inline Sequence::NestedAwaiter Sequence::operator co_await() && {
  return NestedAwaiter{std::move(*this)};
}

// What a suspended sequence waits for.
struct WaitCondition {
  enum class Kind { None, Seconds, Frame, Until, Task, EndOfFrame } kind = Kind::None;
  double untilTime = 0;
  std::function<bool()> predicate;
  std::shared_ptr<SequenceState> awaited;
};

namespace Wait {
struct Awaiter {
  WaitCondition cond;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};
Awaiter seconds(float s);
Awaiter frame();
Awaiter until(std::function<bool()> predicate);
Awaiter endOfFrame();
}  // namespace Wait

}  // namespace engine
