/*
 * Reads numbers from attributes or element text and replaces unusable ones with the caller's
 * default. The four public functions only choose the number type and its parser; two templates do
 * the work, one per source. The range goes to the parser, so malformed and out-of-range values
 * take the same path to the warning.
 */
#include "engine/XmlNumbers.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace engine::xml {

namespace {

// The default is returned as given, without a range check, so a caller may pass one outside
// min..max to recognise a missing attribute. An attribute that is present but empty still goes to
// the parser.
template <class N>
N checked(pugi::xml_node node, const char* name, N def, std::string_view where, N min, N max,
          std::optional<N> (*parse)(std::string_view, N, N)) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) return def;
  if (std::optional<N> v = parse(a.value(), min, max)) return *v;
  Log::warning(std::string(where) + ": " + name + "=\"" + a.value() + "\" is not a number from " +
               shortest(static_cast<double>(min)) + " to " + shortest(static_cast<double>(max)) +
               "; " + shortest(static_cast<double>(def)) + " is used");
  return def;
}

// Unlike checked(), warns about absence too. The text is gathered from nested elements as well,
// then trimmed, so 0.3 on a line of its own reads as "0.3".
template <class N>
N checkedText(pugi::xml_node element, N def, std::string_view where, N min, N max,
              std::optional<N> (*parse)(std::string_view, N, N)) {
  if (!element) {
    Log::warning(std::string(where) + ": missing; " + shortest(static_cast<double>(def)) +
                 " is used");
    return def;
  }
  const std::string text = trim(innerText(element));
  if (std::optional<N> v = parse(text, min, max)) return *v;
  // The conversions to double serve the message only, and are exact for both int and float.
  Log::warning(std::string(where) + ": \"" + text + "\" is not a number from " +
               shortest(static_cast<double>(min)) + " to " + shortest(static_cast<double>(max)) +
               "; " + shortest(static_cast<double>(def)) + " is used");
  return def;
}

}  // namespace

float floatText(pugi::xml_node element, float def, std::string_view where, float min, float max) {
  return checkedText<float>(element, def, where, min, max, &parseFloatIn);
}

int intText(pugi::xml_node element, int def, std::string_view where, int min, int max) {
  return checkedText<int>(element, def, where, min, max, &parseIntIn);
}

float floatAttribute(pugi::xml_node node, const char* name, float def, std::string_view where,
                     float min, float max) {
  return checked<float>(node, name, def, where, min, max, &parseFloatIn);
}

int intAttribute(pugi::xml_node node, const char* name, int def, std::string_view where, int min,
                 int max) {
  return checked<int>(node, name, def, where, min, max, &parseIntIn);
}

}  // namespace engine::xml
