/*
 * Drives a game frame by frame and keeps the lists of components waiting to start, update or be
 * destroyed. A component is registered, marked startable once active, started once by
 * startPending() and from then on updated from started_. It stores its slot in the list that holds
 * it, so unregisterComponent() can null the entry without a search; loops over these lists must
 * expect nulls, and code that moves entries must rewrite their slots. g_runtime names the runtime
 * in charge.
 */
#include "engine/Runtime.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
Runtime* g_runtime = nullptr;
}

Runtime* Runtime::current() { return g_runtime; }

float Time::deltaTime() { return g_runtime ? g_runtime->clock().delta : 0; }
double Time::time() { return g_runtime ? g_runtime->clock().time : 0; }
uint64_t Time::frameCount() { return g_runtime ? g_runtime->clock().frame : 0; }

// Runtimes nest like a stack: each remembers the one before it, so they must be destroyed in
// reverse order of creation.
Runtime::Runtime() : previous_(g_runtime) { g_runtime = this; }

Runtime::~Runtime() {
  scheduler_.stopAll();
  scenes_.unloadAll();
  // Given back last, so that code run by the unloading still finds a current runtime.
  g_runtime = previous_;
}

void Runtime::registerComponent(Component* c) {
  c->runtime_ = this;
  c->registered_ = true;
  // Numbers are not reused, so sorting by order_ gives the order of registration.
  c->order_ = nextOrder_++;
  ++liveComponents_;
}

void Runtime::markStartable(Component* c) {
  // startList_ is 0 for no list, 1 for pendingStart_ and 2 for starting_. Testing it keeps a
  // component that is switched off and on again from being queued twice.
  if (!c->registered_ || c->started_ || c->startList_ != 0) return;
  c->startList_ = 1;
  c->startSlot_ = pendingStart_.size();
  pendingStart_.push_back(c);
}

void Runtime::unregisterComponent(Component* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  if (c->updateSlot_ < started_.size() && started_[c->updateSlot_] == c) {
    // Nulled rather than erased, because an update() or start() loop may be walking the list by
    // index.
    started_[c->updateSlot_] = nullptr;
    ++startedGone_;
  }
  c->updateSlot_ = Component::kNoSlot;
  if (c->startList_ != 0) {
    std::vector<Component*>& list = c->startList_ == 1 ? pendingStart_ : starting_;
    if (c->startSlot_ < list.size() && list[c->startSlot_] == c) list[c->startSlot_] = nullptr;
    c->startList_ = 0;
    c->startSlot_ = Component::kNoSlot;
  }
  --liveComponents_;
}

void Runtime::queueDestroy(GameObject* o) { destroyObjects_.push_back(o); }
void Runtime::queueDestroy(Component* c) { destroyComponents_.push_back(c); }

void Runtime::startPending() {
  if (pendingStart_.empty()) return;
  // What start() calls make startable now waits for the next frame's step.
  starting_.swap(pendingStart_);
  std::erase(starting_, nullptr);
  std::sort(starting_.begin(), starting_.end(),
            [](const Component* a, const Component* b) { return a->order_ < b->order_; });
  // The swap, erase and sort moved the entries. Without fresh slots, a start() that destroys a
  // later component would leave its pointer in starting_.
  for (size_t i = 0; i < starting_.size(); ++i) {
    starting_[i]->startList_ = 2;
    starting_[i]->startSlot_ = i;
  }
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* c = starting_[i];
    if (!c) continue;  // went away in an earlier start()
    starting_[i] = nullptr;
    // Leaving the list before the active test lets markStartable() queue an inactive component
    // again later.
    c->startList_ = 0;
    c->startSlot_ = Component::kNoSlot;
    // One deactivated since it became startable waits until it is next active and enabled.
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      addStarted(c);  // before start(), which may free it
      c->start();
    }
  }
  starting_.clear();
  if (startedUnordered_) orderStarted();
}

void Runtime::addStarted(Component* c) {
  // Mostly the last added; one that waited under a closed panel goes between the others, by
  // when it was added, once the start step is over.
  if (!started_.empty() && c->order_ < lastStartedOrder_) startedUnordered_ = true;
  lastStartedOrder_ = std::max(lastStartedOrder_, c->order_);
  c->updateSlot_ = started_.size();
  started_.push_back(c);
}

// If orders 0, 1 and 5 have started and 3 starts now, it is appended after 5 and this sort moves
// it between 1 and 5.
void Runtime::orderStarted() {
  std::erase(started_, nullptr);
  std::sort(started_.begin(), started_.end(),
            [](const Component* a, const Component* b) { return a->order_ < b->order_; });
  for (size_t i = 0; i < started_.size(); ++i) started_[i]->updateSlot_ = i;
  startedGone_ = 0;
  startedUnordered_ = false;
}

void Runtime::step(float dt) {
  Runtime* previous = g_runtime;
  g_runtime = this;

  clock_.frame += 1;
  // Adds the previous frame's delta, so time is the moment the frame begins: with steps of 0.5 s,
  // frames 1, 2 and 3 see 0, 0.5 and 1.
  if (clock_.frame > 1) clock_.time += clock_.delta;
  clock_.delta = dt;

  input_.beginFrame();
  events_.process(input_);

  scenes_.advance();

  startPending();

  physics_.step();

  // Taken once, so update and late update cover the same slots, those filled up to this frame's
  // start step.
  const size_t n = started_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = started_[i];
    if (c && c->isActiveAndEnabled()) c->update();
  }

  scheduler_.runFrame();

  for (size_t i = 0; i < n && i < started_.size(); ++i) {
    Component* c = started_[i];
    if (c && c->isActiveAndEnabled()) c->lateUpdate();
  }

  if (renderer_) renderer_->render();

  scheduler_.runEndOfFrame();

  flushDestroyed();
  g_runtime = previous;
}

void Runtime::flushDestroyed() {
  // Destroying may queue more (onDestroy destroying others); loop until quiet.
  for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty());
       ++round) {
    // Taken out first, since onDestroy() may queue more while this loop runs. After 16 rounds,
    // what is left waits for the next frame.
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& h : comps) {
      Component* c = h.get();
      // Already gone, for example because it was queued twice.
      if (!c) continue;
      GameObject& o = c->gameObject();
      if (c->enabledCalled_) {
        // Cleared before the call, so the flag no longer asks for a second onDisable().
        c->enabledCalled_ = false;
        c->onDisable();
      }
      scheduler_.stopOwnedBy(c);
      if (c->awoken_) c->onDestroy();
      auto& v = o.components_;
      for (auto it = v.begin(); it != v.end(); ++it)
        if (it->get() == c) {
          // Held here until the entry is erased, so the destructor runs when the object's list is
          // whole again.
          auto owned = std::move(*it);
          v.erase(it);
          break;
        }
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    dying_.clear();
    for (auto& h : objs)
      if (GameObject* o = h.get()) dying_.push_back(o);
    Scene::destroyObjects(dying_);
  }
  // Drop the update slots of components that went away.
  if (started_.size() > 64 && startedGone_ * 2 > started_.size()) {
    // Runs only when over half the slots are null: 100 slots with 51 gone shrink to 49, with 50
    // gone they stay. The update order is kept.
    size_t kept = 0;
    for (Component* c : started_)
      if (c) {
        c->updateSlot_ = kept;
        started_[kept++] = c;
      }
    started_.resize(kept);
    startedGone_ = 0;
  }
}

}  // namespace engine
