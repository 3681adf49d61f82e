/*
 * Builds the shop window from the sizes, colours and texts authored under "TaobaoPanel" and wires
 * its parts together. The root is kept inactive while the frame, the detail pane, the list and the
 * CommodityBox are put in place, and is activated as the last step. The CommodityBox gets the
 * list, the pane and three templates that make its titles, grids and cards, while the pane reports
 * changes back to it through AfterChange.
 */
#include "phone/ShopWindow.h"

#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/UIAnimation.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "phone/CommodityBox.h"
#include "phone/CommodityDisplay.h"
#include "phone/DetailBox.h"
#include "phone/MyComputerPanel.h"
#include "phone/TaoBaoPanel.h"

namespace game {

namespace {

namespace w = widgets;
using engine::GameObject;
using engine::ui::TextAnchor;

// Stacks the parts downwards from the top edge, with positions measured from the pane's centre. At
// the default 330 x 520 the picture spans 245 to 75, the name is centred at 40, the detail at -40,
// the effect at -110 and the price at -146. The texts start empty, to be filled through the
// DetailBox.
GameObject* BuildDetailBox(GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
  const Authored& a = Authored::get("TaobaoPanel");
  const engine::Color ink = a.getColor("InkColor", {0.2f, 0.2f, 0.25f, 1});
  GameObject* root = w::rect("DetailBox", parent, pos, size);
  w::box(root, a.getColor("PaneColor", {0.97f, 0.97f, 0.98f, 1}));
  auto* box = root->addComponent<DetailBox>();
  const float inner = size.x - 30;
  const float top = size.y * 0.5f;
  const float picture = a.getFloat("DetailPicture", 170);
  box->Img = w::box(w::rect("Img", root, {0, top - 15 - picture * 0.5f}, {picture, picture}),
                    a.getColor("PictureColor", {0.92f, 0.93f, 0.95f, 1}));
  box->Img->preserveAspect = true;
  float y = top - 30 - picture - 20;
  box->NameText =
      w::label("Name", root, {0, y}, {inner, 40}, "", 26, TextAnchor::MiddleCenter, ink);
  // Each step down is half the height of the label above, half that of the next one and any gap,
  // so changing a label's height means changing the steps around it.
  y -= 30 + 50;
  box->DetailText =
      w::label("Detail", root, {0, y}, {inner, 100}, "", 18, TextAnchor::UpperLeft, ink);
  y -= 50 + 20;
  box->EffectText = w::label("Effect", root, {0, y}, {inner, 30}, "", 20, TextAnchor::MiddleLeft,
                             a.getColor("EffectColor", {0.2f, 0.45f, 0.3f, 1}));
  y -= 36;
  box->PriceText = w::label("Price", root, {0, y}, {inner, 30}, "", 22, TextAnchor::MiddleLeft,
                            a.getColor("PriceColor", {0.85f, 0.3f, 0.2f, 1}));
  // Placed from the bottom edge, unlike the labels, and given no click action here.
  engine::ui::Button* buy = w::button("BuyButton", root, {0, -top + 40}, {200, 56}, "",
                                      a.getColor("BuyColor", {0.95f, 0.5f, 0.2f, 1}), {}, 24);
  box->BuyButton = buy;
  // Relies on the button having a descendant named "Text" that carries the label; the result is
  // used unchecked.
  box->ButtonText = buy->gameObject().findDeep("Text")->getComponent<engine::ui::Text>();
  return root;
}

}  // namespace

GameObject* buildTaobaoPanel(GameObject* parent) {
  const Authored& a = Authored::get("TaobaoPanel");
  const engine::Vec2 size{a.getFloat("Width", 1000), a.getFloat("Height", 600)};
  GameObject* root = w::rect(MyComputerPanel::kTaobaoPanel, parent, {0, 0}, size);
  root->setActive(false);  // it scales in once it is whole and shown
  w::box(root, a.getColor("Background", {0.93f, 0.94f, 0.96f, 1}));
  root->addComponent<UIAnimation>()->SetZero();
  // The close button holds a handle, not a pointer, so a click finds nothing to call once the
  // frame is gone.
  engine::Handle<TaoBaoPanel> frame(root->addComponent<TaoBaoPanel>());

  const float top = size.y * 0.5f;
  constexpr float kBar = 60;
  GameObject* bar = w::rect("TitleBar", root, {0, top - kBar * 0.5f}, {size.x, kBar});
  w::box(bar, a.getColor("BarColor", {0.95f, 0.45f, 0.2f, 1}));
  w::label("Title", bar, {0, 0}, {400, kBar}, a.getText("TitleText"), 30);
  w::button(
      "ClosePanel", bar, {size.x * 0.5f - 70, 0}, {110, 46}, a.getText("CloseText"),
      a.getColor("CloseColor", {0.6f, 0.25f, 0.25f, 1}),
      [frame] {
        if (frame) frame->ClosePanel();
      },
      24);

  // At the default 1000 x 600 the body is 520 high and centred at -30, from 230 down to -290. That
  // leaves 10 below the title bar and 10 above the window's lower edge.
  const float bodyHeight = size.y - kBar - 20;
  const float bodyY = -kBar * 0.5f;
  const float paneWidth = a.getFloat("PaneWidth", 330);
  // The 30 is three gaps of 10: left of the list, between list and pane, and right of the pane. By
  // default the list is 640 wide.
  const float listWidth = size.x - paneWidth - 30;
  GameObject* pane =
      BuildDetailBox(root, {size.x * 0.5f - 10 - paneWidth * 0.5f, bodyY}, {paneWidth, bodyHeight});

  MyCourseTaskBar* list =
      buildTaskBarList("CommodityList", root, {-size.x * 0.5f + 10 + listWidth * 0.5f, bodyY},
                       {listWidth, bodyHeight}, a.getFloat("TitleHeight", 44), 8);
  w::box(&list->gameObject(), a.getColor("ListColor", {0.88f, 0.89f, 0.92f, 1}));
  list->group->childControlWidth = true;
  list->group->childForceExpandWidth = true;
  list->group->padding = {6, 6, 6, 6};

  auto* shop = root->addComponent<CommodityBox>();
  shop->List = list;
  shop->Detail = pane->getComponent<DetailBox>();
  engine::Handle<CommodityBox> h(shop);
  // After a change in the detail pane the cards are brought up to date; the handle covers a box
  // that has been destroyed.
  shop->Detail->AfterChange = [h] {
    if (h) h->RefreshCards();
  };
  // The same key and default as the height given to the list above, so a title row stays as high
  // as the list expects.
  const float titleHeight = a.getFloat("TitleHeight", 44);
  const engine::Color titleInk = a.getColor("TitleInk", {0.25f, 0.25f, 0.3f, 1});
  // The templates outlive this call, so they capture their sizes and colours by value.
  shop->TitleTemplate = [titleHeight, titleInk](GameObject* p) {
    // The width of 0 is a placeholder: the list's layout group controls and expands the width of
    // its children.
    GameObject* row = w::rect("CommodityTitle", p, {0, 0}, {0, titleHeight});
    w::label("Text", row, {0, 0}, {600, titleHeight}, "", 26, TextAnchor::MiddleLeft, titleInk)
        ->gameObject()
        .transform()
        .stretch();
    return row;
  };
  const engine::Vec2 cell{a.getFloat("CellWidth", 180), a.getFloat("CellHeight", 220)};
  const float spacing = a.getFloat("CellSpacing", 12);
  shop->ContentTemplate = [cell, spacing](GameObject* p) {
    GameObject* grid = w::rect("CommodityContent", p, {0, 0}, {0, cell.y});
    auto* layout = grid->addComponent<engine::ui::GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = {spacing, spacing};
    layout->padding = {spacing, spacing, spacing, spacing};
    layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // The column count comes from CommodityBox, so the grid and the code that fills it share one
    // number.
    layout->constraintCount = CommodityBox::kColumns;
    return grid;
  };
  shop->CommodityTemplate = [](GameObject* p) { return buildCommodityDisplay(p); };

  root->setActive(true);
  return root;
}

void registerShop(MyComputerPanel& computer) {
  // Registers a builder under the shop's template name; no window is made until that builder is
  // called.
  computer.Programs.Register(MyComputerPanel::kTaobaoPanel,
                             Authored::get("TaobaoPanel").getText("ButtonText"),
                             [](GameObject* parent) { return buildTaobaoPanel(parent); });
}

}  // namespace game
