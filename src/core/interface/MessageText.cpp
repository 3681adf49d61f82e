/*
 * Moves the notice by a fixed step per frame but times it in seconds: from full opacity, with the
 * defaults, it starts to fade after 0.75 s and is destroyed about 0.5 s later.
 */
#include "core/interface/MessageText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void MessageText::awake() {
  if (!cg) cg = gameObject().getComponent<engine::ui::CanvasGroup>();
  if (!cg) cg = gameObject().addComponent<engine::ui::CanvasGroup>();
}

void MessageText::update() {
  engine::Transform& t = transform();
  if (t.isRect())
    t.anchoredPosition.y += risingSpeed;
  else
    t.localPosition.y += risingSpeed;
  const float dt = engine::Time::deltaTime();
  timer += dt;
  if (timer <= VisibleSeconds || !cg) return;
  cg->alpha -= FadeSpeed * dt;
  if (cg->alpha <= 0) {
    cg->alpha = 0;
    gameObject().destroy();
  }
}

}  // namespace game
