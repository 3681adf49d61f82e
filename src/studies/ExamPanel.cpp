#include "studies/ExamPanel.h"

#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void ExamPanel::onEnable() { engine::Log::info("ExamPanel: exam day"); }

void ExamPanel::NextYear() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  if (GameManager::Instance)
    GameManager::Instance->NextSchoolYear();
  else
    engine::Log::error("ExamPanel: no game manager for the next school year");
}

engine::GameObject* buildExamPanel(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("ExamPanel");
  engine::GameObject* root = w::fullScreen("ExamPanel", parent);
  root->setActive(false);  // shown by the end of the last day
  w::box(root, a.getColor("Background", {0.93f, 0.92f, 0.88f, 1}));
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  w::label("Title", root, {0, 200}, {900, 80}, a.getText("TitleText"), 44,
           engine::ui::TextAnchor::MiddleCenter, ink);
  w::label("Line", root, {0, 60}, {1000, 120}, a.getText("LineText"), 28,
           engine::ui::TextAnchor::MiddleCenter, ink);
  auto* panel = root->addComponent<ExamPanel>();
  engine::Handle<ExamPanel> h(panel);
  w::button("NextYearButton", root, {0, -200}, {320, 90}, a.getText("NextYearText"),
            a.getColor("ButtonColor", {0.25f, 0.5f, 0.8f, 1}), [h] {
              if (h) h->NextYear();
            });
  return root;
}

}  // namespace game
