#pragma once
// The phone of the world's interface, in its first, smallest form: a panel with a map button
// that opens the campus map, and the open and close operations the hub and travel use. The
// phone's body slide, its home screen, the chat app and the other apps come with the phone's
// own subsystem, which completes this class.
#include <functional>

#include "core/places/MapApp.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
}

namespace game {

class PhonePanel : public engine::Component {
 public:
  static inline engine::InstanceSlot<PhonePanel> Instance;

  // Where app windows are created.
  engine::GameObject* Content = nullptr;
  // The map app's template values.
  MapAppData MapTemplate;
  // The window now open, or none.
  engine::Handle<engine::GameObject> CurrentApp;
  // How the map's close button closes the phone; the hub sets its own close here so its busy
  // flag clears too. Without one, the phone closes itself.
  std::function<void()> CloseThroughHub;

  // Shows the phone.
  void ShowIn();
  void OpenPhonePanel() { ShowIn(); }
  // Shows the phone on a fresh map window.
  void OpenMap();
  // Closes the phone: the open window goes away and the panel is hidden.
  engine::Sequence DoClosePanel();
  void ClosePhonePanel();

  void awake() override;

 private:
  void CloseNow();
};

// Makes the phone panel (hidden) under `parent`: a body with a "Content" area and a "MapButton"
// that opens the map.
engine::GameObject* buildPhonePanel(engine::GameObject* parent, const MapAppData& map);

}  // namespace game
