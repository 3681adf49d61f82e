#pragma once
// The goods of the phone's shop and which of them the player owns. The hub keeps one for the
// world. STAND-IN: the goods come with the shop; reading them and granting the goods earned by
// rewarded videos only leave a trace in the log.
namespace game {

class Goods {
 public:
  // Reads the world's goods (a new game).
  void LoadCommodity();
  // Grants the goods unlocked by rewarded videos and not yet owned (a new game and a load).
  void CheckGift();
};

}  // namespace game
