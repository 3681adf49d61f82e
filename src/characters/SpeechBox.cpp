/*
 * Plays a text in a box as nested sequences: Play splits it and awaits DoSentence for each
 * sentence, which in turn awaits the fades of the hint. Clicks come in by another path: update
 * sets waitForClick, and Play looks at it once a frame and clears it. ClickerContinueIsReady
 * stands between the two, so a press during typing does not count.
 */
#include "characters/SpeechBox.h"

#include <vector>

#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

UIAnimation* AnimationOf(engine::GameObject& o) {
  UIAnimation* a = o.getComponent<UIAnimation>();
  return a ? a : o.addComponent<UIAnimation>();
}

}  // namespace

void SpeechBox::awake() {
  if (!uiAnimation) uiAnimation = AnimationOf(gameObject());
}

void SpeechBox::update() {
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

engine::Sequence SpeechBox::ShowContinueText() {
  if (ClickerContinue) co_await AnimationOf(ClickerContinue->gameObject())->FadeIn(HintFadeSeconds);
  // Set even when there is no hint; otherwise update would ignore clicks and Play would wait for
  // ever.
  ClickerContinueIsReady = true;
}

engine::Sequence SpeechBox::HideContinueText() {
  // Lowered before the fade starts, so a press during the fade cannot answer the next sentence.
  ClickerContinueIsReady = false;
  if (ClickerContinue && ClickerContinue->gameObject().activeSelf())
    co_await AnimationOf(ClickerContinue->gameObject())->FadeOut(HintFadeSeconds);
}

engine::Sequence SpeechBox::DoSentence(std::string sentence) {
  co_await HideContinueText();
  output.clear();
  if (Content) Content->text = output;  // an empty sentence shows nothing
  // A speed of 0 or less becomes one character a second, which keeps the division below valid.
  const float speed = WriteCharacterSpeed > 0 ? WriteCharacterSpeed : 1;
  // Character by character, so that no half of a character is ever shown.
  const std::u32string chars = engine::decodeUtf8(sentence);
  for (size_t i = 0; i < chars.size(); ++i) {
    output += engine::encodeUtf8(std::u32string_view(&chars[i], 1));
    if (Content) Content->text = output;
    // Counting from 0, a sentence of six characters sounds at the first and the fifth.
    if (i % 4 == 0 && SoundManager::Instance) SoundManager::Instance->PlayTapSound();
    co_await engine::Wait::seconds(1.0f / speed);
  }
  co_await ShowContinueText();
}

engine::Sequence SpeechBox::Play(std::string content, bool showGains,
                                 std::optional<Header> header) {
  if (showGains && MessageManager::Instance) {
    const std::string gains = MessageManager::Instance->GetStackMessageStr();
    // "A" with the gains "B" becomes "A；(B)", so the split below makes the gains a sentence with
    // its own click.
    if (!gains.empty()) content += std::string(kSentenceBreak) + "(" + gains + ")";
  }
  // Play does not depend on awake having run.
  if (!uiAnimation) uiAnimation = AnimationOf(gameObject());
  if (header) WriteHeader(*header);
  if (Content) Content->text.clear();
  // Both flags are reset so that nothing left from before skips the first sentence.
  ClickerContinueIsReady = false;
  waitForClick = false;

  co_await uiAnimation->ScaleIn(ScaleSeconds);
  const std::vector<std::string> sentences = engine::split(content, kSentenceBreak);
  for (const std::string& sentence : sentences) {
    engine::Sequence typed = DoSentence(sentence);
    co_await std::move(typed);
    while (!waitForClick) co_await engine::Wait::frame();
    waitForClick = false;
    co_await HideContinueText();
  }
  // The scale-out hides the box, which ends this sequence with it.
  co_await uiAnimation->ScaleOut(ScaleSeconds);
}

}  // namespace game
