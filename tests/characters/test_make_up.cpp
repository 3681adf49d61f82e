// The third world's make-up: the catalogue, the items she owns and how goods and bonds hand
// them out, their save with the hub, and the make-up panel with its slots, today's row, its
// totals, the timed make-up and the reminder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cereal/archives/binary.hpp>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "characters/Cosmetic.h"
#include "characters/CosmeticPanel.h"
#include "characters/CosmeticPanelBuilder.h"
#include "characters/CosmeticReminder.h"
#include "characters/MakeUp.h"
#include "characters/MyCosmetic.h"
#include "characters/SelectCosmeticDisplay.h"
#include "characters/SingleCosmetic.h"
#include "core/hub/InteractiveSaver.h"
#include "core/interface/MessageText.h"
#include "core/run_world.h"
#include "engine/Resources.h"
#include "engine/SaveFile.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"

namespace game::testing {
namespace {

// Keeps order and duplicates, so comparing the result with a list checks where an item stands as
// well as whether it is there.
std::vector<std::string> NamesOf(const std::vector<CosmeticClass>& items) {
  std::vector<std::string> out;
  for (const CosmeticClass& c : items) out.push_back(c.cosmeticName);
  return out;
}

// Whether the item's picture is there, in whichever format it was drawn.
bool HasPicture(const CosmeticClass& item) {
  // PictureOf gives a path without an extension, so the folder is searched for a file whose stem
  // equals its last part. A folder that does not exist makes directory_iterator throw, which fails
  // the test too.
  const std::filesystem::path picture = engine::Resources::root() / SingleCosmetic::PictureOf(item);
  for (const auto& entry : std::filesystem::directory_iterator(picture.parent_path()))
    if (entry.path().stem() == picture.filename()) return true;
  return false;
}

// ---- the catalogue --------------------------------------------------------------------------

TEST(MakeUpCatalogue, ItemsAreReadInOrderAndBadOnesAreLoggedAndLeftOut) {
  // Four items, two of them usable. The second has no Name and the third a type that is not known;
  // 丙 sits two elements deeper, so reading must search the whole tree and not just the root's
  // children.
  const char* text = R"(<CosmeticSetting>
    <Cosmetic Name="甲">
      <CosmeticType>口红</CosmeticType><Level>2</Level>
      <WhenSelectWords>  就它了。 </WhenSelectWords>
      <ActionCosum> 12 </ActionCosum><Effect>5</Effect>
    </Cosmetic>
    <Cosmetic><CosmeticType>面膜</CosmeticType></Cosmetic>
    <Cosmetic Name="乙"><CosmeticType>粉底</CosmeticType></Cosmetic>
    <Group><Deeper>
      <Cosmetic Name="丙">
        <CosmeticType>香水</CosmeticType><Level>1</Level><WhenSelectWords>香。</WhenSelectWords>
        <ActionCosum>-5</ActionCosum><Effect>三</Effect>
      </Cosmetic>
    </Deeper></Group>
  </CosmeticSetting>)";
  auto doc = engine::xml::parse(text, "test");
  ASSERT_TRUE(doc);
  // The quiet flag is shared by the whole process, so the earlier value is kept and put back at
  // the end.
  const bool quiet = engine::Log::quiet();
  engine::Log::setQuiet(true);
  engine::Log::startCapture();
  const std::vector<CosmeticClass> items = MakeUp::ReadCatalogue(*doc);
  // Fatal, since the checks below index both items. It also shows that a refused item does not
  // stop the ones after it from being read.
  ASSERT_EQ(NamesOf(items), (std::vector<std::string>{"甲", "丙"}));
  EXPECT_EQ(items[0].cosmeticType, CosmeticType::口红);
  EXPECT_EQ(items[0].level, 2);
  // The spaces around the words in the document are trimmed off.
  EXPECT_EQ(items[0].WhenSelectWords, "就它了。");
  EXPECT_EQ(items[0].ActionCosum, 12);
  EXPECT_EQ(items[0].Effect, 5);
  // A cost below nothing and a charm that is no number are read as 0, each with a warning.
  EXPECT_EQ(items[1].cosmeticType, CosmeticType::香水);
  EXPECT_EQ(items[1].ActionCosum, 0);
  EXPECT_EQ(items[1].Effect, 0);
  EXPECT_TRUE(engine::Log::contains("丙 ActionCosum", engine::LogLevel::Warning));
  EXPECT_TRUE(engine::Log::contains("丙 Effect", engine::LogLevel::Warning));
  EXPECT_TRUE(engine::Log::contains("without a Name", engine::LogLevel::Error));
  EXPECT_TRUE(engine::Log::contains("乙 has the type \"粉底\"", engine::LogLevel::Error));
  engine::Log::stopCapture();
  engine::Log::setQuiet(quiet);
}

// The document the game ships: complete, and every item that goods or bonds hand out is in it
// with the charm their texts promise.
TEST(MakeUpCatalogue, TheShippedCatalogueHoldsEveryItemHandedOut) {
  auto doc = InteractiveManager::LoadXml("CosmeticSetting");
  ASSERT_TRUE(doc);
  engine::Log::startCapture();
  const std::vector<CosmeticClass> items = MakeUp::ReadCatalogue(*doc);
  EXPECT_FALSE(engine::Log::contains("", engine::LogLevel::Warning));
  engine::Log::stopCapture();
  std::set<std::string> names;
  std::set<CosmeticType> types;
  for (const CosmeticClass& c : items) {
    SCOPED_TRACE(c.cosmeticName);
    // The second part of insert's result is false when the name was already in the set, which is
    // how a duplicate is noticed. Items are looked up by name, so names have to be unique.
    EXPECT_TRUE(names.insert(c.cosmeticName).second) << "named twice";
    types.insert(c.cosmeticType);
    EXPECT_FALSE(c.WhenSelectWords.empty());
    EXPECT_GT(c.Effect, 0);
    EXPECT_TRUE(HasPicture(c)) << "no picture";
  }
  // Counts the distinct types met, so a catalogue without any item of one type fails here.
  EXPECT_EQ(types.size(), 4u);
  EXPECT_TRUE(names.count(MakeUp::kStartingItem));

  // "使用后魅力：charm：item" in the goods of every world and in the bonds.
  int handedOut = 0;
  for (const char* document : {"CommoditySettting", "CharacterSetting"}) {
    auto other = InteractiveManager::LoadXml(document);
    ASSERT_TRUE(other) << document;
    // The XPath picks elements that have no child elements. Each text is thus met once, at its own
    // leaf, and not again as part of the inner text of its parents.
    for (const pugi::xpath_node& n : engine::xml::select(*other, "//*[not(*)]")) {
      const std::string value = engine::trim(engine::xml::innerText(n.node()));
      // rfind with position 0 can match at the very start only, so this is a prefix test; other
      // texts are passed over.
      if (value.rfind("使用后魅力：", 0) != 0) continue;
      SCOPED_TRACE(std::string(document) + ": " + value);
      // Splits at the full-width colon: "使用后魅力：99：白桃乌龙香水" gives the label, "99" and the item's
      // name. The count is checked before parts[2] is read.
      const std::vector<std::string> parts = engine::split(value, "：");
      ASSERT_EQ(parts.size(), 3u);
      const auto item = std::find_if(items.begin(), items.end(), [&](const CosmeticClass& c) {
        return c.cosmeticName == parts[2];
      });
      ASSERT_NE(item, items.end()) << "not in the catalogue";
      // Compared as text, so the charm must be written in plain digits: "+5" or "05" would not
      // match an Effect of 5.
      EXPECT_EQ(parts[1], std::to_string(item->Effect));
      ++handedOut;
    }
  }
  // If the prefix ever changed, the loop would skip each text and pass without checking anything;
  // this catches that.
  EXPECT_GT(handedOut, 0);
}

// ---- the items she owns -----------------------------------------------------------------------

class OwnedItems : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_ = engine::Log::quiet();
    engine::Log::setQuiet(true);
    // The catalogue must be filled before a test looks anything up in it. A failed ASSERT in SetUp
    // keeps the test body from running, while TearDown still puts the quiet flag back.
    makeUp.LoadCosmetic(MakeUp::Start::Load);
    ASSERT_FALSE(makeUp.CosmeticClassList.empty());
  }
  void TearDown() override { engine::Log::setQuiet(quiet_); }
  const CosmeticClass& item(const std::string& name) {
    const CosmeticClass* c = makeUp.FindInCatalogue(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  MakeUp makeUp;
  bool quiet_ = false;
};

TEST_F(OwnedItems, BuyingGivesAnItemOfANewTypeReplacesAWeakerOneAndOtherwiseChangesNothing) {
  // Lipsticks: 魅可 2, 蜜桃豆沙 4, 丝绒正红 6 charm.
  struct Case {
    const char* what;
    std::vector<std::string> owned;
    const char* bought;
    std::vector<std::string> after;
  };
  // The new item is compared by charm with an owned one of its own type. In the fifth row 6 beats
  // both 2 and 4: the one later in the list, 蜜桃豆沙, goes although 魅可 is weaker, and the new item is
  // added at the end instead of taking the freed place.
  const Case cases[] = {
      {"a better lipstick replaces the one she has", {"魅可"}, "蜜桃豆沙", {"蜜桃豆沙"}},
      {"a weaker lipstick changes nothing", {"丝绒正红"}, "蜜桃豆沙", {"丝绒正红"}},
      {"one as good changes nothing", {"魅可", "栀子花香水"}, "魅可", {"魅可", "栀子花香水"}},
      {"the first perfume joins", {"魅可"}, "栀子花香水", {"魅可", "栀子花香水"}},
      {"the last weaker of two goes",
       {"魅可", "蜜桃豆沙", "补水面膜"},
       "丝绒正红",
       {"魅可", "补水面膜", "丝绒正红"}},
      {"a name the catalogue lacks", {"魅可"}, "唇釉", {"魅可"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeUp.MyCosmetics.clear();
    // The list is filled directly, not by buying, since buying 蜜桃豆沙 after 魅可 would replace it and
    // the row with two lipsticks could not be set up.
    for (const std::string& n : c.owned) makeUp.MyCosmetics.push_back(item(n));
    engine::Log::startCapture();
    makeUp.BuyCosmetic(c.bought);
    EXPECT_EQ(NamesOf(makeUp.MyCosmetics), c.after);
    EXPECT_TRUE(engine::Log::contains("BUy"));
    // The purchase is logged in each row, but the error belongs to the unknown name alone; a
    // weaker or equal item is a normal case and must not report it.
    EXPECT_EQ(engine::Log::contains("SomethingWrong"), std::string(c.bought) == "唇釉");
    engine::Log::stopCapture();
  }
  // The last row leaves just 魅可, whose charm is 2.
  EXPECT_EQ(makeUp.MyCosmetics.back().Effect, 2);  // the item as the catalogue has it
}

TEST_F(OwnedItems, ReadingTheCatalogueAgainListsNoItemTwice) {
  const size_t items = makeUp.CosmeticClassList.size();
  // SetUp has already read the catalogue once, so this is the second reading into the same object.
  makeUp.LoadCosmetic(MakeUp::Start::Load);
  EXPECT_EQ(makeUp.CosmeticClassList.size(), items);
}

// ---- in a world -------------------------------------------------------------------------------

class MakeUpWorld : public RunWorld {
 protected:
  // A new game of the third world with the make-up panel, ready at the desk.
  void newGame() {
    startNewGame(MainCharacterName::Feifei);
    addPanel();
  }
  // Must be called again after each new scene: both the hub's reference and the raw pointer would
  // otherwise refer to a panel of the scene before.
  void addPanel() {
    hub->cosmeticPanel = buildCosmeticPanel(canvas);
    panel = hub->cosmeticPanel->getComponent<CosmeticPanel>();
  }
  // A fresh world scene of the third world over the same data folder: Continue.
  void reopen() {
    // This flag is static and outlives the scene, so it is reset by hand before the world is
    // loaded again.
    MyComputerPanel::IsSelectCourSystemActive = false;
    rt.scenes().loadNow("world");
    GlobalMemery::GameBeggin();
    // Capturing starts before the world is built and is left running, so a test can ask afterwards
    // what was logged while the records were loaded.
    engine::Log::startCapture();
    // Has to be set before build, so that the world comes up as a continued game and reads the
    // saved records.
    engine::Settings::SetInt(GameManager::kHasSaveKey, 1);
    build(MainCharacterName::Feifei);
    rt.step();
    addPanel();
  }
  void open() {
    hub->OpenCosmeticPanel();
    stepSeconds(0.25f);
    // A failed ASSERT in a helper leaves the helper and not the test that called it, so the test
    // goes on with its failure recorded.
    ASSERT_TRUE(hub->cosmeticPanel->activeSelf());
  }
  std::vector<std::string> owned() const { return NamesOf(hub->makeUp.MyCosmetics); }
  // Reads the entries of the row itself, in their order, so the tests see what the panel holds and
  // not a copy kept elsewhere.
  std::vector<std::string> today() const {
    std::vector<std::string> out;
    for (SingleCosmetic* e : panel->已选择->Entries()) out.push_back(e->ThisCosmetic.cosmeticName);
    return out;
  }
  std::string word() const { return panel->MyWord->text; }
  // Reads the numbers back from the labels, in the order charm, mood, action points. std::stoi
  // takes a leading sign, but throws on a label that does not begin with a number.
  SelectCosmeticDisplay::Totals shownTotals() const {
    const SelectCosmeticDisplay& d = *panel->selectCosmeticDisplay;
    return {std::stoi(d.CharmGain->text), std::stoi(d.HappinessGain->text),
            std::stoi(d.ActionPointConsum->text)};
  }
  static std::string caption(const MyCosmetic& slot) {
    return slot.btn->gameObject().getComponentInChildren<engine::ui::Text>(true)->text;
  }
  // Whether any text shown anywhere holds `part`.
  bool shown(const std::string& part) {
    bool found = false;
    for (const auto& root : rt.scenes().activeScene()->roots())
      for (auto* t : root->getComponentsInChildren<engine::ui::Text>())
        found = found || t->text.find(part) != std::string::npos;
    return found;
  }
  // A notice marked for destruction can still be among the children, so it is skipped; children
  // without a MessageText are not notices.
  std::vector<std::string> floatingNotices() const {
    std::vector<std::string> out;
    for (const auto& child : messages->gameObject().children())
      if (!child->destroyPending() && child->getComponent<MessageText>())
        if (auto* t = child->getComponentInChildren<engine::ui::Text>(true)) out.push_back(t->text);
    return out;
  }
  // Two owned items with charm 3 and 5 that take 10 and 20 points.
  void ownTwoPlainItems() {
    // The last two arguments are charm and cost. Both items together come to 8 charm for 30
    // points, the mask alone to 5 for 20, and the totals expected in the tests below rest on these
    // sums.
    hub->makeUp.MyCosmetics = {CosmeticClass("淡色口红", CosmeticType::口红, 1, "淡一点。", 3, 10),
                               CosmeticClass("保湿面膜", CosmeticType::面膜, 1, "敷一片。", 5, 20)};
  }

  CosmeticPanel* panel = nullptr;
};

TEST_F(MakeUpWorld, ANewGameOwnsExactlyTheStartingLipstickAndContinueFindsWhatWasSaved) {
  newGame();
  EXPECT_EQ(owned(), std::vector<std::string>{"魅可"});
  EXPECT_EQ(hub->makeUp.CosmeticClassList.front().cosmeticName, "魅可");  // document order
  const size_t catalogue = hub->makeUp.CosmeticClassList.size();
  // A goods item's or a bond's effect hands out a perfume; its value is not what counts.
  gm->DoEffect("使用后魅力：99：白桃乌龙香水");
  EXPECT_EQ(owned(), (std::vector<std::string>{"魅可", "白桃乌龙香水"}));
  gm->SaveAllDate();

  reopen();
  // Fatal, because the item at index 1 is taken next.
  ASSERT_EQ(owned(), (std::vector<std::string>{"魅可", "白桃乌龙香水"}));
  // A reference into the owned list, good only until the purchase below changes that list.
  const CosmeticClass& perfume = hub->makeUp.MyCosmetics[1];
  EXPECT_EQ(perfume.cosmeticType, CosmeticType::香水);
  EXPECT_EQ(perfume.level, 2);
  // The catalogue's charm; the 99 in the effect text has left no trace, either on handing out or
  // in the save.
  EXPECT_EQ(perfume.Effect, 3);
  EXPECT_EQ(perfume.ActionCosum, 8);
  EXPECT_EQ(perfume.WhenSelectWords, hub->makeUp.FindInCatalogue("白桃乌龙香水")->WhenSelectWords);
  EXPECT_EQ(hub->makeUp.CosmeticClassList.size(), catalogue);
  // A better lipstick still replaces the one she started with after the load.
  hub->BuyCosmetic("丝绒正红");
  // The old lipstick is taken out and the new one put at the end, so the perfume moves to the
  // front.
  EXPECT_EQ(owned(), (std::vector<std::string>{"白桃乌龙香水", "丝绒正红"}));
}

TEST_F(MakeUpWorld, WithoutTheHubsRecordTheCatalogueIsStillThereForWhatIsHandedOutLater) {
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    // Each round begins from a freshly loaded scene, so nothing owned in the first is carried into
    // the second.
    rt.scenes().loadNow("world");
    newGame();
    gm->SaveAllDate();
    // Only the hub's record is taken away. The other saved files stay, so the game is still
    // continued, with one part unreadable.
    std::filesystem::remove(path("/intera.save"));
    if (damaged) writeGarbage("/intera.save");
    reopen();
    // Not even the starting lipstick is there: a new game hands it out, a continued one does not.
    EXPECT_TRUE(owned().empty());  // the part keeps its starting values
    hub->BuyCosmetic("蜜桃豆沙");
    EXPECT_EQ(owned(), std::vector<std::string>{"蜜桃豆沙"});
  }
}

TEST_F(MakeUpWorld, AnOwnedItemOfNoKnownTypeOrWithANegativeCostIsADamagedRecord) {
  const auto encode = [](const InteractiveManagerDateSaver& r) {
    std::ostringstream out(std::ios::binary);
    {
      // The inner scope destroys the archive before the buffer is read, since a cereal archive may
      // finish its output in its destructor.
      cereal::BinaryOutputArchive archive(out);
      archive(r);
    }
    return out.str();
  };
  struct Case {
    const char* what;
    CosmeticClass item;
    const char* reason;
  };
  CosmeticClass fifthType("粉底", CosmeticType::香水, 1, "", 1, 1);
  // Set after construction, so the item is otherwise well formed and the type is the one thing
  // wrong with it.
  fifthType.cosmeticType = static_cast<CosmeticType>(4);
  const Case cases[] = {
      {"a fifth type", fifthType, "MyCosmetics.cosmeticType = 4"},
      {"a cost below nothing", CosmeticClass("魅可", CosmeticType::口红, 1, "", 2, -100),
       "MyCosmetics.ActionCosum = -100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.scenes().loadNow("world");
    newGame();
    // A mark for the whole record. The forged record below carries the same 17, so finding 0 after
    // loading shows that the record was refused as a whole, not just its bad item.
    hub->rankedGame.WinPoint = 17;
    gm->SaveAllDate();
    const std::string file = path("/intera.save");
    // Version and save number are taken from the real file, so the forged record passes for the
    // same save and gets as far as the check of its contents.
    const auto stamp = engine::SaveFile::stampOf(file);
    ASSERT_TRUE(stamp);
    InteractiveManagerDateSaver record;
    record.CurrentWinPoint = 17;
    record.MyCosmetics = {c.item};
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before it is loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << engine::SaveFile::encode(encode(record), stamp->version, stamp->saveNumber);
    reopen();
    EXPECT_TRUE(engine::Log::contains(c.reason, engine::LogLevel::Warning));
    EXPECT_EQ(hub->rankedGame.WinPoint, 0);
    EXPECT_TRUE(owned().empty());
  }
}

TEST_F(MakeUpWorld, ShowingThePanelFillsTheSlotsOfTheOwnedItemsAndEmptiesTodaysRow) {
  newGame();
  hub->BuyCosmetic("白桃乌龙香水");
  open();
  // Holds through closing and showing again, as the panel is hidden and not rebuilt.
  const MyCosmetic& lipstick = *panel->口红;
  EXPECT_TRUE(lipstick.Cosmeticdetail->activeSelf());
  EXPECT_FALSE(lipstick.DontHave->activeSelf());
  EXPECT_EQ(lipstick.CosmeticName->text, "魅可");
  EXPECT_EQ(lipstick.CosmeticLevel->text, "等级：1");
  EXPECT_EQ(lipstick.CosmeticEffect->text, "效果:魅力+2");
  EXPECT_EQ(lipstick.ActionConsum->text, "行动力:8");
  EXPECT_EQ(lipstick.CosmeticImg->sprite, "Feifei/Cosmetics/魅可");
  EXPECT_EQ(caption(lipstick), "选择");
  EXPECT_EQ(panel->香水->CosmeticName->text, "白桃乌龙香水");
  // She owns a lipstick and a perfume, so these two slots must show their empty side and hide the
  // details.
  for (const MyCosmetic* none : {panel->眼霜.get(), panel->面膜.get()}) {
    EXPECT_TRUE(none->DontHave->activeSelf());
    EXPECT_FALSE(none->Cosmeticdetail->activeSelf());
  }
  EXPECT_EQ(shownTotals(), (SelectCosmeticDisplay::Totals{0, 0, 0}));
  EXPECT_EQ(word(), "今天该画个什么妆好呢。。。。");

  // Chosen, closed and shown again: the row is empty and the slot offers the item again.
  panel->口红->SelectThisCosmetic();
  EXPECT_EQ(today(), std::vector<std::string>{"魅可"});
  hub->CloseCosmeticPanel();
  stepSeconds(0.25f);
  EXPECT_FALSE(hub->cosmeticPanel->activeSelf());
  // The row is emptied on showing and not on closing. Code that reads it after the panel has
  // closed still finds the choice.
  EXPECT_EQ(today(), std::vector<std::string>{"魅可"});  // kept while hidden
  open();
  EXPECT_TRUE(today().empty());
  EXPECT_EQ(caption(lipstick), "选择");
  EXPECT_FALSE(lipstick.IsChosed);

  // Of two items of one type, the later one takes the slot.
  hub->makeUp.MyCosmetics.push_back(*hub->makeUp.FindInCatalogue("丝绒正红"));
  // The item was put in the list directly, past the rule that would have replaced the weaker one.
  // Filling the slots goes through the list in order, so the second lipstick overwrites the first.
  panel->SetCosmeticPanel();
  EXPECT_EQ(lipstick.CosmeticName->text, "丝绒正红");
}

TEST_F(MakeUpWorld, ChoosingAndPuttingBackChangesTodaysRowItsTotalsAndHerRemark) {
  newGame();
  ownTwoPlainItems();
  open();
  panel->口红->SelectThisCosmetic();
  EXPECT_EQ(word(), "淡一点。");
  EXPECT_EQ(caption(*panel->口红), "放回");
  panel->面膜->SelectThisCosmetic();
  EXPECT_EQ(word(), "敷一片。");
  EXPECT_EQ(today(), (std::vector<std::string>{"淡色口红", "保湿面膜"}));
  // Charm 3 + 5 and cost 10 + 20; mood is shown as 2.
  EXPECT_EQ(shownTotals(), (SelectCosmeticDisplay::Totals{8, 2, 30}));

  // The same call works as a toggle: on a slot already chosen it puts the item back, and the
  // totals are worked out again from what is left.
  panel->口红->SelectThisCosmetic();
  EXPECT_EQ(caption(*panel->口红), "选择");
  EXPECT_FALSE(panel->口红->IsChosed);
  EXPECT_EQ(word(), "不用这个化妆品也行，省得麻烦。");
  EXPECT_EQ(today(), std::vector<std::string>{"保湿面膜"});
  EXPECT_EQ(shownTotals(), (SelectCosmeticDisplay::Totals{5, 1, 20}));

  // A slot without an item has nothing to choose.
  panel->香水->SelectThisCosmetic();
  EXPECT_EQ(today(), std::vector<std::string>{"保湿面膜"});
}

TEST_F(MakeUpWorld, MakingUpSpendsAndAnnouncesTheTotalsOnceTheCoverEnds) {
  newGame();
  openCourseSelection();
  hub->CloseMyTablePanel();
  // Gives the mood a known base: the two rounds below must bring it to 52 and then 54.
  player->playerPropertise.HappinessLoseInfixAndNoDisplay(50);  // mood 50
  ownTwoPlainItems();
  open();
  panel->口红->SelectThisCosmetic();
  panel->面膜->SelectThisCosmetic();
  // Taken just before the first round, so each round can be checked against one starting balance:
  // 30 points less after the first, 60 after the second.
  const int before = timer->GetActionPoint();

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    auto* start =
        hub->cosmeticPanel->findDeep("BegginToCosmeta")->getComponent<engine::ui::Button>();
    ASSERT_TRUE(start->click());
    stepSeconds(0.25f);
    EXPECT_FALSE(hub->cosmeticPanel->activeSelf());  // closed at once
    EXPECT_TRUE(shown("化妆中"));
    // By now 1.25 s have passed since the click and nothing is spent yet; at 1.65 s the cost and
    // the gains are in. The effect thus falls between the two, when the cover ends, not at the
    // click.
    stepSeconds(1.0f);
    EXPECT_EQ(timer->GetActionPoint(), before - 30 * (round - 1));  // nothing before the end
    stepSeconds(0.4f);
    EXPECT_EQ(timer->GetActionPoint(), before - 30 * round);
    EXPECT_FLOAT_EQ(player->playerPropertise.GetHappiness(), 50 + 2.0f * round);
    EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), 8.0f * round);
    EXPECT_TRUE(hub->CheckIfCosmetic());
    // She says one of her lines, typed out a sentence a click, and the gains close it.
    bool said = false, announced = false;
    // At most 20 turns of half a second, so a missing announcement fails the test instead of
    // hanging it. The result is looked for before clicking, so that a click does not dismiss the
    // gains being waited for.
    for (int i = 0; i < 20 && !announced; ++i) {
      stepSeconds(0.5f);
      // Remembered over the turns, because her line may be gone again by the time the gains
      // appear. Any of the possible lines will do.
      for (const char* line : CosmeticPanel::kDoneLines) said = said || shown(line);
      announced = shown("魅力+8") && shown("心情 +2");
      if (!announced) click();
    }
    EXPECT_TRUE(said);
    EXPECT_TRUE(announced);
    clearMessageLayer();
    // Nothing holds her to one make-up a day: the panel opens again with the same two.
    open();
    // Opening has emptied the row, so both items must be chosen again for the next round.
    panel->口红->SelectThisCosmetic();
    panel->面膜->SelectThisCosmetic();
  }
}

