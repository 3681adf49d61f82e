/*
 * Runs the cover's fades, click waits and menu load as coroutines. The public methods pass `this`
 * to static sequences, which hold a handle and test it again before touching the cover after a
 * wait, because the cover may be destroyed while they are suspended. The intro and update() share
 * two flags: the intro opens the click window, update() records the press. Both ways of fading in
 * over the world end in RunLoad. buildGameCover attaches the canvas group, the fade and the text
 * list that these sequences work on.
 */
#include "core/run/GameCover.h"

#include <functional>

#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

UIAnimation* GameCover::Animation() {
  UIAnimation* anim = gameObject().getComponent<UIAnimation>();
  return anim ? anim : gameObject().addComponent<UIAnimation>();
}

void GameCover::Show() { gameObject().setActive(true); }

void GameCover::Invisibla() {
  if (cg) cg->alpha = 0;
}

void GameCover::update() {
  // A press counts only once the current text has faded in.
  if (IsReadyToClick && engine::Input::getMouseButtonDown(0)) IsClick = true;
}

engine::Sequence GameCover::GameBeggin() { return RunIntro(this); }

engine::Sequence GameCover::GameOver() { return RunFadeInAndLoad(this, kFadeSeconds, true); }

engine::Sequence GameCover::FadeInAndLoad(float seconds) {
  return RunFadeInAndLoad(this, seconds, false);
}

engine::Sequence GameCover::Load() { return RunLoad(this); }

engine::Sequence GameCover::RunIntro(engine::Handle<GameCover> self) {
  if (!self) co_return;
  self->Show();
  if (self->cg) self->cg->alpha = 1;
  // A destroyed cover counts as clicked, so the wait ends and the check after it leaves the
  // sequence.
  const std::function<bool()> clicked = [self] { return !self || self->IsClick; };
  for (size_t i = 0; self && i < self->TextList.size(); ++i) {
    UIAnimation* text = self->TextList[i].get();
    if (!text) continue;
    if (SoundManager::Instance) SoundManager::Instance->PlayTapSound();
    co_await text->FadeIn(kFadeSeconds);
    if (!self) co_return;
    // Cleared before the window opens, so each text needs a press of its own.
    self->IsClick = false;
    self->IsReadyToClick = true;
    co_await engine::Wait::until(clicked);
    if (!self) co_return;
    self->IsReadyToClick = false;
    self->IsClick = false;
  }
  if (!self) co_return;
  co_await self->Animation()->FadeOut(kFadeSeconds);
}

engine::Sequence GameCover::RunFadeInAndLoad(engine::Handle<GameCover> self, float seconds,
                                             bool hideBeggin) {
  if (!self) co_return;
  self->Show();
  // No wait lies between showing the cover and clearing its opacity, so a cover left opaque does
  // not flash before the fade.
  self->Invisibla();
  if (hideBeggin && self->BegginButton) self->BegginButton->setActive(false);
  co_await self->Animation()->FadeIn(seconds);
  if (!self) co_return;
  co_await RunLoad(self);
}

engine::Sequence GameCover::RunLoad(engine::Handle<GameCover> self) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!self || !rt) co_return;
  std::shared_ptr<engine::AsyncOperation> op = rt->scenes().loadSceneAsync(kMenuScene);
  op->allowSceneActivation = false;
  // The cover shares the operation, while the local pointer keeps it alive for the loop below even
  // if the cover is destroyed.
  self->async = op;
  // Read once a frame; the activation is allowed once the load reports 0.9.
  while (op->progress < 0.9f) co_await engine::Wait::frame();
  op->allowSceneActivation = true;
}

engine::GameObject* buildGameCover(engine::GameObject* parent,
                                   const std::vector<std::string>& introTexts) {
  namespace w = widgets;
  const Authored& a = Authored::get("GameCover");
  engine::GameObject* root = w::fullScreen("GameCover", parent);
  // The box covers the screen and catches every press while the cover shows; the picture lies
  // on it, under the texts.
  w::box(root, a.getColor("Background", {0, 0, 0, 1}));
  if (const std::string picture = a.getString("Picture", ""); !picture.empty())
    w::backdrop(root, picture);
  auto* group = root->addComponent<engine::ui::CanvasGroup>();
  group->alpha = 1;
  auto* anim = root->addComponent<UIAnimation>();
  // The fade and the cover hold the same group, so Invisibla() sets the opacity that FadeIn then
  // raises.
  anim->cg = group;
  auto* cover = root->addComponent<GameCover>();
  cover->cg = group;

  const engine::Color ink = a.getColor("TextColor", {1, 1, 1, 1});
  const float lineHeight = a.getFloat("LineHeight", 70);
  const float top = a.getFloat("TopY", 220);
  // Texts stack downwards in list order: with the default 220 and 70, the first three sit at y
  // 220, 150 and 80.
  for (size_t i = 0; i < introTexts.size(); ++i) {
    engine::ui::Text* t =
        w::label("IntroText" + std::to_string(i), root, {0, top - lineHeight * i},
                 {a.getFloat("TextWidth", 1100), lineHeight}, introTexts[i],
                 a.getInt("FontSize", 30), engine::ui::TextAnchor::MiddleCenter, ink);
    // A group of its own lets each text start hidden and fade in while the cover stays opaque.
    t->gameObject().addComponent<engine::ui::CanvasGroup>()->alpha = 0;
    cover->TextList.push_back(t->gameObject().addComponent<UIAnimation>());
  }
  cover->BegginButton =
      &w::label("BegginButton", root, {0, -300}, {400, 50}, a.getText("HintText"),
                a.getInt("HintFontSize", 24), engine::ui::TextAnchor::MiddleCenter, ink)
           ->gameObject();
  return root;
}

}  // namespace game
