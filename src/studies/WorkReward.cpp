/*
 * Draws a job's effects as rows of cells on the detail panel. WorkRewardArea clears the old rows,
 * splits each effect into a name and a figure and makes a row for it; SingleReward then looks the
 * name up in kLooks for its colour, its cell template and the figure one cell stands for.
 */
#include "studies/WorkReward.h"

#include <algorithm>

#include "core/interface/SceneWidgets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "studies/OfficeManager.h"

namespace game {

namespace {

// The cell is a pointer to a member, so one shared table can name a template that each row holds
// for itself.
struct RewardLook {
  const char* name;
  engine::Color color;
  int perCell;  // the figure one cell stands for
  UiTemplate SingleReward::*cell;
};

const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};

const RewardLook kLooks[] = {
    {"健康", {0, 1, 0, 1}, 1, &SingleReward::HealthCell},
    {"心情", {1, 0, 0, 1}, 1, &SingleReward::HappinessCell},
    {"贡献值", kBlack, 1, &SingleReward::NormalCell},
    {"现金", {1, 0.92156863f, 0.015686275f, 1}, 50, &SingleReward::MoneyCell},
    {"人脉", kBlack, 1, &SingleReward::NormalCell},
    {"记忆力", kBlue, 20, &SingleReward::NormalCell},
    {"智商", kBlue, 20, &SingleReward::NormalCell},
    {"想象力", kBlue, 20, &SingleReward::NormalCell},
};

// Names must match exactly; an unknown one gives null, which both callers test for.
const RewardLook* LookOf(const std::string& name) {
  for (const RewardLook& l : kLooks)
    if (name == l.name) return &l;
  return nullptr;
}

}  // namespace

int SingleReward::CellCount(const std::string& workRewardType, int value) {
  const RewardLook* look = LookOf(workRewardType);
  if (!look || value <= 0) return 0;
  // The division drops the remainder: 现金 120 gives 120 / 50 = 2 cells and 现金 40 gives none. 记忆力
  // 700 gives 35, cut to 30.
  return std::min(value / look->perCell, kMaxCells);
}

void SingleReward::SetSingleReward(const std::string& workRewardType, int value) {
  const RewardLook* look = LookOf(workRewardType);
  if (!look) {
    engine::Log::error("SomethingWrong: no reward named \"" + workRewardType + "\"");
    return;
  }
  if (NameText) {
    NameText->text = look->name;
    NameText->color = look->color;
  }
  // The frame is destroyed, not hidden, so a money row cannot be filled again as another reward.
  // SetWorkRewardArea makes new rows each time.
  if (look->cell == &SingleReward::MoneyCell && CellContain) CellContain->destroy();
  const UiTemplate& cell = this->*(look->cell);
  if (!cell || !Content) return;
  for (int i = CellCount(workRewardType, value); i > 0; --i) cell(Content.get());
}

void WorkRewardArea::ClearWorkRewardArea() { widgets::destroyChildrenNow(Content.get()); }

void WorkRewardArea::SetWorkRewardArea(const std::vector<std::string>& RewardList) {
  // Cleared before the check below, so an area without a row template ends up empty and does not
  // keep the last job's rows.
  ClearWorkRewardArea();
  if (!Row || !Content) return;
  for (const std::string& effect : RewardList) {
    // CheckEffect returns the name and gives the figure through value, which starts at 0 again for
    // each effect.
    int value = 0;
    const std::string name = OfficeManager::CheckEffect(effect, value);
    engine::GameObject* row = Row(Content.get());
    if (auto* reward = row ? row->getComponent<SingleReward>() : nullptr)
      reward->SetSingleReward(name, value);
  }
}

}  // namespace game
