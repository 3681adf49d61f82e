#pragma once
// The desk computer's window, in its first form: the course-selection entry and the
// process-wide flag that course selection is offered and not yet opened. The studies set the
// flag at a new game and at every school-year start; the hub refuses to close the desk or
// open the bed while it is set. The course-selection window itself, the thesis choice and the
// other programs come with the phone and the studies, which complete this class.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class MyComputerPanel : public engine::Component {
 public:
  // Course selection is offered and not yet opened. Not saved: a loaded game starts with it as
  // the process left it.
  static inline bool IsSelectCourSystemActive = false;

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
