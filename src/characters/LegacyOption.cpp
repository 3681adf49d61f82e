/*
 * Drives one slot of an option panel from its own copy of the option. SetOption stores the copy,
 * UpdateOption tests its condition, and ActiveOption turns the answer into the look and into
 * IsActive, which OnClick later obeys.
 */
#include "characters/LegacyOption.h"

#include <string>

#include "characters/CharacterManager.h"
#include "characters/NewOptionBox.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void Option::awake() {
  if (!btn) btn = gameObject().getComponent<engine::ui::Button>();
  if (!btn) btn = gameObject().addComponent<engine::ui::Button>();
  btn->onClick.addListener([this] { OnClick(); });
}

void Option::SetOption(const OptionInfo& option) {
  gameObject().setActive(true);
  // Stored before UpdateOption, which reads the condition and the costs from info.
  info = option;
  if (OptionNameText) OptionNameText->text = option.OptionName;
  UpdateOption();
}

void Option::UpdateOption() { ActiveOption(NewOptionBox::CheckOptionCondition(info)); }

void Option::ActiveOption(bool active) {
  IsActive = active;
  if (Active) Active->setActive(active);
  if (Locked) Locked->setActive(!active);
  if (OptionNameText) OptionNameText->gameObject().setActive(active);
  if (OptionConditionText) OptionConditionText->gameObject().setActive(!active);
  if (MoneySpend) {
    // A price shows only when unlocked and above zero, so a free option has none; the text is
    // written even while hidden.
    MoneySpend->setActive(active && info.MoneySpend > 0);
    if (auto* t = MoneySpend->getComponentInChildren<engine::ui::Text>(true))
      t->text = std::to_string(info.MoneySpend);
  }
  if (OptionConsume) {
    OptionConsume->gameObject().setActive(active && info.ActionPointComsume > 0);
    OptionConsume->text = "行动力消耗：" + std::to_string(info.ActionPointComsume);
  }
}

void Option::SetOptionInteractive(bool interactive) {
  // Leaves IsActive alone, so enabling the button does not unlock a locked option.
  if (btn) btn->interactable = interactive;
}

void Option::OnClick() {
  CharacterManager* cm = CharacterManager::Instance.get();
  // The order matters: a locked slot stops before TryDoActivity is asked.
  if (!cm || !IsActive || !cm->TryDoActivity(info)) return;
  if (info.InfoType == NpcLabelType::Character)
    cm->DoActivity(info.ActivityName, info);
  else
    cm->DoItemActivity(info.ActivityName, info);
}

}  // namespace game
