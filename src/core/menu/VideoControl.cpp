/*
 * Counts frame time up to timer, then once only, guarded by isOver, fades the video panel out on
 * its own animator and switches the sound object on.
 */
#include "core/menu/VideoControl.h"

#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace game {

void VideoControl::update() {
  if (time < timer) {
    time += engine::Time::deltaTime();
    return;
  }
  if (isOver) return;
  isOver = true;
  if (vp) {
    auto* anim = vp->getComponent<UIAnimation>();
    if (!anim) anim = vp->addComponent<UIAnimation>();
    anim->startSequence(anim->FadeOut(kFadeSeconds));
  }
  if (audio) audio->gameObject().setActive(true);
}

}  // namespace game
