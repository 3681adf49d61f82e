#pragma once
// One option of a clickable label's list, as the scene authors it: its kind and whom or what it
// concerns, the row's title and description, the handler that carries it out (or "无"), its
// costs, and the condition under which it is offered.
//
// Authored in the scene file inside a label's <Options>, one element each, attributes named as
// the fields (absent ones keep the defaults shown below; the kind and the name default to the
// label's own):
//
//   <Option OptionName="聊天" ActivityName="TalkingWithNormalNpc" EffectText="随便聊聊"
//           ActionPointComsume="5" MoneySpend="0" PatienceSpend="1"
//           optionConditionType="OnePropertise" PropertiseOne="Wisdom" propertiseOneMinValue="60"
//           PropertiseTwo="Charm" propertiseTwoMinValue="0" EventName=""
//           InfoType="Character" CharacterOrItemName="阿宅"/>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/Types.h"

namespace game {

enum class OptionConditionType {
  NoCondition = 0,
  OnePropertise = 1,
  TwoPropertise = 2,
  SpecialEvent = 3,
  OtherCharacterRelationShip = 4
};

enum class PlayerPropertiseName {
  Wisdom = 0,
  Charm = 1,
  Lucky = 2,
  WillPower = 3,
  CharacterRelationship = 4,
  Skills = 5
};

enum class ClassRoomStat { RequiredCourse = 0, ElectiveCourse = 1, EmptyClassRoom = 2 };

struct OptionInfo {
  // The handler name that means "nothing to run".
  static constexpr const char* kNoActivity = "无";

  NpcLabelType InfoType = NpcLabelType::Character;  // chooses the handler set; patience or not
  std::string CharacterOrItemName;
  int OptionOrder = 0;
  std::string OptionName;
  std::string ActivityName = kNoActivity;
  std::string EffectText;
  int ActionPointComsume = 0;
  int MoneySpend = 0;
  int PatienceSpend = 0;  // named characters only
  OptionConditionType optionConditionType = OptionConditionType::NoCondition;
  PlayerPropertiseName PropertiseOne = PlayerPropertiseName::Wisdom;
  SkillType SkillOneName = SkillType::打游戏;  // not read
  int propertiseOneMinValue = 0;
  SkillType SkillTwoName = SkillType::打游戏;  // not read
  PlayerPropertiseName PropertiseTwo = PlayerPropertiseName::Wisdom;
  int propertiseTwoMinValue = 0;
  std::string EventName;           // the place event of a SpecialEvent condition
  std::string OtherCharacterName;  // not read
  int MinFavorateDegree = 0;       // not read
};

// Reads one <Option> of the label named `labelName` of kind `labelKind`, its order being
// `order`. Unknown attributes and values are logged as warnings under `where` and left at
// their defaults; costs below 0 are taken as 0.
OptionInfo parseOptionInfo(pugi::xml_node option, NpcLabelType labelKind,
                           const std::string& labelName, int order, const std::string& where);
// Every <Option> element of the list, numbered from 1 in order.
std::vector<OptionInfo> parseOptionList(const std::vector<pugi::xml_node>& options,
                                        NpcLabelType labelKind, const std::string& labelName,
                                        const std::string& where);

// Member names as authored.
bool parseNpcLabelType(std::string_view name, NpcLabelType& out);
bool parseOptionConditionType(std::string_view name, OptionConditionType& out);
bool parsePlayerPropertiseName(std::string_view name, PlayerPropertiseName& out);

}  // namespace game
