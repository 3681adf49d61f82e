#pragma once
// One goods card of the shop's list: the picture, the name, the price (the goods unlocked by
// advert views are "非卖品" and show none) and the owned mark. A click shows the goods in the
// detail pane. The card holds the goods by their place in the hub's list and looks them up at
// each use, so it never keeps a list entry of its own.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct Commodity;

// Where the goods pictures are, by goods name.
inline constexpr const char* kCommodityPictureFolder = "Enviroment/MyTalble/UI/Commoditise/";
// The picture of the goods on `image`.
void showCommodityPicture(engine::ui::Image* image, const std::string& goodsName);

class CommodityDisplay : public engine::Component {
 public:
  static constexpr const char* kNotForSale = "非卖品";

  engine::Handle<engine::ui::Image> Img;
  engine::Handle<engine::ui::Text> NameText, PriceTitle, PriceText;
  engine::Handle<engine::GameObject> OwnedMark;
  engine::Handle<engine::ui::Button> Button;
  std::string PriceTitleText;  // authored: the title over a price ("价格")

  // Shows the goods at `index` of the hub's list; a click plays the click sound and runs
  // `onShow` with that index.
  void SetCommodityDisplay(const Commodity& goods, size_t index,
                           std::function<void(size_t)> onShow);
};

// A card under `parent` (the grid places it).
engine::GameObject* buildCommodityDisplay(engine::GameObject* parent);

}  // namespace game
