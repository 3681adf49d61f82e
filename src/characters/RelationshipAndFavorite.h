#pragma once
// A person's favour (0 to 100 through the gains) and the relationship level it gives by bands,
// saved inside the person. An announced gain queues its line on the gain stack; crossing a
// band runs the relationship step of the new level on the character manager.
#include <cereal/types/string.hpp>
#include <string>

#include "core/Types.h"
#include "engine/RecordCheck.h"

namespace game {

struct RelationshipAndFavorite {
  static constexpr int MaxFavorite = 100;

  std::string CharacterName;  // the owner's name
  Relationship relationship = Relationship::Stranger;
  int favoriteDegree = 0;

  RelationshipAndFavorite() = default;
  // The level is derived from the starting favour by the bands.
  RelationshipAndFavorite(std::string name, int favour);

  // Below 25 Stranger, 25 to 49 Friend, 50 to 74 GoodFriend, 75 and above BestFriend.
  static Relationship BandOf(int favour);

  const std::string& GetCharacterName() const { return CharacterName; }
  Relationship GetRelationship() const { return relationship; }
  int GetFavoriteDegree() const { return favoriteDegree; }

  // Favour + n, capped at 100; nothing at all once it is 100. Queues "与" + name + "好感度  +"
  // + n (the amount asked for), and runs the step of a new level unless the person is the
  // lover, whose level never changes again. No lower bound: a negative n lowers the favour.
  void FavoriteDegreeIncrease(int n);
  // The same without the queued line.
  void FavoriteDegreeIncreaseAndNoDisplay(int n);
  void BecomeLover() { relationship = Relationship::Lover; }

  template <class A>
  void serialize(A& a) {
    int level = static_cast<int>(relationship);
    a(CharacterName, level, favoriteDegree);
    relationship = static_cast<Relationship>(level);
  }
  void checkRange(engine::RecordCheck& c) const;

 private:
  void Increase(int n, bool announce);
};

}  // namespace game
