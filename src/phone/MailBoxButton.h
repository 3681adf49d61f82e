#pragma once
// The desk computer's button of the mail box, with its mark of unread mail: shown every frame
// exactly while an e-mail in the box is unread.
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class MailBoxButton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> 有新消息;

  void onEnable() override { ShowMark(); }
  void update() override { ShowMark(); }

 private:
  void ShowMark();
};

// The button under `parent`, centred at `pos`, of `size` and `color`, running `onClick`.
engine::GameObject* buildMailBoxButton(engine::GameObject* parent, engine::Vec2 pos,
                                       engine::Vec2 size, engine::Color color,
                                       std::function<void()> onClick);

}  // namespace game
