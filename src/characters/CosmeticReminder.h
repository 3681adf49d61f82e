#pragma once
// The reminder beside the make-up button: whether she has made up today, read every frame.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {
class Text;
}

namespace game {

class CosmeticReminder : public engine::Component {
 public:
  static constexpr const char* kDoneText = "今日已化妆";
  static constexpr const char* kNotDoneText = "今日未化妆";
  static constexpr engine::Color kDoneColor{0, 1, 0, 1};
  static constexpr engine::Color kNotDoneColor{1, 0, 0, 1};

  void awake() override;
  void update() override;

 private:
  engine::Handle<engine::ui::Text> text_;
};

}  // namespace game
