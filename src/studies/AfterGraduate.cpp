/*
 * Fills the ending screen from the registry's ending record and plays its story as a coroutine,
 * whose last step reveals the button that ends the run. End does the marking and saving before the
 * story starts, so neither waits for the player to read it through.
 */
#include "studies/AfterGraduate.h"

#include "characters/CharacterManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/AchivementSystem.h"

namespace game {

void AfterGraduate::onEnable() {
  // The return ends the run; its listener is added when the screen is shown.
  if (!ReturnToMainMenuButton) return;
  if (auto* b = ReturnToMainMenuButton->gameObject().getComponent<engine::ui::Button>()) {
    // The screen can be enabled more than once; clearing first keeps one click to one GameEnd
    // call.
    b->onClick.removeAllListeners();
    b->onClick.addListener([] {
      if (GameManager::Instance) GameManager::Instance->GameEnd();
    });
  }
}

void AfterGraduate::End(EndName endName) {
  const std::string name = endNameText(endName);
  AchivementSystem* registry = AchivementSystem::Instance.get();
  Endding* record = registry ? registry->GetOrAddEndding(name) : nullptr;
  if (EnddingTitle) EnddingTitle->text = name + "结局";
  if (EnddingImg) EnddingImg->sprite = kPictureFolder + name;
  std::string text;
  if (record) {
    record->IsEnddingAchived = true;
    const CharacterManager* cm = CharacterManager::Instance.get();
    // Without a character service the single's version is told.
    const bool single = !cm || cm->IsSingle;
    text = single ? record->SingleEnddingContent : record->GirlFriendEnddingContent;
  } else {
    engine::Log::error("AfterGraduate: no record of the ending " + name);
  }
  if (registry) registry->SaveDate();
  engine::Log::info("AfterGraduate: the ending is " + name);
  startSequence(Tell(std::move(text)));
}

// The text is taken by value so that the coroutine owns it across its pauses, after End has
// returned. With no text the sentences are skipped and the button still appears.
engine::Sequence AfterGraduate::Tell(std::string text) {
  if (TextArea) co_await TextArea->FadeIn(1.0f);
  if (!text.empty())
    for (const std::string& s : engine::split(text, "；")) co_await Sentence(s);
  if (ReturnToMainMenuButton) co_await ReturnToMainMenuButton->FadeIn(0.5f);
}

}  // namespace game
