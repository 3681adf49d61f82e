#pragma once
// The protagonist's picture as it walks: its standing picture when still and, while the
// animator's "WalkToRight" or "WalkToLeft" is set, its two steps in turn. The pictures face
// right; walking left mirrors them, and a protagonist that stops keeps facing the way it
// walked.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Animator;
class SpriteRenderer;
}  // namespace engine::ui

namespace game {

class WalkingPicture : public engine::Component {
 public:
  static constexpr float kStepSeconds = 0.15f;  // each step's picture shows this long

  // "Enviroment/Player/皮皮"; the steps are the same name with "_Walk1" and "_Walk2".
  std::string Standing;
  engine::Handle<engine::ui::Animator> animator;
  engine::Handle<engine::ui::SpriteRenderer> body;

  // The pictures it shows: standing, then the two steps.
  const std::vector<std::string>& Pictures();

  void lateUpdate() override;

 private:
  std::vector<std::string> pictures_;
  float stepTime_ = 0;
  int step_ = 0;  // 0 standing, 1 and 2 the steps
};

}  // namespace game
