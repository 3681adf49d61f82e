/*
 * Registers the first scene together with the function that builds it. The builder makes a canvas
 * with a title and a labelled button, and a click on the button rewrites the title.
 */
#include "core/Game.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// A placeholder first scene: a title and a button, until the menu is built.
void buildStub(engine::Scene&) {
  using namespace engine;
  GameObject* canvas = GameObject::createUi("Canvas", nullptr);
  canvas->addComponent<ui::Canvas>();
  GameObject* title = GameObject::createUi("Title", canvas);
  title->transform().sizeDelta = {800, 80};
  title->transform().anchoredPosition = {0, 120};
  auto* t = title->addComponent<ui::Text>();
  t->text = "校园生活";
  t->fontSize = 56;
  t->alignment = ui::TextAnchor::MiddleCenter;
  GameObject* button = GameObject::createUi("StartButton", canvas);
  button->transform().sizeDelta = {240, 72};
  button->transform().anchoredPosition = {0, -60};
  button->addComponent<ui::Image>()->color = Color{0.2f, 0.45f, 0.8f, 1};
  auto* b = button->addComponent<ui::Button>();
  GameObject* label = GameObject::createUi("Label", button);
  // Filling the button lets the centred alignment below place the text in its middle.
  label->transform().stretch();
  auto* lt = label->addComponent<ui::Text>();
  lt->text = "开始";
  lt->alignment = ui::TextAnchor::MiddleCenter;
  // Captures the title's Text as a plain pointer, so the title must live as long as the button can
  // be clicked. The colour tag is part of the string.
  b->onClick.addListener([t] { t->text = "<color=#ffcc00>欢迎入学</color>"; });
}
}  // namespace

void registerScenes(engine::SceneManager& scenes) { scenes.registerScene(kFirstScene, buildStub); }

}  // namespace game
