// The desk computer's shop in a world under way: what each goods effect does and says, buying
// and obtaining, the world's goods from the document, the goods that advert views unlock (in
// this run and in every later one), the list's runs of categories, the detail pane's button and
// price line, and the goods in the hub's save, old saves included.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/hub/InteractiveSaver.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/run_world.h"
#include "engine/SaveFile.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "phone/Commodity.h"
#include "phone/CommodityBox.h"
#include "phone/CommodityDisplay.h"
#include "phone/DetailBox.h"
#include "phone/ShopWindow.h"
#include "platform/AdvertViews.h"

namespace game::testing {
namespace {

Commodity Item(std::string name, std::string effect, int price = 100,
               Catogery c = Catogery::生活用品) {
  Commodity g;
  g.catogery = c;
  g.CommodityName = std::move(name);
  g.Effect = std::move(effect);
  g.Price = price;
  g.Detail = "一件好东西。";
  return g;
}

class ShopTest : public RunWorld {
 protected:
  void start(MainCharacterName world = MainCharacterName::Pipi) {
    startNewGame(world);
    openCourseSelection();
    player->money = 1000;
    messages->MessageStack.clear();
    engine::Log::startCapture();
  }

  // The shop window built afresh on these goods (or the world's), started.
  void openShop(std::vector<Commodity> goods = {}) {
    if (!goods.empty()) hub->goods.CommodityList = std::move(goods);
    if (shop_) shop_->destroy();
    shop_ = buildTaobaoPanel(canvas);
    rt.step();
    detail = shop_->getComponentInChildren<DetailBox>();
  }
  size_t indexOf(const std::string& name) const {
    for (size_t i = 0; i < hub->goods.CommodityList.size(); ++i)
      if (hub->goods.CommodityList[i].CommodityName == name) return i;
    ADD_FAILURE() << "no goods " << name;
    return 0;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    MyCourseTaskBar* list = shop_->getComponentInChildren<MyCourseTaskBar>();
    for (const auto& row : list->contentRectTra->children())
      if (row->name() == "CommodityTitle")
        out.push_back(row->findDeep("Text")->getComponent<engine::ui::Text>()->text);
    return out;
  }
  std::string text(engine::Handle<engine::ui::Text> t) const { return t ? t->text : "<none>"; }
  void pressBuyButton() { detail->BuyButton->onClick.invoke(); }
  // Whether the shopping achievement has been made in this run.
  bool madeShoppingAchievement() const {
    for (const Achivement& a : achievements->AchivementList)
      if (a.AchivementName == "购物狂") return a.AchivementActiveself;
    ADD_FAILURE() << "no achievement 购物狂";
    return false;
  }

  engine::GameObject* shop_ = nullptr;
  DetailBox* detail = nullptr;
};

// Each effect the goods know: what it changes once obtained, and how the pane names it.
TEST_F(ShopTest, EachEffectAppliesOnceObtainedAndIsNamedInThePane) {
  start();
  struct Row {
    const char* effect;
    const char* shown;
    std::function<float()> measure;
    float change;
  };
  PlayerPropertise& p = player->playerPropertise;
  const std::vector<Row> rows = {
      {"魅力：10", "魅力+10", [&] { return p.GetCharm(); }, 10},
      {"编程：5", "编程+5", [&] { return p.GetCodeSkill(); }, 5},
      {"心情每天：1", "心情每天+1", [&] { return p.HappinessGainEveryday; }, 1},
      {"健康每天：2", "健康每天+2", [&] { return p.HealthGainEveryday; }, 2},
      {"打工收益：20", "打工收益+20%", [&] { return float(player->PartTimeJobEffecien); }, 20},
      {"排位胜率：5", "排位胜率+5%", [&] { return float(hub->rankedGame.WinRate); }, 5},
      {"减少场景切换行动力消耗：0.2", "切换场景行动力消耗-20%",
       [&] { return places->行动力减少系数; }, 0.2f},
      {"减少场景切换行动力消耗：0.3", "切换场景行动力消耗-30%",
       [&] { return places->行动力减少系数; }, 0.1f},  // the larger discount stays
      {"篮球胜率：10", "篮球技巧提高", [&] { return float(hub->library.篮球赛胜率); }, 10},
      {"找到好书概率：15", "找到好书概率+15%", [&] { return float(hub->library.FindGoodBookRate); },
       15},
      {"使用后魅力：12：丝绒正红", "使用后魅力+12", [] { return 0.f; }, 0},
      // Not an effect of goods, or a value that is no number: named as nothing, nothing changes.
      {"飞行：3", "", [&] { return p.GetCharm(); }, 0},
      {"魅力：很多", "魅力+很多", [&] { return p.GetCharm(); }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.effect);
    Commodity g = Item("东西", row.effect);
    EXPECT_EQ(g.GetEffectStr(), row.shown);
    const float before = row.measure();
    g.GetThis();
    EXPECT_TRUE(g.GetIsOwned());
    EXPECT_FLOAT_EQ(row.measure() - before, row.change);
  }
  EXPECT_TRUE(engine::Log::contains("SomethingWrong: 飞行：3 is no effect of goods"));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong: bad value in 魅力：很多"));
  // Silent effects: nothing waits for the next speech box.
  EXPECT_TRUE(messages->MessageStack.empty());
}

class ShopBuyingTest : public ShopTest, public ::testing::WithParamInterface<MainCharacterName> {};

TEST_P(ShopBuyingTest, BuyingPaysOnceAndMakesTheShoppingAchievementInTheFirstWorldOnly) {
  start(GetParam());
  // Enough of the world's goods owned already that one more purchase makes a shopper.
  for (Commodity& c : hub->goods.CommodityList) c.IsOwned = true;
  Commodity suit = Item("西装", "魅力：15", 499);
  player->money = 400;
  suit.BuyThis();
  EXPECT_FALSE(suit.GetIsOwned());
  EXPECT_EQ(player->money, 400);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), 0);
  EXPECT_FALSE(madeShoppingAchievement());

