#pragma once
// A tween: a sequence that calls apply(t) once a frame with t rising from 0 to exactly 1 over
// `seconds`, for slides, rows that fade in and bars that fill.
//
//   const auto slide = [panel](float t) { panel->transform().anchoredPosition.x = 600 * t; };
//   co_await engine::Tween(0.3f, slide);
//
// apply(0) runs in the frame the tween starts; then every frame t is the share of `seconds`
// passed, and the last call, on the first frame at or after `seconds`, is apply(1) exactly. A
// tween of no length (or a length that is not a number) calls apply(1) at once and ends. Name
// the lambda before the co_await, as Sequence.h's rules ask.
#include <functional>

#include "engine/Sequence.h"

namespace engine {

Sequence Tween(float seconds, std::function<void(float)> apply);

}  // namespace engine
