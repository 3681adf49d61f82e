/*
 * Plays the window's scale in on activation and its scale out on closing through one sequence
 * handle, then destroys the window by a delayed call.
 */
#include "phone/ProgramWindow.h"

#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"

namespace game {

void ProgramWindow::onEnable() {
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    scaling_ = startSequence(anim->ScaleIn(ScaleSeconds));
}

void ProgramWindow::Close() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  stopSequence(scaling_);  // a scale in still under way would hold the scale out back
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    scaling_ = startSequence(anim->ScaleOut(ScaleSeconds));
  // Kept as a handle, so the delayed call does nothing if the window has gone before then.
  engine::Handle<engine::GameObject> window(&gameObject());
  invoke(
      [window] {
        if (window) window->destroy();
      },
      DestroyAfter);
}

}  // namespace game
