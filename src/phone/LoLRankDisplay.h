#pragma once
// The rank card of the team-battle game: the rank's name, the points towards the next rank
// ("--" at the top one), the rank's daily reward and the win rate, kept up to date every frame
// from the hub's ranked game.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class RankedGame;

class LoLRankDisplay : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> CurrentRankText, CurrentWinPoint, CurrentRankReward,
      CurrentWinRate;

  void SetLOLRankDisplay();
  // The card's points text: the points and the next rank's threshold.
  static std::string PointsText(const RankedGame& game);

  void update() override { SetLOLRankDisplay(); }
};

// The card under `parent`, centred at `pos`.
engine::GameObject* buildLoLRankDisplay(engine::GameObject* parent, engine::Vec2 pos,
                                        engine::Vec2 size);

}  // namespace game
