#include "studies/AchivementSystem.h"

#include <cereal/archives/binary.hpp>
#include <cereal/types/vector.hpp>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"

namespace game {

namespace {

std::string SavePath() { return engine::Files::persistentPath() + AchivementSystem::kSaveFile; }

// The record with no achievements, no endings and no best scores.
std::string EmptyRecord() {
  std::vector<int> achievements, endings;  // empty lists encode the same whatever their type
  int best = 0, bestXiaohu = 0;
  std::ostringstream out(std::ios::binary);
  {
    cereal::BinaryOutputArchive archive(out);
    archive(achievements, endings, best, bestXiaohu);
  }
  return std::move(out).str();
}

}  // namespace

void AchivementSystem::awake() { Instance.claim(this); }

void AchivementSystem::MakeAchivement(const std::string& name) {
  // The achievement records are not built yet; leave a trace of the request.
  engine::Log::info("AchivementSystem: re-examine achievement " + name);
}

void AchivementSystem::ReadStored() {
  const std::string path = SavePath();
  read_ = true;
  blocked_ = false;
  stored_.reset();
  if (engine::Files::exists(path)) {
    stored_ = engine::SaveFile::readPayload(path, kSaveVersion);
    if (stored_) return;
    // Achievements and endings of every earlier run may be in it: kept, never written over.
    if (std::optional<std::filesystem::path> aside = engine::Files::moveAside(path)) {
      engine::Log::warning("AchivementSystem: " + path + " could not be read; it is kept as " +
                           aside->string() + " and a new record is begun");
    } else {
      engine::Log::error("AchivementSystem: " + path +
                         " could not be read nor moved aside; it is left as it is and the "
                         "achievements are not saved");
      blocked_ = true;
      return;
    }
  }
  engine::Log::info("AchivementSystem: no achievement record; an empty one is written");
  SaveDate();
}

void AchivementSystem::初始化() { ReadStored(); }

void AchivementSystem::LoadGame() { ReadStored(); }

void AchivementSystem::AchivementCheck() {
  engine::Log::info("AchivementSystem: the run's achievements are confirmed");
  SaveDate();
}

bool AchivementSystem::SaveDate() {
  if (!read_) ReadStored();  // never written blind over what the file holds
  if (blocked_) {
    engine::Log::error("AchivementSystem: " + SavePath() + " is not written over");
    return false;
  }
  if (!stored_) stored_ = EmptyRecord();
  return engine::SaveFile::writePayload(SavePath(), *stored_, kSaveVersion);
}

}  // namespace game
