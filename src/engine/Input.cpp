/*
 * Drains a queue of pointer, text and key events into state that holds for one frame, and answers
 * static queries about it. beginFrame has to run before that frame's reads: it clears the previous
 * edges, text and keys, then applies events in order until one must wait. The Input functions
 * reach this state through Runtime::current() and report false or a zero position when there is no
 * runtime.
 */
#include "engine/Input.h"

#include "engine/Runtime.h"

namespace engine {

void InputState::beginFrame() {
  const bool wasHeld = held_;
  down_ = up_ = false;
  text_.clear();
  keys_.clear();
  bool changed = false;
  while (!queue_.empty()) {
    Event& e = queue_.front();
    // Leaving the loop here skips pop_front, so the event stays first in line for the next call.
    // Down, Up queued together give down_ and held_ in one frame, then up_ with held_ cleared in
    // the next.
    if ((e.kind == EventKind::Down || e.kind == EventKind::Up) && changed) break;
    // Text and keys keep their order and count: a key already seen this frame, or text after a
    // key (or a key after text), waits for the next frame.
    if (e.kind == EventKind::Key &&
        (!text_.empty() || keys_.find(static_cast<char>(e.key)) != std::string::npos))
      break;
    if (e.kind == EventKind::Text && !keys_.empty()) break;
    switch (e.kind) {
      case EventKind::Down:
        pos_ = e.pos;
        // A second press while held moves the pointer but raises no new edge.
        if (!wasHeld) {
          down_ = true;
          held_ = true;
        }
        changed = true;
        break;
      case EventKind::Up:
        pos_ = e.pos;
        if (held_) {
          up_ = true;
          held_ = false;
        }
        changed = true;
        break;
      case EventKind::Move:
        pos_ = e.pos;
        break;
      case EventKind::Text:
        text_ += e.text;
        break;
      case EventKind::Key:
        keys_.push_back(static_cast<char>(e.key));
        break;
    }
    queue_.pop_front();
  }
}

bool InputState::keyThisFrame(int k) const {
  return keys_.find(static_cast<char>(k)) != std::string::npos;
}

bool Input::getMouseButtonDown(int button) {
  Runtime* rt = Runtime::current();
  return button == 0 && rt && rt->input().buttonDown();
}
bool Input::getMouseButton(int button) {
  Runtime* rt = Runtime::current();
  return button == 0 && rt && rt->input().buttonHeld();
}
bool Input::getMouseButtonUp(int button) {
  Runtime* rt = Runtime::current();
  return button == 0 && rt && rt->input().buttonUp();
}
Vec2 Input::mousePosition() {
  Runtime* rt = Runtime::current();
  // The fallback is (0, 0), not the (-1, -1) an InputState starts with.
  return rt ? rt->input().position() : Vec2{};
}
bool Input::isPointerOverInterface() {
  Runtime* rt = Runtime::current();
  return rt && rt->events().pointerOverInterface();
}

}  // namespace engine
