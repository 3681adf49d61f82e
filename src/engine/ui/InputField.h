#pragma once
// A single-line text entry. A click focuses it (the EventSystem keeps one focused field);
// while focused it takes the typed text and backspace, and Return or a press elsewhere ends
// the edit. `text` may be assigned from code at any time; that notifies nobody.
#include <string>

#include "engine/Signal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class InputField : public Selectable {
 public:
  std::string text;
  Handle<Text> textComponent;   // shows `text` (colour tags are not interpreted)
  Handle<Graphic> placeholder;  // shown while `text` is empty
  int characterLimit = 0;       // in code points; 0: no limit
  bool readOnly = false;
  // After every change by the player, with the new text.
  Signal<const std::string&> onValueChanged;
  // When an edit ends (Return, a press elsewhere, deactivateInputField), with the text.
  Signal<const std::string&> onEndEdit;

  bool isFocused() const;
  // Focuses / unfocuses it from code; unfocusing ends the edit.
  void activateInputField();
  void deactivateInputField();
  // For a renderer: a caret blinking at the end of the text while focused.
  bool caretVisible() const;

  // Types text from code as the player would (only while focused and editable); returns
  // whether the text changed.
  bool typeText(const std::string& utf8);
  bool backspace();

  void start() override;
  void lateUpdate() override;

 protected:
  void onPointerClick() override;
  void onDisable() override;

 private:
  friend class engine::EventSystem;
  void refreshShown();
  void focusChanged(bool focused);
  double focusTime_ = 0;
};

}  // namespace engine::ui
