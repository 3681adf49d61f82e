/*
 * Starts the shop frame's scale in on activation and, on closing, replaces it with a scale out
 * before the frame is destroyed.
 */
#include "phone/TaoBaoPanel.h"

#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"

namespace game {

void TaoBaoPanel::onEnable() {
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    scaling_ = startSequence(anim->ScaleIn(0.2f));
}

void TaoBaoPanel::ClosePanel() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  // The scale in may still be running and would work against the scale out.
  stopSequence(scaling_);
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    scaling_ = startSequence(anim->ScaleOut(0.2f));
  engine::Handle<engine::GameObject> window(&gameObject());
  // Fires 0.02 s before the 0.2 s scale out ends.
  invoke(
      [window] {
        if (window) window->destroy();
      },
      0.18f);
}

}  // namespace game
