#include "phone/Goods.h"

#include "engine/Log.h"

namespace game {

void Goods::LoadCommodity() { engine::Log::debug("Goods: the goods come with the shop"); }

void Goods::CheckGift() {
  engine::Log::debug("Goods: the goods unlocked by adverts come with the shop");
}

}  // namespace game