  player->money = 500;
  suit.BuyThis();
  EXPECT_TRUE(suit.GetIsOwned());
  EXPECT_EQ(player->money, 1);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), 15);
  EXPECT_EQ(madeShoppingAchievement(), GetParam() == MainCharacterName::Pipi);

  // Bought twice is a fault of the caller: nothing is paid, nothing applies again.
  player->money = 600;
  suit.BuyThis();
  EXPECT_EQ(player->money, 600);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), 15);
  EXPECT_TRUE(engine::Log::contains("SomethingWrong: 西装 is owned already"));
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShopBuyingTest,
                         ::testing::Values(MainCharacterName::Pipi, MainCharacterName::Xiaohu,
                                           MainCharacterName::Feifei));

TEST_F(ShopTest, TheWorldsGoodsComeFromTheDocumentInOrderWithTheirCategories) {
  start();
  const std::vector<Commodity>& goods = hub->goods.CommodityList;
  ASSERT_FALSE(goods.empty());
  const size_t suit = indexOf("西装");
  EXPECT_EQ(goods[suit].Price, 499);
  EXPECT_EQ(goods[suit].catogery, Catogery::服装鞋包);
  EXPECT_EQ(goods[suit].Effect, "魅力：15");
  EXPECT_EQ(goods[0].CommodityName, "多肉植物");
  for (const Commodity& g : goods) EXPECT_FALSE(g.GetIsOwned()) << g.CommodityName;

  EXPECT_FALSE(hub->IsCommodityOwn("西装"));
  hub->goods.CommodityList[suit].GetThis();
  EXPECT_TRUE(hub->IsCommodityOwn("西装"));
  EXPECT_FALSE(hub->IsCommodityOwn("不存在的东西"));
}

TEST_F(ShopTest, GoodsOfAnyDepthAreReadAndAnUnknownCategoryIsLeftOut) {
  start();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(
      "<MainCharacter Name='皮皮'>"
      "  <Commoditise Catogery='电子产品'><Shelf><Commodity Name='耳机'><Price>99</Price>"
      "    <Detail>好听。</Detail><Effect>心情每天：1</Effect></Commodity></Shelf></Commoditise>"
      "  <Commoditise Catogery='玩具'><Commodity Name='陀螺'><Price>5</Price></Commodity>"
      "  </Commoditise>"
      "  <Commoditise Catogery='香水'><Commodity Name='星夜香水'><Price>x</Price></Commodity>"
      "  </Commoditise>"
      "</MainCharacter>"));
  game::Goods goods;
  goods.ReadCommodities(doc.first_child());
  ASSERT_EQ(goods.CommodityList.size(), 2u);
  EXPECT_EQ(goods.CommodityList[0].CommodityName, "耳机");
  EXPECT_EQ(goods.CommodityList[0].catogery, Catogery::电子产品);
  EXPECT_EQ(goods.CommodityList[0].Detail, "好听。");
  EXPECT_EQ(goods.CommodityList[1].catogery, Catogery::香水);
  EXPECT_EQ(goods.CommodityList[1].Price, 0);  // a price that is no number
  EXPECT_TRUE(engine::Log::contains("SomethingWrong: goods \"陀螺\""));
}

