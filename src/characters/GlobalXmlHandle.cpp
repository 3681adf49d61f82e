/*
 * Picks a random line from a group found by two nested element names.
 */
#include "characters/GlobalXmlHandle.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"

namespace game::MyTool {

namespace {

pugi::xml_node FirstElementNamed(pugi::xml_node node, const std::string& name) {
  pugi::xml_node found;
  node.find_node([&](pugi::xml_node n) {
    if (n.type() == pugi::node_element && name == n.name()) found = n;
    // Returning true ends the walk, so the first match in document order wins.
    return static_cast<bool>(found);
  });
  return found;
}

}  // namespace

std::string GlobalXmlHandle::GetContent(pugi::xml_node document, const std::string& first,
                                        const std::string& second) {
  // When `first` is missing, the inner call returns a null node and the outer search finds nothing
  // in it, so both misses end in the empty check below.
  pugi::xml_node group = FirstElementNamed(FirstElementNamed(document, first), second);
  // Only element children are lines: the white space and comments between them are not.
  std::vector<pugi::xml_node> lines;
  for (pugi::xml_node n : group.children())
    if (n.type() == pugi::node_element) lines.push_back(n);
  if (lines.empty()) {
    engine::Log::error("SomeThingWrong: no line under " + first + "/" + second);
    return "error";
  }
  const int i = engine::Random::range(0, static_cast<int>(lines.size()));
  return engine::xml::innerText(lines[static_cast<size_t>(i)]);
}

}  // namespace game::MyTool
