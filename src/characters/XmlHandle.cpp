/*
 * Answers every query by the same path: Load reads the document and finds the person's element,
 * the search helpers walk the tree below it, and Missing logs and answers when nothing fits. A
 * document that does not load or a person who is not in it leaves a null node. Searches below a
 * null node find nothing, so these cases reach Missing without checks of their own.
 */
#include "characters/XmlHandle.h"

#include <memory>
#include <vector>

#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"

namespace game::MyTool {

namespace {

// The elements below `node` (at any depth) named `name`, in document order. Names are compared
// as they stand, never put into a query.
void Collect(pugi::xml_node node, const std::string& name, std::vector<pugi::xml_node>& out) {
  for (pugi::xml_node c : node.children()) {
    if (c.type() != pugi::node_element) continue;
    // An element is added before its own children are searched, which gives document order. A
    // match nested in another match is listed too, after the outer one.
    if (name == c.name()) out.push_back(c);
    Collect(c, name, out);
  }
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node node, const std::string& name) {
  std::vector<pugi::xml_node> out;
  Collect(node, name, out);
  return out;
}

pugi::xml_node FirstDescendant(pugi::xml_node node, const std::string& name) {
  const std::vector<pugi::xml_node> all = Descendants(node, name);
  // The null node tests as false, which is what the callers' if statements rely on.
  return all.empty() ? pugi::xml_node() : all.front();
}

// The freshly loaded document and the person's element in it.
struct PersonTexts {
  // Nodes are only handles into this document, so it has to live as long as they are used; each
  // query therefore keeps the whole PersonTexts in a local.
  std::unique_ptr<pugi::xml_document> doc;
  pugi::xml_node person;
};

PersonTexts Load(const std::string& name) {
  PersonTexts t;
  t.doc = InteractiveManager::LoadXml(XmlHandle::kDocument);
  if (!t.doc) return t;
  for (pugi::xml_node c : Descendants(*t.doc, "Character"))
    if (engine::xml::attr(c, "name") == name) {
      t.person = c;
      break;
    }
  return t;
}

std::string Missing(const std::string& who, const std::string& what) {
  engine::Log::error("SomeThingWrong: no " + what + " of " + who + " in Dialogue");
  return XmlHandle::kMissing;
}

}  // namespace

std::string XmlHandle::FindGreetingText(const std::string& level) const {
  PersonTexts t = Load(charactername);
  // Here "content" must be a direct child of the greeting, while GetTalkingText accepts it at any
  // depth.
  for (pugi::xml_node g : Descendants(t.person, "Gretting"))
    if (engine::xml::attr(g, "Relationship") == level)
      return engine::xml::innerText(g.child("content"));
  return Missing(charactername, "greeting for " + level);
}

std::string XmlHandle::FindImBusyText() const {
  PersonTexts t = Load(charactername);
  if (pugi::xml_node busy = FirstDescendant(t.person, "ImBusy"))
    return engine::xml::innerText(busy);
  return Missing(charactername, "busy line");
}

std::string XmlHandle::GetTalkingText(const std::string& level) const {
  PersonTexts t = Load(charactername);
  for (pugi::xml_node talk : Descendants(t.person, "Talk")) {
    if (engine::xml::attr(talk, "Relationship") != level) continue;
    const std::vector<pugi::xml_node> lines = Descendants(talk, "content");
    // A matching "Talk" without lines ends the search, and later ones of the same level are not
    // tried. Leaving here also keeps the draw from running on an empty list.
    if (lines.empty()) break;
    const int i = engine::Random::range(0, static_cast<int>(lines.size()));
    return engine::xml::innerText(lines[static_cast<size_t>(i)]);
  }
  return Missing(charactername, "talk for " + level);
}

std::string XmlHandle::GetOptionContent(const std::string& option) const {
  PersonTexts t = Load(charactername);
  pugi::xml_node options = FirstDescendant(t.person, "Options");
  // Only the first element of that name is considered. The test is for the attribute's presence,
  // so an empty `content` is a valid answer and not a missing one.
  if (pugi::xml_node o = FirstDescendant(options, option); o && o.attribute("content"))
    return o.attribute("content").value();
  return Missing(charactername, "option " + option);
}

std::string XmlHandle::GetOptionContent(const std::string& option, const std::string& attribute,
                                        const std::string& value) const {
  PersonTexts t = Load(charactername);
  // Unlike the form above, this one goes through every "Options" of the person and returns the
  // element's inner text.
  for (pugi::xml_node options : Descendants(t.person, "Options"))
    for (pugi::xml_node o : Descendants(options, option))
      if (engine::xml::attr(o, attribute.c_str()) == value) return engine::xml::innerText(o);
  return Missing(charactername, "option " + option + " for " + attribute + " " + value);
}

}  // namespace game::MyTool
