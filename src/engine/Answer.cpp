/*
 * Lets a waiting Answer slot remember which sequence is running now.
 */
#include "engine/Answer.h"

#include "engine/Scheduler.h"

namespace engine::detail {

std::shared_ptr<SequenceState> currentSequenceState() {
  SequenceTask* t = Scheduler::currentTask();
  return t ? t->state : nullptr;
}

}  // namespace engine::detail
