/*
 * Edits one line of UTF-8 text while the EventSystem has this object focused. typeText and
 * backspace change the string, refresh the label and placeholder, and only then notify, so
 * listeners find everything up to date. Text assigned from code reaches the label through the
 * refresh in lateUpdate.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace engine::ui {

bool InputField::isFocused() const {
  EventSystem* es = EventSystem::current();
  return es && es->focused() == &gameObject();
}

void InputField::activateInputField() {
  if (!isInteractable()) return;
  if (EventSystem* es = EventSystem::current()) es->setFocus(this);
}

void InputField::deactivateInputField() {
  if (!isFocused()) return;
  if (EventSystem* es = EventSystem::current()) es->clearFocus();
}

bool InputField::caretVisible() const {
  if (!isFocused()) return false;
  // Counted from the moment of focus, so the caret starts out lit, for the first half of each
  // second.
  return std::fmod(Time::time() - focusTime_, 1.0) < 0.5;
}

bool InputField::typeText(const std::string& utf8) {
  if (utf8.empty() || readOnly || !isFocused() || !isInteractable()) return false;
  size_t count = codePointCount(text);
  std::u32string added;
  for (char32_t cp : decodeUtf8(utf8)) {
    if (cp < 0x20 || cp == 0x7F) continue;  // single line: no newlines or control characters
    // Input past the limit is cut, not refused: with a limit of 5 and 3 present, typing "abcd"
    // adds "ab".
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    added.push_back(cp);
    ++count;
  }
  if (added.empty()) return false;
  text += encodeUtf8(added);
  refreshShown();
  onValueChanged.invoke(text);
  return true;
}

bool InputField::backspace() {
  if (text.empty() || readOnly || !isFocused() || !isInteractable()) return false;
  // Drops a whole code point rather than a byte, which keeps the string valid UTF-8. The empty
  // test above guarantees there is one to drop.
  text = utf8Prefix(text, codePointCount(text) - 1);
  refreshShown();
  onValueChanged.invoke(text);
  return true;
}

void InputField::start() { refreshShown(); }

void InputField::lateUpdate() {
  Selectable::lateUpdate();
  refreshShown();
}

void InputField::onPointerClick() { activateInputField(); }

void InputField::onDisable() {
  Selectable::onDisable();
  // Hiding a form drops its focus without ending the edit: no listener runs mid-teardown.
  if (EventSystem* es = EventSystem::current(); es && es->focused() == &gameObject())
    es->dropFocus();
}

void InputField::refreshShown() {
  if (Text* t = textComponent.get()) {
    t->richText = false;
    if (t->text != text) t->text = text;
  }
  if (Graphic* p = placeholder.get()) p->setEnabled(text.empty());
}

void InputField::focusChanged(bool focused) {
  if (focused) {
    focusTime_ = Time::time();
  } else {
    onEndEdit.invoke(text);
  }
}

}  // namespace engine::ui
