#pragma once
// One person of the campus whom the player can befriend: favour and relationship level, the
// bond ladder, where the person shows up today, the chat-message rate, the person's texts, type,
// initials, sex, the confession data and the patience left today. Saved whole.
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <optional>
#include <string>

#include "characters/CharacterTypes.h"
#include "characters/Fetters.h"
#include "characters/MainPlace.h"
#include "characters/RelationshipAndFavorite.h"
#include "characters/XmlHandle.h"
#include "engine/RecordCheck.h"

namespace game {

struct Character {
  static constexpr int MaxPatience = 3;  // granted each day

  RelationshipAndFavorite relationshipAndFavorite;
  // None when the document marks the person's bonds unworkable.
  std::optional<Fetters> CharacterFetters;
  // Where the person shows up today; none when the person never shows up in the places.
  std::optional<MainPlace> CharacterMainPlace;
  float SendMessageRate = 0;  // chance per day of a chat message
  MyTool::XmlHandle myXmlhadle;
  CharacterType characterType = CharacterType::同级生;
  CharacterInitials characterInitials = CharacterInitials::A;
  bool confessionWorkable = false;
  int confessionCharmRequire = 0;
  std::string characterName;  // unique within a world; the key of every look-up
  CharacterSex characterSex = CharacterSex::Female;
  int Patience = 0;  // patience left today; set by the new game's reset

  Character() = default;
  Character(std::string name, CharacterSex sex, int favour, CharacterType type,
            CharacterInitials initials, bool confessionWorkable, int confessionCharm,
            float messageRate, std::optional<Fetters> fetters, std::optional<MainPlace> mainPlace);

  const std::string& GetCharacterName() const { return characterName; }
  CharacterSex GetCharacterSex() const { return characterSex; }
  CharacterType GetCharacterType() const { return characterType; }
  CharacterInitials GetCharacterInitials() const { return characterInitials; }
  bool GetConfessionWorkable() const { return confessionWorkable; }
  int GetConfessionCharmRequire() const { return confessionCharmRequire; }
  int GetPatience() const { return Patience; }
  // The charm a confession needs now: the base, less one for every point of favour above 75
  // (more for every point below); it may fall below zero.
  int GetEfficienConfessionCharmRequire() const;

  void PatienceRecover() { Patience = MaxPatience; }
  void PatienConsum(int n);

  template <class A>
  void serialize(A& a) {
    int type = static_cast<int>(characterType);
    int initials = static_cast<int>(characterInitials);
    int sex = static_cast<int>(characterSex);
    a(relationshipAndFavorite, CharacterFetters, CharacterMainPlace, SendMessageRate, myXmlhadle,
      type, initials, confessionWorkable, confessionCharmRequire, characterName, sex, Patience);
    characterType = static_cast<CharacterType>(type);
    characterInitials = static_cast<CharacterInitials>(initials);
    characterSex = static_cast<CharacterSex>(sex);
  }
  void checkRange(engine::RecordCheck& c) const;
};

}  // namespace game
