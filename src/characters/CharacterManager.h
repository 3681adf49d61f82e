#pragma once
// STAND-IN for the registry of the world's persons, with the least behaviour the run needs
// until the characters are built: the player's single or lover state, saved whole in
// "/character.save", and the new-game, day-pass and school-year entry points, which only write
// a log line. The person records, the activities and the relationship steps come with the
// characters themselves.
#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

// The record of "/character.save". The list of persons joins it with the characters.
struct CharacterSaver {
  static constexpr uint32_t kSaveVersion = 1;
  bool IsSingle = true;
  std::string CurrentLoverName;  // empty while single

  template <class A>
  void serialize(A& a) {
    a(IsSingle, CurrentLoverName);
  }
};

class CharacterManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<CharacterManager> Instance;
  static constexpr const char* kSaveFile = "/character.save";

  bool IsSingle = true;
  std::string CurrentLoverName;

  // New-game set-up: single, no lover, patience and places of the day.
  void 初始化();
  // Every person's patience back to 3 and its place for the day rolled.
  void RecoverAllCharacterPatience();
  // Writes the record, replacing the file; false (logged) when it could not be written.
  bool SaveDate();
  // Takes the saved record over when the file exists and reads back whole.
  void LoadGame();

  void awake() override;
  void start() override;
};

}  // namespace game
