#pragma once
// Drives a running game from a script, one command a line, as a player would:
//   frames N | wait S | tap X Y | drag X1 Y1 X2 Y2 [SECONDS] | click NAME | type TEXT |
//   expect-text NAME TEXT | expect-active NAME | expect-inactive NAME | dump-tree [FILE] |
//   screenshot FILE | seed N | quit
// Points are canvas pixels, as dump-tree prints them: x from the left edge, y from the bottom
// edge of the 1280 × 720 window. A command with a missing, malformed or out-of-range argument
// is refused with the line's number, counts as a failure and ends the script.
#include <functional>
#include <istream>
#include <string>

#include "engine/Math.h"

namespace engine {

class Runtime;
class GameObject;

class ScriptDriver {
 public:
  explicit ScriptDriver(Runtime& rt);
  // Runs one frame: the headless loop steps the runtime, a window also draws and presents.
  void setFrameRunner(std::function<void()> runFrame) { runFrame_ = std::move(runFrame); }
  void setScreenshot(std::function<bool(const std::string&)> shot) {
    screenshot_ = std::move(shot);
  }
  // Optional: asked after every frame; true ends the script (the game quit).
  void setQuitCheck(std::function<bool()> quit) { quitCheck_ = std::move(quit); }

  // Runs one command; false when the run should end (quit, or the game quit).
  bool runLine(const std::string& line);
  // Runs a whole script; returns the number of failed commands.
  int run(std::istream& in);
  int failures() const { return failures_; }

  // The object tree as JSON: names, active flags, texts, positions and rectangles.
  std::string dumpTree() const;
  // The active object of that name, or the first active object whose text is `name`.
  GameObject* findTarget(const std::string& name) const;
  // Where an object is on screen, in canvas pixels (origin lower-left).
  static Vec2 screenPoint(const GameObject& o);

  // The longest runs one command may ask for.
  static constexpr long kMaxFrames = 1000000;
  static constexpr double kMaxSeconds = 10000;
  static constexpr double kMaxDragSeconds = 60;

 private:
  void frame();
  void fail(const std::string& what);
  void tapAt(Vec2 canvas);
  void dragAlong(Vec2 from, Vec2 to, double seconds);
  // Refuses the line's arguments: a failure that ends the script.
  void refuse(const std::string& cmd, const std::string& why);

  Runtime& rt_;
  std::function<void()> runFrame_;
  std::function<bool(const std::string&)> screenshot_;
  std::function<bool()> quitCheck_;
  int failures_ = 0;
  int lineNo_ = 0;
  bool ended_ = false;
};

}  // namespace engine
