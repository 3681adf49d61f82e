/*
 * Turns changes of favour into changes of relationship level and starts what follows from them.
 * Both public gain methods lead into Increase, which moves the number first, then deals with the
 * achievement and the queued line, and last derives the level again through BandOf. Only a level
 * that differs from the stored one reaches the CharacterManager, so gains within a band end
 * quietly.
 */
#include "characters/RelationshipAndFavorite.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "core/interface/MessageManager.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "studies/AchivementSystem.h"

namespace game {

RelationshipAndFavorite::RelationshipAndFavorite(std::string name, int favour)
    : CharacterName(std::move(name)), relationship(BandOf(favour)), favoriteDegree(favour) {}

// The tests run from the lowest band up, so each needs only its upper bound: 49 is caught by the
// second test, 50 falls through to the third. A negative favour lands in Stranger.
Relationship RelationshipAndFavorite::BandOf(int favour) {
  if (favour < 25) return Relationship::Stranger;
  if (favour < 50) return Relationship::Friend;
  if (favour < 75) return Relationship::GoodFriend;
  return Relationship::BestFriend;
}

void RelationshipAndFavorite::FavoriteDegreeIncrease(int n) { Increase(n, true); }

void RelationshipAndFavorite::FavoriteDegreeIncreaseAndNoDisplay(int n) { Increase(n, false); }

void RelationshipAndFavorite::Increase(int n, bool announce) {
  if (favoriteDegree >= MaxFavorite) return;
  // The sum saturates before the cap is applied, so a huge n cannot wrap round to a negative
  // favour. 95 + 10 is stored as 100.
  favoriteDegree = std::min(engine::saturatingAdd(favoriteDegree, n), MaxFavorite);

  // In the first world every gain re-examines the achievement of few friends.
  if (GameManager::Instance && GameManager::Instance->WhosWorld == MainCharacterName::Pipi) {
    if (AchivementSystem::Instance) AchivementSystem::Instance->MakeAchivement("我的朋友很少");
  }
  if (announce) {
    if (MessageManager::Instance)
      MessageManager::Instance->PushMessageInStack("与" + CharacterName + "好感度  +" +
                                                   std::to_string(n));
    else
      engine::Log::warning("RelationshipAndFavorite: no message service for the favour of " +
                           CharacterName);
  }
  // Placed after the gain and its message, so a lover's favour still rises and is announced, while
  // BandOf cannot overwrite the level.
  if (relationship == Relationship::Lover) return;

  const Relationship before = relationship;
  // Bands may be skipped: 20 + 60 gives 80, which goes from Stranger straight to BestFriend and
  // runs that one step alone. The level is stored before the step runs, so a step that reads it
  // sees the new one.
  relationship = BandOf(favoriteDegree);
  if (relationship == before) return;
  CharacterManager* cm = CharacterManager::Instance.get();
  if (!cm) {
    engine::Log::warning("RelationshipAndFavorite: no character manager for the step of " +
                         CharacterName);
    return;
  }
  switch (relationship) {
    case Relationship::BestFriend:
      cm->BecomeBestFriendWithSomeOne(CharacterName);
      break;
    case Relationship::GoodFriend:
      cm->BecomeGoodFriendWithSomeOne(CharacterName);
      break;
    case Relationship::Friend:
      cm->BecomeFriendWithSomeOne(CharacterName);
      break;
    default:  // back among strangers: only the level is kept
      break;
  }
}

// The level is checked as a number because serialize casts whatever integer was saved into the
// enum. A range cannot leave out a value in its middle, so the second check maps 4 to -1, outside
// 0 to 0, and other levels to 0.
void RelationshipAndFavorite::checkRange(engine::RecordCheck& c) const {
  const int level = static_cast<int>(relationship);
  c.within("relationship", level, 0, static_cast<int>(Relationship::BlackList));
  // 4 is no level.
  c.within("relationship (not 4)", level == 4 ? -1 : 0, 0, 0);
  // Gains cap it at 100; losses have no floor, but no run loses a million.
  c.within("favoriteDegree", favoriteDegree, -1000000, MaxFavorite);
  c.within("CharacterName.size", CharacterName.size(), size_t{0}, size_t{1000});
}

}  // namespace game
