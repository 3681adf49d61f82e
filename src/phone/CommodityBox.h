#pragma once
// The shop's list: the hub's goods in their order, grouped by runs of one category. Each run
// has its title row ("1、生活用品") and a grid of goods cards, three a row; a category that comes
// back after another starts a new run with its own title. A card's click shows its goods in the
// detail pane.
#include <functional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class CommodityDisplay;
class DetailBox;
class MyCourseTaskBar;

class CommodityBox : public engine::Component {
 public:
  static constexpr int kColumns = 3;

  engine::Handle<MyCourseTaskBar> List;  // the scrolling column of titles and grids
  engine::Handle<DetailBox> Detail;
  UiTemplate TitleTemplate;      // a title row, its text in a child "Text"
  UiTemplate ContentTemplate;    // a grid ("CommodityContent")
  UiTemplate CommodityTemplate;  // a goods card

  // Fills the list from the hub's goods; with none it logs "SomethingWrong" and stays empty.
  void SetCommodityBox();
  // The cards' owned marks and prices again, after goods were obtained.
  void RefreshCards();
  // The title of the n-th run (from 1).
  static std::string RunTitle(int n, const std::string& categoryName);
  // A grid's height for `cards` cards: cell × rows + 2 × top padding + spacing × (rows − 1).
  static float GridHeight(int cards, float cellHeight, float topPadding, float rowSpacing);

  void start() override;

 private:
  std::function<void(size_t)> ShowInDetail() const;
  std::vector<engine::Handle<CommodityDisplay>> cards_;  // by place in the hub's list
};

}  // namespace game
