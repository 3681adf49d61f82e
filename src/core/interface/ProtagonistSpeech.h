#pragma once
// The protagonist's lines as the run and the hub speak them, through the speech service.
#include <string>

#include "characters/DialogueManager.h"
#include "engine/Log.h"

namespace game::speech {

namespace detail {
template <class D>
void SayPlain(D* dm, const std::string& text) {
  // The plain form leaves the pending gains waiting; a speech service without it shows them.
  if constexpr (requires { dm->SayMyWord(text); })
    dm->SayMyWord(text);
  else
    dm->SayMyWordAndShowGain(text);
}
}  // namespace detail

// The protagonist's line alone.
inline void SayMyWord(const std::string& text) {
  if (DialogueManager* dm = DialogueManager::Instance.get())
    detail::SayPlain(dm, text);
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
