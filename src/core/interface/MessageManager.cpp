/*
 * Collects gain texts until a display takes them, and puts notices and pop-ups on its own object
 * as children. Both pop-up routes get their panel from MakeEventPanel and only then empty the
 * stack, so a missing template leaves the gains pending. One route lets the panel remove itself;
 * the other waits for it and clears the layer.
 */
#include "core/interface/MessageManager.h"

#include "core/interface/EventPanel.h"
#include "core/interface/MessageText.h"
#include "core/interface/Templates.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace game {

void MessageManager::awake() {
  Instance.claim(this);
  // The game's own templates unless the scene gave others.
  if (!EventPanel) EventPanel = &buildEventPanel;
  if (!MessageText) MessageText = &buildFloatingMessage;
}

void MessageManager::PushMessageInStack(const std::string& message) {
  MessageStack.push_back(message);
}

std::string MessageManager::GetStackMessageStr() {
  std::string joined;
  // Walks backwards because new entries are appended: pushing "A+5" and then "B-10" gives
  // "B-10|A+5".
  for (auto it = MessageStack.rbegin(); it != MessageStack.rend(); ++it) {
    if (it != MessageStack.rbegin()) joined += "|";
    joined += *it;
  }
  MessageStack.clear();
  return joined;
}

std::vector<std::string> MessageManager::GetStackMessageStrOneByOne() {
  std::vector<std::string> out(MessageStack.rbegin(), MessageStack.rend());
  MessageStack.clear();
  return out;
}

void MessageManager::ShowMessageImmediate(const std::string& content, MessageColor color) {
  if (!MessageText) {
    engine::Log::warning("MessageManager: no notice template for \"" + content + "\"");
    return;
  }
  engine::GameObject* notice = MessageText(&gameObject());
  if (!notice) return;
  auto* text = notice->getComponentInChildren<engine::ui::Text>(true);
  if (!text) {
    engine::Log::warning("MessageManager: the notice template has no text for \"" + content + "\"");
    return;
  }
  text->text = content;
  switch (color) {
    case MessageColor::Red:
      text->color = Red;
      break;
    case MessageColor::Green:
      text->color = Green;
      break;
    case MessageColor::Yellow:
      text->color = Yellow;
      break;
    // An unknown value only logs; the text keeps the template's colour.
    default:
      engine::Log::warning("MessageManager: unknown notice colour " +
                           std::to_string(static_cast<int>(color)) + " for \"" + content + "\"");
  }
}

game::EventPanel* MessageManager::MakeEventPanel(const std::string& content) {
  if (!EventPanel) {
    // The gains stay on the stack for the next display.
    engine::Log::warning("MessageManager: no event pop-up template for \"" + content + "\"");
    return nullptr;
  }
  engine::GameObject* root = EventPanel(&gameObject());
  auto* panel = root ? root->getComponentInChildren<game::EventPanel>(true) : nullptr;
  if (!panel) {
    engine::Log::warning("MessageManager: the pop-up template has no event panel for \"" + content +
                         "\"");
    // The unusable pop-up is removed, because as a child of the layer it would make CheckChild
    // report something showing.
    if (root) root->destroy();
  }
  return panel;
}

void MessageManager::ShowEventPanel(const std::string& content) {
  if (game::EventPanel* panel = MakeEventPanel(content))
    panel->ShowEvent(content, GetStackMessageStr());
}

engine::Sequence MessageManager::ShowEventPanelCoroutine(std::string content) {
  // Passes a handle to a static sequence instead of relying on this, since the manager may be
  // destroyed while the pop-up waits for its click.
  return RunEventPanelAndClear(this, std::move(content));
}

engine::Sequence MessageManager::RunEventPanelAndClear(engine::Handle<MessageManager> self,
                                                       std::string content) {
  if (!self) co_return;
  if (game::EventPanel* panel = self->MakeEventPanel(content)) {
    engine::SequenceHandle shown =
        panel->startSequence(panel->ShowEventAndWait(content, self->GetStackMessageStr()));
    co_await shown;
  }
  // Checked again after the wait; the layer is cleared even when no pop-up could be made.
  if (self) self->ClearLayer();
}

void MessageManager::ClearLayer() {
  for (const auto& child : gameObject().children()) child->destroy();
}

bool MessageManager::CheckChild() const {
  // A destroyed child can stay in the list for a while, so one awaiting removal does not count.
  for (const auto& child : gameObject().children())
    if (!child->destroyPending()) return true;
  return false;
}

bool MessageManager::IsBoxShowing() const {
  // Needs a child that is active and carries no MessageText, so a lone notice makes CheckChild
  // true but this false.
  for (const auto& child : gameObject().children())
    if (!child->destroyPending() && child->activeSelf() && !child->getComponent<game::MessageText>())
      return true;
  return false;
}

}  // namespace game
