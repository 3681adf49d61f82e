/*
 * Connects coroutine frames to the task that runs them. Each awaiter records in the current task
 * which frame to resume and what to wait for, then control returns to the scheduler. Nested
 * sequences instead pass control directly from parent to child and back, within the same task.
 */
#include "engine/Sequence.h"

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
SequenceTask* taskOrLog(const char* what) {
  SequenceTask* t = Scheduler::currentTask();
  if (!t) Log::error(std::string("a sequence awaited ") + what + " outside a started sequence");
  return t;
}
}  // namespace

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    // The frame held so far is destroyed first, and the source is emptied so that only one object
    // destroys the new one.
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (h_) h_.destroy();
}

void Sequence::promise_type::unhandled_exception() {
  Log::error("a timed sequence threw; it is stopped");
  // The flag keeps the final awaiter from handing control back to a parent, so an exception in a
  // nested sequence ends the whole task.
  if (SequenceTask* t = Scheduler::currentTask()) t->stopRequested = true;
}

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  SequenceTask* t = Scheduler::currentTask();
  auto cont = h.promise().continuation;
  if (cont && t && !t->stopRequested) {
    t->current = cont;
    return cont;
  }
  // Returns control to Scheduler::resume, which then finds the root done or a stop requested.
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) {
  SequenceTask* t = taskOrLog("a nested sequence");
  auto h = child.h_;
  h.promise().continuation = parent;
  if (!t) return std::noop_coroutine();
  h.promise().task = t;
  t->current = h;
  return h;
}

void SequenceHandle::await_suspend(std::coroutine_handle<> h) {
  SequenceTask* t = taskOrLog("a sequence handle");
  if (!t) return;
  t->current = h;
  // Holds the shared state rather than the task, so the done flag can still be read after the
  // awaited task is removed.
  t->wait = WaitCondition{WaitCondition::Kind::Task, 0, {}, state_};
  t->armedFrame = Time::frameCount();
}

namespace Wait {
void Awaiter::await_suspend(std::coroutine_handle<> h) {
  SequenceTask* t = taskOrLog("a wait");
  if (!t) return;
  t->current = h;
  t->wait = std::move(cond);
  t->armedFrame = Time::frameCount();
  // The duration becomes a deadline only when awaited: 2 seconds awaited at time 10.5 gives 12.5.
  if (t->wait.kind == WaitCondition::Kind::Seconds) t->wait.untilTime += Time::time();
}

Awaiter seconds(float s) { return Awaiter{{WaitCondition::Kind::Seconds, s, {}, {}}}; }
Awaiter frame() { return Awaiter{{WaitCondition::Kind::Frame, 0, {}, {}}}; }
Awaiter until(std::function<bool()> p) {
  return Awaiter{{WaitCondition::Kind::Until, 0, std::move(p), {}}};
}
Awaiter endOfFrame() { return Awaiter{{WaitCondition::Kind::EndOfFrame, 0, {}, {}}}; }
}  // namespace Wait

}  // namespace engine
