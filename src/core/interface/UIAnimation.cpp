#include "core/interface/UIAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {

void SetScale(engine::GameObject& o, float s) { o.transform().localScale = {s, s}; }

}  // namespace

engine::ui::CanvasGroup* UIAnimation::Group(float alphaIfNew) {
  if (!cg) cg = gameObject().getComponent<engine::ui::CanvasGroup>();
  if (!cg) {
    cg = gameObject().addComponent<engine::ui::CanvasGroup>();
    cg->alpha = alphaIfNew;
  }
  return cg.get();
}

engine::Sequence UIAnimation::FadeIn(float time) { return RunFadeIn(this, time); }
engine::Sequence UIAnimation::FadeOut(float time) { return RunFadeOut(this, time); }
engine::Sequence UIAnimation::FadeInAndOut(float time) { return RunFadeInAndOut(this, time); }
engine::Sequence UIAnimation::ScaleIn(float time) { return RunScale(this, 0, 1, time); }
engine::Sequence UIAnimation::ScaleOut(float time) { return RunScale(this, 1, 0, time); }
engine::Sequence UIAnimation::ScaleHalfIn(float time) { return RunScale(this, 0.3f, 1, time); }
engine::Sequence UIAnimation::ScaleHalfOut(float time) { return RunScale(this, 1, 0.3f, time); }

void UIAnimation::StandarScaleOut() { startSequence(ScaleOut(0.2f)); }

void UIAnimation::SetZero() { SetScale(gameObject(), 0); }
void UIAnimation::SetOne() { SetScale(gameObject(), 1); }
void UIAnimation::SetHalf() { SetScale(gameObject(), 0.3f); }

// Opacity is kept within 0 … 1, as an opacity group's is.
// The loops below test their bound before each step and wait one frame after it, so a
// started animation changes the panel in the frame it starts. The panel is looked up again
// after every wait: one destroyed meanwhile ends the animation where it is.

engine::Sequence UIAnimation::RunFadeIn(engine::Handle<UIAnimation> self, float time) {
  if (!self) co_return;
  {
    engine::ui::CanvasGroup* group = self->Group(0);
    group->interactable = false;
    self->gameObject().setActive(true);
  }
  float elapsed = 0;
  for (;;) {
    engine::ui::CanvasGroup* group = self ? self->cg.get() : nullptr;
    if (!group) co_return;
    if (!(elapsed < time && group->alpha < 1)) break;
    const float dt = engine::Time::deltaTime();
    group->alpha = engine::clamp01(group->alpha + dt / time);
    elapsed += dt;
    co_await engine::Wait::frame();
  }
  self->cg->interactable = true;
}

engine::Sequence UIAnimation::RunFadeOut(engine::Handle<UIAnimation> self, float time) {
  if (!self) co_return;
  self->Group(1)->interactable = false;
  float elapsed = 0;
  for (;;) {
    engine::ui::CanvasGroup* group = self ? self->cg.get() : nullptr;
    if (!group) co_return;
    if (!(elapsed < time && group->alpha > 0)) break;
    const float dt = engine::Time::deltaTime();
    group->alpha = engine::clamp01(group->alpha - dt / time);
    elapsed += dt;
    co_await engine::Wait::frame();
  }
  self->gameObject().setActive(false);
}

engine::Sequence UIAnimation::RunFadeInAndOut(engine::Handle<UIAnimation> self, float time) {
  if (!self) co_return;
  self->gameObject().setActive(true);
  co_await RunFadeIn(self, time);
  co_await RunFadeOut(self, time);
}

engine::Sequence UIAnimation::RunScale(engine::Handle<UIAnimation> self, float from, float to,
                                       float time) {
  if (!self) co_return;
  const bool growing = to > from;
  if (growing) self->gameObject().setActive(true);
  SetScale(self->gameObject(), from);
  for (;;) {
    if (!self) co_return;
    engine::Vec2& scale = self->gameObject().transform().localScale;
    if (growing ? !(scale.x < to) : !(scale.x > to)) break;
    const float step = engine::Time::deltaTime() / time;
    scale = growing ? engine::Vec2{scale.x + step, scale.y + step}
                    : engine::Vec2{scale.x - step, scale.y - step};
    // A full scale in lands exactly on 1 at its last step; the half scale in snaps at its end.
    if (growing && from == 0 && scale.x >= 1) scale = {1, 1};
    co_await engine::Wait::frame();
  }
  if (growing) {
    if (self->gameObject().transform().localScale.x >= 1) SetScale(self->gameObject(), 1);
  } else {
    self->gameObject().setActive(false);
  }
}

}  // namespace game