// Three views of an advert unlock goods for good: the pane counts them, the third owns the
// goods, and every later new game grants them again.
TEST_F(ShopTest, ThreeAdvertViewsUnlockGoodsNowAndInEveryLaterRun) {
  start();
  const float healthGain = player->playerPropertise.HealthGainEveryday;
  openShop();
  const size_t scale = indexOf("体重秤");
  detail->ShowDetail(scale);
  EXPECT_EQ(text(detail->ButtonText), "看广告");
  EXPECT_EQ(text(detail->PriceText), "0/3次解锁");
  EXPECT_TRUE(engine::Settings::HasKey("看广告兑换体重秤"));
  for (const char* expected : {"1/3次解锁", "2/3次解锁"}) {
    pressBuyButton();
    EXPECT_EQ(text(detail->PriceText), expected);
    EXPECT_FALSE(hub->IsCommodityOwn("体重秤"));
  }
  pressBuyButton();
  EXPECT_TRUE(hub->IsCommodityOwn("体重秤"));
  EXPECT_EQ(text(detail->ButtonText), "已拥有");
  EXPECT_FALSE(detail->BuyButton->interactable);
  EXPECT_EQ(text(detail->PriceText), "惊爆价：89");
  EXPECT_FLOAT_EQ(player->playerPropertise.HealthGainEveryday, healthGain + 1);
  EXPECT_EQ(engine::Settings::GetInt("看广告兑换成功体重秤"), 1);
  // The card in the list shows it owned at once.
  bool marked = false;
  for (CommodityDisplay* card : shop_->getComponentsInChildren<CommodityDisplay>())
    if (card->NameText->text == "体重秤") marked = card->OwnedMark->activeSelf();
  EXPECT_TRUE(marked);
}

// The unlocks are stored settings: a new game of any world grants those goods with their effect.
TEST_F(ShopTest, ANewGameGrantsTheGoodsUnlockedInEarlierRuns) {
  engine::Settings::SetInt("看广告兑换成功体重秤", 1);
  engine::Settings::SetInt("看广告兑换成功轮滑鞋", 1);
  engine::Settings::SetInt("看广告兑换健身哑铃", 2);
  start(MainCharacterName::Xiaohu);
  EXPECT_TRUE(hub->IsCommodityOwn("体重秤"));
  EXPECT_TRUE(hub->IsCommodityOwn("轮滑鞋"));
  EXPECT_FALSE(hub->IsCommodityOwn("健身哑铃"));
  EXPECT_FLOAT_EQ(player->playerPropertise.HealthGainEveryday,
                  PlayerPropertise(1).HealthGainEveryday + 1);
  EXPECT_FLOAT_EQ(places->行动力减少系数, 0.1f);
}

TEST_F(ShopTest, ThePaneShowsPricesAndReplacesTheButtonsActionAtEveryShowing) {
  start();
  Commodity scooter = Item("爱尼玛电动车", "减少场景切换行动力消耗：0.3", 2999, Catogery::交通工具);
  Commodity ownedScooter = scooter;
  ownedScooter.IsOwned = true;
  Commodity suit = Item("西装", "魅力：15", 499, Catogery::服装鞋包);
  openShop({suit, scooter, ownedScooter});

  detail->ShowDetail(0);
  EXPECT_EQ(text(detail->NameText), "西装");
  EXPECT_EQ(text(detail->EffectText), "效果：魅力+15");
  EXPECT_EQ(text(detail->PriceText), "惊爆价：499");
  EXPECT_EQ(text(detail->ButtonText), "购买");
  EXPECT_EQ(detail->Img->sprite, "Enviroment/MyTalble/UI/Commoditise/西装");

  // The advert goods shown after the suit: the button no longer buys the suit.
  detail->ShowDetail(1);
  EXPECT_EQ(text(detail->ButtonText), "看广告");
  pressBuyButton();
  EXPECT_EQ(player->money, 1000);
  EXPECT_FALSE(hub->goods.CommodityList[0].GetIsOwned());
  EXPECT_EQ(text(detail->PriceText), "1/3次解锁");

  // Owned, the scooter shows no price line at all.
  detail->ShowDetail(2);
  EXPECT_EQ(text(detail->ButtonText), "已拥有");
  EXPECT_EQ(text(detail->PriceText), "");

  detail->ShowDetail(0);
  pressBuyButton();
  EXPECT_EQ(player->money, 501);
  EXPECT_EQ(text(detail->ButtonText), "已拥有");
  EXPECT_EQ(text(detail->PriceText), "惊爆价：499");

  // Shown afresh, the pane is empty until goods are chosen.
  detail->gameObject().setActive(false);
  detail->gameObject().setActive(true);
  EXPECT_EQ(text(detail->NameText), "");
  EXPECT_FALSE(detail->BuyButton->gameObject().activeSelf());
}

