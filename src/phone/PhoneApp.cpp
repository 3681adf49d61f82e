/*
 * Gives a window its opening and closing as a phone app. Attach finds the close button and wires
 * it to CloseAppp once; OpenApp and CloseAppp share one sequence handle, so starting either scale
 * stops the other.
 */
#include "phone/PhoneApp.h"

#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "phone/PhonePanel.h"

namespace game {

namespace {

UIAnimation* Animator(engine::GameObject& window) {
  if (auto* a = window.getComponent<UIAnimation>()) return a;
  return window.addComponent<UIAnimation>();
}

}  // namespace

PhoneApp* PhoneApp::Attach(engine::GameObject* window) {
  if (!window) return nullptr;
  PhoneApp* app = window->getComponent<PhoneApp>();
  if (!app) app = window->addComponent<PhoneApp>();
  if (!app->CloseApp) {
    engine::GameObject* close = window->findDeep("CloseApp");
    app->CloseApp = close ? close->getComponent<engine::ui::Button>() : nullptr;
  }
  // The component stays on the window even when null is returned; a later Attach looks for the
  // button again.
  if (!app->CloseApp) {
    engine::Log::warning("PhoneApp: the app " + window->name() + " has no CloseApp button");
    return nullptr;
  }
  // Without this flag a second Attach on the same window would make one click close it twice.
  if (!app->wired_) {
    app->wired_ = true;
    engine::Handle<PhoneApp> self(app);
    app->CloseApp->onClick.addListener([self] {
      if (self) self->CloseAppp();
    });
  }
  return app;
}

void PhoneApp::OpenApp() {
  stopSequence(scaling_);
  scaling_ = startSequence(Animator(gameObject())->ScaleIn(ScaleSeconds));
}

void PhoneApp::CloseAppp() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  // Only a window opened through an icon has this set; for one the hub opened, the icons are left
  // alone here.
  if (phonePanel) {
    phonePanel->UnlockAllIcon();
    phonePanel->ShowPullBackButton();
  }
  // Run here, on the window: the destruction ends the scale with it. A scale in still under
  // way would hold it back.
  stopSequence(scaling_);
  scaling_ = startSequence(Animator(gameObject())->ScaleOut(ScaleSeconds));
  engine::Handle<engine::GameObject> window(&gameObject());
  // Destruction at 0.18 s comes before the 0.2 s scale ends, and the handle covers a window
  // destroyed earlier by the panel.
  invoke(
      [window] {
        if (window) window->destroy();
      },
      DestroyAfter);
}

void PhoneApp::WhenCloseApp(std::function<void()> action) {
  if (CloseApp && action) CloseApp->onClick.addListener(std::move(action));
}

}  // namespace game
