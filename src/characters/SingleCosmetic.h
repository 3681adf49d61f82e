#pragma once
// One make-up item shown as its picture in a row: today's chosen items, or a list to pick from.
#include <string>

#include "characters/CosmeticClass.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class SingleCosmetic : public engine::Component {
 public:
  // Item pictures are looked up by the item's name under this folder.
  static constexpr const char* kPictureFolder = "Feifei/Cosmetics/";

  engine::Handle<engine::ui::Image> Img;
  engine::Handle<engine::ui::Button> Btn;
  CosmeticClass ThisCosmetic;

  // Holds the item and shows its picture.
  void SetCosmetic(const CosmeticClass& item);

  static std::string PictureOf(const CosmeticClass& item) {
    return kPictureFolder + item.cosmeticName;
  }
};

}  // namespace game
