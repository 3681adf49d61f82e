/*
 * Runs several sequences on behalf of one that waits. await_suspend starts each inside a RunMember
 * wrapper, which records its position in the shared Group on ending, and Wait::until then polls
 * Group::Over(). await_resume stops whatever still runs and picks the result. Members, predicate
 * and awaiter each hold the Group, so it outlives whichever goes first.
 */
#include "engine/WaitGroup.h"

#include <functional>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace engine::Wait {

struct GroupAwaiter::Group {
  std::vector<SequenceHandle> handles;
  std::vector<size_t> ended;  // positions, in the order their sequences ended
  bool all = false;

  // The loop also ends an `any` wait whose members are all done although none recorded a position.
  bool Over() const {
    if (!all && !ended.empty()) return true;
    for (const SequenceHandle& h : handles)
      if (!h.done()) return false;
    return true;
  }
};

namespace {

// One sequence of the group: notes its position when it has run to its end.
Sequence RunMember(Sequence seq, std::shared_ptr<GroupAwaiter::Group> group, size_t index) {
  co_await std::move(seq);
  // Reached only when the sequence ran to its end; a member stopped earlier leaves no entry.
  group->ended.push_back(index);
}

}  // namespace

GroupAwaiter::GroupAwaiter(std::vector<Sequence> sequences, bool all)
    : sequences_(std::move(sequences)), all_(all) {}

GroupAwaiter::~GroupAwaiter() { StopTheRest(); }

bool GroupAwaiter::await_suspend(std::coroutine_handle<> h) {
  SequenceTask* t = Scheduler::currentTask();
  Runtime* rt = Runtime::current();
  if (!t || !rt) {
    Log::error("a sequence waited for a group of sequences outside a started sequence");
    // Carries on at once; group_ is still null, so await_resume gives 0.
    return false;
  }
  scheduler_ = &rt->scheduler();
  group_ = std::make_shared<Group>();
  group_->all = all_;
  for (size_t i = 0; i < sequences_.size(); ++i)
    group_->handles.push_back(
        scheduler_->start(t->owner, RunMember(std::move(sequences_[i]), group_, i)));
  sequences_.clear();
  // Members may already have ended while being started.
  if (group_->Over()) return false;
  const std::function<bool()> over = [g = group_] { return g->Over(); };
  Wait::until(over).await_suspend(h);
  return true;
}

size_t GroupAwaiter::await_resume() {
  StopTheRest();
  if (all_ || !group_) return 0;
  if (!group_->ended.empty()) return group_->ended.front();
  // None ran to its end (stopped by other means): the first of those stopped.
  for (size_t i = 0; i < group_->handles.size(); ++i)
    if (group_->handles[i].stopped()) return i;
  return 0;
}

void GroupAwaiter::StopTheRest() {
  // A moved-from awaiter has no group, so its destructor stops nothing.
  if (!group_ || !scheduler_) return;
  for (const SequenceHandle& h : group_->handles)
    if (h.running()) scheduler_->stop(h);
}

GroupAwaiter any(std::vector<Sequence> sequences) {
  return GroupAwaiter(std::move(sequences), false);
}

GroupAwaiter all(std::vector<Sequence> sequences) {
  return GroupAwaiter(std::move(sequences), true);
}

}  // namespace engine::Wait
