#pragma once
// The window front end: one SDL2 window showing the game's 1280 x 720 logical screen
// (resizable, letterboxed, sharp on high-density screens, F11 for full screen), drawing the
// object tree, sound through SDL_mixer and the mouse, touch and keyboard as the game's input.
//
//   engine::sdl::Frontend fe;
//   if (fe.open("title")) {
//     rt.setRenderer(&fe);
//     while (!engine::Application::quitRequested()) fe.frame(rt);
//   }
//
// Works with SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen) for screenshots without
// a display. Without a sound device the game runs silent on the engine's null backend.
//
// The renderer: the one SDL_RENDER_DRIVER or the player's setting names; else the accelerated
// one, unless its OpenGL is emulated on the processor (no graphics card: a virtual machine, a
// remote desktop), where SDL's own software renderer draws this game faster. The choice is
// logged once, when the window opens.
//
// The sound device opens after the first frame has been shown, so that looking for it (which
// can take a while where there is none) does not hold up the first picture; what plays before
// then starts once it is open.
//
// A frame that would draw exactly what the last one drew is neither drawn nor presented, and
// the loop then waits for the frame's time instead of the display's refresh.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Runtime.h"

namespace engine::sdl {

class FontLibrary;
class TextCache;
class SpriteCache;
class SceneDrawer;
class SdlAudioBackend;

struct FrontendOptions {
  bool vsync = true;    // wait for the display's refresh where the renderer can
  bool audio = true;    // open the sound device (after the first frame)
  bool hidden = false;  // no visible window (tests, benchmarks)
  // A renderer SDL knows by name ("software", "opengl", "opengles2"), as the player chose it;
  // empty or "auto": chosen here. SDL_RENDER_DRIVER, when set, goes before it.
  std::string renderer = {};
};

// A picture read back from the renderer: rows top first, 4 bytes a pixel (R, G, B, A).
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The pixel at (x, y) from the top-left corner as 0xRRGGBBAA; 0 outside.
  uint32_t at(int x, int y) const;
};

class Frontend : public Renderer {
 public:
  static constexpr float kMaxFrameSeconds = 0.1f;

  Frontend();
  ~Frontend() override;
  Frontend(const Frontend&) = delete;

  // Opens the window, renderer, font, sound and text input; false (logged) when no window can
  // be made. Plugs the real font metrics into the interface and the mixer into AudioBackend.
  bool open(const std::string& title, FrontendOptions options = {});
  // Unplugs everything open() plugged in and closes the window; also done on destruction.
  void close();
  // As close(), for a process about to end: the sound stops at once and the device is left for
  // the process's end to close, since closing it waits for SDL to play out its buffers.
  void closeForExit();
  bool isOpen() const { return window_ != nullptr; }

  // One frame in real time: window events, a step of the measured frame time (at most
  // kMaxFrameSeconds), present, then vsync or a 60 fps cap. Attaches itself as rt's renderer.
  void frame(Runtime& rt);
  // One frame of a fixed step, presented without waiting (scripts: reproducible runs).
  void frame(Runtime& rt, float dt);
  // Applies pending window events to rt's input (and quits on close).
  void pollEvents(Runtime& rt);

  // Makes the running runtime's frame and draws it when it differs from the one shown
  // (Runtime calls it during its step).
  void render() override;
  // Shows what render() drew; nothing when it drew nothing. True when it presented.
  bool present();
  // The next render() draws even if nothing changed (the window was uncovered, a benchmark).
  void redraw() { redraw_ = true; }
  // Waits until the renderer has carried out what was drawn: SDL batches drawing, and a
  // graphics card works behind the program's back (benchmarks time the frame as shown).
  void finishDrawing();

  // Draws the current state again and writes it as a PNG; false (logged) on failure.
  bool screenshot(const std::string& path);
  // Draws the current state again, with every picture in it decoded, and reads it back.
  std::optional<Pixels> capture();

  void toggleFullscreen();

  // Window points in logical pixels (top-left origin, y down) to canvas pixels (lower-left
  // origin, y up).
  static Vec2 toCanvas(float logicalX, float logicalY);

  // For tests and benchmarks.
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  const TextCache* textCache() const { return texts_.get(); }
  const SpriteCache* spriteCache() const { return sprites_.get(); }
  bool hasFont() const;
  // The sound device is open (it opens after the first frame).
  bool hasSound() const;
  bool vsync() const { return vsync_; }
  int drawnCount() const;
  // Frames presented since the window opened.
  uint64_t presentedFrames() const { return presents_; }
  // The renderer in use ("software", "opengl", ...).
  const std::string& rendererName() const { return rendererName_; }
  const SceneDrawer* drawer() const { return drawer_.get(); }

  // Whether an OpenGL renderer string names one emulated on the processor.
  static bool isEmulatedOpenGl(std::string_view glRenderer);
  // Where the graphics devices of the machine are looked for (/dev/dri); tests point it
  // elsewhere. An empty path restores the default.
  static void setGraphicsDeviceFolder(const std::filesystem::path& folder);

 private:
  // Makes the renderer as the class comment says; `why` tells the log how it was chosen.
  SDL_Renderer* makeRenderer(const FrontendOptions& options, std::string& why);
  void openSound();
  float pixelScale() const;
  void handle(const SDL_Event& e, Runtime& rt);
  void pace();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ownsVideo_ = false;
  bool ownsTtf_ = false;
  bool vsync_ = false;
  std::string rendererName_;
  bool drawn_ = false;  // render() drew what present() has not shown yet
  bool redraw_ = true;  // the next render() draws whatever it makes
  uint64_t presents_ = 0;
  uint64_t frames_ = 0;        // frame() calls since the window opened
  bool soundPending_ = false;  // the device opens at the next frame once one was shown
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<SceneDrawer> drawer_;
  std::unique_ptr<SdlAudioBackend> audio_;
  bool metricsPlugged_ = false;
  bool audioPlugged_ = false;
  Uint64 lastFrame_ = 0;
  Vec2 pointer_{-1, -1};
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace engine::sdl
