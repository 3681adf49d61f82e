#pragma once
// The full-screen cover of the run: it hides the world while a new game is set up and shows
// the intro texts one by one (each fades in, then a click moves on), lifts off a loaded game,
// and falls over the world at the end of a run before the menu is loaded.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
struct AsyncOperation;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace game {

class UIAnimation;

class GameCover : public engine::Component {
 public:
  static constexpr const char* kMenuScene = "00-Menu";
  static constexpr float kFadeSeconds = 0.5f;

  // The intro texts in order, each an object with its own fade (UIAnimation).
  std::vector<engine::Handle<UIAnimation>> TextList;
  // Hidden at the end of a run.
  engine::Handle<engine::GameObject> BegginButton;
  // The cover's opacity.
  engine::Handle<engine::ui::CanvasGroup> cg;
  bool IsClick = false;
  bool IsReadyToClick = false;
  // The menu load under way, once one has begun.
  std::shared_ptr<engine::AsyncOperation> async;

  // The intro of a new game: opaque, each text faded in over 0.5 s with a tap sound and then
  // held until a click, then the cover fades out over 0.5 s. The caller's sequence awaits it.
  engine::Sequence GameBeggin();
  // The end of a run: transparent, the begin element hidden, faded in over 0.5 s, then the
  // menu is loaded.
  engine::Sequence GameOver();
  // The fall over the world on the way back to the menu: transparent, faded in over `seconds`,
  // then the menu is loaded.
  engine::Sequence FadeInAndLoad(float seconds);
  // Loads the menu with its activation held until the load reports 0.9.
  engine::Sequence Load();
  // Opacity 0.
  void Invisibla();
  // Shows the cover as it stands.
  void Show();

  void update() override;

 private:
  UIAnimation* Animation();
  static engine::Sequence RunIntro(engine::Handle<GameCover> self);
  static engine::Sequence RunFadeInAndLoad(engine::Handle<GameCover> self, float seconds,
                                           bool hideBeggin);
  static engine::Sequence RunLoad(engine::Handle<GameCover> self);
};

// The game cover (shown, opaque) under `parent`, with one faded-out text per intro text, in
// order, and the click hint. Returns the root, which carries the GameCover.
engine::GameObject* buildGameCover(engine::GameObject* parent,
                                   const std::vector<std::string>& introTexts);

}  // namespace game
