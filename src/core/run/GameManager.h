#pragma once
// The world scene's bootstrap and keeper of the run: whose world this is, the current school
// year, the build channel, the school-year hook, and the interpreter of the bond effect
// strings that the characters' bond levels carry. When the world starts it decides between a
// new game and the continuation of the saved one; it writes the whole game at every day pass
// over six save files in a fixed order; it changes the school year; and it ends a run or
// leaves to the menu behind the game cover.
#include <memory>
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"
#include "engine/Signal.h"
#include "platform/WorldAdverts.h"
#include "studies/OfficeManager.h"

namespace engine {
class GameObject;
}

namespace game {

class GameCover;
class MyTablePanel;

class GameManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<GameManager> Instance;
  // The stored setting: 1 while a continuable save exists, 0 otherwise.
  static constexpr const char* kHasSaveKey = "有存档3.0";
  static constexpr const char* kSaveFile = "/gamesave.save";
  // Rewarded videos offered in a school year.
  static constexpr int AdsPerSchoolYear = 3;

  // The last school year: its day 9 ends in the thesis defence instead of the exam.
  static constexpr SchoolYear LastYear = SchoolYear::第四学年;
  // Days in a school year: days 1 to 9 are played, the tenth is the exam or defence day.
  static constexpr int SemesterDayLong = 10;

  // Authored with the scene: the first year when the scene starts; load and the year change
  // set it.
  SchoolYear CurrentSchoolYear = SchoolYear::第一学年;
  // Authored: the build channel.
  PackageFor packageFor = PackageFor::ForTamsel;
  // Authored: the protagonist of this world scene.
  MainCharacterName WhosWorld = MainCharacterName::Pipi;
  // Scene values: the desk panel, the channel label, the full-screen cover.
  engine::Handle<MyTablePanel> myTable;
  engine::Handle<engine::GameObject> LabelForTamsel;
  engine::Handle<GameCover> gameCover;
  // The student-union office, third world only.
  std::unique_ptr<OfficeManager> officeManager;
  // The advertising counter of the school year; saved here.
  int AdsHasShow = 0;
  // The student-union record as loaded, kept until the office is rebuilt from it.
  StudentInformation studentInformationtem;

  // Raised by the year change; handlers run in the order they were added and are never
  // removed.
  engine::Signal<> SchoolYearBegginEvent;
  uint64_t AddSchoolYearBegginEvent(AfterAction handler) {
    return SchoolYearBegginEvent.addListener(std::move(handler));
  }

  // Applies one bond effect string: "name：value" with an optional third part after a second
  // "：". "无" and "null" do nothing; an unknown name logs "SomethingWrong". All silent.
  void DoEffect(const std::string& Effect);

  // The start decision by "有存档3.0": 1 loads, 0 or absent (then written 0) starts a new
  // game, any other value does neither.
  void GameBeggin();
  // The new game: every subsystem set up, then the cover's intro and the first-day line.
  void DoGameBeggin();
  // The continuation of the saved game, within this frame but for the cover's fade and two
  // delayed steps.
  void LoadAllDate();
  // The save of everything, in order: this record, "有存档3.0" = 1, then the player, the
  // characters, the subjects, the hub and the achievements. Only the day pass calls it.
  void SaveAllDate();
  // This manager's own record.
  bool SaveDate();
  void LoadGame();
  // The delayed steps of a load: the place events rolled, the protagonist's return line.
  void CheckAllPlaveEvent();
  void SayReturnGame();
  // The year change: the run ends past the last school year there is; otherwise year + 1,
  // day 1, the hub's new-year sequence, the year's handlers, and the studies' switch.
  void NextSchoolYear();
  // The normal end of a run (achievements confirmed), the end by failure, and the return to
  // the menu without ending the run.
  void GameEnd();
  void GameLose();
  void ReturnToMain();
  // The advertising counter back to three for the school year.
  void ResetAdsTime() { AdsHasShow = AdsPerSchoolYear; }
  // The daily rewarded video, its reward, and the shop's advertisement button.
  void ShowVideo() { WorldAdverts::ShowVideo(); }
  void VideoComplete() { WorldAdverts::VideoComplete(*this); }
  void ShowGetGoodsVideo() { WorldAdverts::ShowGetGoodsVideo(); }

  // The first-day line of a world.
  static const char* FirstDayLine(MainCharacterName world);

  void awake() override;
  void start() override;

 private:
  engine::Sequence RunNewGame();
  // The cover falls (over `seconds`, the begin element hidden when ending) and the menu loads.
  void LeaveToMenu(float seconds, bool ending);
};

}  // namespace game
