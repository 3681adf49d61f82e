#pragma once
// STAND-IN for the exam day, with the least behaviour that keeps the end of a school year
// honest until the exam is built: a plain panel that tells the player it is exam day and
// offers the button to the next school year. Papers, grades, scholarships and the game-over
// rule come with the studies.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ExamPanel : public engine::Component {
 public:
  // The next-year button: the year change.
  void NextYear();

  void onEnable() override;
};

// The exam panel (hidden) under `parent`: a title, a line and the next-year button.
engine::GameObject* buildExamPanel(engine::GameObject* parent);

}  // namespace game
