#pragma once
// The panel animator: fades by opacity and scalings of a panel or cover, each a timed sequence
// that advances by the frame time once a frame and does its first step in the frame it is
// started.
//
// Each operation returns a sequence; the caller runs it (startSequence) on a component that is
// active (a sequence started on an inactive object does not run, so a panel that is still
// hidden is best animated from its caller's component) or awaits it inside a sequence of its
// own. The panel's visibility follows its last finished animation: FadeIn, ScaleIn and
// ScaleHalfIn activate it at their start; FadeOut, FadeInAndOut, ScaleOut and ScaleHalfOut
// deactivate it at their end (so a sequence owned by the panel itself that awaits one of those
// ends with it: the deactivation stops it). A fading panel takes no input from the start of a fade
// until the end of a FadeIn. An animation whose panel is destroyed ends where it is.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/ui/CanvasGroup.h"  // callers set the group's opacity through Group()

namespace game {

class UIAnimation : public engine::Component {
 public:
  // The panel's opacity group; made on the first fade when the panel has none.
  engine::Handle<engine::ui::CanvasGroup> cg;

  // Opacity up by frame time ÷ time each frame, from where it is, until time has passed or it
  // reaches 1; interactive again at the end.
  engine::Sequence FadeIn(float time);
  // Opacity down likewise until time has passed or it reaches 0; then deactivated, and left
  // non-interactive until the next FadeIn.
  engine::Sequence FadeOut(float time);
  // FadeIn then FadeOut, each over time.
  engine::Sequence FadeInAndOut(float time);
  // Scale from 0 up to exactly 1 over time.
  engine::Sequence ScaleIn(float time);
  // Scale from 1 down past 0 over time, then deactivated.
  engine::Sequence ScaleOut(float time);
  // Scale from 0.3 up to 1 (0.7 × time).
  engine::Sequence ScaleHalfIn(float time);
  // Scale from 1 down to about 0.3, then deactivated.
  engine::Sequence ScaleHalfOut(float time);
  // Starts ScaleOut(0.2) on this component and returns at once; buttons bind it.
  void StandarScaleOut();

  void SetZero();
  void SetOne();
  void SetHalf();

  // The opacity group, found or added (at `alphaIfNew`) on first use.
  engine::ui::CanvasGroup* Group(float alphaIfNew);

 private:
  static engine::Sequence RunFadeIn(engine::Handle<UIAnimation> self, float time);
  static engine::Sequence RunFadeOut(engine::Handle<UIAnimation> self, float time);
  static engine::Sequence RunFadeInAndOut(engine::Handle<UIAnimation> self, float time);
  static engine::Sequence RunScale(engine::Handle<UIAnimation> self, float from, float to,
                                   float time);
};

}  // namespace game
