/*
 * Shows or hides a tip box by switching its whole object; each show replaces both texts, skipping
 * unset labels.
 */
#include "core/displays/CharacterStatTips.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void CharacterStatTips::ShowText(const std::string& title, const std::string& expland) {
  gameObject().setActive(true);
  if (Title) Title->text = title;
  if (Expland) Expland->text = expland;
}

void CharacterStatTips::HideText() { gameObject().setActive(false); }

}  // namespace game
