#pragma once
// STAND-IN for the registry of the world's persons, with the least behaviour the run needs
// until the characters are built: the list of persons (empty in play; tests fill it) with the
// look-up by name, the player's single or lover state, saved whole in "/character.save", and
// the new-game, day-pass and school-year entry points, which only write a log line. Reading
// the persons, the activities and the relationship steps come with the characters themselves.
#include <string>
#include <vector>

#include "characters/Character.h"
#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class CharacterManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<CharacterManager> Instance;
  static constexpr const char* kSaveFile = "/character.save";

  // Every person of the world, in document order.
  std::vector<Character> CharacterList;
  bool IsSingle = true;
  std::string CurrentLoverName;

  // The first person of that name, or null.
  Character* GetCharacter(const std::string& name);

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
