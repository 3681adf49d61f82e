#include "core/scenes/Authored.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace game {

const Authored& Authored::get(const std::string& name) {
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
      for (pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element)
          a.values_[child.name()] = engine::trim(engine::xml::innerText(child));
    }
  }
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
  float v = 0;
  auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
  if (s->empty() || ec != std::errc() || end != s->data() + s->size() || !std::isfinite(v)) {
    engine::Log::warning("authored " + name_ + ": " + std::string(key) + " is not a number: " + *s);
    return def;
  }
  return v;
}

int Authored::getInt(std::string_view key, int def) const {
  std::optional<std::string> s = raw(key);
  if (!s) return def;
  int v = 0;
  auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
  if (s->empty() || ec != std::errc() || end != s->data() + s->size()) {
    engine::Log::warning("authored " + name_ + ": " + std::string(key) +
                         " is not a whole number: " + *s);
    return def;
  }
  return v;
}

std::string Authored::getString(std::string_view key, std::string def) const {
  std::optional<std::string> s = raw(key);
  return s ? *s : def;
}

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
