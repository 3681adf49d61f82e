#pragma once
// The registry of the world's persons. At a new game it reads them from "CharacterSetting";
// it saves and loads them, with the player's single or lover state, in "/character.save"; it
// renews every person's patience and daily place at every day pass and school-year start; it
// checks and takes the cost of an option and runs the handler the option names; and it carries
// out the relationship steps and the confession, each of which leaves three texts on the
// become-friend stack for the dialogue manager's pop-up.
#include <string>
#include <string_view>
#include <vector>

#include "characters/Activity.h"
#include "characters/Character.h"
#include "characters/ItemActivity.h"
#include "characters/OptionInfo.h"
#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class CharacterManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<CharacterManager> Instance;
  static constexpr const char* kSaveFile = "/character.save";
  static constexpr const char* kDocument = "CharacterSetting";
  static constexpr const char* kNotEnoughPatience = "没那么多时间做这个啦！";

  // Every person of the world, in document order. Filled whole by the new game or the load
  // and never resized in between, so a person's address holds for the run.
  std::vector<Character> CharacterList;
  // The announcements of the steps, three at a time (reward, line, description); the newest
  // is last, and the pop-up takes them from the end.
  std::vector<std::string> BecomeFriendStack;
  Activity activity;
  ItemActivity itemActivity;
  bool IsSingle = true;
  Character* CurrentLover = nullptr;  // a person of CharacterList, or none

  // The first person of that name, or null. The other spelling of 阿聪 finds him too.
  Character* GetCharacter(const std::string& name);

  // New game: the persons read, single with no lover, then patience and places.
  void 初始化();
  // The starting bond levels' effects, once the new game has set up what they change (the
  // permanent bonus, the win rates, the make-up).
  void ApplyOriginFetters();
  // For every person: patience 3, and a new roll of today's place.
  void RecoverAllCharacterPatience();

  // Whether the option can be afforded: money, then action points, then (for a named
  // character) patience, each refusal with its red notice.
  bool TryDoActivity(const OptionInfo& option);
  // Takes the option's action points, money and (for a named character) patience.
  void OptionConsum(const OptionInfo& option);
  // Runs the handler of that name of the character set, or of the set for objects and
  // nameless people; "无" runs nothing. An activity still to come is logged and the option's
  // money and action points are given back (never its patience).
  void DoActivity(const std::string& ActivityName, const OptionInfo& option);
  void DoItemActivity(const std::string& ActivityName, const OptionInfo& option);

  // The relationship steps, run by the favour gains.
  void BecomeFriendWithSomeOne(const std::string& name);
  void BecomeGoodFriendWithSomeOne(const std::string& name);
  void BecomeBestFriendWithSomeOne(const std::string& name);
  // Makes the person the lover; the callers have decided that it succeeds.
  void ConfessionWith(Character& character);
  // The description of the person's bond level; empty without bonds.
  std::string GetEfficentStr(const Character& character) const;
  // Only writes "BreakOut" in the log: no relationship ends.
  void BreakOutWithCurrentLover();

  // Writes the record, replacing the file; false (logged) when it could not be written.
  bool SaveDate();
  // Takes the saved record over when the file exists and reads back whole. Without one (missing
  // or damaged), a manager with no persons reads them afresh from the document.
  void LoadGame();

  // The texts of the steps, by world, sex and confession, as the stack receives them.
  static std::string BestFriendHint(MainCharacterName world, const Character& c);

  void awake() override;
  void start() override;

 private:
  // The world's persons from the document, in place of any there were.
  void ReadPersons();
  void Push(std::string reward, std::string line, std::string description);
  void RaiseBond(Character& c);
  void Dispatch(HandlerOutcome outcome, std::string_view set, const std::string& name,
                const OptionInfo& option);
};

}  // namespace game
