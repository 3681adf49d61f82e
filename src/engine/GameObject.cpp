/*
 * Maintains the object tree: who owns whom, which objects are active, and the component callbacks
 * that follow from it. Each object is owned by its parent's children_ or, for a root, by its
 * scene's roots_, and parent_ and scene_ must always agree with that list. attach() and
 * refreshActive() share the awoken_ and enabledCalled_ flags, so awake runs once and onEnable and
 * onDisable alternate. destroy() only marks and queues the object.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // Children first, then own components, so nothing outlives what it hangs on.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::create(std::string name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* o = owned.get();
  if (parent) {
    o->parent_ = parent;
    o->scene_ = parent->scene_;
    parent->children_.push_back(std::move(owned));
    // An object under an inactive parent starts inactive. No callbacks are due, since it has no
    // components yet.
    o->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    Runtime* rt = Runtime::current();
    Scene* s = rt ? rt->scenes().targetScene() : nullptr;
    if (!s) {
      Log::error("an object was created with no scene to hold it: " + o->name_);
      // `owned` still holds the object here, so returning frees it; callers must expect null when
      // there is no scene.
      return nullptr;
    }
    o->scene_ = s;
    s->roots_.push_back(std::move(owned));
    o->activeInHierarchy_ = true;
  }
  return o;
}

GameObject* GameObject::createUi(std::string name, GameObject* parent) {
  GameObject* o = create(std::move(name), parent);
  if (o) o->transform_.makeRect();
  return o;
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner is set and the component registered before awake(), which may already use
  // gameObject().
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (Runtime* rt = Runtime::current()) rt->registerComponent(raw);
  if (activeInHierarchy_) {
    // Flags are set before their callbacks, so a nested activation from inside awake() does not
    // run it twice. On an inactive object awake() waits for refreshActive().
    raw->awoken_ = true;
    raw->awake();
    // Checked again because awake() may have disabled the component, deactivated the object, or
    // already caused onEnable().
    if (raw->enabled_ && activeInHierarchy_ && !raw->enabledCalled_) {
      raw->enabledCalled_ = true;
      raw->onEnable();
      if (raw->runtime_) raw->runtime_->markStartable(raw);
    }
  }
  return raw;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent only activeSelf_ changes; the callbacks come when the parent becomes
  // active. A root counts as having an active parent.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyPending_;
  // An unchanged state ends the descent, since the children depend only on this object's state and
  // their own.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Runtime* rt = Runtime::current();
  // Index loops: a callback may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
        c->enabledCalled_ = true;
        c->onEnable();
        if (c->runtime_) c->runtime_->markStartable(c);
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      // Runs for disabled components too, as their sequences may still be going.
      if (rt) rt->scheduler().stopOwnedBy(c);
    }
  }
  // Passes the current state rather than `now`, because a callback above may have switched this
  // object again.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

int GameObject::siblingIndex() const {
  if (parent_) {
    auto& v = parent_->children_;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].get() == this) return static_cast<int>(i);
  } else if (scene_) {
    auto& v = scene_->roots_;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::setSiblingIndex(int index) {
  auto& v = parent_ ? parent_->children_ : scene_->roots_;
  int from = siblingIndex();
  if (from < 0) return;
  auto owned = std::move(v[from]);
  v.erase(v.begin() + from);
  // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. A
  // negative or too large index means last.
  if (index < 0 || index > static_cast<int>(v.size())) index = static_cast<int>(v.size());
  v.insert(v.begin() + index, std::move(owned));
}

void GameObject::setSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->setSceneRecursive(s);
}

void GameObject::setParent(GameObject* newParent) {
  if (newParent == parent_) {
    setAsLastSibling();
    return;
  }
  // Starts at newParent itself, so this also refuses making an object its own parent. Such a loop
  // would leave the subtree owning itself, cut off from its scene.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      Log::error("an object cannot become a child of its own subtree: " + name_);
      return;
    }
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == this; });
  if (it == from.end()) return;
  // Keeps the object alive between leaving the old list and joining the new one.
  auto owned = std::move(*it);
  from.erase(it);
  if (newParent) {
    parent_ = newParent;
    setSceneRecursive(newParent->scene_);
    newParent->children_.push_back(std::move(owned));
  } else {
    // scene_ is left as it is, so a detached object becomes a root of the scene it was already in.
    parent_ = nullptr;
    scene_->roots_.push_back(std::move(owned));
  }
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Each part of the path names a direct child, inactive ones included; "Panel/Title" finds Title
// directly under Panel. Only the first child with a matching name is followed, with no return to a
// later namesake. An empty path gives this object.
GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

GameObject* GameObject::findDeep(std::string_view name, bool includeInactive) const {
  for (auto& c : children_) {
    // Skipping a child skips its whole subtree. The search goes depth first and never returns the
    // starting object.
    if ((!includeInactive && !c->activeInHierarchy_) || c->tornDown_) continue;
    if (c->name_ == name) return c.get();
    if (auto* f = c->findDeep(name, includeInactive)) return f;
  }
  return nullptr;
}

void GameObject::destroy() {
  if (destroyPending_) return;
  // Set first, so a repeated call does not queue the object twice. activeInHierarchy_ is not
  // touched here, but the next refreshActive() will treat the object as inactive.
  destroyPending_ = true;
  if (Runtime* rt = Runtime::current()) rt->queueDestroy(this);
}

}  // namespace engine
