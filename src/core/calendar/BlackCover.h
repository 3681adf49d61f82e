#pragma once
// The full-screen cover shown while time passes (a long action, a trip, the end of a day): a
// random tip, a title and a caption.
//
// The covers of long actions and trips play their own short show (fade in, hold, fade out)
// and remove themselves at its end; the day covers of the hub are faded and removed by the
// hub's sequences, so their `PlayOnStart` is off.
//
// A cover shows a title (the day covers) or a caption (long actions and trips), seldom both: a
// caption without a title takes the title's place, so either stands where the eye goes first.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine::ui {
class Text;
}

namespace game {

class BlackCover : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> Tips;
  engine::Handle<engine::ui::Text> Title;
  engine::Handle<engine::ui::Text> Caption;  // the text that the caption's dots run on
  float CaptionY = 0;                        // where the caption sits under a title (anchored y)
  // The tips, one of which is shown each time the cover becomes visible.
  static const std::array<std::string, 16> stringArray;

  // The cover's own show: on when the cover is made for a long action or a trip.
  bool PlayOnStart = false;
  float FadeInSeconds = 0.3f;
  float HoldSeconds = 1.2f;
  float FadeOutSeconds = 0.3f;

  // "Tips:" and one tip drawn uniformly.
  void SetTips();
  // Removes the cover; the end of its show calls it.
  void DestroyItself();

  void onEnable() override;
  void start() override;
  void lateUpdate() override { PlaceCaption(); }

 private:
  engine::Sequence Show();
  void PlaceCaption();
};

}  // namespace game
