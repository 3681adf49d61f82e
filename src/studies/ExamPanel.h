#pragma once
// The exam day: when the last day of one of the first three school years ends, the hub shows
// this panel, and it runs the whole day as one timed sequence: narration the player clicks
// through, a choice of what to do before the papers come (which changes nothing), the exam,
// the result grid, and then the game-over panel or the holiday summary with the button to the
// next school year. The panel stays until the next year's start closes it.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine

namespace game {

class UIAnimation;

class ExamPanel : public engine::Component {
 public:
  static constexpr const char* kResultLine = "考试结束了，下面是你的成绩。";

  // The column that lines, the option row and the grid go into, and its starting height.
  engine::Handle<engine::GameObject> TextBox;
  engine::Handle<engine::ui::VerticalLayoutGroup> TextBoxLayout;
  float OriginHeight = 0;
  UiTemplate line;                                // one narration line (a text with a fade)
  UiTemplate buttonPanel;                         // the option row of three buttons
  UiTemplate ExamResultPanel;                     // the result grid
  engine::Handle<UIAnimation> 考试中text;         // the caption while the exam is written
  engine::Handle<engine::GameObject> 考试日Text;  // a caption nothing uses
  engine::Handle<UIAnimation> Bg;
  engine::Handle<UIAnimation> NextYearButton;
  engine::Handle<UIAnimation> GameOverPanel;
  // The click hand-shake: ready after a line has faded in; a press then counts.
  bool ClickerContinueIsReady = false;
  bool waitForClick = false;
  bool IsButtonClick = false;
  // The narrations (one, its sentences split at "；") and the five pre-exam options.
  std::vector<std::string> contentArray;
  std::vector<std::string> OptionTitleArray;

  ExamPanel();

  // The exam-day sequence again (for a scene control; showing the panel starts it).
  void ExamBeggin();
  // An option was chosen.
  void ButtonClick() { IsButtonClick = true; }
  // The next-year button: no longer clickable, then the year change.
  void NextYear();

  // The box's height: its children's, with spacing and top padding, never below the start.
  void FitTextBox();

  void onEnable() override;
  void update() override;

 private:
  engine::Sequence ExamDay();
  engine::Sequence ShowLine(std::string text);
  engine::GameObject* PlaceLine(const std::string& text);
  void ClearTextBox();
  engine::SequenceHandle running_;
};

// The panel (hidden) under `parent`.
engine::GameObject* buildExamPanel(engine::GameObject* parent);

}  // namespace game
