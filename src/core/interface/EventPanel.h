#pragma once
// The event pop-up: scales in, types the event text and then the pending gains character by
// character with a tap sound on every other character, fades in a hint, and waits for a press
// of the primary pointer button. Presses before the hint has appeared do nothing.
//
// Two closing forms: the self-closing one scales out and removes the pop-up's parent object
// 0.18 s after the scale-out began; the waited-for one only scales out, and whoever waits for
// it cleans up.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class EventPanel : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float HintFadeSeconds = 0.1f;
  static constexpr float RemoveParentAfter = 0.18f;

  engine::Handle<engine::ui::Text> Content;          // the event text
  engine::Handle<engine::ui::Text> Effect;           // the gains
  engine::Handle<engine::ui::Text> ClickerContinue;  // the hint, faded in when typing is done
  engine::Handle<engine::GameObject> FatherObject;   // authored; not used
  bool ClickerContinueIsReady = false;
  bool waitForClick = false;
  float WriteCharacterSpeed = 30;  // authored: characters typed per second
  std::string output;              // the text typed so far

  // The self-closing form, started on this pop-up.
  void ShowEvent(std::string content, std::string gains);
  // The waited-for form, as a sequence of this pop-up's own: start it on this pop-up and await
  // its handle. It ends once the pop-up has scaled out.
  engine::Sequence ShowEventAndWait(std::string content, std::string gains);

  void update() override;

 private:
  engine::Sequence Run(std::string content, std::string gains, bool selfClosing);
  engine::Sequence Type(engine::Handle<engine::ui::Text> target, std::string text);
};

}  // namespace game
