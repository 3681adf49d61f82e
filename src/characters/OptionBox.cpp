/*
 * Fills a fixed set of option slots and slides their panel between a hidden and a shown position.
 * DoHide and DoShow are coroutines that wait for MoveTo, so code after the wait runs on arrival.
 * Empty handles in the slot list are skipped throughout.
 */
#include "characters/OptionBox.h"

#include <cmath>

#include "characters/LegacyOption.h"
#include "engine/GameObject.h"

namespace game {

void OptionBox::InitialOption(const std::vector<OptionInfo>& list) {
  for (std::size_t i = 0; i < OptionList.size(); ++i) {
    Option* slot = OptionList[i].get();
    if (!slot) continue;
    if (i >= list.size()) {
      slot->gameObject().setActive(false);
      continue;
    }
    const OptionInfo* chosen = nullptr;
    // With orders 1, 3, 3 in the list, slot 0 shows the first entry, slot 1 keeps its content and
    // slot 2 shows the last entry.
    for (const OptionInfo& o : list)
      if (o.OptionOrder == static_cast<int>(i) + 1) chosen = &o;  // the later one stays
    if (chosen) slot->SetOption(*chosen);
  }
}

void OptionBox::SetAllOptionInteractive(bool interactive) {
  for (auto& h : OptionList)
    if (Option* slot = h.get(); slot && slot->gameObject().activeSelf() && slot->IsActive)
      slot->SetOptionInteractive(interactive);
}

void OptionBox::UpdateAllOption() {
  for (auto& h : OptionList)
    if (Option* slot = h.get(); slot && slot->gameObject().activeSelf()) slot->UpdateOption();
}

void OptionBox::HideImmediate() {
  SetAllOptionInteractive(false);
  transform().anchoredPosition = hidePos;
}

engine::Sequence OptionBox::MoveTo(engine::Vec2 target) {
  for (;;) {
    engine::Vec2& at = transform().anchoredPosition;
    const engine::Vec2 d{target.x - at.x, target.y - at.y};
    const float left = std::sqrt(d.x * d.x + d.y * d.y);
    // A speed that is not a positive number would never arrive: the box jumps instead.
    if (left <= OptionBoxMoveSpeed || OptionBoxMoveSpeed <= 0) {
      at = target;
      co_return;
    }
    // Moves by the speed along the straight line: an offset of (60, 80) is 100 long, so speed 40
    // moves the box by (24, 32). A distance of zero has already returned above, so the division is
    // sound.
    at = {at.x + d.x / left * OptionBoxMoveSpeed, at.y + d.y / left * OptionBoxMoveSpeed};
    co_await engine::Wait::frame();
  }
}

engine::Sequence OptionBox::DoHide() {
  SetAllOptionInteractive(false);
  co_await MoveTo(hidePos);
}

engine::Sequence OptionBox::DoShow() {
  // Conditions are evaluated before the slide, so the slots come in with their current state.
  UpdateAllOption();
  SetAllOptionInteractive(false);  // slots just filled take no clicks on the way in either
  co_await MoveTo(ShowPos);
  SetAllOptionInteractive(true);
}

}  // namespace game
