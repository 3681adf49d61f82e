#include "core/interface/EventPanel.h"

#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace game {

void EventPanel::ShowEvent(std::string content, std::string gains) {
  startSequence(Run(this, std::move(content), std::move(gains), true));
}

engine::Sequence EventPanel::ShowEventAndWait(std::string content, std::string gains) {
  return Run(this, std::move(content), std::move(gains), false);
}

void EventPanel::update() {
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

engine::Sequence EventPanel::Type(engine::Handle<EventPanel> self,
                                  engine::Handle<engine::ui::Text> target, std::string text) {
  if (!self) co_return;
  self->output.clear();
  const float speed = self->WriteCharacterSpeed > 0 ? self->WriteCharacterSpeed : 1;
  const std::u32string chars = engine::decodeUtf8(text);
  for (size_t i = 0; i < chars.size(); ++i) {
    if (!self) co_return;
    self->output += engine::encodeUtf8(std::u32string_view(&chars[i], 1));
    if (target) target->text = self->output;
    if (i % 2 == 0 && SoundManager::Instance) SoundManager::Instance->PlayTapSound();
    co_await engine::Wait::seconds(1.0f / speed);
  }
}

engine::Sequence EventPanel::Run(engine::Handle<EventPanel> self, std::string content,
                                 std::string gains, bool selfClosing) {
  if (!self) co_return;
  UIAnimation* anim = self->gameObject().getComponent<UIAnimation>();
  if (!anim) anim = self->gameObject().addComponent<UIAnimation>();
  engine::Handle<UIAnimation> animHandle(anim);
  self->ClickerContinueIsReady = false;
  self->waitForClick = false;

  co_await anim->ScaleIn(ScaleSeconds);
  co_await Type(self, self->Content, content);
  co_await Type(self, self->Effect, gains);
  if (!self) co_return;
  if (self->ClickerContinue) {
    UIAnimation* hint = self->ClickerContinue->gameObject().getComponent<UIAnimation>();
    if (!hint) hint = self->ClickerContinue->gameObject().addComponent<UIAnimation>();
    co_await hint->FadeIn(HintFadeSeconds);
  }
  if (!self) co_return;
  self->ClickerContinueIsReady = true;
  while (self && !self->waitForClick) co_await engine::Wait::frame();
  if (!self || !animHandle) co_return;

  if (selfClosing) {
    engine::Handle<engine::GameObject> parent(self->gameObject().parent());
    animHandle->startSequence(animHandle->ScaleOut(ScaleSeconds));
    co_await engine::Wait::seconds(RemoveParentAfter);
    if (parent)
      parent->destroy();
    else if (self)
      self->gameObject().destroy();
  } else {
    co_await animHandle->ScaleOut(ScaleSeconds);
  }
}

}  // namespace game
