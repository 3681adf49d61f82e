#pragma once
// A fresh data folder for one test: saves and stored settings go there while it lives, and it
// is removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Settings.h"

namespace testing_support {

class TempDataFolder {
 public:
  // With `use`, the game's saves and stored settings move there at once.
  explicit TempDataFolder(bool use = true) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "campus-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
    if (use && !path_.empty()) {
      engine::Files::setDataFolder(path_);
      engine::Settings::reload();
    }
    used_ = use;
  }
  ~TempDataFolder() {
    if (used_) {
      engine::Files::setDataFolder({});
      engine::Settings::reload();
    }
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
  bool used_ = false;
};

}  // namespace testing_support
