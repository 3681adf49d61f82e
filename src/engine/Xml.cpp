/*
 * Wraps pugixml so that failures end in the log and an empty result instead of an exception or an
 * error code to check. parse() turns pugixml's byte offset into a line and column, innerText()
 * gathers text by an iterative walk, and selectOne() builds on select(), whose sorted result makes
 * "first" mean first in the document.
 */
#include "engine/Xml.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine::xml {

namespace {

// "line L, column C" for a byte offset, so a designer can find a mistake in a data file.
std::string position(std::string_view text, ptrdiff_t offset) {
  if (offset < 0) return "offset ?";
  const size_t end = std::min(static_cast<size_t>(offset), text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;  // columns count characters, not bytes
    }
  }
  return "offset " + std::to_string(offset) + " (line " + std::to_string(line) + ", column " +
         std::to_string(column) + ")";
}

void logQueryError(const char* xpath, std::string_view why) {
  Log::error("xpath \"" + std::string(xpath) + "\": " + std::string(why));
}

bool isText(pugi::xml_node n) {
  return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

}  // namespace

std::unique_ptr<pugi::xml_document> parse(std::string_view text, std::string_view nameForLog) {
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer works on its own copy, so `text` need not outlive the document. parse_default
  // drops text nodes made only of white space, so indentation between elements does not show up in
  // innerText.
  const pugi::xml_parse_result result =
      doc->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    Log::error("xml " + std::string(nameForLog) + ": " + result.description() + " at " +
               position(text, result.offset));
    return nullptr;
  }
  return doc;
}

std::string innerText(pugi::xml_node node) {
  if (!node) return {};
  if (isText(node)) return node.value();
  std::string out;
  // Walks the subtree without recursion: next child, else next sibling, else climb.
  pugi::xml_node n = node.first_child();
  while (n) {
    if (isText(n)) out += n.value();
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != node && !n.next_sibling()) n = n.parent();
    // Climbing back to `node` means its subtree is finished; going on would take in its siblings'
    // text.
    if (!n || n == node) break;
    n = n.next_sibling();
  }
  return out;
}

std::string attr(pugi::xml_node node, const char* name) {
  if (!node || !name) return {};
  // A missing attribute gives pugixml's null attribute, whose value is "", so no test is needed.
  return node.attribute(name).value();
}

pugi::xpath_node_set select(pugi::xml_node node, const char* xpath) {
  if (!xpath) {
    Log::error("xpath: no query given");
    return {};
  }
#ifndef PUGIXML_NO_EXCEPTIONS
  try {
#endif
    pugi::xpath_query query(xpath);
    // Matters when pugixml is built without exceptions: a bad query then tests false, whereas
    // otherwise the constructor throws and the handlers below log it.
    if (!query) {
      logQueryError(xpath, query.result().description());
      return {};
    }
    if (query.return_type() != pugi::xpath_type_node_set) {
      logQueryError(xpath, "does not select nodes");
      return {};
    }
    pugi::xpath_node_set set = query.evaluate_node_set(node);
    // Evaluation alone does not promise document order, which selectOne relies on.
    set.sort();
    return set;
#ifndef PUGIXML_NO_EXCEPTIONS
  } catch (const pugi::xpath_exception& e) {
    logQueryError(xpath, e.what());
  } catch (const std::exception& e) {
    logQueryError(xpath, e.what());
  }
  return {};
#endif
}

pugi::xml_node selectOne(pugi::xml_node node, const char* xpath) {
  for (const pugi::xpath_node& n : select(node, xpath)) {
    if (n.node()) return n.node();
  }
  return {};
}

}  // namespace engine::xml
