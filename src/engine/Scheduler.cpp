/*
 * Keeps a list of tasks, each a coroutine or a delayed callback, and resumes those whose wait is
 * over. A started sequence runs at once to its first wait; later frame passes carry it on, and one
 * shared routine ends it. Finished tasks stay in the list, marked done, until a pass or stopAll
 * brings depth_ back to zero, so the loops further up the call stack keep valid task pointers.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Saved and restored around every resume, because a running task may start another, which runs
// nested inside it.
SequenceTask* g_current = nullptr;
}

SequenceTask* Scheduler::currentTask() { return g_current; }

Scheduler::~Scheduler() { stopAll(); }

SequenceHandle Scheduler::start(Component* owner, Sequence seq) {
  auto state = std::make_shared<SequenceState>();
  if (!seq.valid()) {
    state->done = true;
    return SequenceHandle(state);
  }
  if (owner && !owner->gameObject().activeInHierarchy()) {
    Log::warning("a sequence was started on an inactive object \"" + owner->gameObject().name() +
                 "\"; it does not run");
    state->done = state->stopped = true;
    return SequenceHandle(state);  // seq's destructor frees the frame
  }
  auto task = std::make_unique<SequenceTask>();
  task->root = seq.release();
  task->root.promise().task = task.get();
  task->current = task->root;
  task->owner = owner;
  task->state = state;
  state->task = task.get();
  SequenceTask* t = task.get();
  tasks_.push_back(std::move(task));
  if (owner) owned_[owner].push_back(t);
  resume(t);  // runs at once up to its first wait
  return SequenceHandle(state);
}

SequenceHandle Scheduler::delayed(Component* owner, std::function<void()> fn, float seconds) {
  auto state = std::make_shared<SequenceState>();
  auto task = std::make_unique<SequenceTask>();
  task->owner = owner;
  task->callback = std::move(fn);
  // The deadline is absolute game time. As armedFrame is the current frame, even a delay of 0
  // waits for a later frame.
  task->wait = WaitCondition{WaitCondition::Kind::Seconds, Time::time() + seconds, {}, {}};
  task->armedFrame = Time::frameCount();
  task->state = state;
  state->task = task.get();
  if (owner) owned_[owner].push_back(task.get());
  tasks_.push_back(std::move(task));
  return SequenceHandle(state);
}

void Scheduler::stop(const SequenceHandle& h) {
  if (h.state() && h.state()->task) finish(h.state()->task, true);
}

void Scheduler::stopOwnedBy(Component* owner) {
  auto it = owned_.find(owner);
  // Works on a copy, since finish edits the owner's list and erases the map entry once that is
  // empty.
  if (it == owned_.end()) return;
  // Ending one may end or start others of the same owner (the destructors of its locals).
  const std::vector<SequenceTask*> tasks = it->second;
  ++depth_;
  for (SequenceTask* t : tasks)
    if (t->owner == owner && !t->state->done) finish(t, true);
  --depth_;
}

void Scheduler::forgetOwner(SequenceTask* t) {
  auto it = owned_.find(t->owner);
  if (it == owned_.end()) return;
  std::erase(it->second, t);
  if (it->second.empty()) owned_.erase(it);
}

void Scheduler::stopAll() {
  ++depth_;
  // Goes by index and rereads the size: ending a task may start others, which can reallocate the
  // vector and are then stopped by this same loop.
  for (size_t i = 0; i < tasks_.size(); ++i)
    if (!tasks_[i]->state->done) finish(tasks_[i].get(), true);
  if (--depth_ == 0) compact();
}

bool Scheduler::ready(const SequenceTask& t) const {
  const uint64_t frame = Time::frameCount();
  switch (t.wait.kind) {
    case WaitCondition::Kind::Seconds:
      // A tiny tolerance so that sums of fixed steps meet round durations on time.
      return frame > t.armedFrame && Time::time() + 1e-7 >= t.wait.untilTime;
    case WaitCondition::Kind::Frame:
      return frame > t.armedFrame;
    case WaitCondition::Kind::Until:
      return frame > t.armedFrame && (!t.wait.predicate || t.wait.predicate());
    case WaitCondition::Kind::Task:
      // No frame check here: a task that awaits another can go on in the same pass if the awaited
      // one finished earlier in it.
      return !t.wait.awaited || t.wait.awaited->done;
    // Left to runEndOfFrame, which looks for this kind itself.
    case WaitCondition::Kind::EndOfFrame:
      return false;
    case WaitCondition::Kind::None:
      return true;
  }
  return false;
}

void Scheduler::resume(SequenceTask* t) {
  if (t->state->done) return;
  SequenceTask* previous = g_current;
  g_current = t;
  ++depth_;
  t->running = true;
  if (t->callback) {
    // Moved to a local so that the function being executed does not live in the task while it
    // runs.
    auto fn = std::move(t->callback);
    t->callback = nullptr;
    fn();
    t->running = false;
    --depth_;
    g_current = previous;
    finish(t, t->stopRequested);
    return;
  }
  // Cleared before resuming, because the next awaiter reached stores its own wait here.
  t->wait = {};
  t->current.resume();
  t->running = false;
  --depth_;
  g_current = previous;
  if (t->root.done())
    finish(t, false);
  else if (t->stopRequested)
    finish(t, true);
}

// Ends a task once; later calls return at the done check. The state outlives the task for its
// handles, so its task pointer is cleared here.
void Scheduler::finish(SequenceTask* t, bool stopped) {
  if (t->state->done) return;
  if (t->running) {  // stopped from inside its own run: ends when it next suspends
    t->stopRequested = true;
    return;
  }
  t->state->done = true;
  t->state->stopped = stopped;
  t->state->task = nullptr;
  // Must come before the owner is cleared, as the lookup uses it as key.
  if (t->owner) forgetOwner(t);
  t->owner = nullptr;
  t->callback = nullptr;
  t->wait = {};
  if (t->root) {
    auto root = t->root;
    t->root = {};
    SequenceTask* previous = g_current;
    g_current = t;  // destructors of locals may look for their task
    root.destroy();
    g_current = previous;
  }
}

void Scheduler::runFrame() {
  ++depth_;
  // Tasks started during this pass are left out: they have already run up to their first wait.
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    SequenceTask* t = tasks_[i].get();
    if (!t->state->done && !t->running && ready(*t)) resume(t);
  }
  if (--depth_ == 0) compact();
}

void Scheduler::runEndOfFrame() {
  ++depth_;
  // Gathered before any is resumed, so a task that awaits the end of the frame again during this
  // phase waits for the next one.
  std::vector<SequenceTask*> waiting;
  for (auto& t : tasks_)
    if (!t->state->done && t->wait.kind == WaitCondition::Kind::EndOfFrame)
      waiting.push_back(t.get());
  for (SequenceTask* t : waiting)
    if (!t->state->done && !t->running) resume(t);
  if (--depth_ == 0) compact();
}

size_t Scheduler::runningCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->state->done; });
}

void Scheduler::compact() {
  std::erase_if(tasks_, [](const std::unique_ptr<SequenceTask>& t) { return t->state->done; });
}

}  // namespace engine
