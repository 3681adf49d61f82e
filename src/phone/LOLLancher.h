#pragma once
// The desk computer's launcher of the team-battle game, with its three ways to play: a casual
// match, a ranked series of ten games that earns win points, and the online tournament on the
// sixth day of every school year, whose prize grows with the rank. Each costs action points,
// runs the long action's cover and ends with the protagonist's words and an event pop-up; each
// closes the window as it starts. The outcomes land when the cover ends, whatever became of the
// window meanwhile. The ranked state itself lives on the hub.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class LOLLancher : public engine::Component {
 public:
  static constexpr int MatchBegginDay = 6;
  static constexpr int CasualCost = 30;
  static constexpr int RankedCost = 50;
  static constexpr int TournamentCost = 70;
  static constexpr int GamesInSeries = 10;
  static constexpr int PointsPerWin = 10;
  static constexpr int PrizePerRank = 150;
  static constexpr float ShowSeconds = 0.2f;
  static constexpr const char* kPlayCover = "玩游戏";
  static constexpr const char* kMatchCover = "比赛中";
  static constexpr const char* kMatchMarker = "已参加线上赛";
  static constexpr const char* kFriendName = "阿宅";

  engine::Handle<engine::ui::Text> MatchDayDisplay;
  std::vector<engine::Handle<engine::ui::Button>> ButtonList;
  // Authored: the losing streak's event text outside the ForBrellow channel, which points the
  // player to the publishing platform's game box for help.
  std::string LosingStreakHint;

  // A casual match: one of six outcomes, drawn evenly.
  void 匹配娱乐();
  // Ten ranked games at once, ten points a win, then the points and, past a threshold, the
  // promotion.
  void 排位比赛();
  // The tournament: only on the sixth day, once that day.
  void 线上赛();
  // One ranked game at the hub's win rate: 10 points for a win, 0 for a loss.
  static int SingleRankMatch();
  // The tournament's day, as the window shows it.
  void SetPanel();
  void ClosePanel();

  // What the window says of the tournament on day `day` of the school year.
  static std::string MatchDayText(int day);
  // The outcomes, applied when the cover ends.
  static void CasualOutcome(const std::string& entry, PackageFor channel, const std::string& hint);
  static void RankedOutcome(int points, const std::string& promotionLine);
  static void TournamentOutcome();

  void onEnable() override;

 private:
  engine::Sequence ShowPanel();
  void SetButtonsEnabled(bool enabled);
};

// The launcher's window under `parent`: its title and close button, the rank card, the
// tournament's day and the three buttons.
engine::GameObject* buildLOLLancher(engine::GameObject* parent);
class MyComputerPanel;
void registerLauncher(MyComputerPanel& computer);

}  // namespace game
