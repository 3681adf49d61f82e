// The people content of every world: every person the game looks up is a record of its world
// and reads cleanly, every bond effect is one the game knows, every person has all its texts,
// every label of the scenes names a person of its world or an object with a text, every option
// names a handler of its set, and every person shown in the places stands where its roll puts
// it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/Activity.h"
#include "characters/CharacterSetting.h"
#include "characters/DialogueManager.h"
#include "characters/GlobalXmlHandle.h"
#include "characters/ItemActivity.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/SceneData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {
namespace {

struct World {
  const char* scene;
  MainCharacterName who;
};
const World kWorlds[] = {{"01-PipiWorld", MainCharacterName::Pipi},
                         {"02-XiaohuWorld", MainCharacterName::Xiaohu},
                         {"03-FeifeiWorld", MainCharacterName::Feifei}};

// Names the game looks up in each world: the mother and the game launcher's friend in every
// world, and those the activities, the office, the chat and the coding app speak with.
const std::map<MainCharacterName, std::vector<std::string>> kLookedUp = {
    {MainCharacterName::Pipi,
     {"妈妈", "阿宅", "小伟", "冰冰", "学姐", "静静", "阿聪", "大阿姨", "网瘾少女", "大哥",
      "御姐"}},
    {MainCharacterName::Xiaohu,
     {"妈妈", "阿宅", "小芸", "打工战士", "美女姐姐", "大哥", "数据助手"}},
    {MainCharacterName::Feifei, {"妈妈", "阿宅", "闺蜜", "班主任", "阿成", "小伟", "小樱"}}};

// The lovers the achievements name, by world, and the sex the world's confession implies.
const std::map<MainCharacterName, std::pair<std::vector<std::string>, CharacterSex>> kLovers = {
    {MainCharacterName::Pipi, {{"冰冰", "学姐", "静静"}, CharacterSex::Female}},
    {MainCharacterName::Xiaohu, {{"打工战士", "小芸"}, CharacterSex::Female}},
    {MainCharacterName::Feifei, {{"小伟", "阿成", "小樱"}, CharacterSex::Male}}};

class PeopleContent : public ::testing::TestWithParam<World> {
 protected:
  void SetUp() override {
    quiet_ = engine::Log::quiet();
    engine::Log::setQuiet(true);
    engine::Log::startCapture();
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    // Not started: only the world's name and the effect strings are asked of it.
    gm = engine::GameObject::create("GameManager")->addComponent<GameManager>();
    gm->WhosWorld = GetParam().who;

    doc = InteractiveManager::LoadXml("CharacterSetting");
    ASSERT_NE(doc, nullptr);
    pugi::xml_node section = InteractiveManager::SelectMainCharacterNode(*doc, GetParam().who);
    ASSERT_TRUE(section);
    persons = ReadCharacterSetting(section);
    readWarnings = engine::Log::contains("", engine::LogLevel::Warning);
    for (const Character& c : persons) byName[c.GetCharacterName()] = &c;

    std::optional<WorldSceneData> loaded = loadWorldScene(GetParam().scene);
    ASSERT_TRUE(loaded);
    scene = std::move(*loaded);
    for (const PlaceData& p : scene.Places) places.insert(p.PlaceName);
    engine::Log::startCapture();
  }
  void TearDown() override {
    engine::Log::stopCapture();
    engine::Log::setQuiet(quiet_);
  }
  const Character* find(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }

