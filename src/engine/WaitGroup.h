#pragma once
// Waiting for several sequences at once: the first of them to end, or all of them.
//
//   const size_t first = co_await Wait::any(WaitForPress(), TimeOut(3));
//   co_await Wait::all(FadeTitle(), SlideRows());
//
// The sequences run side by side, each as a sequence of its own started on the awaiting
// sequence's component (so they stop with it, as it does), from the moment the wait begins.
// `any` resumes once one of them has ended, gives its position in the list, and stops the
// others; `all` resumes once every one has ended. The awaiting sequence resumes on the
// sequences step of the frame it sees them end: the frame they end when they ended before its
// turn in that step, else the next frame. Stopping the awaiting sequence stops the ones it
// waits for.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class Scheduler;

namespace Wait {

class GroupAwaiter {
 public:
  GroupAwaiter(std::vector<Sequence> sequences, bool all);
  GroupAwaiter(GroupAwaiter&&) noexcept = default;
  GroupAwaiter(const GroupAwaiter&) = delete;
  ~GroupAwaiter();

  bool await_ready() const noexcept { return sequences_.empty(); }
  // Starts the sequences; does not suspend when the wait is already over.
  bool await_suspend(std::coroutine_handle<> h);
  // The position of the sequence that ended first (any); 0 for all, and for none at all.
  size_t await_resume();

  // The started sequences and the order in which they ended, shared with each of them and
  // with the wait.
  struct Group;

 private:
  void StopTheRest();

  std::vector<Sequence> sequences_;
  bool all_;
  std::shared_ptr<Group> group_;
  Scheduler* scheduler_ = nullptr;
};

// Resumes once the first of the sequences has ended; gives its position. The others stop.
GroupAwaiter any(std::vector<Sequence> sequences);
// Resumes once every one of the sequences has ended.
GroupAwaiter all(std::vector<Sequence> sequences);

namespace detail {
template <class... S>
std::vector<Sequence> Gather(Sequence first, S... rest) {
  std::vector<Sequence> v;
  v.push_back(std::move(first));
  (v.push_back(std::move(rest)), ...);
  return v;
}
}  // namespace detail

template <class... S>
GroupAwaiter any(Sequence first, S... rest) {
  return any(detail::Gather(std::move(first), std::move(rest)...));
}
template <class... S>
GroupAwaiter all(Sequence first, S... rest) {
  return all(detail::Gather(std::move(first), std::move(rest)...));
}

}  // namespace Wait
}  // namespace engine
