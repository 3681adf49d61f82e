/*
 * Fills the shop's list in one pass over the hub's goods, opening a title row and a grid whenever
 * the category differs from that of the item before. Cards are kept in the order of the goods, and
 * the index is the only link between the two: refreshing and clicking both rely on it. The hub's
 * list must therefore keep its order after the list has been filled.
 */
#include "phone/CommodityBox.h"

#include "core/hub/InteractiveManager.h"
#include "core/interface/MyCourseTaskBar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "phone/CommodityDisplay.h"
#include "phone/DetailBox.h"

namespace game {

std::string CommodityBox::RunTitle(int n, const std::string& categoryName) {
  return std::to_string(n) + "、" + categoryName;
}

float CommodityBox::GridHeight(int cards, float cellHeight, float topPadding, float rowSpacing) {
  // Whole-number division rounds up to full rows: 3 cards make 1 row and 4 make 2. Two rows of
  // height 220 with padding 10 and spacing 5 come to 440 + 20 + 5 = 465. Zero cards would still
  // count as one row.
  const int rows = (cards - 1) / kColumns + 1;
  return cellHeight * static_cast<float>(rows) + 2 * topPadding +
         rowSpacing * static_cast<float>(rows - 1);
}

void CommodityBox::start() { SetCommodityBox(); }

void CommodityBox::SetCommodityBox() {
  // Dropped before the checks, so after an early return RefreshCards has no cards to touch.
  cards_.clear();
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub || hub->goods.CommodityList.empty()) {
    engine::Log::error("SomethingWrong: the shop has no goods to list");
    return;
  }
  if (!List || !TitleTemplate || !ContentTemplate || !CommodityTemplate) {
    engine::Log::error("CommodityBox: the list or a template is missing; the shop lists nothing");
    return;
  }
  const std::vector<Commodity>& goods = hub->goods.CommodityList;
  engine::GameObject* content = List->contentRectTra.get();
  int runs = 0;
  engine::GameObject* grid = nullptr;
  int inGrid = 0;
  for (size_t i = 0; i < goods.size(); ++i) {
    if (i == 0 || goods[i].catogery != goods[i - 1].catogery) {
      engine::GameObject* title = TitleTemplate(content);
      grid = ContentTemplate(content);
      if (!title || !grid) {
        engine::Log::error("CommodityBox: a template made nothing; the shop lists nothing more");
        break;
      }
      engine::GameObject* text = title->findDeep("Text");
      if (auto* t = text ? text->getComponent<engine::ui::Text>() : nullptr)
        t->text = RunTitle(++runs, catogeryName(goods[i].catogery));
      List->AddItem(title);
      List->AddItem(grid);
      inGrid = 0;
    }
    engine::GameObject* o = CommodityTemplate(grid);
    auto* card = o ? o->getComponent<CommodityDisplay>() : nullptr;
    // Stored even when null, since a skipped entry would shift every later card away from its
    // goods.
    cards_.emplace_back(card);
    if (card) card->SetCommodityDisplay(goods[i], i, ShowInDetail());
    // Set again after each card, so the grid has its right height wherever the run ends.
    if (auto* layout = grid->getComponent<engine::ui::GridLayoutGroup>())
      grid->transform().sizeDelta.y =
          GridHeight(++inGrid, layout->cellSize.y, layout->padding.top, layout->spacing.y);
  }
  // Comes last because it needs the final heights of the grids; it is also reached when a template
  // fails halfway.
  List->AjustHeight();
}

void CommodityBox::RefreshCards() {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) return;
  const std::vector<Commodity>& goods = hub->goods.CommodityList;
  // Bounded by both lists; goods added since the list was filled have no card and are passed over.
  for (size_t i = 0; i < cards_.size() && i < goods.size(); ++i)
    if (cards_[i]) cards_[i]->SetCommodityDisplay(goods[i], i, ShowInDetail());
}

std::function<void(size_t)> CommodityBox::ShowInDetail() const {
  // Holds its own copy of the handle instead of the box, and tests it at the time of the click.
  return [detail = Detail](size_t index) {
    if (detail) detail->ShowDetail(index);
  };
}

}  // namespace game
