#pragma once
// One slot of the make-up panel: the owned item of one type with its level, charm and cost, and
// the button that chooses it for today or puts it back. Without an item of the type the slot
// shows its "don't have" part instead.
#include <optional>
#include <string>

#include "characters/CosmeticClass.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class CosmeticPanel;

class MyCosmetic : public engine::Component {
 public:
  static constexpr const char* kLevelPrefix = "等级：";
  static constexpr const char* kEffectPrefix = "效果:魅力+";
  static constexpr const char* kActionPrefix = "行动力:";
  static constexpr const char* kChooseText = "选择";
  static constexpr const char* kCancelText = "放回";

  // A picture for the button; an empty sprite draws a plain box of the colour.
  struct ButtonLook {
    std::string sprite;
    engine::Color color = engine::Color::white();
  };

  engine::Handle<CosmeticPanel> cosmeticPanel;
  engine::Handle<engine::GameObject> Cosmeticdetail;  // shown while an item is owned
  engine::Handle<engine::ui::Text> CosmeticName;
  engine::Handle<engine::ui::Text> CosmeticLevel;
  engine::Handle<engine::ui::Text> CosmeticEffect;
  engine::Handle<engine::ui::Text> ActionConsum;
  engine::Handle<engine::ui::Image> CosmeticImg;
  engine::Handle<engine::GameObject> DontHave;  // shown while none is owned
  engine::Handle<engine::ui::Button> btn;
  ButtonLook Choose;
  ButtonLook Cancel;
  bool IsChosed = false;
  std::optional<CosmeticClass> thisCosmetic;

  // The "don't have" part, and no item.
  void ShowNone();
  // The item with its details, not chosen.
  void Show(const CosmeticClass& item);
  // The button: chooses the item for today, or puts it back when it is chosen.
  void SelectThisCosmetic();

 private:
  void ShowButton(const ButtonLook& look, const char* caption);
};

}  // namespace game
