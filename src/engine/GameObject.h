#pragma once
// A named object in the parent-child tree, holding components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
 public:
  // Creates an object as the last child of `parent`, or as a root of the scene being built /
  // the active scene when parent is null.
  static GameObject* create(std::string name, GameObject* parent = nullptr);
  // Creates an interface object (with a rectangle) under `parent`.
  static GameObject* createUi(std::string name, GameObject* parent);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  std::string tag;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(-1); }
  void setAsFirstSibling() { setSiblingIndex(0); }
  // Moves this object under another parent (null: a root of its scene), as last child.
  void setParent(GameObject* newParent);
  Scene* scene() const { return scene_; }

  // Finds by path of child names ("a/b/c"), direct children first.
  GameObject* find(std::string_view path) const;
  // Depth-first search of the whole subtree (excluding this) by name.
  GameObject* findDeep(std::string_view name, bool includeInactive = true) const;

  template <class T, class... Args>
  T* addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;  // includes this object
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;  // includes this object
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Deferred to the end of the frame; the object stays usable until then.
  void destroy();
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Runtime;
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  explicit GameObject(std::string name);
  Component* attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  void setSceneRecursive(Scene* s);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const;

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  // Destroyed in the end-of-frame batch: its callbacks have run and its handles are gone; it
  // leaves its parent's list when the batch is done with every object.
  bool tornDown_ = false;
  bool leaving_ = false;     // to be taken out of its parent's list
  bool compacting_ = false;  // its children are about to lose destroyed ones
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T*>(attach(std::move(c)));
}

template <class T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = c->template as<T>(); t && !c->destroyPending()) return t;
  return nullptr;
}

template <class T>
void GameObject::collect(std::vector<T*>& out, bool includeInactive) const {
  if ((!includeInactive && !activeInHierarchy_) || tornDown_) return;
  for (auto& c : components_)
    if (auto* t = c->template as<T>(); t && !c->destroyPending()) out.push_back(t);
  for (auto& ch : children_) ch->collect(out, includeInactive);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if ((!includeInactive && !activeInHierarchy_) || tornDown_) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collect(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
