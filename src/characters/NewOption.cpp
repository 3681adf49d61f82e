/*
 * Fills an option row from its data and, on a click, passes the option to the character manager.
 * SetOption has to come first, because OnClick works from the copy of the option it stores.
 */
#include "characters/NewOption.h"

#include "characters/CharacterManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// Each call adds another click listener, so a row is filled once.
void NewOption::SetOption(const OptionInfo& option) {
  info = option;
  if (OptionNameText) OptionNameText->text = option.OptionName;
  if (EffectText) EffectText->text = option.EffectText;
  if (OptionConsume)
    OptionConsume->text = option.ActionPointComsume > 0
                              ? "行动力消耗：" + std::to_string(option.ActionPointComsume)
                              : "";
  // Patience shows for a named character only; an item's option with PatienceSpend 5 gets an empty
  // text.
  if (OptionPatienceConsume)
    OptionPatienceConsume->text =
        option.InfoType == NpcLabelType::Character && option.PatienceSpend > 0
            ? "耐心消耗：" + std::to_string(option.PatienceSpend)
            : "";
  if (MoneySpend) {
    MoneySpend->setActive(option.MoneySpend > 0);
    if (engine::GameObject* amount = MoneySpend->find("content"))
      if (auto* t = amount->getComponent<engine::ui::Text>())
        t->text = std::to_string(option.MoneySpend);
  }
  if (btn) {
    // The listener holds a handle and tests it, so a click arriving after the row is gone does
    // nothing.
    engine::Handle<NewOption> self(this);
    btn->onClick.addListener([self] {
      if (self) self->OnClick();
    });
  }
}

void NewOption::OnClick() {
  CharacterManager* cm = CharacterManager::Instance.get();
  if (!cm) {
    engine::Log::warning("NewOption: no character manager to run " + info.OptionName);
    return;
  }
  // The row's own copy: the box and this row go once the slide-out ends.
  const OptionInfo option = info;
  // The check precedes the charge, so a refused option costs nothing and its handler does not run.
  if (!cm->TryDoActivity(option)) return;
  cm->OptionConsum(option);
  // Item and Nobody labels share the second path.
  if (option.InfoType == NpcLabelType::Character)
    cm->DoActivity(option.ActivityName, option);
  else
    cm->DoItemActivity(option.ActivityName, option);
}

}  // namespace game
