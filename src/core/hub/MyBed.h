#pragma once
// The bed in the dormitory: usable while the protagonist stands in its trigger area (its
// talking icon shows then), and a tap on it opens the bed panel through the hub.
#include "core/hub/TalkingArea.h"

namespace engine {
class GameObject;
}

namespace game {

class MyBed : public TalkingArea {
 public:
  // Opens the bed panel (the hub's OpenMyBedPanel); the name is the desk's, as both are
  // served alike.
  void OpenMyTable();
  void Serve() override { OpenMyTable(); }
};

// Makes the bed of a place's trigger area `area`: the component and its talking icon above the
// area. Returns the component.
MyBed* attachMyBed(engine::GameObject* area);

}  // namespace game
