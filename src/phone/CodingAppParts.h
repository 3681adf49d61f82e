#pragma once
// What the coding app's screens share: the click sound, the protagonist's attributes, the
// calendar that charges the work, her line followed by the event pop-up, and the cover over a
// screen while its work goes on.
#include <string>

#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/Log.h"

namespace game::coding {

inline void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

// Null (logged) when the scene has no player.
inline PlayerPropertise* Protagonist() {
  if (Player::Instance) return &Player::Instance->playerPropertise;
  engine::Log::warning("coding app: no player in this scene");
  return nullptr;
}

// Whether the calendar can charge `points` (its red notice when short); false, logged, when
// there is no calendar.
inline Timer* CalendarFor(int points) {
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::warning("coding app: no calendar to charge the work");
    return nullptr;
  }
  return timer->IsActionPointEnough(points) ? timer : nullptr;
}

inline void SayWordAndEventOccur(const std::string& line, const std::string& event) {
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->SayWordAndEventOccur(line, event);
  else
    engine::Log::warning("coding app: no speech service for \"" + line + "\"");
}

// Over the whole screen while the work goes on, so nothing is clicked twice; hidden at first.
inline engine::GameObject* buildWorkCover(engine::GameObject* screen) {
  engine::GameObject* cover = widgets::fullScreen("Cover", screen);
  widgets::box(cover, Authored::get("Veriv").getColor("CoverColor", {0, 0, 0, 0.25f}));
  cover->setActive(false);
  return cover;
}

}  // namespace game::coding
