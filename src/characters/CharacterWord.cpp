/*
 * Starts the typed speech for a person or for a speaker with no record. The four public forms
 * differ only in the header they build and in the flag that asks Play to show the gains;
 * WriteHeader then puts the header on the widgets.
 */
#include "characters/CharacterWord.h"

#include "characters/Character.h"
#include "core/interface/Portraits.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

// The numbers are turned into text when the speech is requested, so favour or patience changed
// afterwards does not alter this header.
CharacterWord::Header CharacterWord::HeaderOf(const Character& c) {
  return {c.GetCharacterName(),
          "好感度：" + std::to_string(c.relationshipAndFavorite.GetFavoriteDegree()),
          "耐心：" + std::to_string(c.GetPatience())};
}

engine::Sequence CharacterWord::DoContent(const Character& character, std::string content) {
  return Play(std::move(content), false, HeaderOf(character));
}

engine::Sequence CharacterWord::DoContentAndShowGain(const Character& character,
                                                     std::string content) {
  return Play(std::move(content), true, HeaderOf(character));
}

engine::Sequence CharacterWord::DoNobodyContent(std::string name, std::string content) {
  return Play(std::move(content), false, Header{std::move(name), "-", "-"});
}

engine::Sequence CharacterWord::DoNobodyContentAndShowGain(std::string name, std::string content) {
  return Play(std::move(content), true, Header{std::move(name), "-", "-"});
}

void CharacterWord::WriteHeader(const Header& header) {
  if (CharacterName) CharacterName->text = header.name;
  if (CharacterFavorite) CharacterFavorite->text = header.favour;
  if (CharacterPatience) CharacterPatience->text = header.patience;
  if (Portrait) {
    const MainCharacterName world =
        GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
    Portrait->sprite = portraitSpriteIfDrawn(world, header.name);
    // Set for each header in both directions, so a portrait hidden for one speaker comes back for
    // the next one who has a sprite.
    Portrait->gameObject().setActive(!Portrait->sprite.empty());
  }
}

}  // namespace game
