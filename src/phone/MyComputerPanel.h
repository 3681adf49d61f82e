#pragma once
// The desk computer's window: the course-selection entry with the process-wide flag that course
// selection is offered and not yet opened, and the program slot whose programs open in the
// window's program area. The studies set the flag at a new game and at every school-year
// start; the hub refuses to close the desk or open the bed while it is set. Each program (the
// launcher, the mail box, the shop, the library record, the thesis choice, the coding app) is
// registered by its own subsystem under its template's name; none is built yet, and the
// course-selection window comes with the studies.
#include <string>

#include "engine/Component.h"
#include "phone/AppSlot.h"

namespace engine {
class GameObject;
}

namespace game {

class MyComputerPanel : public engine::Component {
 public:
  // Course selection is offered and not yet opened. Not saved: a loaded game starts with it as
  // the process left it.
  static inline bool IsSelectCourSystemActive = false;

  // Where program windows are created, and the programs.
  engine::GameObject* ExePanel = nullptr;
  AppSlot Programs;

  // Click sound; a fresh window of the named program in the program area (each program window
  // animates itself).
  void OpenProgram(const std::string& templateName);

  // The desk's computer button: click sound, the window is shown (and scales in).
  void OpenComputerPanel();
  // Click sound; the window scales out and is then hidden.
  void CloseComputer();
  // The course-selection entry: refused with the red notice "选课系统现在未开放" while nothing is
  // offered; otherwise the offer counts as opened and the flag clears.
  void OpenXuankeSystem();

  static void SelectCourseSystemSetActive() { IsSelectCourSystemActive = true; }
  static void SelectCourseSystemSetFalse() { IsSelectCourSystemActive = false; }

  void onEnable() override;
};

// The computer window (hidden) under `parent`: the course-selection entry and a close button.
engine::GameObject* buildMyComputerPanel(engine::GameObject* parent);

}  // namespace game
