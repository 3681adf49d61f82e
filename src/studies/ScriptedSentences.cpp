/*
 * Plays scripted text one row at a time: Sentence adds a row, fades it in, pauses, then holds
 * until a click. WaitClick and update cooperate through two flags, one opening the wait and the
 * other recording the click.
 */
#include "studies/ScriptedSentences.h"

#include <functional>

#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"

namespace game {

void ScriptedSentences::update() {
  // Clicks outside a wait are ignored, so one made during the fade does not skip the row.
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

engine::GameObject* ScriptedSentences::AddRow(const std::string& text) {
  if (!Content || !sentenceRow) return nullptr;
  engine::GameObject* row = sentenceRow(Content.get());
  if (!row) return nullptr;
  if (auto* t = row->getComponentInChildren<engine::ui::Text>(true)) t->text = text;
  engine::Transform& tr = row->transform();
  tr.anchorMin = tr.anchorMax = {0.5f, 1};
  tr.pivot = {0.5f, 1};
  // Rows stack downward from the top edge: with a spacing of 40, the third row sits at -80.
  tr.anchoredPosition = {0, -RowSpacing * static_cast<float>(rows_++)};
  return row;
}

void ScriptedSentences::ClearRows() {
  rows_ = 0;
  if (!Content) return;
  // Runs backwards so the remaining indices stay valid even if destroying a child removes it at
  // once.
  for (size_t i = Content->childCount(); i > 0; --i) Content->child(i - 1)->destroy();
}

engine::Sequence ScriptedSentences::WaitClick() {
  waitForClick = false;
  ClickerContinueIsReady = true;
  // The condition reads the flag through this, so the component must outlive the wait.
  const std::function<bool()> clicked = [this] { return waitForClick; };
  co_await engine::Wait::until(clicked);
  ClickerContinueIsReady = false;
  waitForClick = false;
}

engine::Sequence ScriptedSentences::Sentence(std::string text) {
  engine::GameObject* row = AddRow(text);
  if (row) {
    UIAnimation* anim = row->getComponent<UIAnimation>();
    if (!anim) anim = row->addComponent<UIAnimation>();
    anim->Group(0)->alpha = 0;
    co_await anim->FadeIn(RowFadeSeconds);
  }
  // Without a row the sound, pause and click still happen, so the sequence keeps its pace.
  if (SoundManager::Instance) SoundManager::Instance->PlayTapSound();
  co_await engine::Wait::seconds(TextInterval);
  co_await WaitClick();
}

}  // namespace game
