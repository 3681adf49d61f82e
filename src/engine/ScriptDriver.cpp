#include "engine/ScriptDriver.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

std::string shownText(const GameObject& o) {
  if (auto* t = o.getComponent<ui::Text>()) return stripColorTags(t->text);
  return {};
}

bool hasText(const GameObject& o) { return o.getComponent<ui::Text>() != nullptr; }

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
  runFrame_ = [this] { rt_.step(Time::kFixedStep); };
}

void ScriptDriver::frame() {
  runFrame_();
  if (quitCheck_ && quitCheck_()) ended_ = true;
}

void ScriptDriver::fail(const std::string& what) {
  ++failures_;
  std::cerr << "script line " << lineNo_ << ": " << what << "\n";
}

Vec2 ScriptDriver::screenPoint(const GameObject& o) {
  if (o.transform().isRect()) return o.transform().worldRect().center();
  Vec2 world = o.transform().worldPosition();
  if (Camera* cam = Camera::main()) return cam->worldToScreen(world);
  return world;
}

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

void ScriptDriver::tapAt(Vec2 canvas) {
  rt_.input().pointerMove(canvas);
  rt_.input().pointerDown(canvas);
  frame();
  rt_.input().pointerUp(canvas);
  frame();
}

bool ScriptDriver::runLine(const std::string& raw) {
  ++lineNo_;
  std::string line = trim(raw);
  if (line.empty() || line[0] == '#') return !ended_;
  std::istringstream in(line);
  std::string cmd;
  in >> cmd;
  std::string rest;
  std::getline(in, rest);
  rest = trim(rest);

  if (cmd == "frames") {
    int n = 0;
    std::istringstream(rest) >> n;
    for (int i = 0; i < n && !ended_; ++i) frame();
  } else if (cmd == "wait") {
    double s = 0;
    std::istringstream(rest) >> s;
    double until = Time::time() + s;
    // At least the frames a fixed step needs, so headless and window runs agree.
    int guard = static_cast<int>(std::ceil(s / Time::kFixedStep)) * 4 + 4;
    while (!ended_ && Time::time() + 1e-7 < until && guard-- > 0) frame();
  } else if (cmd == "tap") {
    float x = 0, y = 0;
    std::istringstream(rest) >> x >> y;
    tapAt({x, Runtime::kScreenHeight - y});
  } else if (cmd == "click") {
    GameObject* o = findTarget(rest);
    if (!o)
      fail("click: no active object or text named \"" + rest + "\"");
    else
      tapAt(screenPoint(*o));
  } else if (cmd == "type") {
    rt_.input().text(rest);
    frame();
  } else if (cmd == "expect-text") {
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
      if (t == want || (!want.empty() && t.find(want) != std::string::npos)) {
        found = true;
        return true;
      }
      if (seen.size() < 400) seen += (seen.empty() ? "" : " | ") + o.name() + "=\"" + t + "\"";
      return false;
    });
    if (!found)
      fail("expected text \"" + want + "\" in " + (name == "*" ? "any text" : name) +
           ", found: " + (seen.empty() ? "nothing" : seen));
  } else if (cmd == "expect-active" || cmd == "expect-inactive") {
    bool wantActive = cmd == "expect-active";
    GameObject* o = nullptr;
    forEachObject(rt_, [&](GameObject& g) {
      if (g.name() != rest) return false;
      if (!o || g.activeInHierarchy()) o = &g;
      return g.activeInHierarchy();
    });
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
    if (!screenshot_)
      fail("screenshot needs a window (run without --headless)");
    else if (!screenshot_(rest))
      fail("screenshot: could not write " + rest);
  } else if (cmd == "seed") {
    unsigned long long n = 0;
    std::istringstream(rest) >> n;
    Random::seed(n);
  } else if (cmd == "quit") {
    ended_ = true;
  } else {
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
