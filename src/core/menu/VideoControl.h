#pragma once
// The start-up video over the menu. The picture itself is a still panel for now; after the
// video's length it fades away and the menu's sound object is switched on.
#include "engine/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class VideoControl : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.8f;

  engine::GameObject* vp = nullptr;      // the video's own panel (with a UIAnimation)
  engine::AudioSource* audio = nullptr;  // its object is switched on when the video is over
  float time = 0;
  float timer = 3;
  bool isOver = false;

  void update() override;
};

}  // namespace game
