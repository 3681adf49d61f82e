#pragma once
// STAND-IN for the thesis defence of the last school year, with the least behaviour that keeps
// the end of the last year honest until the defence is built: the panel is made on the
// message layer (so world taps stay blocked while it exists), and when the defence begins it
// shows a plain line and the button that ends the run. Questions, graduation and the endings
// come with the studies.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class ThesisDefense : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Content;  // shown when the defence begins

  // Starts the defence (the end-of-day sequence calls it once its cover has faded out).
  void ThesisDenfenseBeggin();
  // The end button: the normal end of the run.
  void Finish();
};

// The defence panel under `parent`, its content hidden until the defence begins.
engine::GameObject* buildThesisDefense(engine::GameObject* parent);

}  // namespace game
