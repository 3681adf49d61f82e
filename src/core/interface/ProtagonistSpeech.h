#pragma once
// The protagonist's lines as the run and the hub speak them, through the speech service.
#include <string>

#include "characters/DialogueManager.h"
#include "engine/Log.h"

namespace game::speech {

// The protagonist's line alone; the pending gains keep waiting.
inline void SayMyWord(const std::string& text) {
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->SayMyWord(text);
  else
    engine::Log::warning("no speech service for the line \"" + text + "\"");
}

// The protagonist's line, followed by the pending gains.
inline void SayMyWordAndShowGain(const std::string& text) {
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->SayMyWordAndShowGain(text);
  else
    engine::Log::warning("no speech service for the line \"" + text + "\"");
}

}  // namespace game::speech
