#pragma once
// A scripted scene of sentences, as the thesis defence and the ending screen tell theirs: each
// sentence is a new row that fades in, waits the scene's interval, and then takes the next
// press of the primary pointer button; presses before that do nothing.
#include <string>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
}

namespace game {

class ScriptedSentences : public engine::Component {
 public:
  static constexpr float RowFadeSeconds = 0.5f;

  UiTemplate sentenceRow;                      // scene value: one row, its text in a child "Text"
  engine::Handle<engine::GameObject> Content;  // scene value: where the rows go
  float TextInterval = 0.5f;                   // scene value: seconds before a click counts
  bool ClickerContinueIsReady = false;
  bool waitForClick = false;

  // Rows go one under the other, this far apart.
  float RowSpacing = 56;

  void update() override;

 protected:
  // One sentence, from its row to the click that ends it.
  engine::Sequence Sentence(std::string text);
  // The next press once the wait begins.
  engine::Sequence WaitClick();
  // Every row destroyed, last first.
  void ClearRows();
  // The row made, shown and placed under the last one.
  engine::GameObject* AddRow(const std::string& text);

 private:
  int rows_ = 0;
};

}  // namespace game
