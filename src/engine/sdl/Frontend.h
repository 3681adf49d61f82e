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
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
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
  bool audio = true;    // open the sound device
  bool hidden = false;  // no visible window (tests, benchmarks)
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
  bool isOpen() const { return window_ != nullptr; }

  // One frame in real time: window events, a step of the measured frame time (at most
  // kMaxFrameSeconds), present, then vsync or a 60 fps cap. Attaches itself as rt's renderer.
  void frame(Runtime& rt);
  // One frame of a fixed step, presented without waiting (scripts: reproducible runs).
  void frame(Runtime& rt, float dt);
  // Applies pending window events to rt's input (and quits on close).
  void pollEvents(Runtime& rt);

  // Draws the running runtime's objects (Runtime calls it during its step).
  void render() override;
  void present();

  // Draws the current state again and writes it as a PNG; false (logged) on failure.
  bool screenshot(const std::string& path);
  // Draws the current state again and reads it back.
  std::optional<Pixels> capture();

  void toggleFullscreen();

  // Window points in logical pixels (top-left origin, y down) to canvas pixels (lower-left
  // origin, y up).
  static Vec2 toCanvas(float logicalX, float logicalY);

  // For tests and benchmarks.
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  const TextCache* textCache() const { return texts_.get(); }
  bool hasFont() const;
  bool hasSound() const;
  bool vsync() const { return vsync_; }
  int drawnCount() const;

 private:
  float pixelScale() const;
  void handle(const SDL_Event& e, Runtime& rt);
  void pace();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ownsVideo_ = false;
  bool ownsTtf_ = false;
  bool vsync_ = false;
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
