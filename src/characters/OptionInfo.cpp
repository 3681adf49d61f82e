/*
 * Reads option elements into OptionInfo records, using tables of names for the enum values.
 * parseOptionList picks out the Option elements and numbers them, and parseOptionInfo fills each
 * record, starting from the label's own kind and name and letting the attributes override them.
 * Unknown attributes and unknown enum names are logged and do not stop the reading, so a faulty
 * option still yields a record. The where text travels through all the calls so that each message
 * names its label and option.
 */
#include "characters/OptionInfo.h"

#include <utility>

#include "engine/Log.h"
#include "engine/XmlNumbers.h"

namespace game {

namespace {

// Tries the entries in order with an exact, case-sensitive comparison. On a miss the output is
// left untouched, which is what lets callers keep a default. The table's length is deduced from
// the array, so a new entry needs no count.
template <class E, size_t N>
bool ByName(const std::pair<const char*, E> (&table)[N], std::string_view name, E& out) {
  for (const auto& [n, e] : table)
    if (name == n) {
      out = e;
      return true;
    }
  return false;
}

// Serves only the check for unknown attributes. It must list each attribute that parseOptionInfo
// reads, or a valid one would be logged as unknown.
constexpr const char* kAttributes[] = {"InfoType",
                                       "CharacterOrItemName",
                                       "OptionName",
                                       "ActivityName",
                                       "EffectText",
                                       "ActionPointComsume",
                                       "MoneySpend",
                                       "PatienceSpend",
                                       "optionConditionType",
                                       "PropertiseOne",
                                       "propertiseOneMinValue",
                                       "PropertiseTwo",
                                       "propertiseTwoMinValue",
                                       "EventName"};

// A missing attribute is silent, while one with an unknown name is logged; in both cases the
// output keeps the value it had. InfoType="item" on a Character label therefore warns and stays
// Character.
template <class E>
void Enum(pugi::xml_node o, const char* name, bool (*parse)(std::string_view, E&), E& out,
          const std::string& where) {
  pugi::xml_attribute a = o.attribute(name);
  if (a && !parse(a.value(), out))
    engine::Log::warning(where + ": " + name + "=\"" + a.value() + "\" is no member name");
}

}  // namespace

bool parseNpcLabelType(std::string_view name, NpcLabelType& out) {
  // These names are the spelling used in the documents, so changing one makes existing content
  // fall back to its default.
  static const std::pair<const char*, NpcLabelType> kNames[] = {
      {"Character", NpcLabelType::Character},
      {"Item", NpcLabelType::Item},
      {"Nobody", NpcLabelType::Nobody}};
  return ByName(kNames, name, out);
}

bool parseOptionConditionType(std::string_view name, OptionConditionType& out) {
  static const std::pair<const char*, OptionConditionType> kNames[] = {
      {"NoCondition", OptionConditionType::NoCondition},
      {"OnePropertise", OptionConditionType::OnePropertise},
      {"TwoPropertise", OptionConditionType::TwoPropertise},
      {"SpecialEvent", OptionConditionType::SpecialEvent},
      {"OtherCharacterRelationShip", OptionConditionType::OtherCharacterRelationShip}};
  return ByName(kNames, name, out);
}

bool parsePlayerPropertiseName(std::string_view name, PlayerPropertiseName& out) {
  static const std::pair<const char*, PlayerPropertiseName> kNames[] = {
      {"Wisdom", PlayerPropertiseName::Wisdom},
      {"Charm", PlayerPropertiseName::Charm},
      {"Lucky", PlayerPropertiseName::Lucky},
      {"WillPower", PlayerPropertiseName::WillPower},
      {"CharacterRelationship", PlayerPropertiseName::CharacterRelationship},
      {"Skills", PlayerPropertiseName::Skills}};
  return ByName(kNames, name, out);
}

OptionInfo parseOptionInfo(pugi::xml_node o, NpcLabelType labelKind, const std::string& labelName,
                           int order, const std::string& where) {
  OptionInfo info;
  // The order and the label's values go in first, because the attribute reads below replace them
  // only when there is something to replace them with.
  info.OptionOrder = order;
  info.InfoType = labelKind;
  info.CharacterOrItemName = labelName;
  for (pugi::xml_attribute a : o.attributes()) {
    bool known = false;
    // Compares against the whole list; the flag stays true once a name has matched.
    for (const char* k : kAttributes) known = known || std::string_view(a.name()) == k;
    if (!known) engine::Log::warning(where + ": unknown option attribute " + a.name());
  }
  Enum(o, "InfoType", &parseNpcLabelType, info.InfoType, where);
  // Tested for presence and not for content, so an attribute that is there but empty does replace
  // the label's name.
  if (pugi::xml_attribute a = o.attribute("CharacterOrItemName"))
    info.CharacterOrItemName = a.value();
  // pugixml gives an empty string for a missing attribute, so a missing title reads as empty text
  // without a message.
  info.OptionName = o.attribute("OptionName").value();
  // Without the attribute the record keeps the default that OptionInfo itself sets.
  if (pugi::xml_attribute a = o.attribute("ActivityName")) info.ActivityName = a.value();
  info.EffectText = o.attribute("EffectText").value();
  const int limit = engine::xml::kContentIntLimit;
  // The three costs share the range from 0 to the content limit, while the two minimum values
  // below are read without passing a range.
  info.ActionPointComsume = engine::xml::intAttribute(o, "ActionPointComsume", 0, where, 0, limit);
  info.MoneySpend = engine::xml::intAttribute(o, "MoneySpend", 0, where, 0, limit);
  info.PatienceSpend = engine::xml::intAttribute(o, "PatienceSpend", 0, where, 0, limit);
  Enum(o, "optionConditionType", &parseOptionConditionType, info.optionConditionType, where);
  Enum(o, "PropertiseOne", &parsePlayerPropertiseName, info.PropertiseOne, where);
  info.propertiseOneMinValue = engine::xml::intAttribute(o, "propertiseOneMinValue", 0, where);
  Enum(o, "PropertiseTwo", &parsePlayerPropertiseName, info.PropertiseTwo, where);
  info.propertiseTwoMinValue = engine::xml::intAttribute(o, "propertiseTwoMinValue", 0, where);
  info.EventName = o.attribute("EventName").value();
  return info;
}

std::vector<OptionInfo> parseOptionList(const std::vector<pugi::xml_node>& options,
                                        NpcLabelType labelKind, const std::string& labelName,
                                        const std::string& where) {
  std::vector<OptionInfo> list;
  for (pugi::xml_node o : options) {
    // Other elements are logged and skipped before a number is given out.
    if (std::string_view(o.name()) != "Option") {
      engine::Log::warning(where + ": <" + std::string(o.name()) + "> is no option");
      continue;
    }
    // The number comes from the records kept so far, so skipped elements leave no gap: Option,
    // Note, Option become orders 1 and 2. The message text uses the same number, as the size is
    // read before the new record is added.
    list.push_back(parseOptionInfo(o, labelKind, labelName, static_cast<int>(list.size()) + 1,
                                   where + " option " + std::to_string(list.size() + 1)));
  }
  return list;
}

}  // namespace game
