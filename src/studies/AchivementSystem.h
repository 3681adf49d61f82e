#pragma once
// The world's registry of achievements and endings, kept across runs in "/achivement.save".
// Other services report a possible achievement by name (MakeAchivement); the registry tests
// its condition against the game and, when it holds, marks it as made in this run and slides
// a pop-up in. Made achievements stay provisional until the run ends normally (GameEnd
// confirms them); a new game drops the marks of a run that never ended. The registry also
// keeps the current world's best graduation score (the first two worlds; the third keeps its
// own in the stored settings) and the ending records the ending screen marks and tells.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Instance.h"
#include "studies/Endding.h"

namespace game {

class AchivementSystem : public engine::Component {
 public:
  static inline engine::InstanceSlot<AchivementSystem> Instance;
  static constexpr const char* kSaveFile = "/achivement.save";
  static constexpr uint32_t kSaveVersion = AchivementSaver::kSaveVersion;

  std::vector<Achivement> AchivementList;
  std::vector<Endding> EndingList;
  // The current world's best graduation score; stays 0 in the third world.
  int HightestScore = 0;
  // The pop-up, made under the interface root (scene value; a default is built otherwise).
  UiTemplate ShowAchivementTemplate;
  engine::GameObject* PopUpParent = nullptr;  // scene value: the interface root

  // The one entry point of every reporter: the named achievement's condition is tested and,
  // when it holds, the achievement is marked. A name the game does not know does nothing.
  void MakeAchivement(const std::string& AchivementName);
  // The run's made achievements confirmed, then saved (the normal end of a run).
  void AchivementCheck();

  // New game: the stored record read, the provisional marks of a run that never ended
  // dropped; the documents merged in and the file written when it has no achievements.
  void 初始化() { LoadNewGame(); }
  void LoadNewGame();
  // Continue: the same, the provisional marks kept.
  void LoadGame();
  // Writes the file, the current world's best score in its slot and the other world's as the
  // file held it; false (logged) when it could not be written or must not be written over.
  bool SaveDate();

  // The first ending record of that name, or null.
  Endding* GetEndding(const std::string& enddingName);
  // The ending record of that name; one built from the ending document (logged) when the
  // lists lack it, so the ending screen always has a record to mark and tell. Null only when
  // the document has none of that name either.
  Endding* GetOrAddEndding(const std::string& enddingName);
  // The documents' entries whose names are not in the lists yet, appended.
  void LoadEnddingSettingXml();
  void LoadAchivementSettingXml();
  bool CheckEndingContain(const std::string& EndingName) const;
  bool CheckAchivementContain(const std::string& achivementName) const;

  // Marks the first achievement of that name that is neither made in this run nor confirmed,
  // and shows its pop-up; otherwise nothing.
  void SetAchimentTrue(const std::string& AchivementName);
  void ShowAchiment(const Achivement& achivement);

  // Whether the named achievement's condition holds now; false for a name outside the table.
  static bool ConditionHolds(const std::string& AchivementName);

  void awake() override;

 private:
  void Load(bool keepProvisional);
  bool read_ = false;
  bool blocked_ = false;  // an unreadable file is still there: not written over
  // The best scores of both slots as the file held them.
  int storedPipi_ = 0, storedXiaohu_ = 0;
};

}  // namespace game
