/*
 * Obtains a goods item, by purchase or as a gift, and turns its effect text into changes of the
 * player, the hub or the place manager. Both ways meet in Obtain, which marks the item owned,
 * applies the effect and then has the achievement examined. The effect text is split at "：" and
 * its name looked up in a table of whole-number effects; the travel discount and make-up are
 * handled apart. The shop's description goes through the same split and lookup, so a new effect in
 * the table gets its action and its wording together.
 */
#include "phone/Commodity.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hub/InteractiveManager.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Text.h"
#include "studies/AchivementSystem.h"

namespace game {

namespace {

// Serves both directions, value to name and name to value. A new category needs a row here and a
// wider upper bound in Commodity::checkRange, or saved records with it fall outside the range.
constexpr std::array<std::pair<Catogery, const char*>, 8> kCatogeries = {{
    {Catogery::生活用品, "生活用品"},
    {Catogery::服装鞋包, "服装鞋包"},
    {Catogery::电子产品, "电子产品"},
    {Catogery::交通工具, "交通工具"},
    {Catogery::口红, "口红"},
    {Catogery::面膜, "面膜"},
    {Catogery::眼霜, "眼霜"},
    {Catogery::香水, "香水"},
}};

constexpr const char* kShoppingAchievement = "购物狂";
// Goods bring whole amounts, except the travel discount, which is a fraction.
constexpr int kValueLimit = 1000000;

// Callers test the result, so without a player an attribute effect is logged and changes nothing.
PlayerPropertise* Attributes() {
  if (Player::Instance) return &Player::Instance->playerPropertise;
  engine::Log::warning("Commodity: no player in this scene");
  return nullptr;
}

InteractiveManager* Hub() {
  if (!InteractiveManager::Instance) engine::Log::warning("Commodity: no hub in this scene");
  return InteractiveManager::Instance.get();
}

// One effect the goods know: how its value is applied and what the shop says of it. The value
// is the effect's second part; `item` the third (make-up only).
struct EffectRow {
  // Compared exactly with the first part of the effect text, without trimming.
  const char* name;
  void (*apply)(int value);
  const char* shownPrefix;
  // Null means that the prefix is the whole text and the value is not shown; an empty suffix still
  // shows the value.
  const char* shownSuffix;
};

// With "编程：5" the second row adds 5 to the code skill and the shop shows "编程+5".
const EffectRow kWholeEffects[] = {
    {"魅力",
     [](int v) {
       if (auto* p = Attributes()) p->GainCharm(static_cast<float>(v));
     },
     "魅力+", ""},
    {"编程",
     [](int v) {
       if (auto* p = Attributes()) p->GainCodeSkill(static_cast<float>(v));
     },
     "编程+", ""},
    {"心情每天",
     [](int v) {
       if (auto* p = Attributes()) p->HappinessGainEveryday += static_cast<float>(v);
     },
     "心情每天+", ""},
    {"健康每天",
     [](int v) {
       if (auto* p = Attributes()) p->HealthGainEveryday += static_cast<float>(v);
     },
     "健康每天+", ""},
    {"打工收益",
     [](int v) {
       if (Player::Instance)
         Player::Instance->PartTimeJobEffecien =
             engine::saturatingAdd(Player::Instance->PartTimeJobEffecien, v);
       else
         engine::Log::warning("Commodity: no player in this scene");
     },
     "打工收益+", "%"},
    {"排位胜率",
     [](int v) {
       if (auto* h = Hub()) h->WinRateIncreaseAndNoDisplay(v);
     },
     "排位胜率+", "%"},
    {"篮球胜率",
     [](int v) {
       if (auto* h = Hub()) h->胜率提高AndDontTalk(v);
     },
     "篮球技巧提高", nullptr},
    {"找到好书概率",
     [](int v) {
       if (auto* h = Hub()) h->FindGoodBookRateIncrease(v);
     },
     "找到好书概率+", "%"},
};

// These two stay out of the table because their values do not fit it: one takes a fraction, the
// other needs a third part.
constexpr std::string_view kTravel = "减少场景切换行动力消耗";
constexpr std::string_view kMakeUp = "使用后魅力";

// Null only says that the table lacks the name; callers go on to try the travel discount and
// make-up before they report an unknown effect.
const EffectRow* WholeEffect(std::string_view name) {
  for (const EffectRow& row : kWholeEffects)
    if (name == row.name) return &row;
  return nullptr;
}

}  // namespace

std::string catogeryName(Catogery c) {
  for (const auto& [value, name] : kCatogeries)
    if (value == c) return name;
  // A value outside the table, as a cast from a stored number could give, yields an empty name.
  return "";
}

bool parseCatogery(const std::string& name, Catogery& out) {
  for (const auto& [value, n] : kCatogeries)
    if (name == n) {
      out = value;
      return true;
    }
  // On failure `out` keeps the value it had.
  return false;
}

void Commodity::BuyThis() {
  // Tested before the payment, so an owned item neither costs money again nor repeats its effect.
  if (IsOwned) {
    engine::Log::error("SomethingWrong: " + CommodityName + " is owned already");
    return;
  }
  if (!Player::Instance) {
    engine::Log::warning("Commodity: no player to pay for " + CommodityName);
    return;
  }
  // The price is taken before anything is obtained; when the purse refuses, the item stays unowned
  // and its effect unapplied.
  if (!Player::Instance->TrySpendMoney(Price)) return;
  Obtain();
}

// Ownership is not tested on this path. Each call applies the effect once more, so the caller
// decides whether the item may be given.
void Commodity::GetThis() { Obtain(); }

void Commodity::Obtain() {
  // Set before the achievement is examined, so this item already counts as owned at that point.
  IsOwned = true;
  DoEffect();
  if (GameManager::Instance && GameManager::Instance->WhosWorld == MainCharacterName::Pipi &&
      AchivementSystem::Instance)
    AchivementSystem::Instance->MakeAchivement(kShoppingAchievement);
}

void Commodity::DoEffect() const {
  const std::vector<std::string> parts = engine::split(Effect, "：");
  // Both views point into `parts`, which must stay alive and unchanged until the end of the
  // method.
  const std::string_view name = parts[0];
  const std::string_view value = parts.size() > 1 ? std::string_view(parts[1]) : "";
  const auto bad = [&] { engine::Log::error("SomethingWrong: bad value in " + Effect); };
  if (const EffectRow* row = WholeEffect(name)) {
    // Parsed with a limit of one million either way; without a valid number the row's action is
    // not called at all.
    if (std::optional<int> v = engine::parseIntIn(value, -kValueLimit, kValueLimit))
      row->apply(*v);
    else
      bad();
    return;
  }
  if (name == kTravel) {
    // The discount is a share between 0 and 1, so 0.2 stands for a fifth less.
    std::optional<float> f = engine::parseFloatIn(value, 0, 1);
    if (!f) return bad();
    if (PlaceManager::Instance)
      PlaceManager::Instance->Set行动力减少系数(*f);
    else
      engine::Log::warning("Commodity: no place manager in this scene");
    return;
  }
  if (name == kMakeUp) {
    // The item name in the third part is what the hub receives; the charm in the second part is
    // used only for the shop's text.
    if (parts.size() < 3 || parts[2].empty()) return bad();
    if (auto* h = Hub()) h->BuyCosmetic(parts[2]);
    return;
  }
  engine::Log::error("SomethingWrong: " + Effect + " is no effect of goods");
}

std::string Commodity::GetEffectStr() const {
  const std::vector<std::string> parts = engine::split(Effect, "：");
  const std::string_view name = parts[0];
  // Table effects and make-up show the value as written, trimmed but not checked as a number, so
  // "打工收益：10" reads "打工收益+10%".
  const std::string value = parts.size() > 1 ? engine::trim(parts[1]) : "";
  if (const EffectRow* row = WholeEffect(name))
    return row->shownSuffix ? row->shownPrefix + value + row->shownSuffix : row->shownPrefix;
  if (name == kTravel) {
    // A share of one shown in percent: 0.2 reads 20.
    std::optional<float> f = engine::parseFloatIn(value, 0, 1);
    // The float nearest 0.2 times 100 is slightly above 20, and rounding to four decimals makes it
    // read 20 again. A value that cannot be read shows as 0.
    const double percent = f ? engine::roundHalfEven(static_cast<double>(*f) * 100, 4) : 0;
    return "切换场景行动力消耗-" + engine::shortest(percent) + "%";
  }
  if (name == kMakeUp) return "使用后魅力+" + value;
  engine::Log::error("SomethingWrong: " + Effect + " is no effect of goods");
  return "";
}

}  // namespace game
