#pragma once
// Achievements of the run. For now the entry point the other services call to have an
// achievement re-examined, and the registry's part in the run: its new-game and load entry
// points, the confirmation at the normal end of a run, and the save of "/achivement.save".
// Until the achievement records are built here, the registry keeps the file's record as it
// was read and writes it back unchanged, so the achievements and endings that the gallery
// stores survive every save; a missing record is written as an empty one. The file outlives
// runs, so one that cannot be read (damaged, of another version, not readable) is never
// written over: it is moved aside under another name, logged, and a new one is begun.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class AchivementSystem : public engine::Component {
 public:
  static inline engine::InstanceSlot<AchivementSystem> Instance;
  static constexpr const char* kSaveFile = "/achivement.save";
  static constexpr uint32_t kSaveVersion = 1;

  // Asks for the achievement of this name to be re-examined.
  void MakeAchivement(const std::string& name);

  // New game: the stored record is read (a run that never ended keeps no provisional marks
  // once the records are built here); a missing one is written anew, an unreadable one is
  // moved aside first.
  void 初始化();
  // Continue: the stored record is read; a missing one is written anew, an unreadable one is
  // moved aside first.
  void LoadGame();
  // Confirms the achievements made during the run, then saves.
  void AchivementCheck();
  // Writes "/achivement.save"; false (logged) when it could not be written, or when an
  // unreadable file there could not be moved aside.
  bool SaveDate();

  void awake() override;

 private:
  void ReadStored();
  // The stored record's bytes, as read.
  std::optional<std::string> stored_;
  bool read_ = false;
  // An unreadable file that could not be moved aside: it is not written over.
  bool blocked_ = false;
};

}  // namespace game
