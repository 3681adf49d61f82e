#pragma once
// The text of a setting document of the game's resources, as the content tests read it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace game::testing {

inline std::string ReadSettingDocument(const char* file) {
  std::ifstream in(std::filesystem::path(CAMPUS_SOURCE_RESOURCES) / "XmlSetting" / file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace game::testing
