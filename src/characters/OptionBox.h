#pragma once
// The option slots of the canteen talk's panel: a fixed row of slots that slides out while the
// text is typed and back in when it is done, taking clicks only once it has arrived.
#include <vector>

#include "characters/OptionInfo.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace game {

class Option;

class OptionBox : public engine::Component {
 public:
  std::vector<engine::Handle<Option>> OptionList;  // the slots, authored with the panel
  engine::Vec2 hidePos{0, -400};
  engine::Vec2 ShowPos{0, 0};
  float OptionBoxMoveSpeed = 40;  // the largest step of the slide, pixels a frame

  // Slot i shows the option of order i + 1; slots at or past the list's size are hidden, and
  // one below it without an option of its order keeps what it showed.
  void InitialOption(const std::vector<OptionInfo>& OptionInfoList);
  // Non-interactive and at the hidden position at once.
  void HideImmediate();
  void SetAllOptionInteractive(bool interactive);
  // Every shown slot evaluates its condition again.
  void UpdateAllOption();
  // Slide out (the slots stop taking clicks first) and in (they take clicks on arrival).
  engine::Sequence DoHide();
  engine::Sequence DoShow();

 private:
  engine::Sequence MoveTo(engine::Vec2 target);
};

}  // namespace game
