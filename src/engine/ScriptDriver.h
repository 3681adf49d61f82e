#pragma once
// Drives a running game from a script, one command a line, as a player would:
//   frames N | wait S | tap X Y | click NAME | type TEXT | expect-text NAME TEXT |
//   expect-active NAME | expect-inactive NAME | dump-tree [FILE] | screenshot FILE | seed N | quit
// Screen points are logical pixels from the top-left corner, as in screenshots.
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

 private:
  void frame();
  void fail(const std::string& what);
  void tapAt(Vec2 canvas);

  Runtime& rt_;
  std::function<void()> runFrame_;
  std::function<bool(const std::string&)> screenshot_;
  std::function<bool()> quitCheck_;
  int failures_ = 0;
  int lineNo_ = 0;
  bool ended_ = false;
};

}  // namespace engine
