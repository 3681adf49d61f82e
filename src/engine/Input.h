#pragma once
// The primary pointer and text entry, fed by the window front end or the script driver.
#include <deque>
#include <string>

#include "engine/Math.h"

namespace engine {

// Pointer positions are in canvas pixels: origin at the lower-left corner, y upwards.
class InputState {
 public:
  enum class EventKind { Down, Up, Move, Text, Key };
  struct Event {
    EventKind kind;
    Vec2 pos;
    std::string text;
    int key = 0;
  };

  void pointerDown(Vec2 p) { queue_.push_back({EventKind::Down, p, {}, 0}); }
  void pointerUp(Vec2 p) { queue_.push_back({EventKind::Up, p, {}, 0}); }
  void pointerMove(Vec2 p) { queue_.push_back({EventKind::Move, p, {}, 0}); }
  void text(std::string t) { queue_.push_back({EventKind::Text, {}, std::move(t), 0}); }
  void key(int k) { queue_.push_back({EventKind::Key, {}, {}, k}); }

  // Applies the queued events to this frame. A press and a release never land in the same
  // frame: the release waits for the next one, so "pressed this frame" is always seen.
  void beginFrame();

  bool buttonDown() const { return down_; }
  bool buttonHeld() const { return held_; }
  bool buttonUp() const { return up_; }
  Vec2 position() const { return pos_; }
  const std::string& textThisFrame() const { return text_; }
  bool keyThisFrame(int k) const;
  bool backspaceThisFrame() const { return keyThisFrame(kBackspace); }
  static constexpr int kBackspace = 8;
  static constexpr int kReturn = 13;

 private:
  std::deque<Event> queue_;
  bool down_ = false, held_ = false, up_ = false;
  Vec2 pos_{-1, -1};
  std::string text_;
  std::string keys_;
};

// Static access for game code, to the running runtime's input.
class Input {
 public:
  static bool getMouseButtonDown(int button = 0);
  static bool getMouseButton(int button = 0);
  static bool getMouseButtonUp(int button = 0);
  static Vec2 mousePosition();
  // Whether the pointer is over an interface element that takes pointer input.
  static bool isPointerOverInterface();
};

}  // namespace engine
