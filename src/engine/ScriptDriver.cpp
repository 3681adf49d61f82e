/*
 * Reads commands line by line and turns them into pointer and text input, frames to run, and
 * checks on the object tree. Input commands queue their input and then run frames through a
 * replaceable runner, so the game reacts before the next line is read. A failed check is counted
 * and the script goes on, while a refused argument also sets the ended flag, which stops the frame
 * loops and the reading of lines. Names and texts are looked up by a depth-first walk over the
 * active scene and then the persistent one.
 */
#include "engine/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Color tags are stripped so that scripts match the words without their markup; an object with no
// text component gives an empty string.
std::string shownText(const GameObject& o) {
  if (auto* t = o.getComponent<ui::Text>()) return stripColorTags(t->text);
  return {};
}

bool hasText(const GameObject& o) { return o.getComponent<ui::Text>() != nullptr; }

// Visits parents before children, inactive objects included, so callers filter for themselves. The
// walk ends as soon as f returns true.
template <class F>
void forEachObject(Runtime& rt, F f) {
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (f(o)) return true;
    for (auto& c : o.children())
      if (walk(*c)) return true;
    return false;
  };
  for (Scene* s : {rt.scenes().activeScene(), rt.scenes().persistentScene()})
    for (auto& r : s->roots())
      if (walk(*r)) return;
}

void jsonString(std::ostringstream& out, const std::string& s) {
  out << '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out << "\\\"";
        break;
      case '\\':
        out << "\\\\";
        break;
      case '\n':
        out << "\\n";
        break;
      case '\r':
        out << "\\r";
        break;
      case '\t':
        out << "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out << buf;
        } else {
          out << c;
        }
    }
  }
  out << '"';
}

// The words of an argument list, split at spaces and tabs.
std::vector<std::string> words(const std::string& rest) {
  std::vector<std::string> out;
  std::istringstream in(rest);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Writes one object and, by recursion, its subtree. The text is written with its color tags,
// unlike the text that click and expect-text compare.
void dumpObject(std::ostringstream& out, const GameObject& o) {
  out << "{\"name\":";
  jsonString(out, o.name());
  out << ",\"active\":" << (o.activeSelf() ? "true" : "false")
      << ",\"activeInHierarchy\":" << (o.activeInHierarchy() ? "true" : "false");
  if (hasText(o)) {
    out << ",\"text\":";
    jsonString(out, o.getComponent<ui::Text>()->text);
  }
  Vec2 p = o.transform().worldPosition();
  out << ",\"position\":[" << p.x << "," << p.y << "]";
  if (o.transform().isRect()) {
    Rect r = o.transform().worldRect();
    out << ",\"rect\":[" << r.x << "," << r.y << "," << r.w << "," << r.h << "]";
  } else {
    // Where a tap reaches this world object, in the same canvas pixels as the rectangles.
    const Vec2 c = ScriptDriver::screenPoint(o);
    out << ",\"canvas\":[" << c.x << "," << c.y << "]";
  }
  if (o.childCount()) {
    out << ",\"children\":[";
    for (size_t i = 0; i < o.childCount(); ++i) {
      if (i) out << ",";
      dumpObject(out, *o.child(i));
    }
    out << "]";
  }
  out << "}";
}

}  // namespace

ScriptDriver::ScriptDriver(Runtime& rt) : rt_(rt) {
  // The default runner advances the runtime by one fixed step; setFrameRunner replaces it.
  runFrame_ = [this] { rt_.step(Time::kFixedStep); };
}

void ScriptDriver::frame() {
  runFrame_();
  // Asked after the frame has run, so a quit during a frame ends the script before its next
  // command.
  if (quitCheck_ && quitCheck_()) ended_ = true;
}

void ScriptDriver::fail(const std::string& what) {
  ++failures_;
  std::cerr << "script line " << lineNo_ << ": " << what << "\n";
}

// Rectangles already are in canvas pixels, so their center is used directly. World objects go
// through the main camera; with none, the world position is returned unchanged.
Vec2 ScriptDriver::screenPoint(const GameObject& o) {
  if (o.transform().isRect()) return o.transform().worldRect().center();
  Vec2 world = o.transform().worldPosition();
  if (Camera* cam = Camera::main()) return cam->worldToScreen(world);
  return world;
}

// A name match wins over a text match, even one met earlier, so the walk goes on after a text
// match and stops only at a name. Null when neither is found.
GameObject* ScriptDriver::findTarget(const std::string& name) const {
  GameObject* byName = nullptr;
  GameObject* byText = nullptr;
  forEachObject(rt_, [&](GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (!byName && o.name() == name) byName = &o;
    if (!byText && hasText(o) && shownText(o) == name) byText = &o;
    return byName != nullptr;
  });
  return byName ? byName : byText;
}

