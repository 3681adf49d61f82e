#pragma once
// A thing of the world that the protagonist uses while standing in its trigger area: entering
// shows its talking icon and makes it usable, leaving hides the icon again. The hub serves a tap
// on a usable thing through Serve. The desk, the bed, the clickable labels and the office door
// are such things.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class TalkingArea : public engine::Component {
 public:
  engine::Handle<engine::GameObject> TalkingIcon;
  // The protagonist stands in the area.
  bool IsActive = false;

  bool GetIsActive() const { return IsActive; }
  // Shows or hides the talking icon and sets IsActive.
  void LabelActive(bool trueOrFalse);

  // A tap on the thing while it is usable.
  virtual void Serve() = 0;
  // Whether taps serve no thing for a moment after this one was served (the labels).
  virtual bool LocksTapsAfterServing() const { return false; }

  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
