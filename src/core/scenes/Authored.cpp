/*
 * Turns one XML resource per name into a flat map of strings and converts a string only when a
 * getter asks for it. The typed getters go through raw, which logs an absent key, so they warn
 * only about text that is present but does not convert. Conversion is repeated on each call, and
 * so is its warning. The cache is shared by all callers and emptied when the resources generation
 * changes.
 */
#include "core/scenes/Authored.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "engine/XmlNumbers.h"

namespace game {

const Authored& Authored::get(const std::string& name) {
  // Map nodes do not move when others are added, so a returned reference outlives later lookups.
  // It does not outlive the clear below, so do not keep one across a change of the resources root.
  static std::map<std::string, Authored, std::less<>> cache;
  static uint64_t generation = engine::Resources::generation();
  if (generation != engine::Resources::generation()) {
    cache.clear();
    generation = engine::Resources::generation();
  }
  if (auto it = cache.find(name); it != cache.end()) return it->second;

  Authored a;
  a.name_ = name;
  const std::string resource = "Authored/" + name;
  if (!engine::Resources::exists(resource)) {
    engine::Log::debug("no authored values " + resource + "; defaults are used");
  } else if (std::optional<std::string> text = engine::Resources::loadText(resource)) {
    if (auto doc = engine::xml::parse(*text, resource)) {
      pugi::xml_node root = doc->document_element();
      for (pugi::xml_attribute at : root.attributes()) a.values_[at.name()] = at.value();
      // Must follow the attribute loop, since the later write to a key wins; of two children with
      // one name the last stays. Child text is trimmed, attribute values are kept as written.
      for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element)
          a.values_[child.name()] = engine::trim(engine::xml::innerText(child));
    }
  }
  // A missing or broken file is stored too, as an empty set, so it is not looked for again until
  // the generation changes.
  return cache.emplace(name, std::move(a)).first->second;
}

std::optional<std::string> Authored::raw(std::string_view key) const {
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  engine::Log::debug("authored " + name_ + ": no " + std::string(key) + "; default used");
  return std::nullopt;
}

float Authored::getFloat(std::string_view key, float def) const {
  std::optional<std::string> s = raw(key);
  if (!s) return def;
  // A size, time or speed far beyond any window would overflow the layout's sums.
  if (std::optional<float> v =
          engine::parseFloatIn(*s, -engine::kContentLimit, engine::kContentLimit))
    return *v;
  engine::Log::warning("authored " + name_ + ": " + std::string(key) + " is not a number within ±" +
                       engine::shortest(engine::kContentLimit) + ": " + *s);
  return def;
}

int Authored::getInt(std::string_view key, int def) const {
  std::optional<std::string> s = raw(key);
  if (!s) return def;
  if (std::optional<int> v =
          engine::parseIntIn(*s, -engine::xml::kContentIntLimit, engine::xml::kContentIntLimit))
    return *v;
  engine::Log::warning("authored " + name_ + ": " + std::string(key) +
                       " is not a whole number within ±" +
                       std::to_string(engine::xml::kContentIntLimit) + ": " + *s);
  return def;
}

// The default covers only an absent key: a value present but empty comes back empty.
std::string Authored::getString(std::string_view key, std::string def) const {
  std::optional<std::string> s = raw(key);
  return s ? *s : def;
}

// Searches the map itself instead of calling raw, whose debug line speaks of a default that does
// not exist here.
std::string Authored::getText(std::string_view key) const {
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  engine::Log::warning("authored " + name_ + ": no text " + std::string(key));
  return {};
}

engine::Color Authored::getColor(std::string_view key, engine::Color def) const {
  std::optional<std::string> s = raw(key);
  if (!s) return def;
  if (std::optional<uint32_t> rgba = engine::parseColor(*s)) return engine::Color::fromRgba(*rgba);
  engine::Log::warning("authored " + name_ + ": " + std::string(key) + " is not a colour: " + *s);
  return def;
}

}  // namespace game
