/*
 * Passes the home screen's map icon and home button on to the phone panel, or to the hub when no
 * active app window is open.
 */
#include "phone/Phone.h"

#include "core/hub/InteractiveManager.h"
#include "core/places/MapApp.h"
#include "engine/GameObject.h"
#include "phone/PhoneApp.h"
#include "phone/PhonePanel.h"

namespace game {

void Phone::OpenMapApp() {
  if (phonePanel) phonePanel->OpenThroughIcon(MapApp::kTemplateName);
}

void Phone::HomeButton() {
  engine::GameObject* open = phonePanel ? phonePanel->CurrentApp.get() : nullptr;
  PhoneApp* app = open ? open->getComponent<PhoneApp>() : nullptr;
  if (app && open->activeInHierarchy()) {
    // Called directly, so listeners added by WhenCloseApp do not run: even a window from OpenOnApp
    // leads back to the home screen.
    app->CloseAppp();
    phonePanel->CurrentApp.reset();
    phonePanel->UnlockAllIcon();
    phonePanel->ShowPullBackButton();
    return;
  }
  if (InteractiveManager::Instance) InteractiveManager::Instance->ClosePhoePanel();
}

}  // namespace game
