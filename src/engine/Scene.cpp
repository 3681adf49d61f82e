#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

void Scene::callDestroy(GameObject* o) {
  if (o->tornDown_) return;  // destroyed earlier in the same batch
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (c->awoken_) c->onDestroy();  // one that never woke has nothing to tear down
  }
  for (size_t i = 0; i < o->childCount(); ++i) callDestroy(o->child(i));
}

void Scene::markGone(GameObject* o) {
  o->tornDown_ = true;
  o->lifeToken()->alive = false;
  for (auto& c : o->components_) c->lifeToken()->alive = false;
  for (auto& ch : o->children_) markGone(ch.get());
}

std::vector<std::unique_ptr<GameObject>>& Scene::siblingsOf(GameObject* o) {
  return o->parent_ ? o->parent_->children_ : o->scene_->roots_;
}

namespace {
GameObject* findIn(const std::vector<std::unique_ptr<GameObject>>& v, const std::string& name,
                   bool includeInactive) {
  for (auto& o : v) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (o->name() == name) return o.get();
    if (auto* f = o->findDeep(name, includeInactive)) return f;
  }
  return nullptr;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { destroyAll(); }

GameObject* Scene::findRoot(const std::string& name) const {
  for (auto& o : roots_)
    if (o->name() == name) return o.get();
  return nullptr;
}

GameObject* Scene::find(const std::string& name, bool includeInactive) const {
  return findIn(roots_, name, includeInactive);
}

bool Scene::tearDown(GameObject* o) {
  if (o->tornDown_) return false;
  o->destroyPending_ = true;
  o->refreshActive(false);  // onDisable everywhere below, sequences stopped
  callDestroy(o);
  markGone(o);
  return true;
}

void Scene::destroyObject(GameObject* o) {
  if (!tearDown(o)) return;
  // From the back: a scene unloads its roots last first, and new objects are last.
  auto& v = siblingsOf(o);
  auto it = std::find_if(v.rbegin(), v.rend(), [&](auto& u) { return u.get() == o; });
  if (it != v.rend()) {
    auto owned = std::move(*it);
    v.erase(std::next(it).base());
  }
}

void Scene::destroyObjects(std::vector<GameObject*>& objects) {
  // Each one's callbacks see the ones before it gone: a handle to them is empty.
  size_t doomed = 0;
  for (GameObject* o : objects)
    if (o && tearDown(o)) objects[doomed++] = o;
  objects.resize(doomed);
  if (objects.empty()) return;

  // Out of every list that holds one, each list compacted once. Nothing is freed until all
  // have left, so no list is looked at while its parent is being freed.
  std::vector<GameObject*> parents;
  std::vector<Scene*> scenes;
  for (GameObject* o : objects) {
    o->leaving_ = true;
    if (GameObject* p = o->parent_) {
      if (!p->compacting_) p->compacting_ = true, parents.push_back(p);
    } else if (!o->scene_->compacting_) {
      o->scene_->compacting_ = true;
      scenes.push_back(o->scene_);
    }
  }
  auto compact = [](std::vector<std::unique_ptr<GameObject>>& v) {
    size_t kept = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      if (v[i]->leaving_)
        (void)v[i].release();  // freed below, in the order they were destroyed
      else if (kept++ != i)
        v[kept - 1] = std::move(v[i]);
    }
    v.resize(kept);
  };
  for (GameObject* p : parents) {
    p->compacting_ = false;
    compact(p->children_);
  }
  for (Scene* s : scenes) {
    s->compacting_ = false;
    compact(s->roots_);
  }
  for (GameObject* o : objects) delete o;
  objects.clear();
}

void Scene::destroyAll() {
  loaded_ = false;
  while (!roots_.empty()) {
    GameObject* last = roots_.back().get();
    if (last->tornDown_) {  // destroyed by a batch under way, which frees it
      (void)roots_.back().release();
      roots_.pop_back();
      continue;
    }
    destroyObject(last);
  }
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::unloadAll() {
  if (active_) active_->destroyAll();
  if (persistent_) persistent_->destroyAll();
}

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void SceneManager::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    Log::error("no scene named " + name);
    return;
  }
  pendingSync_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene = name;
  if (!hasScene(name)) {
    Log::error("no scene named " + name);
    op->progress = 1;
    op->isDone = true;
    return op;
  }
  pendingAsync_ = op;
  asyncStep_ = 0;
  return op;
}

void SceneManager::dontDestroyOnLoad(GameObject* root) {
  if (!root || root->parent()) {
    Log::warning("only root objects can be kept across scene loads");
    return;
  }
  Scene* from = root->scene();
  if (from == persistent_.get()) return;
  auto& v = from->roots_;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == root; });
  if (it == v.end()) return;
  auto owned = std::move(*it);
  v.erase(it);
  root->setSceneRecursive(persistent_.get());
  persistent_->roots_.push_back(std::move(owned));
}

void SceneManager::loadNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::error("no scene named " + name);
    return;
  }
  // The old scene goes first: its single instances count as none once it is unloaded.
  active_->destroyAll();
  auto next = std::make_unique<Scene>(name);
  active_ = std::move(next);
  building_ = active_.get();
  it->second(*active_);
  building_ = nullptr;
  Log::info("scene loaded: " + name);
}

void SceneManager::advance() {
  if (!pendingSync_.empty()) {
    std::string name = std::move(pendingSync_);
    pendingSync_.clear();
    pendingAsync_.reset();
    loadNow(name);
    return;
  }
  if (!pendingAsync_) return;
  auto op = pendingAsync_;
  if (op->progress < 0.9f) {
    // Loading is simulated in three steps; the scene is built at activation.
    ++asyncStep_;
    op->progress = std::min(0.9f, 0.3f * asyncStep_);
    return;
  }
  if (!op->allowSceneActivation) return;
  pendingAsync_.reset();
  loadNow(op->scene);
  op->progress = 1;
  op->isDone = true;
}

}  // namespace engine
