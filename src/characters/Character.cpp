/*
 * Builds a person, works out the charm a confession needs, spends the daily patience and checks
 * the ranges of a record. Loading casts plain integers to the enums unchecked, so checkRange is
 * what tests them afterwards.
 */
#include "characters/Character.h"

#include <algorithm>

#include "engine/Numbers.h"

namespace game {

// Members are initialised in the order they are declared, not in the order listed. The name is
// moved into characterName, which must stay declared after relationshipAndFavorite and myXmlhadle,
// since both read it first. Patience is not set here and starts at 0.
Character::Character(std::string name, CharacterSex sex, int favour, CharacterType type,
                     CharacterInitials initials, bool confessionWorkable, int confessionCharm,
                     float messageRate, std::optional<Fetters> fetters,
                     std::optional<MainPlace> mainPlace)
    : relationshipAndFavorite(name, favour),
      CharacterFetters(std::move(fetters)),
      CharacterMainPlace(std::move(mainPlace)),
      SendMessageRate(messageRate),
      myXmlhadle(name),
      characterType(type),
      characterInitials(initials),
      confessionWorkable(confessionWorkable),
      confessionCharmRequire(confessionCharm),
      characterName(std::move(name)),
      characterSex(sex) {}

int Character::GetEfficienConfessionCharmRequire() const {
  // With a base of 100, favour 90 gives 85 and favour 60 gives 115. The clamp keeps the
  // subtraction from overflowing on extreme favour, and the saturating sum does the same for the
  // base.
  return engine::saturatingAdd(
      confessionCharmRequire,
      75 - std::clamp(relationshipAndFavorite.GetFavoriteDegree(), -1000000, 1000000));
}

// A negative n counts as 0, so it cannot add patience; spending 5 from 2 stops at 0.
void Character::PatienConsum(int n) { Patience = std::max(Patience - std::max(n, 0), 0); }

void Character::checkRange(engine::RecordCheck& c) const {
  constexpr int kLimit = 1000000;
  c.record("relationshipAndFavorite", relationshipAndFavorite);
  // The optional parts are checked only when present; a person without them is valid.
  if (CharacterFetters) c.record("CharacterFetters", *CharacterFetters);
  if (CharacterMainPlace) c.record("CharacterMainPlace", *CharacterMainPlace);
  c.within("SendMessageRate", SendMessageRate, -1.0f * kLimit, 1.0f * kLimit);
  c.within("characterType", static_cast<int>(characterType), 0,
           static_cast<int>(CharacterType::其它人员));
  c.within("characterInitials", static_cast<int>(characterInitials),
           static_cast<int>(CharacterInitials::A), static_cast<int>(CharacterInitials::Z));
  c.within("confessionCharmRequire", confessionCharmRequire, -kLimit, kLimit);
  c.within("characterName.size", characterName.size(), size_t{0}, size_t{1000});
  c.within("characterSex", static_cast<int>(characterSex), 0, 1);
  c.within("Patience", Patience, 0, MaxPatience);
}

}  // namespace game
