/*
 * Each late update turns the animator's two walk flags into a step index, then writes the matching
 * picture name to the sprite only when it differs.
 */
#include "core/player/WalkingPicture.h"

#include "engine/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

const std::vector<std::string>& WalkingPicture::Pictures() {
  if (pictures_.empty() || pictures_[0] != Standing)
    pictures_ = {Standing, Standing + "_Walk1", Standing + "_Walk2"};
  return pictures_;
}

void WalkingPicture::lateUpdate() {
  if (!body) return;
  const bool right = animator && animator->getBool("WalkToRight");
  const bool left = animator && animator->getBool("WalkToLeft");
  if (!right && !left) {
    step_ = 0;
  } else {
    body->flipX = left;
    stepTime_ += engine::Time::deltaTime();
    // Step 0 moves on at once, so the first walking frame already shows a step picture.
    if (step_ == 0 || stepTime_ >= kStepSeconds) {
      step_ = step_ == 1 ? 2 : 1;
      stepTime_ = 0;
    }
  }
  const std::string& shown = Pictures()[step_];
  if (body->sprite != shown) body->sprite = shown;
}

}  // namespace game