void ScriptDriver::refuse(const std::string& cmd, const std::string& why) {
  fail(cmd + ": " + why + "; the script stops here");
  ended_ = true;
}

// Press and release fall in separate frames, so the game gets to process each. The release is sent
// even if the first frame ended the script.
void ScriptDriver::tapAt(Vec2 canvas) {
  rt_.input().pointerMove(canvas);
  rt_.input().pointerDown(canvas);
  frame();
  rt_.input().pointerUp(canvas);
  frame();
}

void ScriptDriver::dragAlong(Vec2 from, Vec2 to, double seconds) {
  // Pressed where it starts, moved one step a frame, released where it ends.
  const long steps = std::max(1L, std::lround(std::ceil(seconds / Time::kFixedStep - 1e-9)));
  rt_.input().pointerMove(from);
  rt_.input().pointerDown(from);
  frame();
  for (long i = 1; i <= steps && !ended_; ++i) {
    // Reaches exactly 1 at the last step, so the pointer is at the end point before it is
    // released. With 4 steps the moves are at 0.25, 0.5, 0.75 and 1; a drag of 0 seconds still
    // makes one move.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    rt_.input().pointerMove(from + (to - from) * t);
    frame();
  }
  rt_.input().pointerUp(to);
  frame();
}

bool ScriptDriver::runLine(const std::string& raw) {
  // Counted before blank lines and # lines are skipped, so reported numbers match the lines of the
  // script.
  ++lineNo_;
  std::string line = trim(raw);
  if (line.empty() || line[0] == '#') return !ended_;
  std::istringstream in(line);
  std::string cmd;
  in >> cmd;
  std::string rest;
  std::getline(in, rest);
  // Kept whole beside the split words: click, type and file names use it, so they may contain
  // spaces.
  rest = trim(rest);

  const std::vector<std::string> args = words(rest);
  // Checks of the command's arguments: each one that fails refuses the line and answers false.
  const auto count = [&](size_t least, size_t most) {
    if (args.size() >= least && args.size() <= most) return true;
    refuse(cmd, least == most ? "needs " + std::to_string(least) + " argument(s), got " +
                                    std::to_string(args.size())
                              : "needs " + std::to_string(least) + " to " + std::to_string(most) +
                                    " arguments, got " + std::to_string(args.size()));
    return false;
  };
  // Reads args[i] without a bounds check, so count must have passed first. On failure `out` keeps
  // its value.
  const auto number = [&](size_t i, double min, double max, double& out) {
    if (std::optional<float> v =
            parseFloatIn(args[i], static_cast<float>(min), static_cast<float>(max))) {
      out = *v;
      return true;
    }
    refuse(cmd,
           "\"" + args[i] + "\" is not a number from " + shortest(min) + " to " + shortest(max));
    return false;
  };
  const auto point = [&](size_t i, Vec2& out) {
    double x = 0, y = 0;
    // Stops at the first bad coordinate, so one line is refused only once.
    if (!number(i, 0, Runtime::kScreenWidth, x) || !number(i + 1, 0, Runtime::kScreenHeight, y))
      return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
  };

  if (cmd == "frames") {
    if (!count(1, 1)) return false;
    long n = 0;
    const std::string& a = args[0];
    const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    // The end check rejects trailing characters, as in "12x"; a number too large for the type sets
    // ec, and "-3" parses but fails the range.
    if (ec != std::errc() || end != a.data() + a.size() || n < 0 || n > kMaxFrames) {
      refuse(cmd, "\"" + a + "\" is not a whole number from 0 to " + std::to_string(kMaxFrames));
      return false;
    }
    for (long i = 0; i < n && !ended_; ++i) frame();
  } else if (cmd == "wait") {
    double s = 0;
    if (!count(1, 1) || !number(0, 0, kMaxSeconds, s)) return false;
    // The wait is over when game time reaches this or when the frame budget below runs out, so a
    // clock that stands still cannot hold the script forever. Were the fixed step 0.02, a wait of
    // 1 second would allow 50 * 4 + 4 = 204 frames.
    double until = Time::time() + s;
    // At least the frames a fixed step needs, so headless and window runs agree.
    long guard = std::lround(std::ceil(s / Time::kFixedStep)) * 4 + 4;
    while (!ended_ && Time::time() + 1e-7 < until && guard-- > 0) frame();
  } else if (cmd == "tap") {
    Vec2 p;
    if (!count(2, 2) || !point(0, p)) return false;
    tapAt(p);
  } else if (cmd == "drag") {
    Vec2 from, to;
    double seconds = 0.5;
    if (!count(4, 5) || !point(0, from) || !point(2, to)) return false;
    // With four arguments the duration stays at 0.5 seconds.
    if (args.size() == 5 && !number(4, 0, kMaxDragSeconds, seconds)) return false;
    dragAlong(from, to, seconds);
  } else if (cmd == "click" || cmd == "click-if") {
    if (rest.empty()) {
      refuse(cmd, "needs the name or text of what to click");
      return false;
    }
    GameObject* o = findTarget(rest);
    // "click-if" passes over what is not there: for steps that depend on the run, such as
    // the day's messages.
    if (o)
      tapAt(screenPoint(*o));
    else if (cmd == "click")
      fail("click: no active object or text named \"" + rest + "\"");
  } else if (cmd == "type") {
    rt_.input().text(rest);
    frame();
  } else if (cmd == "expect-text") {
    if (args.empty()) {
      refuse(cmd, "needs a name (or *) and a text");
      return false;
    }
    // Splits off the first word only, so the wanted text keeps its inner spaces.
    std::istringstream parts(rest);
    std::string name;
    parts >> name;
    std::string want;
    std::getline(parts, want);
    want = trim(want);
    bool found = false;
    std::string seen;
    forEachObject(rt_, [&](GameObject& o) {
      if (!o.activeInHierarchy() || !hasText(o)) return false;
      if (name != "*" && o.name() != name) return false;
      std::string t = shownText(o);
      // Part of a text is enough: "Gold" matches "Gold: 12". An empty wanted text matches only an
      // empty one, since every string contains the empty string.
      if (t == want || (!want.empty() && t.find(want) != std::string::npos)) {
        found = true;
        return true;
      }
      // The texts looked at are collected for the failure message. Nothing is added once 400 bytes
      // are reached, though the last entry may run past that.
      if (seen.size() < 400) seen += (seen.empty() ? "" : " | ") + o.name() + "=\"" + t + "\"";
      return false;
    });
    if (!found)
      fail("expected text \"" + want + "\" in " + (name == "*" ? "any text" : name) +
           ", found: " + (seen.empty() ? "nothing" : seen));
  } else if (cmd == "expect-active" || cmd == "expect-inactive") {
    if (rest.empty()) {
      refuse(cmd, "needs the name of an object");
      return false;
    }
    bool wantActive = cmd == "expect-active";
    GameObject* o = nullptr;
    forEachObject(rt_, [&](GameObject& g) {
      if (g.name() != rest) return false;
      // Several objects may share the name: the first is remembered, but an active one replaces it
      // and ends the walk.
      if (!o || g.activeInHierarchy()) o = &g;
      return g.activeInHierarchy();
    });
    // A missing object counts as not active, so expect-inactive passes for it.
    bool active = o && o->activeInHierarchy();
    if (active != wantActive)
      fail(rest + (o ? (active ? " is active" : " is inactive") : " does not exist") +
           ", expected " + (wantActive ? "active" : "inactive"));
  } else if (cmd == "dump-tree") {
    std::string json = dumpTree();
    if (rest.empty()) {
      std::cout << json << "\n";
    } else {
      std::ofstream f(rest);
      f << json << "\n";
      if (!f) fail("dump-tree: cannot write " + rest);
    }
  } else if (cmd == "screenshot") {
    if (rest.empty()) {
      refuse(cmd, "needs the file to write");
      return false;
    }
    // Without a screenshot callback this is a failure, but the script goes on.
    if (!screenshot_)
      fail("screenshot needs a window (run without --headless)");
    else if (!screenshot_(rest))
      fail("screenshot: could not write " + rest);
  } else if (cmd == "seed") {
    if (!count(1, 1)) return false;
    unsigned long long n = 0;
    const std::string& a = args[0];
    const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    // No sign is accepted for an unsigned number, so "-1" is refused here too.
    if (ec != std::errc() || end != a.data() + a.size()) {
      refuse(cmd, "\"" + a + "\" is not a whole number from 0 to " + std::to_string(~0ULL));
      return false;
    }
    Random::seed(n);
  } else if (cmd == "quit") {
    if (!count(0, 0)) return false;
    ended_ = true;
  } else {
    // Counts as a failure without ending the script, unlike a bad argument.
    fail("unknown command \"" + cmd + "\"");
  }
  return !ended_;
}

int ScriptDriver::run(std::istream& in) {
  std::string line;
  while (!ended_ && std::getline(in, line))
    if (!runLine(line)) break;
  return failures_;
}

std::string ScriptDriver::dumpTree() const {
  std::ostringstream out;
  out << "{\"scene\":";
  jsonString(out, rt_.scenes().activeScene()->name());
  out << ",\"roots\":[";
  // Shared by both scenes, as their roots go into one array and need a comma between them.
  bool first = true;
  for (Scene* s : {rt_.scenes().activeScene(), rt_.scenes().persistentScene()})
    for (auto& r : s->roots()) {
      if (!first) out << ",";
      first = false;
      dumpObject(out, *r);
    }
  out << "]}";
  return out.str();
}

}  // namespace engine