TEST_F(MakeUpWorld, TheStartButtonRefusesAnEmptyRowAndAShortBalanceOnlyClosesThePanel) {
  newGame();
  ownTwoPlainItems();
  open();
  // Called directly on the empty row: it gives a notice and starts nothing, and the panel stays
  // open for her to choose.
  panel->BegginToCosmeta();
  EXPECT_EQ(floatingNotices(), std::vector<std::string>{"请先选择至少一样化妆品！"});
  stepSeconds(0.25f);
  EXPECT_TRUE(hub->cosmeticPanel->activeSelf());

  // The next check compares the full list of notices, so the first one must have run out.
  stepSeconds(3);  // the notice is gone
  // One short of the 30 that both items cost together, the nearest balance that must be refused.
  timer->SetActionPoint(29);
  panel->口红->SelectThisCosmetic();
  panel->面膜->SelectThisCosmetic();
  panel->BegginToCosmeta();
  EXPECT_EQ(floatingNotices(), std::vector<std::string>{"行动力不足啦。"});
  // Longer than the 1.65 s in which a make-up takes effect above, so one started by mistake would
  // show in the points and the charm below.
  stepSeconds(2);
  EXPECT_FALSE(hub->cosmeticPanel->activeSelf());
  EXPECT_FALSE(shown("化妆中"));
  EXPECT_EQ(timer->GetActionPoint(), 29);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), 0);
  EXPECT_FALSE(hub->CheckIfCosmetic());
}

