#pragma once
// One goods item of the desk computer's shop: what it is, what it costs, the effect it brings
// once, when it is obtained, and whether the player owns it. Saved whole with the hub's record.
#include <cereal/types/string.hpp>
#include <string>

#include "engine/RecordCheck.h"

namespace game {

// A goods category, as stored; the member name is the shop's group title.
enum class Catogery {
  生活用品 = 1,
  服装鞋包 = 2,
  电子产品 = 3,
  交通工具 = 4,
  口红 = 5,
  面膜 = 6,
  眼霜 = 7,
  香水 = 8
};

std::string catogeryName(Catogery c);
// By exact member name; false for any other text.
bool parseCatogery(const std::string& name, Catogery& out);

struct Commodity {
  Catogery catogery = Catogery::生活用品;
  std::string CommodityName;
  int Price = 0;
  std::string Detail;
  // "name：value", and for make-up "使用后魅力：charm：item".
  std::string Effect;
  bool IsOwned = false;

  bool GetIsOwned() const { return IsOwned; }
  // Pays the price and obtains the item. An owned item is a caller's fault (logged, nothing
  // happens); a short purse gets the red notice and nothing else.
  void BuyThis();
  // Obtains the item without payment.
  void GetThis();
  // Applies the effect string. A name the shop does not know, or a value that is not a
  // number, is logged and applies nothing.
  void DoEffect() const;
  // What the effect does, as the shop shows it; empty for an effect the shop does not know.
  std::string GetEffectStr() const;

  template <class A>
  void serialize(A& a) {
    int c = static_cast<int>(catogery);
    a(c, CommodityName, Price, Detail, Effect, IsOwned);
    catogery = static_cast<Catogery>(c);
  }
  void checkRange(engine::RecordCheck& c) const {
    c.within("catogery", static_cast<int>(catogery), 1, 8);
    c.within("Price", Price, -1000000000, 1000000000);
  }

 private:
  // Owned, the effect applied, and in the first world the shopping achievement re-examined.
  void Obtain();
};

}  // namespace game
