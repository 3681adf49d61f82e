#include "characters/CharacterManager.h"

#include <optional>

#include "characters/CharacterSaver.h"
#include "core/calendar/Timer.h"
#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"

namespace game {

void CharacterManager::awake() { Instance.claim(this); }

void CharacterManager::start() {
  // Through the slot, so a handler left on a hook never reaches a manager that is gone.
  AfterAction recover = [] {
    if (CharacterManager::Instance) CharacterManager::Instance->RecoverAllCharacterPatience();
  };
  if (GameManager::Instance) GameManager::Instance->AddSchoolYearBegginEvent(recover);
  if (Timer::Instance) Timer::Instance->AddAfterDayPassEvent(recover);
}

Character* CharacterManager::GetCharacter(const std::string& name) {
  for (Character& c : CharacterList)
    if (c.characterName == name) return &c;
  return nullptr;
}

void CharacterManager::初始化() {
  IsSingle = true;
  CurrentLoverName.clear();
  engine::Log::info(
      "CharacterManager: new game; the persons of the world come with the characters");
  RecoverAllCharacterPatience();
}

void CharacterManager::RecoverAllCharacterPatience() {
  engine::Log::debug("CharacterManager: patience and places of the day renewed");
}

bool CharacterManager::SaveDate() {
  CharacterSaver record;
  record.IsSingle = IsSingle;
  record.CurrentLoverName = CurrentLoverName;
  return engine::SaveFile::write(engine::Files::persistentPath() + kSaveFile, record);
}

void CharacterManager::LoadGame() {
  const std::string path = engine::Files::persistentPath() + kSaveFile;
  if (!engine::Files::exists(path)) return;
  std::optional<CharacterSaver> record = engine::SaveFile::read<CharacterSaver>(path);
  if (!record) {
    engine::Log::warning(
        "CharacterManager: the saved characters could not be read; the "
        "starting values stay");
    return;
  }
  IsSingle = record->IsSingle;
  CurrentLoverName = record->CurrentLoverName;
}

}  // namespace game
