/*
 * Tracks whether a component is on, pairs its enable and disable callbacks, and hands its
 * sequences and destruction to the runtime.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

// Sequences owned by this component are stopped first, or they could resume with a dangling owner.
Component::~Component() {
  if (Runtime* rt = runtime_) {
    rt->scheduler().stopOwnedBy(this);
    rt->unregisterComponent(this);
  }
}

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Under an inactive object only the flag changes; no callback runs here.
  if (!object_ || !object_->activeInHierarchy()) return;
  if (e && !enabledCalled_) {
    // Set before the callback, so an onEnable that disables the component again still gets its
    // onDisable.
    enabledCalled_ = true;
    onEnable();
    if (runtime_) runtime_->markStartable(this);
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    onDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !destroyPending_;
}

void Component::destroy() {
  if (destroyPending_) return;
  // Makes isActiveAndEnabled false at once and turns repeated calls into no-ops, so the component
  // is queued once.
  destroyPending_ = true;
  if (Runtime* rt = Runtime::current()) rt->queueDestroy(this);
}

SequenceHandle Component::startSequence(Sequence seq) {
  Runtime* rt = Runtime::current();
  if (!rt) return {};
  return rt->scheduler().start(this, std::move(seq));
}

void Component::stopSequence(const SequenceHandle& h) {
  if (Runtime* rt = Runtime::current()) rt->scheduler().stop(h);
}

void Component::stopAllSequences() {
  if (Runtime* rt = Runtime::current()) rt->scheduler().stopOwnedBy(this);
}

SequenceHandle Component::invoke(std::function<void()> fn, float seconds) {
  Runtime* rt = Runtime::current();
  if (!rt) return {};
  return rt->scheduler().delayed(this, std::move(fn), seconds);
}

}  // namespace engine
