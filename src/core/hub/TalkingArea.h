#pragma once
// A thing of a place that the protagonist can use while standing in its trigger area: entering
// shows its talking icon and makes it usable, leaving hides the icon again. The desk and the
// bed are such areas.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class TalkingArea : public engine::Component {
 public:
  engine::Handle<engine::GameObject> TalkingIcon;

  bool GetIsActive() const { return IsActive; }

  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 private:
  void SetActive(bool active);
  bool IsActive = false;
};

}  // namespace game
