#pragma once
// The shop's detail pane: one goods item's picture, name, description, effect and price, with
// its button: "已拥有" for owned goods, "看广告" for the goods that advert views unlock (the
// pane shows the views counted towards the third), "购买" for the rest. The pane holds the
// goods by their place in the hub's list. The pane shown last is the one the advertising
// hook credits a view to.
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct Commodity;

class DetailBox : public engine::Component {
 public:
  static constexpr const char* kPriceTitle = "惊爆价：";
  static constexpr const char* kEffectTitle = "效果：";
  static constexpr const char* kOwnedText = "已拥有";
  static constexpr const char* kAdvertText = "看广告";
  static constexpr const char* kBuyText = "购买";
  static constexpr const char* kViewsSuffix = "/3次解锁";
  // The goods whose price is never shown.
  static constexpr const char* kNoPriceGoods = "爱尼玛电动车";

  // The pane of the shop window open now (the last one shown); gone with its window.
  static inline engine::Handle<DetailBox> Shown;

  engine::Handle<engine::ui::Image> Img;
  engine::Handle<engine::ui::Text> NameText, DetailText, EffectText, PriceText, ButtonText;
  engine::Handle<engine::ui::Button> BuyButton;
  // Runs after goods were obtained here (the list's cards show it).
  std::function<void()> AfterChange;

  // Shows the goods at `index` of the hub's list (nothing for an index it does not hold).
  void ShowDetail(size_t index);
  // The advertising hook's credit of one advert view to the goods shown; at the third view
  // the goods are the player's. Then the goods are shown again.
  void GetCommodyByAds();
  // No picture, empty texts, no button, no goods.
  void Clear();
  // The goods shown, if any.
  Commodity* ShownCommodity() const;

  void onEnable() override;

 private:
  std::optional<size_t> shown_;
};

}  // namespace game
