#pragma once
// Authored values of templates and scenes: the numbers, colours and texts a designer tunes
// (typing speed, notice colours, fade times, sizes) kept as data in
// resources/Authored/<Name>.xml rather than in code.
//
// A file holds one root element; each value is either a child element or an attribute of the
// root, looked up by key (a child element wins over an attribute of the same name):
//
//   <BlackCover FadeSeconds="0.3">
//     <HoldSeconds>1.2</HoldSeconds>
//     <Background>#000000ff</Background>
//   </BlackCover>
//
// Each file is read once and cached (until the resources root changes). A missing file, a
// missing key or a value that does not parse gives the caller's default; the first two are
// logged at debug level, a bad value as a warning.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace game {

class Authored {
 public:
  // The values of "Authored/<name>"; an empty set when the file is missing or broken.
  static const Authored& get(const std::string& name);

  float getFloat(std::string_view key, float def) const;
  int getInt(std::string_view key, int def) const;
  std::string getString(std::string_view key, std::string def) const;
  // A text shown to the player. Texts have their one home in the file, so there is no default
  // in code: a missing one is a content error, logged, and shows as nothing.
  std::string getText(std::string_view key) const;
  // "#rrggbbaa" or "#rrggbb".
  engine::Color getColor(std::string_view key, engine::Color def) const;

  // The raw text of a value, when present.
  std::optional<std::string> raw(std::string_view key) const;

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace game
