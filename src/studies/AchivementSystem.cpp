/*
 * Keeps the list of achievements and endings in memory, decides when an achievement is made, shows
 * its pop-up and saves the record. An achievement passes through two flags: AchivementActiveself
 * when it is made in a run, and AchivementCheck when AchivementCheck() confirms it. Loading for a
 * new game drops what was made but never confirmed, while loading a saved game keeps it. Load must
 * run before the lists or the score are changed, because it replaces them with what the file
 * holds.
 */
#include "studies/AchivementSystem.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "studies/AchivementRecord.h"
#include "studies/RunFacts.h"
#include "studies/ShowAchivement.h"

namespace game {

namespace {

// Pipi stands in when there is no game manager, so a load or save at that moment uses Pipi's high
// score.
MainCharacterName World() {
  return GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
}

const PlayerPropertise* Attributes() {
  return Player::Instance ? &Player::Instance->playerPropertise : nullptr;
}

// A missing manager or an unknown character counts as not being a lover.
bool IsLover(const char* name) {
  CharacterManager* cm = CharacterManager::Instance.get();
  const Character* c = cm ? cm->GetCharacter(name) : nullptr;
  return c && c->relationshipAndFavorite.GetRelationship() == Relationship::Lover;
}

// Pairs an achievement's exact name with a test that captures nothing and looks at the game only
// when called. The limits in the table mix two forms: "> 5" first holds at 6 goods, while ">=
// 1000" already holds at 1000. Where the test is simply true, asking for the achievement is
// enough.
struct Condition {
  const char* name;
  bool (*holds)();
};

// The whole table of the game's achievements; attributes are raw values.
const Condition kConditions[] = {
    {"购物狂", [] { return run_facts::OwnedGoods() > 5; }},
    {"我的朋友很少", [] { return run_facts::ContactsWithFavourOf(100) > 3; }},
    {"打工皇帝", [] { return Player::Instance && Player::Instance->GetTotalEarmMoney() > 9999; }},
    {"程序大佬", [] { return Attributes() && Attributes()->GetCodeSkill() >= 1000; }},
    {"天才", [] { return Attributes() && Attributes()->GetWisdom() >= 10000; }},
    {"最强王者", [] { return run_facts::HasTopRank(); }},
    {"得力助手", [] { return true; }},
    {"会长你好", [] { return true; }},
    {"文艺男友", [] { return IsLover("小伟"); }},
    {"霸道男友", [] { return IsLover("阿成"); }},
    {"女大三，抱金砖", [] { return IsLover("学姐"); }},
    {"甜甜的", [] { return IsLover("静静"); }},
    {"青梅竹马", [] { return IsLover("小芸"); }},
    {"要一起努力啊", [] { return IsLover("打工战士"); }},
    {"纯纯的心", [] { return IsLover("冰冰"); }},
    {"元气满满", [] { return IsLover("小樱"); }},
};

}  // namespace

void AchivementSystem::awake() {
  Instance.claim(this);
  // A template set before awake is kept; the default pop-up is used only when there is none.
  if (!ShowAchivementTemplate)
    ShowAchivementTemplate = [](engine::GameObject* parent) { return buildShowAchivement(parent); };
}

// A name that is not in the table gives false, so MakeAchivement then does nothing and logs
// nothing.
bool AchivementSystem::ConditionHolds(const std::string& AchivementName) {
  for (const Condition& c : kConditions)
    if (AchivementName == c.name) return c.holds();
  return false;
}

void AchivementSystem::MakeAchivement(const std::string& AchivementName) {
  if (ConditionHolds(AchivementName)) SetAchimentTrue(AchivementName);
}

// Makes the achievement without testing its condition; MakeAchivement is the way in that tests it.
void AchivementSystem::SetAchimentTrue(const std::string& AchivementName) {
  for (Achivement& a : AchivementList) {
    // One already made or confirmed is passed over, so asking again shows no second pop-up.
    if (a.AchivementName != AchivementName || a.AchivementActiveself || a.AchivementCheck) continue;
    a.AchivementActiveself = true;
    engine::Log::info("AchivementSystem: achievement made: " + AchivementName);
    ShowAchiment(a);
    return;
  }
}

// The flag is set before this runs, so a missing canvas or template costs only the pop-up, not the
// achievement. PopUpParent is preferred to the shared canvas.
void AchivementSystem::ShowAchiment(const Achivement& achivement) {
  engine::GameObject* parent = PopUpParent;
  if (!parent && InteractiveManager::Instance) parent = InteractiveManager::Instance->Canvas.get();
  if (!parent || !ShowAchivementTemplate) {
    engine::Log::warning("AchivementSystem: no interface for the pop-up of " +
                         achivement.AchivementName);
    return;
  }
  engine::GameObject* pop = ShowAchivementTemplate(parent);
  if (!pop) return;
  if (auto* show = pop->getComponent<ShowAchivement>()) {
    show->SetAchivement(achivement);
    show->ShowIn();
  }
}

// Makes this run's achievements permanent. One with AchivementActiveself set and AchivementCheck
// not set would be cleared by LoadNewGame; once both are set it survives.
void AchivementSystem::AchivementCheck() {
  for (Achivement& a : AchivementList)
    if (a.AchivementActiveself) a.AchivementCheck = true;
  engine::Log::info("AchivementSystem: the run's achievements are confirmed");
  SaveDate();
}

void AchivementSystem::Load(bool keepProvisional) {
  achivement_record::Stored stored = achivement_record::Read();
  // Set before the SaveDate call at the end, which would otherwise find nothing read and call
  // LoadGame again, without end.
  read_ = true;
  blocked_ = stored.blocked;
  AchivementList.clear();
  EndingList.clear();
  // Both protagonists' scores are cleared, so without a record they start at 0 and nothing from an
  // earlier load remains.
  HightestScore = storedPipi_ = storedXiaohu_ = 0;
  if (stored.record) {
    AchivementSaver& r = *stored.record;
    AchivementList = std::move(r.AchivementList);
    EndingList = std::move(r.EnddingList);
    storedPipi_ = r.HightestScore;
    storedXiaohu_ = r.HightestScoreXiaohu;
    if (!keepProvisional)
      for (Achivement& a : AchivementList)
        if (!a.AchivementCheck) a.AchivementActiveself = false;
    // HightestScore is the score of the current world only. Feifei has no stored score, so it
    // stays 0 there.
    switch (World()) {
      case MainCharacterName::Pipi:
        HightestScore = storedPipi_;
        break;
      case MainCharacterName::Xiaohu:
        HightestScore = storedXiaohu_;
        break;
      case MainCharacterName::Feifei:
        break;
    }
    // A record without achievements goes on to be filled from the documents; endings it already
    // holds stay, because the loaders skip names that are present.
    if (!AchivementList.empty()) return;
  }
  engine::Log::info("AchivementSystem: the record is built from the setting documents");
  LoadAchivementSettingXml();
  LoadEnddingSettingXml();
  // For a blocked file this logs an error and writes nothing, so the new lists then live in memory
  // only.
  SaveDate();
}

void AchivementSystem::LoadNewGame() { Load(false); }

void AchivementSystem::LoadGame() { Load(true); }

// Writes both protagonists' scores but takes only the current world's from HightestScore. With 500
// stored for Pipi and 300 for Xiaohu, saving in Xiaohu's world with a score of 450 writes 500 and
// 450. In Feifei's world both stored scores are written back unchanged.
bool AchivementSystem::SaveDate() {
  if (!read_) LoadGame();  // never written blind over what the file holds
  if (blocked_) {
    engine::Log::error("AchivementSystem: " + achivement_record::Path() + " is not written over");
    return false;
  }
  AchivementSaver record;
  record.AchivementList = AchivementList;
  record.EnddingList = EndingList;
  record.HightestScore = storedPipi_;
  record.HightestScoreXiaohu = storedXiaohu_;
  if (World() == MainCharacterName::Pipi) record.HightestScore = storedPipi_ = HightestScore;
  if (World() == MainCharacterName::Xiaohu)
    record.HightestScoreXiaohu = storedXiaohu_ = HightestScore;
  return achivement_record::Write(record);
}

// The pointer leads into EndingList, so it must not be kept across a Load or an added ending.
Endding* AchivementSystem::GetEndding(const std::string& enddingName) {
  for (Endding& e : EndingList)
    if (e.EnddingName == enddingName) return &e;
  return nullptr;
}

// Covers a record that lacks an ending the document has. The added ending reaches the file only
// with the next SaveDate.
Endding* AchivementSystem::GetOrAddEndding(const std::string& enddingName) {
  if (Endding* e = GetEndding(enddingName)) return e;
  for (Endding& e : achivement_record::LoadEndingDocument()) {
    if (e.EnddingName != enddingName) continue;
    engine::Log::warning("AchivementSystem: the record had no ending " + enddingName +
                         "; it is taken from the ending document");
    EndingList.push_back(std::move(e));
    return &EndingList.back();
  }
  engine::Log::error("SomethingWrong: no ending named " + enddingName);
  return nullptr;
}

// Adds only names not yet in the list, so an ending from the record keeps its state and a name
// repeated in the document is taken once.
void AchivementSystem::LoadEnddingSettingXml() {
  for (Endding& e : achivement_record::LoadEndingDocument())
    if (!CheckEndingContain(e.EnddingName)) EndingList.push_back(std::move(e));
}

// Works as for the endings: an achievement already in the list keeps its flags.
void AchivementSystem::LoadAchivementSettingXml() {
  for (Achivement& a : achivement_record::LoadAchivementDocument())
    if (!CheckAchivementContain(a.AchivementName)) AchivementList.push_back(std::move(a));
}

bool AchivementSystem::CheckEndingContain(const std::string& EndingName) const {
  return std::any_of(EndingList.begin(), EndingList.end(),
                     [&](const Endding& e) { return e.EnddingName == EndingName; });
}

bool AchivementSystem::CheckAchivementContain(const std::string& achivementName) const {
  return std::any_of(AchivementList.begin(), AchivementList.end(),
                     [&](const Achivement& a) { return a.AchivementName == achivementName; });
}

}  // namespace game
