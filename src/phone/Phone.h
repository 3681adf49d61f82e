#pragma once
// The home screen of the phone's body: its map icon opens the campus map as an app, and the
// home button closes the app that is open, or puts the phone away when none is.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class PhonePanel;

class Phone : public engine::Component {
 public:
  engine::Handle<PhonePanel> phonePanel;

  void OpenMapApp();
  void HomeButton();
};

}  // namespace game
