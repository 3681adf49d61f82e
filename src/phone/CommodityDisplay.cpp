/*
 * Builds a goods card and fills it from a commodity. The builder creates the widgets with empty
 * texts and a hidden owned mark; SetCommodityDisplay then writes the picture, name, price and
 * mark, and can be called again on the same card when ownership changes. A click passes on only
 * the index given at the last filling.
 */
#include "phone/CommodityDisplay.h"

#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/Commodity.h"
#include "platform/AdvertViews.h"

namespace game {

// The goods name is also the picture's name in the folder, so renaming an item means renaming its
// picture.
void showCommodityPicture(engine::ui::Image* image, const std::string& goodsName) {
  // The picture loading logs a missing picture and draws the image without it.
  if (image) image->sprite = kCommodityPictureFolder + goodsName;
}

void CommodityDisplay::SetCommodityDisplay(const Commodity& goods, size_t index,
                                           std::function<void(size_t)> onShow) {
  showCommodityPicture(Img.get(), goods.CommodityName);
  if (NameText) NameText->text = goods.CommodityName;
  // Goods that come from adverts show the not-for-sale title and an empty price, though their
  // Price field may hold a number.
  const bool notForSale = AdvertViews::IsAdvertGoods(goods.CommodityName);
  if (PriceTitle) PriceTitle->text = notForSale ? kNotForSale : PriceTitleText;
  if (PriceText) PriceText->text = notForSale ? "" : std::to_string(goods.Price);
  if (OwnedMark) OwnedMark->setActive(goods.GetIsOwned());
  if (!Button) return;
  // Without this each refresh would add one more listener: after a filling and two refreshes, a
  // single click would play the sound and open the detail three times.
  Button->onClick.removeAllListeners();
  // Captures the index and the callback but not `goods`, a reference that need not outlive this
  // call.
  Button->onClick.addListener([index, onShow = std::move(onShow)] {
    if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
    if (onShow) onShow(index);
  });
}

engine::GameObject* buildCommodityDisplay(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("TaobaoPanel");
  const engine::Vec2 cell{a.getFloat("CellWidth", 180), a.getFloat("CellHeight", 220)};
  const engine::Color ink = a.getColor("InkColor", {0.2f, 0.2f, 0.25f, 1});
  engine::GameObject* o = w::rect("CommodityDisplay", parent, {0, 0}, cell);
  w::box(o, a.getColor("CardColor", {1, 1, 1, 1}));
  auto* card = o->addComponent<CommodityDisplay>();
  card->Button = o->addComponent<engine::ui::Button>();
  // Kept on the card because the title text is swapped at each filling, depending on whether the
  // goods are for sale.
  card->PriceTitleText = a.getText("PriceTitle");
  // Heights are measured from the card's centre. With the default cell of 180 by 220, top is 110,
  // the picture is 140 wide and centred at 30, the name sits at -66 and the price row at -94.
  const float top = cell.y * 0.5f;
  const float picture = cell.x - 40;
  card->Img = w::box(w::rect("Img", o, {0, top - 10 - picture * 0.5f}, {picture, picture}),
                     a.getColor("PictureColor", {0.92f, 0.93f, 0.95f, 1}));
  card->Img->preserveAspect = true;
  const float nameY = top - 20 - picture - 16;
  card->NameText = w::label("Name", o, {0, nameY}, {cell.x - 10, 30}, "", 20,
                            engine::ui::TextAnchor::MiddleCenter, ink);
  // Title and price each take half the width, centred a quarter to either side of the middle: at
  // -45 and 45 on a card 180 wide.
  card->PriceTitle = w::label("PriceTitle", o, {-cell.x * 0.25f, nameY - 28}, {cell.x * 0.5f, 26},
                              "", 18, engine::ui::TextAnchor::MiddleCenter, ink);
  card->PriceText = w::label("Price", o, {cell.x * 0.25f, nameY - 28}, {cell.x * 0.5f, 26}, "", 18,
                             engine::ui::TextAnchor::MiddleCenter,
                             a.getColor("PriceColor", {0.85f, 0.3f, 0.2f, 1}));
  // Sits in the upper right corner: 64 wide and centred 36 from the right edge, it leaves a margin
  // of 4 there and the same at the top.
  engine::GameObject* mark = w::rect("IsOwned", o, {cell.x * 0.5f - 36, top - 18}, {64, 28});
  w::box(mark, a.getColor("OwnedColor", {0.3f, 0.6f, 0.35f, 1}));
  w::label("Text", mark, {0, 0}, {64, 28}, a.getText("OwnedText"), 16);
  // Stays hidden until the first filling reads whether the goods are owned.
  mark->setActive(false);
  card->OwnedMark = mark;
  return o;
}

}  // namespace game
