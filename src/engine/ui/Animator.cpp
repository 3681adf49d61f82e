/*
 * Looks a flag up with find(), so asking never adds it.
 */
#include "engine/ui/Animator.h"

namespace engine::ui {

bool Animator::getBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

}  // namespace engine::ui
