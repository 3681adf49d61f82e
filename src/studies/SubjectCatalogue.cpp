/*
 * Reads subjects, electives and theses out of XML sections and builds the objects the game studies
 * with. For subjects and electives, ReadRecord checks the values they share, then Derive turns the
 * named attributes and the difficulty into required values and from those into rewards. The
 * formulas divide by the difficulty power without a check of their own and rely on the range
 * enforced while reading. A record that fails is logged and skipped, and reading goes on with the
 * next one.
 */
#include "studies/SubjectCatalogue.h"

#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Xml.h"
#include "engine/XmlNumbers.h"

namespace game::catalogue {

namespace {

// The first element of that name below `node`, at any depth.
pugi::xml_node FirstDescendant(pugi::xml_node node, const char* name) {
  // The type test matters because declarations and processing instructions also carry names. With
  // no match the result is pugixml's null node.
  return node.find_node([name](pugi::xml_node n) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
  });
}

std::string ChildText(pugi::xml_node record, const char* name) {
  return engine::xml::innerText(FirstDescendant(record, name));
}

// Every element of that name below `node`, in document order.
void Collect(pugi::xml_node node, const char* name, std::vector<pugi::xml_node>& out) {
  for (pugi::xml_node n : node.children()) {
    if (n.type() != pugi::node_element) continue;
    if (std::strcmp(n.name(), name) == 0) out.push_back(n);
    // Descends into matching elements too, so an element nested in another of the same name is
    // also found, right after its parent.
    Collect(n, name, out);
  }
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node node, const char* name) {
  std::vector<pugi::xml_node> out;
  Collect(node, name, out);
  return out;
}

// The values every record reads; nullopt (logged with the reason) when any is unusable.
struct RecordValues {
  std::string name;
  int credit = 0;
  int difficulty = 1;
  SubjectType type = SubjectType::必修课;
  std::string finishWord;
  // Kind and attribute only; the required value is worked out later, since it depends on the
  // difficulty and on whether the record is an elective.
  std::vector<std::pair<DependType, 角色属性名>> depends;
};

// `where` names the section and record in the log line, so that a bad value can be found in the
// document.
std::optional<int> ReadInt(const std::string& text, const char* field, const std::string& where,
                           int min, int max) {
  std::optional<int> v = engine::parseIntIn(text, min, max);
  if (!v)
    engine::Log::error(where + ": " + field + " \"" + text + "\" is not a whole number within " +
                       std::to_string(min) + " .. " + std::to_string(max) + "; it is left out");
  return v;
}

std::optional<RecordValues> ReadRecord(pugi::xml_node record, std::string name,
                                       const std::string& where) {
  RecordValues r;
  r.name = std::move(name);
  std::optional<int> credit =
      ReadInt(ChildText(record, "Credit"), "Credit", where, 0, engine::xml::kContentIntLimit);
  // The rewards divide by the difficulty's power, which is 0 below 1, and a large one would
  // overflow the required values.
  std::optional<int> difficulty =
      ReadInt(ChildText(record, "Difficulty"), "Difficulty", where, kMinDifficulty, kMaxDifficulty);
  // Tested only after both reads, so a record with two bad numbers logs both at once.
  if (!credit || !difficulty) return std::nullopt;
  r.credit = *credit;
  r.difficulty = *difficulty;
  const std::string type = ChildText(record, "SubjectType");
  if (!parseSubjectType(type, r.type)) {
    engine::Log::error(where + ": SubjectType \"" + type +
                       "\" is not 必修课 or 选修课; it is left out");
    return std::nullopt;
  }
  r.finishWord = ChildText(record, "FinishWord");
  for (pugi::xml_node d : Descendants(record, "DenpendProperty")) {
    const std::string kind = d.attribute("type").value();
    const std::string attribute = ChildText(d, "角色属性名");
    std::optional<DependType> t = parseDependType(kind);
    角色属性名 a{};
    if (!t || !parseAttributeName(attribute, a)) {
      engine::Log::warning(where + ": a requirement of type \"" + kind + "\" on \"" + attribute +
                           "\" is not one the game knows; the subject goes without it");
      // Drops this requirement alone. A subject that loses all of them still loads and is studied
      // at the basic efficiency.
      continue;
    }
    r.depends.emplace_back(*t, a);
  }
  return r;
}

}  // namespace

std::optional<DependType> parseDependType(const std::string& text) {
  if (text == "Only") return DependType::Only;
  if (text == "Main") return DependType::Main;
  if (text == "Subsidiary") return DependType::Subsidiary;
  return std::nullopt;
}

// Truncated, so 2 gives 3 (from 3.48), 3 gives 7 (from 7.22) and 100 gives 3981. From 1 upward the
// result is at least 1, which keeps the divisions below defined.
int DifficultyPower(int d) { return engine::truncToInt(std::pow(static_cast<float>(d), 1.8f)); }

