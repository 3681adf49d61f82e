#pragma once
// Behaviour attached to an object, with the lifecycle of the frame loop.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Runtime;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool destroyPending() const { return destroyPending_; }
  // Deferred to the end of the frame.
  void destroy();

  // This component as a T (its own class or one it derives from), else null. Whether a class of
  // component is a T is worked out once and kept, so asking costs a lookup rather than a cast:
  // the interface asks it of every component of every object it draws or hit-tests, every
  // frame. Meant for the main thread, like all of the object tree.
  template <class T>
  T* as();
  template <class T>
  const T* as() const;

  // Starts a timed sequence owned by this component: it runs at once up to its first wait and
  // stops (its frame freed) when this component's object is deactivated or destroyed.
  SequenceHandle startSequence(Sequence seq);
  void stopSequence(const SequenceHandle& h);
  void stopAllSequences();
  // Calls fn once after `seconds` of game time; stops like a sequence.
  SequenceHandle invoke(std::function<void()> fn, float seconds);

  // Lifecycle, called by the runtime.
  virtual void awake() {}  // once, when first active: singletons claim their instance here
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}  // once, before the first update
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDestroy() {}
  // Physics callbacks; `other` is the collider of the other object.
  virtual void onTriggerEnter2D(Collider2D& other) {}
  virtual void onTriggerExit2D(Collider2D& other) {}
  virtual void onCollisionEnter2D(Collider2D& other) {}
  virtual void onCollisionExit2D(Collider2D& other) {}

 private:
  friend class GameObject;
  friend class Runtime;
  friend class Scene;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable has run without a matching onDisable
  bool destroyPending_ = false;
  bool registered_ = false;
  uint64_t order_ = 0;  // when it was added to its runtime: the update order
  size_t updateSlot_ = static_cast<size_t>(-1);  // in the runtime's started components
  // Slot in one of the runtime's two lists of components about to start (0: none, 1: the
  // list gathering for the next frame, 2: the list starting now).
  size_t startSlot_ = kNoSlot;
  uint8_t startList_ = 0;
  Runtime* runtime_ = nullptr;  // the runtime that updates it
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
};

namespace detail {
// Whether components of the class `type` are T, by the class's type information.
template <class T>
bool componentIs(const Component& c) {
  static std::unordered_map<const std::type_info*, bool> known;
  const std::type_info* type = &typeid(c);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, dynamic_cast<const T*>(&c) != nullptr).first;
  return it->second;
}
}  // namespace detail

template <class T>
const T* Component::as() const {
  if constexpr (std::is_base_of_v<Component, T>)
    return detail::componentIs<T>(*this) ? static_cast<const T*>(this) : nullptr;
  else
    return dynamic_cast<const T*>(this);  // a side class, not a component
}

template <class T>
T* Component::as() {
  return const_cast<T*>(static_cast<const Component*>(this)->as<T>());
}

}  // namespace engine
