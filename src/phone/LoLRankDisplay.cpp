/*
 * Fills the rank card from the hub's ranked game and builds it. Both the builder and the per-frame
 * update go through SetLOLRankDisplay, which reads the state afresh each time and keeps no copy.
 * Widget texts are written only on a difference, so calling it every frame costs little.
 */
#include "phone/LoLRankDisplay.h"

#include <string>

#include "core/hub/InteractiveManager.h"
#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "phone/RankedGame.h"

namespace game {

namespace {

void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& text) {
  if (t && t->text != text) t->text = text;  // unchanged texts are not drawn again
}

}  // namespace

std::string LoLRankDisplay::PointsText(const RankedGame& game) {
  // The threshold list is indexed one below the rank's value: a rank of value 1 reads entry 0. A
  // value of 0 would wrap to the largest size_t, and the bounds test below turns that into "--"
  // instead of reading outside the list.
  const size_t next = static_cast<size_t>(game.lolRank) - 1;
  if (game.lolRank == LOLRank::嘴强王者 || next >= game.LolRank_WinPointList.size())
    return std::to_string(game.WinPoint) + "/--";
  return std::to_string(game.WinPoint) + "/" + std::to_string(game.LolRank_WinPointList[next]);
}

void LoLRankDisplay::SetLOLRankDisplay() {
  const InteractiveManager* hub = InteractiveManager::Instance.get();
  // Without a hub the texts stay as they were.
  if (!hub) return;
  const RankedGame& game = hub->rankedGame;
  SetText(CurrentRankText, lolRankName(game.lolRank));
  SetText(CurrentWinPoint, PointsText(game));
  SetText(CurrentRankReward, game.GetRankEffectStr());
  SetText(CurrentWinRate, std::to_string(game.WinRate) + "%");
}

engine::GameObject* buildLoLRankDisplay(engine::GameObject* parent, engine::Vec2 pos,
                                        engine::Vec2 size) {
  namespace w = widgets;
  using engine::ui::TextAnchor;
  const Authored& a = Authored::get("LOLLancher");
  engine::GameObject* root = w::rect("LoLRankDisplay", parent, pos, size);
  w::box(root, a.getColor("CardColor", {0.18f, 0.2f, 0.28f, 1}));
  auto* card = root->addComponent<LoLRankDisplay>();
  const engine::Color ink = a.getColor("InkColor", {0.92f, 0.9f, 0.8f, 1});
  const float rowHeight = size.y / 4;
  const float captionX = -size.x * 0.25f, valueX = size.x * 0.2f;
  // Each name serves as the label's object name and, with "Caption" added, as the key of its
  // caption text. The number of rows must match the 4 that divides the height.
  const std::pair<const char*, engine::Handle<engine::ui::Text>*> rows[] = {
      {"CurrentRankText", &card->CurrentRankText},
      {"CurrentWinPoint", &card->CurrentWinPoint},
      {"CurrentRankReward", &card->CurrentRankReward},
      {"CurrentWinRate", &card->CurrentWinRate}};
  // Centre of the top row: for a height of 160 the rows are 40 high and centred at 60, 20, -20 and
  // -60.
  float y = size.y * 0.5f - rowHeight * 0.5f;
  for (const auto& [name, field] : rows) {
    w::label(std::string(name) + "Caption", root, {captionX, y}, {size.x * 0.45f, rowHeight},
             a.getText(std::string(name) + "Caption"), 22, TextAnchor::MiddleLeft, ink);
    *field = w::label(name, root, {valueX, y}, {size.x * 0.5f, rowHeight}, "", 24,
                      TextAnchor::MiddleLeft, ink);
    y -= rowHeight;
  }
  card->SetLOLRankDisplay();
  return root;
}

}  // namespace game
