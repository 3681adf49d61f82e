#pragma once
// The title menu's controller: Continue (only when a save exists), New game with the choice of
// protagonist, the gallery, the game-box link and Quit. It keeps the chosen protagonist for the
// whole process, uncovers a protagonist once an ending of the one before is achieved, stores
// which world the save slot belongs to, and loads the chosen world behind the black cover.
#include <memory>
#include <string>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
struct AsyncOperation;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class EnddingSystem;
class UIAnimation;

class LoadGame : public engine::Component {
 public:
  // Stored settings read and written here.
  static constexpr const char* kHasSaveKey = "有存档3.0";
  static constexpr const char* kWorldKey = "主角";
  static constexpr float kCoverFadeSeconds = 0.5f;
  // The pacing counter climbs to this, one step a frame, before the world is shown.
  static constexpr int kPacingTarget = 100;

  // The protagonist of the next new game; lives as long as the process.
  static inline MainCharacterName CurrentSelectCharacter = MainCharacterName::Pipi;

  // Scene values.
  engine::ui::Button* ContinueGameButton = nullptr;
  engine::ui::Button* SelectPipiButton = nullptr;
  engine::ui::Button* SelectXiaoHuButton = nullptr;
  engine::ui::Button* SelectFeifeiButton = nullptr;
  engine::GameObject* cover = nullptr;        // over Xiaohu's button
  engine::GameObject* FeifeiCover = nullptr;  // over Feifei's button
  engine::GameObject* SelectCharacterPanel = nullptr;
  engine::GameObject* AchivementPanel = nullptr;
  engine::GameObject* blakCover = nullptr;
  engine::ui::Text* LoadingText = nullptr;
  std::string str = "Loading";
  EnddingSystem* enddingSystem = nullptr;
  engine::ui::Text* TestText = nullptr;
  engine::GameObject* SplashForTamsel = nullptr;
  std::string BrellowUrl;  // the game-box app's page, a setting of the build

  // The running world load and its pacing.
  std::shared_ptr<engine::AsyncOperation> async;
  float progress = 0;
  int pacingCounter = 0;
  // The loading text's dots.
  float dotTimer = 0;
  int count = 0;

  void start() override;
  void update() override;

  void SetButtons();
  void SelectCharacter(MainCharacterName mainCharacterName);
  void ShowSelectCharacterPanel();
  void CheckXiaohuUnlock();
  void CheckFeifeiUnlock();
  void OpenSelectCharacterPanel();
  void ReturnToMain();
  void OpenAchivementPanel();
  void CloseAchivementPanel();
  void NewGame();
  void Continue();
  void OpenBrellowWeb();
  void EndGame();
  void InitAdsSdk() {}
  void ShowSplash();

  // The world a continued game loads, by "主角": "Xiaohu" and "Feifei" name theirs; missing,
  // "Pipi" or anything else is the first world.
  static std::string ContinueSceneName();
  // The world of a new game for the protagonist; stores the protagonist in "主角".
  static std::string NewGameSceneName(MainCharacterName who);
  // The button text of a protagonist button.
  static const char* SelectText(bool selected) { return selected ? "已选择" : "选择"; }

  // Whether a world load is under way.
  bool IsLoading() const { return loading_; }

 private:
  UIAnimation* coverAnimation();
  void PlayConfirm();
  void MarkButton(engine::ui::Button* button, bool selected);
  engine::Sequence Load(bool IsContinue);
  engine::Sequence SwapPanel(bool show);
  engine::Sequence Splash(bool first);
  bool loading_ = false;
};

}  // namespace game
