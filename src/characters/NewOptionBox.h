#pragma once
// The option box: one row per option of a label whose condition holds, on a background that
// grows with the rows, sliding in from the right edge of the screen. A click on a row slides
// the box out (it is destroyed at the end of the slide) and runs the row's option.
#include <optional>
#include <vector>

#include "characters/OptionInfo.h"
#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
}

namespace game {

class NewOptionBox : public engine::Component {
 public:
  float OptionBoxMoveSpeed = 40;  // authored: the largest step of the slide, pixels a frame
  UiTemplate OptionTemplate;      // the row template (a NewOption)
  engine::Handle<engine::GameObject> Content;    // the part that slides
  engine::Handle<engine::GameObject> ButtonsBG;  // the rows' background, a vertical layout

  // Builds the rows of the options whose conditions hold, sizes the box and slides it in.
  void SetNewOptionBox(const std::vector<OptionInfo>& list);
  // Slides the box out and destroys it. The rows take no more clicks from then on.
  void CloseOptionBox();
  void Hide() { CloseOptionBox(); }
  // Slides the box in.
  void Show();

  // Whether the option is offered now.
  static bool CheckOptionCondition(const OptionInfo& option);
  // The value a condition compares; none (the condition fails) for skills or a person that is
  // not there.
  static std::optional<float> CheckPropertiy(PlayerPropertiseName which, const OptionInfo& option);
  // Whether any option of the list would be offered now.
  static bool AnyOffered(const std::vector<OptionInfo>& list);

 private:
  engine::Sequence Slide(float target, bool destroyAtEnd);
  void StartSlide(bool in);
  engine::SequenceHandle slide_;
  bool closing_ = false;
};

}  // namespace game