  engine::Runtime rt;
  GameManager* gm = nullptr;
  std::unique_ptr<pugi::xml_document> doc;
  std::vector<Character> persons;
  std::map<std::string, const Character*> byName;
  bool readWarnings = false;
  WorldSceneData scene;
  std::set<std::string> places;
  bool quiet_ = false;
};

TEST_P(PeopleContent, EveryPersonReadsCleanlyAndShowsUpOnlyInPlacesOfItsWorld) {
  EXPECT_FALSE(readWarnings) << "a value fell back to its default";
  ASSERT_FALSE(persons.empty());
  EXPECT_EQ(byName.size(), persons.size()) << "names are unique within a world";
  for (const Character& c : persons) {
    SCOPED_TRACE(c.GetCharacterName());
    const int favour = c.relationshipAndFavorite.GetFavoriteDegree();
    EXPECT_TRUE(favour >= 0 && favour <= 100);
    if (!c.CharacterMainPlace) continue;
    const std::vector<AppearPlace>& list = c.CharacterMainPlace->AppearPlaceList;
    EXPECT_FALSE(list.empty()) << "shown in the places but in none of them";
    EXPECT_LE(list.size(), 2u) << "a third place is never chosen";
    for (const AppearPlace& p : list) EXPECT_TRUE(places.count(p.PlaceName)) << p.PlaceName;
  }
}

TEST_P(PeopleContent, EveryPersonTheGameLooksUpIsARecordAndEachLoverCanBeConfessedTo) {
  for (const std::string& name : kLookedUp.at(GetParam().who))
    EXPECT_NE(find(name), nullptr) << name;
  const auto& [lovers, sex] = kLovers.at(GetParam().who);
  for (const std::string& name : lovers) {
    SCOPED_TRACE(name);
    const Character* c = find(name);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->GetConfessionWorkable());
    EXPECT_EQ(c->GetCharacterSex(), sex);
    // Favour rises by at most 25 a step, so from below 25 every lover passes the friend step
    // and becomes a contact.
    EXPECT_TRUE(c->CharacterFetters) << "a lover has bonds to strengthen";
  }
  // Those who start as contacts start as friends, so their friend step never comes again.
  for (const char* contact : {"小芸", "闺蜜"})
    if (const Character* c = find(contact)) {
      EXPECT_GE(c->relationshipAndFavorite.GetFavoriteDegree(), 25) << contact;
      EXPECT_LE(c->relationshipAndFavorite.GetFavoriteDegree(), 49) << contact;
    }
  if (GetParam().who == MainCharacterName::Pipi)
    EXPECT_FALSE(find("小伟")->GetConfessionWorkable())
        << "his lover's achievement is another world's";
  if (const Character* assistant = find("数据助手")) {
    EXPECT_EQ(assistant->GetCharacterType(), CharacterType::其它人员);
    EXPECT_EQ(assistant->GetCharacterInitials(), CharacterInitials::S);
    EXPECT_EQ(assistant->relationshipAndFavorite.GetFavoriteDegree(), 0);
    EXPECT_FALSE(assistant->GetConfessionWorkable());
    EXPECT_FALSE(assistant->CharacterMainPlace);
    EXPECT_EQ(assistant->SendMessageRate, 0);
  }
}

TEST_P(PeopleContent, EveryBondEffectIsOneTheGameApplies) {
  for (const Character& c : persons) {
    if (!c.CharacterFetters) continue;
    for (const Fetter& f : c.CharacterFetters->FetterList) {
      engine::Log::startCapture();
      gm->DoEffect(f.Effect);
      EXPECT_FALSE(engine::Log::contains("SomethingWrong"))
          << c.GetCharacterName() << " level " << f.Level << ": " << f.Effect;
      EXPECT_FALSE(f.Content.empty()) << c.GetCharacterName() << " level " << f.Level;
    }
  }
}

TEST_P(PeopleContent, EveryPersonHasAGreetingATalkForEachLevelAndABusyLine) {
  for (const Character& c : persons) {
    engine::Log::startCapture();
    const MyTool::XmlHandle& texts = c.myXmlhadle;
    for (const char* level : {"Stranger", "Friend", "GoodFriend", "BestFriend", "Lover"}) {
      EXPECT_FALSE(texts.FindGreetingText(level).empty()) << c.GetCharacterName() << " " << level;
      texts.GetTalkingText(level);
    }
    EXPECT_FALSE(texts.FindImBusyText().empty()) << c.GetCharacterName();
    EXPECT_FALSE(engine::Log::contains("SomeThingWrong")) << c.GetCharacterName();
  }
}

