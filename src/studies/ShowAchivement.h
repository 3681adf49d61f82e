#pragma once
// The pop-up of an achievement just made: it slides down into sight by twice its height,
// stays a while, slides back up and is gone.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

struct Achivement;

class ShowAchivement : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> AchivementName, AchivementDescript;
  float Speed = 8;     // scene value: distance moved per frame
  float Interval = 2;  // scene value: seconds shown

  void SetAchivement(const Achivement& achivement);
  // Slides in, waits, slides out, then destroys itself.
  void ShowIn();

 private:
  engine::Sequence Run();
  engine::Sequence MoveTo(float y);
};

// A pop-up under `parent`, hung just above its top edge.
engine::GameObject* buildShowAchivement(engine::GameObject* parent);

}  // namespace game
