#pragma once
// The phone of the world's interface: a home screen with one icon per app, the app slot that
// builds each app's window (the campus map first; each app is registered by its own subsystem,
// under its template's name), and the open and close operations the hub and travel use. A
// window the phone opens closes the whole phone from its "CloseApp" button, through the hub so
// that its busy flag clears too. The body's slide, the icons' locks by world and channel and
// the chat app come with the phone's own apps.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"
#include "phone/AppSlot.h"

namespace engine {
class GameObject;
}

namespace game {

class PhonePanel : public engine::Component {
 public:
  static inline engine::InstanceSlot<PhonePanel> Instance;

  // Where app windows are created, and the home screen's row of icons.
  engine::GameObject* Content = nullptr;
  engine::GameObject* Icons = nullptr;
  AppSlot Apps;
  // The window now open, or none.
  engine::Handle<engine::GameObject> CurrentApp;

  // Registers an app and gives it an icon ("<template name>Icon") on the home screen.
  void RegisterApp(std::string templateName, std::string caption, UiTemplate builder);

  // Shows the phone.
  void ShowIn();
  void OpenPhonePanel() { ShowIn(); }
  // Shows the phone on a fresh window of the named app (logged and nothing more when no app is
  // registered under that name).
  void OpenApp(const std::string& templateName);
  // The campus map's window.
  void OpenMap();
  // Closes the phone: the open window goes away and the panel is hidden. The hub runs it on
  // itself.
  engine::Sequence DoClosePanel();
  void ClosePhonePanel();

  void awake() override;

 private:
  static engine::Sequence RunClose(engine::Handle<PhonePanel> self);
  void CloseNow();
};

// Makes the phone panel (hidden) under `parent`: a body with a "Content" area and an "Icons"
// row for the apps registered later.
engine::GameObject* buildPhonePanel(engine::GameObject* parent);

}  // namespace game
