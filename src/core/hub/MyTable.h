#pragma once
// The desk in the dormitory: usable while the protagonist stands in its trigger area (its
// talking icon shows then), and a tap on it opens the desk screen through the hub.
#include "core/hub/TalkingArea.h"

namespace engine {
class GameObject;
}

namespace game {

class MyTable : public TalkingArea {
 public:
  // Opens the desk screen (the hub's OpenMyTablePanel).
  void OpenMyTable();
  void Serve() override { OpenMyTable(); }
};

// Makes the desk of a place's trigger area `area`: the component and its talking icon above
// the area. Returns the component.
MyTable* attachMyTable(engine::GameObject* area);

}  // namespace game
