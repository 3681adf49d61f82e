#pragma once
// The frame loop and everything one running game owns.
//
// One frame, in this order:
//   1. time: the clock advances by the frame time
//   2. input: queued pointer and text events are applied; the interface routes them
//   3. scenes: a requested scene load advances or is activated
//   4. start: components that became active and enabled and have not started yet start, in
//      the order they were added
//   5. physics: trigger and contact enter/exit
//   6. update: every active component, in the order they were added
//   7. sequences: timed sequences and delayed calls whose waits are over
//   8. late update
//   9. render (when a renderer is attached)
//  10. end of frame: sequences waiting for the end of the frame
//  11. destroy: objects and components destroyed during the frame go away
#include <memory>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace engine {

class Component;
class GameObject;

// What draws the frame; the window front end implements it.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render() = 0;
};

class Runtime {
 public:
  static constexpr float kScreenWidth = 1280;
  static constexpr float kScreenHeight = 720;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  static Runtime* current();

  // Runs one frame of `dt` seconds.
  void step(float dt = Time::kFixedStep);
  void steps(int n, float dt = Time::kFixedStep) {
    for (int i = 0; i < n; ++i) step(dt);
  }

  const Clock& clock() const { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  InputState& input() { return input_; }
  EventSystem& events() { return events_; }
  Physics2D& physics() { return physics_; }
  SceneManager& scenes() { return scenes_; }
  Vec2 screenSize() const { return {kScreenWidth, kScreenHeight}; }
  void setRenderer(Renderer* r) { renderer_ = r; }
  // What draws the frames; null when nothing does (headless runs, tests).
  Renderer* renderer() const { return renderer_; }

  // Bookkeeping used by objects and components.
  void registerComponent(Component* c);
  void unregisterComponent(Component* c);
  // A component has just become active and enabled: it starts at the next start step unless it
  // has started already. Only such components are looked at there, so a closed panel's many
  // components cost nothing a frame.
  void markStartable(Component* c);
  void queueDestroy(GameObject* o);
  void queueDestroy(Component* c);
  size_t componentCount() const { return liveComponents_; }

 private:
  void startPending();
  // Puts a component that starts now into the update order, which orderStarted() restores
  // when one went in out of turn.
  void addStarted(Component* c);
  void orderStarted();
  void flushDestroyed();

  Clock clock_;
  Scheduler scheduler_;
  InputState input_;
  EventSystem events_;
  Physics2D physics_;
  SceneManager scenes_;
  Renderer* renderer_ = nullptr;
  // The started components in the order they were added (the update order); null where one
  // went away. Components never started (under a closed panel) are not in it at all.
  std::vector<Component*> started_;
  size_t startedGone_ = 0;  // null slots in started_
  uint64_t lastStartedOrder_ = 0;
  bool startedUnordered_ = false;
  uint64_t nextOrder_ = 0;
  // Components waiting for the next start step, and those of the step under way; null where
  // one went away. Each component knows its slot, so going away costs nothing to find.
  std::vector<Component*> pendingStart_;
  std::vector<Component*> starting_;
  size_t liveComponents_ = 0;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<GameObject*> dying_;  // kept between frames: no allocation per frame
  std::vector<Handle<Component>> destroyComponents_;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
