/*
 * Runs the title menu: button handlers play the confirm sound, then start sequences on this
 * component that fade the black cover, swap panels or load a world. start wires the buttons once
 * and lifts the cover, while update only animates the loading text. A world load goes through
 * NewGame or Continue into Load, with loading_ keeping a second load from starting. The chosen
 * protagonist is static, so it outlives the menu, and the stored settings carry the save flag and
 * the world name between the new-game and continue paths.
 */
#include "core/menu/LoadGame.h"

#include "core/calendar/GlobalMemery.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "studies/EnddingSystem.h"

namespace game {

namespace {
// Returns null only for a null object; otherwise an animator is added when the object has none, so
// callers need to check nothing but the object.
UIAnimation* animationOf(engine::GameObject* o) {
  if (!o) return nullptr;
  auto* a = o->getComponent<UIAnimation>();
  return a ? a : o->addComponent<UIAnimation>();
}
}  // namespace

void LoadGame::start() {
  SetButtons();
  engine::Application::setAnalyticsEnabled(false);
  engine::Application::setPerformanceReportingEnabled(false);
  if (TestText) TestText->text = engine::Application::deviceUniqueIdentifier();
  if (enddingSystem) enddingSystem->LoadContent();
  if (blakCover) {
    // FadeOut does not activate its panel, so the cover is switched on first. The fade runs on
    // this component and not on the cover, which is deactivated when the fade ends.
    blakCover->setActive(true);
    if (auto* a = coverAnimation()) startSequence(a->FadeOut(kCoverFadeSeconds));
  }
}

// One step follows each second of waiting. The third step adds its mark and resets the text to str
// in the same frame, so the text cycles through str, one mark and two marks, and three are never
// seen.
void LoadGame::update() {
  // The dots keep moving while a world loads, on their own timer.
  if (dotTimer < 1) {
    dotTimer += engine::Time::deltaTime();
    return;
  }
  if (LoadingText) LoadingText->text += "。";
  ++count;
  if (count > 2) {
    if (LoadingText) LoadingText->text = str;
    count = 0;
  }
  dotTimer = 0;
}

// On a first run the flag is created as 0 and Continue is hidden. Later, 0 hides it and 1 shows
// it, while another value leaves the button as the scene set it. Each call adds the click
// listeners again, so call this once per menu.
void LoadGame::SetButtons() {
  using engine::Settings;
  if (!Settings::HasKey(kHasSaveKey)) {
    Settings::SetInt(kHasSaveKey, 0);
    if (ContinueGameButton) ContinueGameButton->gameObject().setActive(false);
  } else {
    int has = Settings::GetInt(kHasSaveKey, -1);
    if (ContinueGameButton && (has == 0 || has == 1))
      ContinueGameButton->gameObject().setActive(has == 1);
  }
  struct Entry {
    engine::ui::Button* button;
    MainCharacterName who;
  };
  for (Entry e : {Entry{SelectPipiButton, MainCharacterName::Pipi},
                  Entry{SelectXiaoHuButton, MainCharacterName::Xiaohu},
                  Entry{SelectFeifeiButton, MainCharacterName::Feifei}}) {
    if (!e.button) continue;
    // The listener runs long after the loop, so it captures a copy of the protagonist and not the
    // loop's entry.
    MainCharacterName who = e.who;
    e.button->onClick.addListener([this, who] { SelectCharacter(who); });
  }
}

// The chosen protagonist's button is the one that cannot be clicked; choosing another makes it
// clickable again.
void LoadGame::MarkButton(engine::ui::Button* button, bool selected) {
  if (!button) return;
  button->interactable = !selected;
  if (auto* t = button->gameObject().getComponentInChildren<engine::ui::Text>(true))
    t->text = SelectText(selected);
}

void LoadGame::SelectCharacter(MainCharacterName mainCharacterName) {
  MarkButton(SelectPipiButton, mainCharacterName == MainCharacterName::Pipi);
  MarkButton(SelectXiaoHuButton, mainCharacterName == MainCharacterName::Xiaohu);
  MarkButton(SelectFeifeiButton, mainCharacterName == MainCharacterName::Feifei);
  CurrentSelectCharacter = mainCharacterName;
}

// An ending of Pipi's story uncovers Xiaohu, and one of Xiaohu's uncovers Feifei in the next
// method. Both only remove a cover and never put one back.
void LoadGame::CheckXiaohuUnlock() {
  if (cover && enddingSystem && enddingSystem->AnyEndingAchieved(MainCharacterName::Pipi))
    cover->setActive(false);
}

void LoadGame::CheckFeifeiUnlock() {
  if (FeifeiCover && enddingSystem && enddingSystem->AnyEndingAchieved(MainCharacterName::Xiaohu))
    FeifeiCover->setActive(false);
}

void LoadGame::ShowSelectCharacterPanel() {
  CheckXiaohuUnlock();
  CheckFeifeiUnlock();
  // Selecting the current choice again brings the buttons in line with the static value, which may
  // have been set in an earlier visit to the menu.
  SelectCharacter(CurrentSelectCharacter);
}

UIAnimation* LoadGame::coverAnimation() { return animationOf(blakCover); }

void LoadGame::PlayConfirm() {
  if (auto* s = SoundManager::Instance.get()) s->PlayComfirmSound();
}

// The panel is switched between the two fades, while the cover hides the change. The sequence must
// belong to this component, because the cover is deactivated at the end of the second fade.
engine::Sequence LoadGame::SwapPanel(bool show) {
  if (UIAnimation* a = coverAnimation()) co_await a->FadeIn(kCoverFadeSeconds);
  if (SelectCharacterPanel) SelectCharacterPanel->setActive(show);
  if (UIAnimation* a = coverAnimation()) co_await a->FadeOut(kCoverFadeSeconds);
}

void LoadGame::OpenSelectCharacterPanel() {
  PlayConfirm();
  startSequence(SwapPanel(true));
}

void LoadGame::ReturnToMain() {
  PlayConfirm();
  startSequence(SwapPanel(false));
}

void LoadGame::OpenAchivementPanel() {
  PlayConfirm();
  if (UIAnimation* a = animationOf(AchivementPanel)) startSequence(a->ScaleHalfIn(0.2f));
}

void LoadGame::CloseAchivementPanel() {
  PlayConfirm();
  if (UIAnimation* a = animationOf(AchivementPanel)) startSequence(a->ScaleHalfOut(0.2f));
}

void LoadGame::NewGame() {
  PlayConfirm();
  if (loading_) return;  // one world load at a time
  // The old save flag is cleared at the click, before the fade and the load, so Continue is no
  // longer offered even if the load then fails.
  engine::Settings::SetInt(kHasSaveKey, 0);
  loading_ = true;
  startSequence(Load(false));
}

void LoadGame::Continue() {
  PlayConfirm();
  if (loading_) return;
  loading_ = true;
  startSequence(Load(true));
}

void LoadGame::OpenBrellowWeb() {
  if (BrellowUrl.empty()) {
    engine::Log::warning("LoadGame: no address is set for the game-box page");
    return;
  }
  engine::Application::openURL(BrellowUrl);
}

void LoadGame::EndGame() { engine::Application::quit(); }

// The flag is read here, at the call; Splash sets it only when its fades are done.
void LoadGame::ShowSplash() { startSequence(Splash(!GlobalMemery::IsShowSplash)); }

engine::Sequence LoadGame::Splash(bool first) {
  // Without a first showing or a splash object only the cover fades out, and the splash still
  // counts as shown.
  if (first && SplashForTamsel) {
    UIAnimation* s = animationOf(SplashForTamsel);
    co_await s->FadeIn(0.6f);
    co_await engine::Wait::seconds(0.3f);
    co_await s->FadeOut(0.6f);
  }
  if (UIAnimation* a = coverAnimation()) co_await a->FadeOut(kCoverFadeSeconds);
  GlobalMemery::IsShowSplash = true;
}

std::string LoadGame::ContinueSceneName() {
  std::string who = engine::Settings::GetString(kWorldKey, "Pipi");
  if (who == "Xiaohu") return "02-XiaohuWorld";
  if (who == "Feifei") return "03-FeifeiWorld";
  return "01-PipiWorld";
}

// The names stored here must match those ContinueSceneName compares, or a continued game falls
// back to the first world.
std::string LoadGame::NewGameSceneName(MainCharacterName who) {
  switch (who) {
    case MainCharacterName::Feifei:
      engine::Settings::SetString(kWorldKey, "Feifei");
      return "03-FeifeiWorld";
    case MainCharacterName::Xiaohu:
      engine::Settings::SetString(kWorldKey, "Xiaohu");
      return "02-XiaohuWorld";
    case MainCharacterName::Pipi:
    default:
      engine::Settings::SetString(kWorldKey, "Pipi");
      return "01-PipiWorld";
  }
}

// Fades the cover in, picks the scene, then loads it with activation held back until the pacing
// counter is full. loading_ is cleared only when the scene is missing; after a successful load it
// stays set, so later clicks start nothing.
engine::Sequence LoadGame::Load(bool IsContinue) {
  if (UIAnimation* a = coverAnimation()) co_await a->FadeIn(kCoverFadeSeconds);
  pacingCounter = 0;
  progress = 0;
  std::string scene = IsContinue ? ContinueSceneName() : NewGameSceneName(CurrentSelectCharacter);
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || !rt->scenes().hasScene(scene)) {
    // A world that is not part of this build: say so and give the menu back.
    engine::Log::error("LoadGame: no scene named " + scene);
    loading_ = false;
    if (UIAnimation* a = coverAnimation()) co_await a->FadeOut(kCoverFadeSeconds);
    co_return;
  }
  async = rt->scenes().loadSceneAsync(scene);
  // Holds the loaded world back, so that it cannot appear before the counter allows it.
  async->allowSceneActivation = false;
  std::shared_ptr<engine::AsyncOperation> op = async;
  while (!op->isDone) {
    // Below 90 percent the truncated fraction times 100 stays 0, so the counter waits.
    progress = op->progress < 0.9f ? static_cast<float>(static_cast<int>(op->progress) * 100)
                                   : static_cast<float>(kPacingTarget);
    co_await engine::Wait::endOfFrame();
    // One step per pass: once the load reaches 0.9 the target is 100, so the counter needs 100
    // passes, about 1.7 seconds at 60 frames a second, before activation is allowed.
    if (progress > pacingCounter) ++pacingCounter;
    if (progress >= kPacingTarget && pacingCounter >= progress) op->allowSceneActivation = true;
    co_await engine::Wait::frame();
  }
}

}  // namespace game
