/*
 * Moves control between a Task's frame and the one awaiting it, keeping `current` of the running
 * SequenceTask on the frame handed control.
 */
#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine::detail {

std::coroutine_handle<> enterNested(std::coroutine_handle<> child) {
  SequenceTask* t = Scheduler::currentTask();
  if (!t) {
    Log::error("a sequence awaited a task outside a started sequence");
    return std::noop_coroutine();
  }
  t->current = child;
  return child;
}

std::coroutine_handle<> leaveNested(std::coroutine_handle<> continuation) {
  SequenceTask* t = Scheduler::currentTask();
  if (continuation && t && !t->stopRequested) {
    t->current = continuation;
    return continuation;
  }
  // The noop handle returns control to whoever resumed the sequence, leaving the awaiting frame
  // suspended.
  return std::noop_coroutine();
}

void stopCurrentAfterThrow() {
  Log::error("a timed sequence threw; it is stopped");
  if (SequenceTask* t = Scheduler::currentTask()) t->stopRequested = true;
}

}  // namespace engine::detail