int RequirementValue(DependType type, 角色属性名 attribute, int d, bool elective) {
  const bool coding = attribute == 角色属性名::编程;
  // Comes before the switch, so the kind plays no part here. Difficulty 3 asks 150 and difficulty
  // 1 asks 0, a requirement the study efficiency then ignores.
  if (elective && coding) return 75 * d - 75;
  const int P = DifficultyPower(d);
  switch (type) {
    case DependType::Only:
      // Coding grows linearly only for this kind: at difficulty 3 it asks 300 where another
      // attribute asks 700. As Main or Subsidiary in a required subject, it follows the power like
      // the rest, 525 or 175.
      return coding ? d * 100 : P * 100;
    case DependType::Main:
      return P * 75;
    case DependType::Subsidiary:
      return P * 25;
  }
  return 0;
}

int CompletionReward(角色属性名 attribute, int v, int d) {
  // No minimum here: a coding requirement of 0 gives a reward of 0.
  if (attribute == 角色属性名::编程) return v / 10;
  const int P = DifficultyPower(d);
  // Whole-number division from left to right: difficulty 3 with a Main requirement of 525 gives
  // 1575 / 7 = 225, then 225 / 50 = 4. The minimum of 1 serves easy subjects, where a requirement
  // of 25 at difficulty 1 would give 0.
  return std::max(1, d * v / P / 50);
}

std::optional<int> PerStudyTotal(角色属性名 attribute, int v, int d) {
  if (attribute == 角色属性名::编程) return std::nullopt;
  const int P = DifficultyPower(d);
  // Dividing v by P and 25 first recovers the kind's weight, 4, 3 or 1 for Only, Main or
  // Subsidiary. At difficulty 3, Main gives 3 × 3 × 100 / 8 = 112. Changing the order of the
  // divisions would change the rounding.
  return d * (v / P / 25) * 100 / 8;
}

DerivedLists Derive(const std::vector<std::pair<DependType, 角色属性名>>& depends, int d,
                    bool elective) {
  DerivedLists out;
  for (const auto& [type, attribute] : depends)
    out.requirements.push_back(
        {attribute, RewardType::Once, RequirementValue(type, attribute, d, elective)});
  // Works from the finished requirements, so both rewards follow the required value. Completion
  // gets one entry for each requirement, but perStudy skips coding, so their positions need not
  // match.
  for (const PropertiseAndValue& r : out.requirements) {
    out.completion.push_back(
        {r.propertyName, RewardType::EveryDays, CompletionReward(r.propertyName, r.value, d)});
    if (std::optional<int> total = PerStudyTotal(r.propertyName, r.value, d))
      out.perStudy.push_back({r.propertyName, RewardType::Once, *total});
  }
  return out;
}

std::vector<std::shared_ptr<Subject>> ReadSubjects(pugi::xml_node section) {
  std::vector<std::shared_ptr<Subject>> out;
  for (pugi::xml_node s : Descendants(section, "Subject")) {
    const std::string name = s.attribute("Name").value();
    const std::string where = "SubjectSetting: " + name;
    std::optional<int> semester =
        ReadInt(ChildText(s, "Semester"), "Semester", where, static_cast<int>(SchoolYear::第一学年),
                static_cast<int>(SchoolYear::第七学年));
    // Read even when the semester failed, so that the log shows the record's other faults too.
    std::optional<RecordValues> r = ReadRecord(s, name, where);
    if (!semester || !r) continue;
    DerivedLists lists = Derive(r->depends, r->difficulty, false);
    out.push_back(std::make_shared<Subject>(
        r->name, r->type, r->credit, *semester, r->difficulty, std::move(lists.requirements),
        std::move(lists.completion), r->finishWord, std::move(lists.perStudy)));
  }
  return out;
}

std::vector<std::shared_ptr<Course>> ReadCourses(pugi::xml_node section) {
  std::vector<std::shared_ptr<Course>> out;
  for (pugi::xml_node group : Descendants(section, "Courses")) {
    // Every elective of the group carries this name as its CourseTreeName.
    const std::string tree = group.attribute("Trees").value();
    for (pugi::xml_node c : Descendants(group, "Course")) {
      const std::string name = c.attribute("Name").value();
      const std::string where = "NewCourseSetting: " + name;
      std::optional<int> level =
          ReadInt(c.attribute("Level").value(), "Level", where, 0, engine::xml::kContentIntLimit);
      std::optional<RecordValues> r = ReadRecord(c, name, where);
      if (!level || !r) continue;
      const bool isPass = ChildText(c, "IsPass") == "Yes";  // "No" and anything else: false
      // The section decides the elective formula, not the record's SubjectType, which is stored as
      // read.
      DerivedLists lists = Derive(r->depends, r->difficulty, true);
      out.push_back(std::make_shared<Course>(
          r->name, r->type, r->credit, 1, r->difficulty, std::move(lists.requirements),
          std::move(lists.completion), r->finishWord, std::move(lists.perStudy), *level, isPass,
          std::vector<std::string>{}, tree));
    }
  }
  return out;
}

std::vector<Thesis> ReadTheses(pugi::xml_node section) {
  std::vector<Thesis> out;
  // No checks here: every Thesis element gives one entry, so positions in the list follow the
  // document.
  for (pugi::xml_node t : Descendants(section, "Thesis"))
    out.push_back({ChildText(t, "Title"), ChildText(t, "Abstract"), ChildText(t, "KeyWords")});
  return out;
}

}  // namespace game::catalogue
