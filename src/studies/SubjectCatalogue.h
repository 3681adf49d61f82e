#pragma once
// The readers of a world's studies from its setting documents: the required subjects
// ("SubjectSetting"), the electives ("NewCourseSetting") and the theses ("ThesisesSetting").
// The documents name only which attributes a subject leans on and how much (Only, Main,
// Subsidiary); the required values, the completion reward and the per-study rewards are
// worked out from the difficulty here.
//
// A record the game cannot use (a number that does not read, a difficulty outside 1 … 100,
// an unknown subject type) is logged and left out, so that no division by a difficulty power
// of 0 or an overflowing requirement reaches play; a requirement of an unknown kind or
// attribute is left out of its subject, as the document's format allows.
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "studies/Subject.h"
#include "studies/Thesis.h"

namespace game::catalogue {

inline constexpr int kMinDifficulty = 1;
inline constexpr int kMaxDifficulty = 100;

enum class DependType { Only, Main, Subsidiary };
// "Only", "Main" or "Subsidiary"; anything else is none.
std::optional<DependType> parseDependType(const std::string& text);

// ⌊d^1.8⌋ in single precision.
int DifficultyPower(int d);
// The required value of one requirement; electives ask 75 × d − 75 of coding, whatever kind.
int RequirementValue(DependType type, 角色属性名 attribute, int d, bool elective);
// The completion reward and the per-study total of one requirement of value v, by the
// integer formulas of the game (coding has no per-study gain: nullopt).
int CompletionReward(角色属性名 attribute, int v, int d);
std::optional<int> PerStudyTotal(角色属性名 attribute, int v, int d);

// The three lists of a subject of difficulty d from its requirements, in order.
struct DerivedLists {
  std::vector<PropertiseAndValue> requirements;
  std::vector<PropertiseAndValue> completion;
  std::vector<PropertiseAndValue> perStudy;
};
DerivedLists Derive(const std::vector<std::pair<DependType, 角色属性名>>& depends, int d,
                    bool elective);

// The records of one world's section, in document order.
std::vector<std::shared_ptr<Subject>> ReadSubjects(pugi::xml_node section);
std::vector<std::shared_ptr<Course>> ReadCourses(pugi::xml_node section);
std::vector<Thesis> ReadTheses(pugi::xml_node section);

}  // namespace game::catalogue
