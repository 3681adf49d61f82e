/*
 * Builds the bed panel hidden and handles its two answers. Showing the root runs onEnable, which
 * plays the scale-in; the end button goes through EndTheDay, while cancel only asks the hub to
 * close the panel. Both look the hub up at the moment of the click.
 */
#include "core/hub/MyBedPanel.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void MyBedPanel::onEnable() {
  if (animator) startSequence(animator->ScaleIn(0.2f));
}

void MyBedPanel::EndTheDay() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) {
    engine::Log::error("MyBedPanel: no hub in this scene to end the day");
    return;
  }
  // The panel is dismissed first, so that it is not left open when the hub starts ending the day.
  hub->CloseMyBedPanel();
  hub->EndDay();
}

engine::GameObject* buildMyBedPanel(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("MyBedPanel");
  engine::GameObject* root =
      w::rect("MyBedPanel", parent, {0, 0}, {a.getFloat("Width", 640), a.getFloat("Height", 360)});
  w::box(root, a.getColor("Background", {0.95f, 0.93f, 0.88f, 1}));
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  w::label("Question", root, {0, 80}, {560, 100}, a.getText("QuestionText"), 32,
           engine::ui::TextAnchor::MiddleCenter, ink);
  auto* anim = root->addComponent<UIAnimation>();
  auto* panel = root->addComponent<MyBedPanel>();
  panel->animator = anim;
  // The click holds a handle rather than the raw pointer, so it does nothing once the panel is
  // gone.
  engine::Handle<MyBedPanel> h(panel);
  w::button("EndTheDay", root, {-140, -90}, {220, 80}, a.getText("EndDayText"),
            a.getColor("EndDayColor", {0.25f, 0.4f, 0.75f, 1}), [h] {
              if (h) h->EndTheDay();
            });
  w::button("Cancel", root, {140, -90}, {220, 80}, a.getText("CancelText"),
            a.getColor("CancelColor", {0.55f, 0.55f, 0.55f, 1}), [] {
              if (InteractiveManager::Instance) InteractiveManager::Instance->CloseMyBedPanel();
            });
  root->setActive(false);
  return root;
}

}  // namespace game
