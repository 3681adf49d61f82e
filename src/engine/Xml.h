#pragma once
// Small helpers over pugixml for reading the game's XML data. pugixml's own types are used
// directly; these only add logging and the few conveniences the data code needs everywhere.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine::xml {

// Parses UTF-8 text (a leading byte-order mark is fine). On failure logs an error naming
// `nameForLog`, pugixml's reason and where it stopped, and returns nullptr.
std::unique_ptr<pugi::xml_document> parse(std::string_view text, std::string_view nameForLog);

// All text (character data and CDATA) below `node`, concatenated in document order; for a
// text node its own value. Empty for a null node.
std::string innerText(pugi::xml_node node);

// The attribute's value, or "" when the node or attribute is absent.
std::string attr(pugi::xml_node node, const char* name);

// Evaluates an XPath query with `node` as the context node, in document order. A query that
// does not compile or does not yield nodes is logged and gives an empty set. Remember that
// "//X" searches the whole document whatever the context; use ".//X" below the node.
pugi::xpath_node_set select(pugi::xml_node node, const char* xpath);
// The first node selected in document order (attribute results are skipped), or a null node.
pugi::xml_node selectOne(pugi::xml_node node, const char* xpath);

}  // namespace engine::xml