TEST_P(PeopleContent, EveryLabelNamesAPersonOfItsWorldOrAThingWithATextAndEveryOptionAHandler) {
  for (const PlaceData& place : scene.Places) {
    // The persons the place's rules show by their daily roll.
    std::set<std::string> rolled;
    for (const LabelGroupData& g : place.Groups) {
      if (g.Type != LabelDisplayType::Character && g.Type != LabelDisplayType::Year) continue;
      EXPECT_NE(find(g.CharacterName), nullptr)
          << place.PlaceName << ": rule of " << g.CharacterName;
      for (const std::string& l : g.LabelNames)
        if (l == g.CharacterName) rolled.insert(l);
    }
    for (const LabelData& label : place.Labels) {
      SCOPED_TRACE(place.PlaceName + " " + label.Name);
      engine::Log::startCapture();
      const std::vector<OptionInfo> options =
          parseOptionList(label.Options, label.Kind, label.Name, label.Name);
      EXPECT_FALSE(engine::Log::contains("", engine::LogLevel::Warning));
      if (label.Kind == NpcLabelType::Character) {
        EXPECT_NE(find(label.Name), nullptr);
        EXPECT_TRUE(rolled.count(label.Name)) << "shown by the person's daily roll";
        bool wayOut = options.empty();
        for (const OptionInfo& o : options) wayOut = wayOut || o.ActivityName == "TalkEnd";
        EXPECT_TRUE(wayOut) << "the options offer a way to leave";
      } else {
        EXPECT_NE(DialogueManager::FindItemText(label.Name), "error");
      }
      for (const OptionInfo& o : options) {
        SCOPED_TRACE(o.OptionName);
        EXPECT_FALSE(o.OptionName.empty());
        if (o.ActivityName == OptionInfo::kNoActivity) continue;
        if (o.InfoType == NpcLabelType::Character) {
          EXPECT_TRUE(Activity::HasHandler(o.ActivityName)) << o.ActivityName;
          EXPECT_NE(find(o.CharacterOrItemName), nullptr);
        } else {
          EXPECT_TRUE(ItemActivity::HasHandler(o.ActivityName)) << o.ActivityName;
        }
        // The canteen lady's menu is said from her texts under the option's name.
        if (o.ActivityName == "Dafan") {
          engine::Log::startCapture();
          EXPECT_NE(MyTool::XmlHandle(o.CharacterOrItemName).GetOptionContent(o.OptionName),
                    "error");
          for (const char* dish : {"一荤一素", "两荤两素"})
            for (const char* level : {"Stranger", "Friend", "GoodFriend"})
              EXPECT_NE(MyTool::XmlHandle("大阿姨").GetOptionContent(dish, "Relationship", level),
                        "error");
        }
      }
    }
  }
}

TEST_P(PeopleContent, EveryPersonShownInThePlacesHasALabelWhereverTheRollPutsIt) {
  for (const Character& c : persons) {
    if (!c.CharacterMainPlace) continue;
    const std::vector<AppearPlace>& list = c.CharacterMainPlace->AppearPlaceList;
    for (size_t i = 0; i < list.size() && i < 2; ++i) {
      const PlaceData* place = scene.findPlace(list[i].PlaceName);
      ASSERT_NE(place, nullptr) << list[i].PlaceName;
      const LabelData* label = place->findLabel(c.GetCharacterName());
      EXPECT_TRUE(label && label->Kind == NpcLabelType::Character)
          << c.GetCharacterName() << " in " << list[i].PlaceName;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, PeopleContent, ::testing::ValuesIn(kWorlds),
                         [](const auto& info) { return std::string(info.param.scene).substr(3); });

TEST(StockLines, EveryBurdenOfAStudyDayHasItsLines) {
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml("MyWordSetting");
  ASSERT_NE(doc, nullptr);
  for (const char* burden : {"轻松", "中等", "很重"})
    EXPECT_NE(MyTool::GlobalXmlHandle::GetContent(*doc, DialogueManager::kStudyFinished, burden),
              "error")
        << burden;
}

}  // namespace
}  // namespace game
