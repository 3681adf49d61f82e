#pragma once
// Runs the started sequences and delayed calls of one runtime, once a frame.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {

class Component;

struct SequenceTask {
  Sequence::Handle root;            // owned frame of the started sequence
  std::coroutine_handle<> current;  // innermost frame to resume
  Component* owner = nullptr;
  std::function<void()> callback;  // a delayed call instead of a coroutine
  WaitCondition wait;
  uint64_t armedFrame = 0;
  bool running = false;
  bool stopRequested = false;
  std::shared_ptr<SequenceState> state;
};

class Scheduler {
 public:
  ~Scheduler();
  SequenceHandle start(Component* owner, Sequence seq);
  SequenceHandle delayed(Component* owner, std::function<void()> fn, float seconds);
  void stop(const SequenceHandle& h);
  void stopOwnedBy(Component* owner);
  void stopAll();
  // The sequences phase (every wait but end-of-frame) and the end-of-frame phase.
  void runFrame();
  void runEndOfFrame();
  size_t runningCount() const;

  // The task whose frame is executing now (set while resuming).
  static SequenceTask* currentTask();

 private:
  bool ready(const SequenceTask& t) const;
  void resume(SequenceTask* t);
  void finish(SequenceTask* t, bool stopped);
  void compact();
  void forgetOwner(SequenceTask* t);
  std::vector<std::unique_ptr<SequenceTask>> tasks_;
  // The running tasks of each owner, so that stopping one component's sequences (every
  // component of a panel that closes) looks at those alone.
  std::unordered_map<const Component*, std::vector<SequenceTask*>> owned_;
  int depth_ = 0;
};

}  // namespace engine
