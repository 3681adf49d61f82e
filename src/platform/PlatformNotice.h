#pragma once
// The plain notice of the platform services: one line on a dark strip across the middle of the
// screen, shown for a few seconds ("无法进行游戏！", "广告未加载成功！请稍后。"). It lies on the
// advertising manager's canvas, so it shows over the menu and over a world alike, and it lets
// the pointer through: a notice never holds up play.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class PlatformNotice : public engine::Component {
 public:
  engine::ui::Text* Line = nullptr;
  float ShowSeconds = 2.5f;

  // Shows the text from now for ShowSeconds; a new notice replaces the one showing.
  void Show(const std::string& text);
  // The text showing, or "" when none is.
  std::string Showing() const;

  void update() override;

 private:
  float left_ = 0;
};

// The notice under `parent`, hidden until shown.
PlatformNotice* buildPlatformNotice(engine::GameObject* parent);

}  // namespace game
