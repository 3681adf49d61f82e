#include "characters/ItemActivity.h"

#include "characters/items/PlaceHandlers.h"

namespace game {

namespace {

// None of them is built yet; an option naming one is given back meanwhile
// (CharacterManager::DoActivity).
const std::string_view kToCome[] = {
    // The library, and the pattern the item activities share.
    "ReadingBookOption",
    "ReadingBook",
    "ClosePanel",
    "讨论游戏",
    "劝说",
    "请教",
    "膜拜",
    "参加读书会",
    "找科普读物",
    "找古籍经典",
    "找文学艺术",
    "读图书馆守则",
    "拿数学书",
    "拿画册",
    "拿科幻作品",
    "拿娱乐小说",
    "读手上的书",
    "图书馆兼职",
    // The places' handlers that wait for the ranked games and the basketball rate.
    "求带",
    "网吧赛",
    "练习投篮",
};

}  // namespace

HandlerOutcome ItemActivity::Run(std::string_view name, const OptionInfo& option) {
  // The places' handlers live in characters/items/, one file per world's group of places.
  if (const items::PlaceHandler* h = items::FindPlaceHandler(name)) {
    h->run(option);
    return HandlerOutcome::Ran;
  }
  return RunHandler<ItemActivity>(*this, {}, kToCome, name, option);
}

bool ItemActivity::HasHandler(std::string_view name) {
  return items::FindPlaceHandler(name) || game::HasHandler<ItemActivity>({}, kToCome, name);
}

}  // namespace game
