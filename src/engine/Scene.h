#pragma once
// Scenes: named sets of objects built by registered builders, loaded one at a time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* findRoot(const std::string& name) const;
  // Searches every object of the scene by name, depth first.
  GameObject* find(const std::string& name, bool includeInactive = false) const;
  bool loaded() const { return loaded_; }
  // Destroys an object and its subtree now: disable, destroy callbacks, then removal.
  static void destroyObject(GameObject* o);
  // Destroys many at once, each as destroyObject does, in order: each one's callbacks run and
  // its handles go before the next one's callbacks; then all leave their parents' lists, each
  // list being compacted once, and are freed in the same order. Objects within the subtree of
  // one destroyed earlier in the list are skipped. The list is used up.
  static void destroyObjects(std::vector<GameObject*>& objects);

 private:
  friend class GameObject;
  friend class SceneManager;
  void destroyAll();
  // Disables the subtree, runs its destroy callbacks and clears its handles; false when `o` had
  // been torn down already.
  static bool tearDown(GameObject* o);
  static void callDestroy(GameObject* o);
  static void markGone(GameObject* o);
  // The list that holds `o`: its parent's children or its scene's roots.
  static std::vector<std::unique_ptr<GameObject>>& siblingsOf(GameObject* o);
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool loaded_ = true;
  bool compacting_ = false;  // its roots are about to lose destroyed ones
};

// Progress of an asynchronous load. The progress stops at 0.9 until activation is allowed;
// then the scene is built and the progress becomes 1.
struct AsyncOperation {
  std::string scene;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }

  // Takes effect at the scene step of the next frame, never in the middle of a frame.
  void loadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);

  Scene* activeScene() const { return active_.get(); }
  Scene* persistentScene() const { return persistent_.get(); }
  // The scene new root objects go to: the one being built, else the active one.
  Scene* targetScene() const { return building_ ? building_ : active_.get(); }
  // Keeps a root object across scene loads.
  void dontDestroyOnLoad(GameObject* root);

  // The scene step of a frame: advances loads and activates a finished one.
  void advance();
  // Builds a scene at once (tests and the first scene of a run).
  void loadNow(const std::string& name);
  // Destroys every object of the active and the persistent scene (shutdown).
  void unloadAll();

 private:
  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  Scene* building_ = nullptr;
  std::string pendingSync_;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  int asyncStep_ = 0;
};

}  // namespace engine
