/*
 * Fills the pane for one goods index and wires its single button to the state of those goods:
 * owned, unlocked by advert views, or for sale. Buying and the advert credit both act on the item
 * that ShownCommodity finds, call ShowDetail again so that texts and button follow the new state,
 * and run AfterChange last. The index is what stays between calls, and it is checked against the
 * hub's list at each lookup.
 */
#include "phone/DetailBox.h"

#include <string>

#include "core/hub/InteractiveManager.h"
#include "core/interface/SoundManager.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/Commodity.h"
#include "phone/CommodityDisplay.h"
#include "platform/AdvertViews.h"

namespace game {

namespace {

void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

void DetailBox::onEnable() {
  Shown = engine::Handle<DetailBox>(this);
  Clear();
}

void DetailBox::Clear() {
  shown_.reset();
  if (Img) Img->sprite.clear();
  for (const auto* t : {&NameText, &DetailText, &EffectText, &PriceText, &ButtonText})
    SetText(*t, "");
  if (BuyButton) {
    BuyButton->onClick.removeAllListeners();
    BuyButton->gameObject().setActive(false);
  }
}

Commodity* DetailBox::ShownCommodity() const {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  // An index equal to the list's size is already outside: with 5 goods, 4 is the last that gives
  // an item. The pointer leads into the list's own storage, so a caller must not keep it while the
  // list grows or reloads.
  if (!hub || !shown_ || *shown_ >= hub->goods.CommodityList.size()) return nullptr;
  return &hub->goods.CommodityList[*shown_];
}

void DetailBox::ShowDetail(size_t index) {
  // Stored before the lookup because ShownCommodity reads it; Clear resets it when the index
  // proves to be outside the list.
  shown_ = index;
  const Commodity* goods = ShownCommodity();
  if (!goods) {
    engine::Log::warning("DetailBox: no goods " + std::to_string(index) + " to show");
    Clear();
    return;
  }
  showCommodityPicture(Img.get(), goods->CommodityName);
  SetText(NameText, goods->CommodityName);
  SetText(DetailText, goods->Detail);
  SetText(EffectText, kEffectTitle + goods->GetEffectStr());
  SetText(PriceText, goods->CommodityName == kNoPriceGoods
                         ? std::string()
                         : kPriceTitle + std::to_string(goods->Price));
  if (!BuyButton) return;
  BuyButton->gameObject().setActive(true);
  // Each showing replaces the button's action: it never runs one left from other goods.
  BuyButton->onClick.removeAllListeners();
  const std::string& name = goods->CommodityName;
  if (goods->GetIsOwned()) {
    SetText(ButtonText, kOwnedText);
    BuyButton->interactable = false;
    return;
  }
  BuyButton->interactable = true;
  engine::Handle<DetailBox> self(this);
  if (AdvertViews::IsAdvertGoods(name)) {
    AdvertViews::StartCounting(name);
    SetText(ButtonText, kAdvertText);
    // Replaces the price written above: with two views counted the line reads "2/3次解锁".
    SetText(PriceText, std::to_string(AdvertViews::Views(name)) + kViewsSuffix);
    BuyButton->onClick.addListener([] {
      if (GameManager::Instance)
        GameManager::Instance->ShowGetGoodsVideo();
      else
        engine::Log::warning("DetailBox: no game manager to show the advert");
    });
    return;
  }
  SetText(ButtonText, kBuyText);
  BuyButton->onClick.addListener([self, index] {
    if (!self) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
    if (Commodity* c = self->ShownCommodity()) c->BuyThis();
    self->ShowDetail(index);
    if (self->AfterChange) self->AfterChange();
  });
}

void DetailBox::GetCommodyByAds() {
  Commodity* goods = ShownCommodity();
  if (!goods) {
    engine::Log::warning("DetailBox: an advert view with no goods shown");
    return;
  }
  // CreditView stands first, so it is called even for goods already owned; GetThis runs only when
  // it returns true and the goods are not owned yet.
  if (AdvertViews::CreditView(goods->CommodityName) && !goods->GetIsOwned()) goods->GetThis();
  ShowDetail(*shown_);
  if (AfterChange) AfterChange();
}

}  // namespace game