TEST_F(ShopTest, TheListTitlesEachRunOfOneCategoryAndSizesItsGrids) {
  start();
  openShop({Item("体重秤", "健康每天：1"), Item("台灯", "心情每天：1"),
            Item("键盘", "编程：3", 300, Catogery::电子产品), Item("水杯", "心情每天：1"),
            Item("毛巾", "心情每天：1"), Item("牙刷", "心情每天：1"), Item("拖鞋", "心情每天：1")});
  EXPECT_EQ(titles(), (std::vector<std::string>{"1、生活用品", "2、电子产品", "3、生活用品"}));
  std::vector<engine::GameObject*> grids;
  for (const auto& row :
       shop_->getComponentInChildren<MyCourseTaskBar>()->contentRectTra->children())
    if (row->name() == "CommodityContent") grids.push_back(row.get());
  ASSERT_EQ(grids.size(), 3u);
  const auto* layout = grids[0]->getComponent<engine::ui::GridLayoutGroup>();
  const float cell = layout->cellSize.y, pad = layout->padding.top, gap = layout->spacing.y;
  EXPECT_FLOAT_EQ(grids[0]->transform().sizeDelta.y, cell + 2 * pad);            // 2 cards
  EXPECT_FLOAT_EQ(grids[1]->transform().sizeDelta.y, cell + 2 * pad);            // 1 card
  EXPECT_FLOAT_EQ(grids[2]->transform().sizeDelta.y, 2 * cell + 2 * pad + gap);  // 4 cards

  // The advert goods are not for sale; a card's click shows its goods.
  std::vector<CommodityDisplay*> cards = shop_->getComponentsInChildren<CommodityDisplay>();
  ASSERT_EQ(cards.size(), 7u);
  EXPECT_EQ(text(cards[0]->PriceTitle), "非卖品");
  EXPECT_EQ(text(cards[0]->PriceText), "");
  EXPECT_EQ(text(cards[2]->PriceText), "300");
  cards[2]->Button->onClick.invoke();
  EXPECT_EQ(text(detail->NameText), "键盘");
}

TEST_F(ShopTest, AnEmptyShopSaysSoAndListsNothing) {
  start();
  hub->goods.CommodityList.clear();
  openShop();
  EXPECT_TRUE(titles().empty());
  EXPECT_TRUE(engine::Log::contains("SomethingWrong: the shop has no goods to list"));
}

TEST_F(ShopTest, TheGoodsAndWhichAreOwnedOutliveASaveAndALoad) {
  start();
  hub->goods.CommodityList[indexOf("西装")].GetThis();
  const std::vector<Commodity> before = hub->goods.CommodityList;
  ASSERT_TRUE(hub->SaveDate());
  hub->goods.CommodityList.clear();
  hub->LoadGame();
  ASSERT_EQ(hub->goods.CommodityList.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(hub->goods.CommodityList[i].CommodityName, before[i].CommodityName);
    EXPECT_EQ(hub->goods.CommodityList[i].IsOwned, before[i].IsOwned);
  }
  EXPECT_TRUE(hub->IsCommodityOwn("西装"));
}

// A hub record saved before the shop had goods still loads whole; the world's goods then start
// afresh from the document.
TEST_F(ShopTest, AHubSavedBeforeTheGoodsStillLoads) {
  start();
  InteractiveManagerDateSaverOf<InteractiveManagerDateSaver::kWithoutProjects> old;
  old.record.MailistName = {"妈妈"};
  old.record.篮球赛胜率 = 55;
  old.record.CurrentWinPoint = 120;
  ASSERT_TRUE(engine::SaveFile::write(path(InteractiveManager::kSaveFile), old));
  hub->goods.CommodityList.clear();
  hub->LoadGame();
  EXPECT_EQ(hub->library.篮球赛胜率, 55);
  EXPECT_EQ(hub->rankedGame.WinPoint, 120);
  EXPECT_FALSE(hub->goods.CommodityList.empty());
  EXPECT_FALSE(hub->IsCommodityOwn("西装"));
}

}  // namespace
}  // namespace game::testing
