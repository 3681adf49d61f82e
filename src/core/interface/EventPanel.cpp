/*
 * Plays the pop-up as one sequence, Run, which both public forms share and which differs only in
 * how it closes. Run awaits the scale-in, the typing of the two texts and the hint in turn, then
 * idles frame by frame until update sets waitForClick. The two flags are the link between update
 * and Run.
 */
#include "core/interface/EventPanel.h"

#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace game {

void EventPanel::ShowEvent(std::string content, std::string gains) {
  startSequence(Run(std::move(content), std::move(gains), true));
}

engine::Sequence EventPanel::ShowEventAndWait(std::string content, std::string gains) {
  return Run(std::move(content), std::move(gains), false);
}

void EventPanel::update() {
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

// Decodes to code points first, so that a multi-byte character is added whole. The output is
// cleared at the start, so the gains do not follow on from the event text; at a speed of 30 each
// character waits 1/30 s, and a speed of zero or less counts as 1.
engine::Sequence EventPanel::Type(engine::Handle<engine::ui::Text> target, std::string text) {
  output.clear();
  const float speed = WriteCharacterSpeed > 0 ? WriteCharacterSpeed : 1;
  const std::u32string chars = engine::decodeUtf8(text);
  for (size_t i = 0; i < chars.size(); ++i) {
    output += engine::encodeUtf8(std::u32string_view(&chars[i], 1));
    if (target) target->text = output;
    if (i % 2 == 0 && SoundManager::Instance) SoundManager::Instance->PlayTapSound();
    co_await engine::Wait::seconds(1.0f / speed);
  }
}

engine::Sequence EventPanel::Run(std::string content, std::string gains, bool selfClosing) {
  UIAnimation* anim = gameObject().getComponent<UIAnimation>();
  if (!anim) anim = gameObject().addComponent<UIAnimation>();
  ClickerContinueIsReady = false;
  waitForClick = false;

  co_await anim->ScaleIn(ScaleSeconds);
  co_await Type(Content, content);
  co_await Type(Effect, gains);
  if (ClickerContinue) {
    UIAnimation* hint = ClickerContinue->gameObject().getComponent<UIAnimation>();
    if (!hint) hint = ClickerContinue->gameObject().addComponent<UIAnimation>();
    co_await hint->FadeIn(HintFadeSeconds);
  }
  ClickerContinueIsReady = true;
  while (!waitForClick) co_await engine::Wait::frame();

  if (selfClosing) {
    engine::Handle<engine::GameObject> parent(gameObject().parent());
    // Started rather than awaited, so that the removal delay of 0.18 s runs alongside the 0.2 s
    // scaling.
    anim->startSequence(anim->ScaleOut(ScaleSeconds));
    co_await engine::Wait::seconds(RemoveParentAfter);
    if (parent)
      parent->destroy();
    else
      gameObject().destroy();
  } else {
    co_await anim->ScaleOut(ScaleSeconds);
  }
}

}  // namespace game
