#include "studies/ThesisDefense.h"

#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void ThesisDefense::ThesisDenfenseBeggin() {
  engine::Log::info("ThesisDefense: the defence begins");
  if (Content) Content->setActive(true);
}

void ThesisDefense::Finish() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  if (GameManager::Instance)
    GameManager::Instance->GameEnd();
  else
    engine::Log::error("ThesisDefense: no game manager to end the run");
}

engine::GameObject* buildThesisDefense(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("ThesisDefense");
  engine::GameObject* root = w::fullScreen("ThesisDefensePanel", parent);
  engine::GameObject* content = w::fullScreen("Content", root);
  w::box(content, a.getColor("Background", {0.93f, 0.92f, 0.88f, 1}));
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  w::label("Title", content, {0, 200}, {900, 80}, a.getText("TitleText"), 44,
           engine::ui::TextAnchor::MiddleCenter, ink);
  auto* defense = root->addComponent<ThesisDefense>();
  defense->Content = content;
  engine::Handle<ThesisDefense> h(defense);
  w::button("FinishButton", content, {0, -200}, {320, 90}, a.getText("FinishText"),
            a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1}), [h] {
              if (h) h->Finish();
            });
  content->setActive(false);
  return root;
}

}  // namespace game
