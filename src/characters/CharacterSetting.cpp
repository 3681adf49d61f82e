/*
 * Turns the elements below a world's section into Character values. CollectPersons gathers the
 * elements, ReadCharacterSetting drops the nameless ones, and a PersonReader made for each of the
 * others reads its values one by one and builds the person from them. The readers hold handles
 * into the caller's document, which must stay alive until the list is returned.
 */
#include "characters/CharacterSetting.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "engine/XmlNumbers.h"

namespace game {

namespace {

using engine::xml::attr;
using engine::xml::innerText;

// Reads the values of one person, warning under the person's name.
class PersonReader {
 public:
  PersonReader(pugi::xml_node person, std::string name)
      : person_(person), where_("CharacterSetting " + std::move(name)) {}

  // The parser comes in as a function pointer, so one method serves every enumeration. The text is
  // trimmed first because the parsers want the exact name: "A" with blanks around it still reads
  // as A.
  template <class E>
  E Member(pugi::xml_node n, const char* what, std::optional<E> (*parse)(std::string_view),
           E def) const {
    const std::string text = engine::trim(innerText(n));
    if (std::optional<E> v = parse(text)) return *v;
    engine::Log::warning(where_ + ": " + what + " \"" + text + "\" is no member name");
    return def;
  }

  bool Flag(pugi::xml_node n, const char* attribute, bool def) const {
    // An absent element takes the default silently, as leaving it out is a normal way to say no;
    // only an element that is there with an unreadable flag is logged.
    if (!n) return def;
    const std::string text = attr(n, attribute);
    if (std::optional<bool> v = parseSettingFlag(text)) return *v;
    engine::Log::warning(where_ + ": " + n.name() + "/@" + attribute + " \"" + text +
                         "\" is neither True nor False");
    return def;
  }

  int Int(pugi::xml_node n, const char* what, int def, int min, int max) const {
    return engine::xml::intText(n, def, where_ + ": " + what, min, max);
  }
  // Used for probabilities: the allowed range is 0 to 1, and the default of 0 means never.
  float Rate(pugi::xml_node n, const char* what) const {
    return engine::xml::floatText(n, 0, where_ + ": " + what, 0, 1);
  }

  std::optional<Fetters> Bonds() const {
    pugi::xml_node f = person_.child("Fetters");
    if (!f) return std::nullopt;
    // The starting level is read whether or not the bonds are workable.
    const int origin =
        engine::xml::intAttribute(f, "OriginLevel", 0, where_ + ": Fetters", 0, 1000);
    if (!Flag(f, "Workable", false)) return std::nullopt;
    std::vector<Fetter> levels;
    // The levels keep the order of the document; they are neither sorted nor checked for gaps or
    // repeated numbers.
    for (pugi::xml_node l : f.children("Fetter")) {
      Fetter level;
      level.Level = engine::xml::intAttribute(l, "Level", 0, where_ + ": Fetter", 0, 1000);
      level.Content = innerText(l.child("Content"));
      level.Effect = engine::trim(innerText(l.child("Effect")));
      levels.push_back(std::move(level));
    }
    return Fetters(origin, std::move(levels));
  }

  std::optional<MainPlace> Places() const {
    pugi::xml_node m = person_.child("MainPlace");
    // A person without a MainPlace element ends here too, since Flag gives false for it without a
    // warning.
    if (!Flag(m, "AppearInGameScenes", false)) return std::nullopt;
    std::vector<AppearPlace> places;
    for (pugi::xml_node p : m.children("AppearPlace"))
      places.push_back({engine::trim(innerText(p.child("Name"))), Rate(p.child("Rate"), "Rate")});
    if (places.empty())
      engine::Log::warning(where_ + ": shown in the places but given none; never shown");
    return MainPlace(Rate(m.child("AppearRate"), "AppearRate"), std::move(places));
  }

  Character Read(std::string name) const {
    pugi::xml_node base = person_.child("BaseInfo");
    const CharacterSex sex =
        Member(base.child("Sex"), "Sex", &parseCharacterSex, CharacterSex::Female);
    const CharacterType type = Member(base.child("CharacterType"), "CharacterType",
                                      &parseCharacterType, CharacterType::其它人员);
    const CharacterInitials initials = Member(base.child("CharacterInitials"), "CharacterInitials",
                                              &parseCharacterInitials, CharacterInitials::A);
    const int favour = Int(person_.child("FavoriteDegree"), "FavoriteDegree", 0, 0,
                           RelationshipAndFavorite::MaxFavorite);
    pugi::xml_node confession = person_.child("Confession");
    const bool confessable = Flag(confession, "Workable", false);
    // The charm is read whenever a Confession element exists, even if its Workable flag is False;
    // without the element it is 0 and no reading is tried.
    const int charm =
        confession ? Int(confession.child("Charm"), "Charm", 0, -1000000, 1000000) : 0;
    std::optional<Fetters> bonds = Bonds();
    std::optional<MainPlace> places = Places();
    const float messages = Rate(person_.child("SendMessageRate"), "SendMessageRate");
    return Character(std::move(name), sex, favour, type, initials, confessable, charm, messages,
                     std::move(bonds), std::move(places));
  }

 private:
  pugi::xml_node person_;
  std::string where_;
};

// Each element is added before its own children are visited, which gives document order at any
// depth. The search also goes on below a "Character" element, so one nested in another counts as a
// person of its own. Text and comment nodes are passed over.
void CollectPersons(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
  for (pugi::xml_node c : node.children()) {
    if (c.type() != pugi::node_element) continue;
    if (std::string_view(c.name()) == "Character") out.push_back(c);
    CollectPersons(c, out);
  }
}

}  // namespace

std::optional<bool> parseSettingFlag(std::string_view text) {
  std::string lower(text);
  // Only the letters A to Z are folded, and blanks are not removed: "TRUE" reads as true, "true"
  // with a space before it gives nullopt.
  for (char& ch : lower)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

std::vector<Character> ReadCharacterSetting(pugi::xml_node section) {
  std::vector<pugi::xml_node> elements;
  CollectPersons(section, elements);
  std::vector<Character> persons;
  persons.reserve(elements.size());
  for (pugi::xml_node e : elements) {
    // Trimmed before the test, so a name made of blanks counts as none.
    std::string name = engine::trim(attr(e, "Name"));
    if (name.empty()) {
      engine::Log::warning("CharacterSetting: a person without a Name is left out");
      continue;
    }
    // Repeated names are not filtered out. Both persons stay in the list, and a lookup by name
    // that takes the first match reaches only the earlier one.
    persons.push_back(PersonReader(e, name).Read(name));
  }
  return persons;
}

}  // namespace game
