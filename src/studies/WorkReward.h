#pragma once
// The rewards of a job on its detail panel: a row per effect with the reward's name in its
// colour and a row of cells that shows how much it pays (before the charm's bonus).
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class SingleReward : public engine::Component {
 public:
  // More cells than this would not fit a row; a larger figure shows a full row.
  static constexpr int kMaxCells = 30;

  engine::Handle<engine::ui::Text> NameText;
  // Holder of the cells, laid out in a row.
  engine::Handle<engine::GameObject> Content;
  UiTemplate NormalCell, HealthCell, HappinessCell, MoneyCell;
  // The frame around the cells; money shows its coins without it.
  engine::Handle<engine::GameObject> CellContain;

  void SetSingleReward(const std::string& workRewardType, int value);
  // How many cells an effect's figure shows.
  static int CellCount(const std::string& workRewardType, int value);
};

class WorkRewardArea : public engine::Component {
 public:
  // Holder of the rows, and the row template.
  engine::Handle<engine::GameObject> Content;
  UiTemplate Row;

  void SetWorkRewardArea(const std::vector<std::string>& RewardList);
  void ClearWorkRewardArea();
};

}  // namespace game