TEST_F(MakeUpWorld, AnEntryPickedInAListMovesIntoTodaysRowUnderTheOneMarker) {
  newGame();
  ownTwoPlainItems();
  open();
  // A list beside the slots, as a scene may lay one out.
  engine::GameObject* listObject = engine::GameObject::createUi("List", hub->cosmeticPanel.get());
  engine::GameObject* content = engine::GameObject::createUi("Content", listObject);
  content->addComponent<engine::ui::HorizontalLayoutGroup>();
  auto* list = listObject->addComponent<Cosmetic>();
  list->Content = content;
  // The list makes its entries through this function, so it must be set before AddEntry is called.
  list->SingleCosmeticTemplate = [](engine::GameObject* p) { return buildSingleCosmetic(p); };
  rt.step();
  SingleCosmetic* lipstick = list->AddEntry(hub->makeUp.MyCosmetics[0]);
  SingleCosmetic* mask = list->AddEntry(hub->makeUp.MyCosmetics[1]);
  ASSERT_TRUE(lipstick && mask);
  EXPECT_EQ(mask->Img->sprite, "Feifei/Cosmetics/保湿面膜");

  // Nothing is picked yet: she only says so, and the row stays empty.
  panel->AddToUse();
  EXPECT_EQ(word(), "还没选好化妆品呢，先在左边列表里点击一样化妆品吧。");
  EXPECT_TRUE(today().empty());

  panel->SelectIt(*lipstick);
  ASSERT_TRUE(panel->SelectImg);
  // The marker is a child of the picked entry, so its parent tells which entry is selected.
  EXPECT_EQ(panel->SelectImg->parent(), &lipstick->gameObject());
  EXPECT_EQ(word(), "淡一点。");
  panel->SelectIt(*mask);
  EXPECT_EQ(panel->SelectImg->parent(), &mask->gameObject());  // moved, not made again
  // The entry left behind has no children at all, so the marker was really taken off it.
  EXPECT_EQ(lipstick->gameObject().childCount(), 0u);
  EXPECT_EQ(panel->SelectImg->transform().anchoredPosition.x, 0);

  panel->AddToUse();
  EXPECT_EQ(today(), std::vector<std::string>{"保湿面膜"});
  // The mask's entry has left the list for the row, and the lipstick's is the one that remains.
  EXPECT_EQ(list->Entries().size(), 1u);
  EXPECT_EQ(shownTotals(), (SelectCosmeticDisplay::Totals{5, 1, 20}));
}

TEST_F(MakeUpWorld, TheReminderSaysEveryFrameWhetherSheMadeUpToday) {
  newGame();
  engine::GameObject* button = buildCosmeticButton(canvas);
  auto* reminder = button->findDeep("CosmeticReminder")->getComponent<engine::ui::Text>();
  rt.step();
  EXPECT_EQ(reminder->text, "今日未化妆");
  EXPECT_EQ(reminder->color, (engine::Color{1, 0, 0, 1}));
  hub->TodayIsCosmetic();
  // The flag alone does not change the label; the reminder reads it on its next frame, so a step
  // is needed before the text and the colour can be checked.
  rt.step();
  EXPECT_EQ(reminder->text, "今日已化妆");
  EXPECT_EQ(reminder->color, (engine::Color{0, 1, 0, 1}));
  // The button opens the panel through the hub.
  ASSERT_TRUE(button->getComponent<engine::ui::Button>()->click());
  stepSeconds(0.25f);
  EXPECT_TRUE(hub->cosmeticPanel->activeSelf());
}

}  // namespace
}  // namespace game::testing
