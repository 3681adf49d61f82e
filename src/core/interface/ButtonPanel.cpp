/*
 * Pairs titles with buttons by index and hangs one shared action on the buttons it fills.
 */
#include "core/interface/ButtonPanel.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void ButtonPanel::SetButtonPanel(const std::vector<std::string>& titles, AfterAction action) {
  if (titles.size() < ButtonList.size())
    engine::Log::error("ButtonPanel: " + std::to_string(ButtonList.size()) + " buttons but " +
                       std::to_string(titles.size()) + " titles; the rest stay as they are");
  // One listener for the whole filling, shared by its buttons.
  const auto listener = std::make_shared<AfterAction>(std::move(action));
  // With four buttons and three titles the first three are filled; titles beyond the buttons are
  // dropped without a log entry.
  const size_t n = std::min(titles.size(), ButtonList.size());
  for (size_t i = 0; i < n; ++i) {
    engine::ui::Button* button = ButtonList[i].get();
    // An empty slot still uses up its title, which keeps the later titles with their own buttons.
    if (!button) continue;
    if (auto* text = button->gameObject().getComponentInChildren<engine::ui::Text>(true))
      text->text = titles[i];
    button->onClick.addListener([listener] {
      if (*listener) (*listener)();
    });
  }
}

}  // namespace game
