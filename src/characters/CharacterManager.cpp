/*
 * Keeps the list of persons and carries out what options and favour steps change in it. A new game
 * fills the list through 初始化, a continued one through LoadGame; both replace it whole, so a
 * pointer into the old list, CurrentLover included, has to be set again afterwards. TryDoActivity
 * only checks a cost, OptionConsum takes it without checking again, and DoActivity or
 * DoItemActivity run the handler and pass its outcome to Dispatch. The friend steps and the
 * confession push their texts and raise the bond. Other managers are reached through their slots,
 * each tested for null before use.
 */
#include "characters/CharacterManager.h"

#include <optional>

#include "characters/CharacterSaver.h"
#include "characters/CharacterSetting.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "studies/AchivementSystem.h"

namespace game {

namespace {

// Without a game manager the world counts as Pipi's, so the document section and the texts still
// have a world to go by.
MainCharacterName World() {
  return GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
}

// One person is written two ways in places; the records hold one.
const std::pair<std::string_view, std::string_view> kOtherSpellings[] = {{"啊聪", "阿聪"}};

// The achievement a confession earns with this person, when there is one.
const std::pair<std::string_view, const char*> kLoverAchievements[] = {
    {"小伟", "文艺男友"},         {"冰冰", "纯纯的心"}, {"学姐", "女大三，抱金砖"},
    {"打工战士", "要一起努力啊"}, {"小芸", "青梅竹马"}, {"阿成", "霸道男友"},
    {"静静", "甜甜的"},           {"小樱", "元气满满"}};

}  // namespace

void CharacterManager::awake() { Instance.claim(this); }

void CharacterManager::start() {
  // Through the slot, so a handler left on a hook never reaches a manager that is gone.
  AfterAction recover = [] {
    if (CharacterManager::Instance) CharacterManager::Instance->RecoverAllCharacterPatience();
  };
  // Both hooks run the same renewal, and each is added only if its manager already exists when
  // start runs.
  if (GameManager::Instance) GameManager::Instance->AddSchoolYearBegginEvent(recover);
  if (Timer::Instance) Timer::Instance->AddAfterDayPassEvent(recover);
}

// The list is searched in full before the other spellings are tried. With only 阿聪 in the list, 啊聪
// fails the first loop, the table turns it into 阿聪 and the second call finds him. That second call
// ends because no canonical spelling also stands on the left of the table; two pairs pointing at
// each other would recurse without end for an absent person.
Character* CharacterManager::GetCharacter(const std::string& name) {
  for (Character& c : CharacterList)
    if (c.characterName == name) return &c;
  for (const auto& [other, canonical] : kOtherSpellings)
    if (name == other) return GetCharacter(std::string(canonical));
  return nullptr;
}

// ---- the run --------------------------------------------------------------------------------

void CharacterManager::ReadPersons() {
  // Cleared before the document is opened, so a document or section that cannot be had leaves an
  // empty list and never the persons of an earlier world.
  CharacterList.clear();
  if (std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml(kDocument)) {
    // The section is a handle into the loaded document, so the persons must be built in this
    // block, while doc still owns it.
    pugi::xml_node section = InteractiveManager::Instance
                                 ? InteractiveManager::Instance->LoadMainCharacterNode(*doc)
                                 : InteractiveManager::SelectMainCharacterNode(*doc, World());
    if (section) CharacterList = ReadCharacterSetting(section);
  }
}

void CharacterManager::初始化() {
  ReadPersons();
  IsSingle = true;
  // The old list is gone after ReadPersons, and a lover pointer kept from it would dangle.
  CurrentLover = nullptr;
  BecomeFriendStack.clear();
  RecoverAllCharacterPatience();
}

void CharacterManager::ApplyOriginFetters() {
  for (const Character& c : CharacterList)
    if (c.CharacterFetters) c.CharacterFetters->ApplyOriginLevel();
}

void CharacterManager::RecoverAllCharacterPatience() {
  for (Character& c : CharacterList) {
    // Patience is renewed for everybody, while the place is rolled only for persons that have a
    // place record.
    c.PatienceRecover();
    if (c.CharacterMainPlace) c.CharacterMainPlace->DeterminAppearPlace();
  }
}

// The lover goes into the record by name, because an address means nothing in the next run;
// LoadGame looks the name up again. While there is no lover the name is empty.
bool CharacterManager::SaveDate() {
  CharacterSaver record;
  record.characterList = CharacterList;
  record.IsSingle = IsSingle;
  record.CurrentLoverName = CurrentLover ? CurrentLover->GetCharacterName() : "";
  return engine::SaveFile::write(engine::Files::persistentPath() + kSaveFile, record);
}

void CharacterManager::LoadGame() {
  const std::string path = engine::Files::persistentPath() + kSaveFile;
  // Stays empty both for a missing file and for one that cannot be read, so the two cases share
  // the branch below. If the manager already has persons, that branch changes nothing.
  std::optional<CharacterSaver> record;
  if (engine::Files::exists(path)) {
    record = engine::SaveFile::read<CharacterSaver>(path);
    if (!record) engine::Log::warning("CharacterManager: the saved characters could not be read");
  }
  if (!record) {
    // A world without its people would stay so for the rest of the run: they start afresh
    // from the document, as strangers and friends of a new game, and the player stays single.
    if (CharacterList.empty()) {
      engine::Log::warning(
          "CharacterManager: no saved characters; the world's persons start afresh");
      ReadPersons();
      RecoverAllCharacterPatience();
    }
    return;
  }
  // The list must be in place before the lover is looked up, since CurrentLover has to point into
  // the new list and not into the one replaced here.
  CharacterList = std::move(record->characterList);
  IsSingle = record->IsSingle;
  CurrentLover = IsSingle ? nullptr : GetCharacter(record->CurrentLoverName);
  // IsSingle stays false in this case, so a null CurrentLover does not by itself mean that the
  // player is single.
  if (!IsSingle && !CurrentLover)
    engine::Log::warning("CharacterManager: the saved lover " + record->CurrentLoverName +
                         " is no person of this world");
}

// ---- options --------------------------------------------------------------------------------

bool CharacterManager::TryDoActivity(const OptionInfo& option) {
  // Nothing is spent in this method. The first test that fails ends it, so a player short of both
  // money and action points is refused over the money alone.
  Player* player = Player::Instance.get();
  Timer* timer = Timer::Instance.get();
  if (!player || !timer) {
    engine::Log::warning("CharacterManager: no player or timer to pay for " + option.OptionName);
    return false;
  }
  if (!player->IsMoneyEnough(option.MoneySpend)) return false;
  if (!timer->IsActionPointEnough(option.ActionPointComsume)) return false;
  // Options of other label types have no patience to spend, so money and action points decide
  // alone.
  if (option.InfoType != NpcLabelType::Character) return true;
  const Character* c = GetCharacter(option.CharacterOrItemName);
  if (!c) {
    engine::Log::error("SomeThingWrong: the option " + option.OptionName + " names " +
                       option.CharacterOrItemName + ", no person of this world");
    return false;
  }
  // Spending the last of it is allowed: patience 3 covers a cost of 3 and leaves none, while
  // patience 2 is refused with the notice.
  if (c->GetPatience() >= option.PatienceSpend) return true;
  if (MessageManager::Instance)
    MessageManager::Instance->ShowMessageImmediate(c->GetCharacterName() + kNotEnoughPatience,
                                                   MessageColor::Red);
  return false;
}

// Expects TryDoActivity to have agreed just before, as it tests no balance itself. A character
// name that finds nobody costs no patience and is not logged here.
void CharacterManager::OptionConsum(const OptionInfo& option) {
  if (Timer::Instance) Timer::Instance->ActionPointComsume(option.ActionPointComsume);
  if (Player::Instance) Player::Instance->SpendMoney(option.MoneySpend);
  if (option.InfoType != NpcLabelType::Character) return;
  if (Character* c = GetCharacter(option.CharacterOrItemName))
    c->PatienConsum(option.PatienceSpend);
}

void CharacterManager::DoActivity(const std::string& ActivityName, const OptionInfo& option) {
  if (ActivityName == OptionInfo::kNoActivity) return;
  // The handler runs while the arguments are evaluated, so Dispatch only sees how it ended.
  Dispatch(activity.Run(ActivityName, option), "Activity", ActivityName, option);
}

void CharacterManager::DoItemActivity(const std::string& ActivityName, const OptionInfo& option) {
  if (ActivityName == OptionInfo::kNoActivity) return;
  Dispatch(itemActivity.Run(ActivityName, option), "ItemActivity", ActivityName, option);
}

// Gives back what OptionConsum took, so the cost must have been paid before the handler is tried;
// otherwise a missing handler would hand out free money and action points. For an option of 50
// money, 1 action point and 2 patience, the 50 and the 1 return and the 2 stay spent.
void CharacterManager::Dispatch(HandlerOutcome outcome, std::string_view set,
                                const std::string& name, const OptionInfo& option) {
  if (outcome == HandlerOutcome::Ran) return;
  engine::Log::error("SomeThingWrong: " + std::string(set) + " has no handler " + name +
                     "; the option of " + option.CharacterOrItemName + " is given back");
  // Nothing was done for the cost, so it goes back silently; patience never does.
  if (Player::Instance) Player::Instance->GainMoney(option.MoneySpend);
  if (Timer::Instance) Timer::Instance->ActionPointGainAndNoDisplay(option.ActionPointComsume);
}

// ---- relationship steps and the confession --------------------------------------------------

void CharacterManager::Push(std::string reward, std::string line, std::string description) {
  // All three are pushed even when a text is empty, as the line of the good-friend step is;
  // leaving one out would shift each group of three read from the end.
  BecomeFriendStack.push_back(std::move(reward));
  BecomeFriendStack.push_back(std::move(line));
  BecomeFriendStack.push_back(std::move(description));
}

// A person without bonds still goes through the relationship steps and gets the announcement; only
// the level has nothing to rise on.
void CharacterManager::RaiseBond(Character& c) {
  if (c.CharacterFetters) c.CharacterFetters->NextFettersLevel();
}

void CharacterManager::BecomeFriendWithSomeOne(const std::string& name) {
  Character* c = GetCharacter(name);
  // An unknown name ends the step before anything is pushed or raised, so no announcement appears
  // for nobody.
  if (!c) {
    engine::Log::error("SomeThingWrong: no person " + name + " to befriend");
    return;
  }
  // A missing hub costs only the contact entry; the announcement and the bond step still follow.
  if (InteractiveManager::Instance)
    InteractiveManager::Instance->MailListAdd(*c);
  else
    engine::Log::warning("CharacterManager: no hub to add " + name + " to the contacts");
  Push("解锁了角色羁绊", "现在" + name + "加入了你的通讯录，他可以向你发消息了。",
       "随着好感度的增加，你和" + name + "成为了朋友。");
  RaiseBond(*c);
}

void CharacterManager::BecomeGoodFriendWithSomeOne(const std::string& name) {
  Character* c = GetCharacter(name);
  if (!c) {
    engine::Log::error("SomeThingWrong: no person " + name + " to befriend");
    return;
  }
  Push("角色羁绊升级了", "", "随着好感度的增加，你和" + name + "的关系更进一步。成为了好朋友。");
  RaiseBond(*c);
}

std::string CharacterManager::BestFriendHint(MainCharacterName world, const Character& c) {
  // The hint promises a confession, so a person with whom none is possible gives none.
  if (!c.GetConfessionWorkable()) return "";
  const std::string& name = c.GetCharacterName();
  // The world is tested before the sex: in Feifei's world the person confesses to the player,
  // whatever the person's sex. Elsewhere the player confesses, and only to women, so a man there
  // gets the empty hint.
  if (world == MainCharacterName::Feifei)
    return "现在" + name + "有机会主动向你告白了。注意，你的魅力值越高，" + name +
           "向你告白的可能性越高哦。";
  if (c.GetCharacterSex() == CharacterSex::Female)
    return "现在你可以在联系人界面向" + name + "告白了。注意，你与" + name +
           "的好感度越高，告白需要的魅力越低哦。";
  return "";
}

void CharacterManager::BecomeBestFriendWithSomeOne(const std::string& name) {
  Character* c = GetCharacter(name);
  if (!c) {
    engine::Log::error("SomeThingWrong: no person " + name + " to befriend");
    return;
  }
  Push("角色羁绊升级了", BestFriendHint(World(), *c),
       "随着好感度的增加，你和" + name + "的关系更进一步。成为了挚友。");
  RaiseBond(*c);
}

// The address is kept in CurrentLover, so the argument must be an element of CharacterList and not
// a copy of one.
void CharacterManager::ConfessionWith(Character& character) {
  CurrentLover = &character;
  IsSingle = false;
  character.relationshipAndFavorite.BecomeLover();
  RaiseBond(character);
  const bool feifei = World() == MainCharacterName::Feifei;
  const std::string& name = character.GetCharacterName();
  Push("角色羁绊大大加强",
       "你的人生从此不再孤单。因为" + name + (feifei ? "成为了你的男朋友" : "成为了你的女朋友") +
           "，你们的羁绊大大加强。",
       feifei ? "恭喜你！！" : "恭喜你！告白成功了！");
  // A lover who is not in the table simply earns no achievement, and nothing is logged.
  for (const auto& [person, achievement] : kLoverAchievements) {
    if (name != person) continue;
    if (AchivementSystem::Instance)
      AchivementSystem::Instance->MakeAchivement(achievement);
    else
      engine::Log::warning("CharacterManager: no achievement registry for " +
                           std::string(achievement));
  }
}

std::string CharacterManager::GetEfficentStr(const Character& character) const {
  return character.CharacterFetters ? character.CharacterFetters->GetCurrentFetterStr() : "";
}

void CharacterManager::BreakOutWithCurrentLover() { engine::Log::info("BreakOut"); }

}  // namespace game
