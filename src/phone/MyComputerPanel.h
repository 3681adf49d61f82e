#pragma once
// The desk computer's window: the program buttons, whose windows open in the program area,
// the course-selection entry with the process-wide flag that course selection is offered and
// not yet opened, and the game-box page. The studies set the flag at a new game and at every
// school-year start; the hub refuses to close the desk or open the bed while it is set.
// Each program is registered in the program slot by its own subsystem under its template's
// name.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "phone/AppSlot.h"

namespace engine {
class GameObject;
}

namespace game {

class UIAnimation;

class MyComputerPanel : public engine::Component {
 public:
  // The names the programs are registered under.
  static constexpr const char* kLOLlancher = "LOLlancher";
  static constexpr const char* kEmailBox = "EmailBox";
  static constexpr const char* kTaobaoPanel = "TaobaoPanel";
  static constexpr const char* kLibrarySystem = "LibrarySystem";
  static constexpr const char* kXuanLunWenPanel = "XuanLunWenPanel";
  static constexpr const char* kVErivEve = "VErivEve";
  static constexpr float ScaleSeconds = 0.2f;

  // Course selection is offered and not yet opened. Not saved; the studies clear it when a
  // world is made and set it as the run requires.
  static inline bool IsSelectCourSystemActive = false;

  engine::Handle<UIAnimation> ComputerBg;       // the window's own animation
  engine::Handle<engine::GameObject> ExePanel;  // where program windows are created
  AppSlot Programs;
  engine::Handle<engine::GameObject> XuankeSystem;   // course selection, part of the window
  engine::Handle<engine::GameObject> youxiheziIcon;  // the game-box icon
  engine::Handle<engine::GameObject> 游戏盒Panel;    // the game-box page
  // The coding app's button, shown only in the worlds named in CodingAppWorlds (the
  // protagonists' Chinese names): its projects' data come from a person of those worlds.
  engine::Handle<engine::GameObject> VerivButton;
  std::string CodingAppWorlds;
  std::string TamselUrl;                             // the publishing platform's page, a setting

  // Click sound; a fresh window of the named program in the program area.
  void OpenProgram(const std::string& templateName);
  void OpenLOL() { OpenProgram(kLOLlancher); }
  void OpenMailBox() { OpenProgram(kEmailBox); }
  void OpenTaobao() { OpenProgram(kTaobaoPanel); }
  void OpenLibrarySystem() { OpenProgram(kLibrarySystem); }
  void OpenVeriv() { OpenProgram(kVErivEve); }

  // The desk's computer button: click sound, the window is shown (and scales in).
  void OpenComputerPanel();
  // Click sound; the window scales out and is then hidden.
  void CloseComputer();
  // The course-selection entry: refused with the red notice "选课系统现在未开放" while nothing
  // is offered; otherwise course selection (the thesis choice in the last year) opens and the
  // offer counts as taken up.
  void OpenXuankeSystem();
  void OpenTamselPanel();
  void CloseTamselPanel();
  void OpenTamselurl();

  static void SelectCourseSystemSetActive() { IsSelectCourSystemActive = true; }
  static void SelectCourseSystemSetFalse() { IsSelectCourSystemActive = false; }

  // Opening: the game-box icon by channel, the coding app's by world, and the window scales in.
  void onEnable() override;

 private:
  engine::SequenceHandle scaling_;  // in or out, never both at once
};

// The computer window (hidden) under `parent`: the title bar with its close button, the
// program buttons, course selection, the game-box page and the program area over them.
engine::GameObject* buildMyComputerPanel(engine::GameObject* parent);

}  // namespace game
