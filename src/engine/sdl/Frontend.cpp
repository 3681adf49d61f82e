#include "engine/sdl/Frontend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/audio/AudioBackend.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

namespace {
constexpr int kLogicalW = static_cast<int>(Runtime::kScreenWidth);
constexpr int kLogicalH = static_cast<int>(Runtime::kScreenHeight);
constexpr double kCapSeconds = 1.0 / 60.0;
// A presented frame quicker than this did not wait for a refresh, whatever the renderer says.
constexpr double kNoWaitSeconds = 0.002;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
// A screenshot shows every picture of the frame, however long they take to decode.
constexpr std::chrono::milliseconds kCapturePictureWait{10000};

std::filesystem::path& graphicsDeviceFolder() {
  static std::filesystem::path folder = "/dev/dri";
  return folder;
}

// A graphics card the process could use: a DRM device, or the nodes of NVIDIA's own driver.
bool hasGraphicsDevice() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(graphicsDeviceFolder(), ec)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("card") || name.starts_with("render")) return true;
  }
  return graphicsDeviceFolder() == "/dev/dri" && std::filesystem::exists("/dev/nvidia0", ec);
}

// What the current OpenGL context draws with, as GL_RENDERER names it; empty when unknown.
std::string glRendererName() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get && SDL_GL_GetCurrentContext() ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The software renderer shows its picture through the window's own memory, not through a
// second renderer that SDL would otherwise make for it (and test OpenGL for) unless told.
void windowMemoryForSoftware() {
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}
}  // namespace

bool Frontend::isEmulatedOpenGl(std::string_view glRenderer) {
  std::string lower(glRenderer);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* emulated : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (lower.find(emulated) != std::string::npos) return true;
  return false;
}

void Frontend::setGraphicsDeviceFolder(const std::filesystem::path& folder) {
  graphicsDeviceFolder() = folder.empty() ? std::filesystem::path("/dev/dri") : folder;
}

uint32_t Pixels::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

Frontend::Frontend() = default;

Frontend::~Frontend() { close(); }

bool Frontend::open(const std::string& title, FrontendOptions options) {
  if (window_) return true;
  // Touch is handled as touch; SDL must not also turn it into mouse clicks (or back).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("cannot start the window system: ") + SDL_GetError());
    return false;
  }
  ownsVideo_ = true;

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kLogicalW, kLogicalH, flags);
  if (!window_) {
    Log::error(std::string("cannot open the window: ") + SDL_GetError());
    close();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string why;
  renderer_ = makeRenderer(options, why);
  if (!renderer_) {
    Log::error(std::string("cannot make a renderer: ") + SDL_GetError());
    close();
    return false;
  }
  // Software renderers wait out the refresh by themselves unless told otherwise.
  SDL_RenderSetVSync(renderer_, options.vsync ? 1 : 0);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  rendererName_ = info.name ? info.name : "?";
  SDL_RenderSetLogicalSize(renderer_, kLogicalW, kLogicalH);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

#ifdef __GLIBC__
  // Pictures of a few megabytes each come and go as places change. glibc's heap keeps such
  // blocks once freed (it raises its bound for mapping blocks to the largest one freed), so the
  // process would grow from place to place; blocks from a megabyte up are mapped and handed
  // back whole instead.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  // The picture decoders are loaded here, on the main thread, before any worker uses them.
  const int formats = IMG_INIT_PNG | IMG_INIT_JPG;
  if ((IMG_Init(formats) & formats) != formats)
    Log::warning(std::string("picture decoders missing: ") + IMG_GetError());

  if (!TTF_WasInit()) {
    if (TTF_Init() != 0)
      Log::error(std::string("cannot start the font engine: ") + TTF_GetError());
    else
      ownsTtf_ = true;
  }
  fonts_ = std::make_unique<FontLibrary>();
  if (TTF_WasInit() && fonts_->open()) {
    ui::TextMetrics::setCurrent(fonts_.get());
    metricsPlugged_ = true;
  }
  texts_ = std::make_unique<TextCache>(renderer_, *fonts_);
  sprites_ = std::make_unique<SpriteCache>(renderer_, *fonts_);
  drawer_ = std::make_unique<SceneDrawer>(renderer_, *texts_, *sprites_);

  // Sounds played before the device opens wait for it.
  if (options.audio) {
    audio_ = std::make_unique<SdlAudioBackend>();
    audio_->holdUntilOpen();
    AudioBackend::setCurrent(audio_.get());
    audioPlugged_ = true;
    soundPending_ = true;
  }

  SDL_StartTextInput();
  lastFrame_ = 0;
  presents_ = 0;
  drawn_ = false;
  redraw_ = true;
  Log::info(std::string("window: ") + (driver ? driver : "?") + " video, " + rendererName_ +
            " renderer (" + why + ")" + (vsync_ ? ", vsync" : ""));
  return true;
}

SDL_Renderer* Frontend::makeRenderer(const FrontendOptions& options, std::string& why) {
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  std::string asked;
  if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint) {
    asked = hint;
    why = "SDL_RENDER_DRIVER";
  } else if (!options.renderer.empty() && options.renderer != "auto") {
    asked = options.renderer;
    why = "the renderer setting";
  }
  if (!asked.empty()) {
    if (asked == "software") windowMemoryForSoftware();
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, asked.c_str(), SDL_HINT_OVERRIDE);
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, vsync);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);  // back to what the environment says
    if (r) return r;
    Log::warning("the renderer \"" + asked + "\" cannot be made here (" + SDL_GetError() +
                 "); choosing one");
  }

  const char* driver = SDL_GetCurrentVideoDriver();
  SDL_Renderer* r = nullptr;
  if (driver && std::string(driver) == "offscreen") {
    // No screen to show an accelerated picture on: each would be read back from an emulated
    // card, slower than drawing in memory and less predictable pixel for pixel.
    why = "offscreen";
  } else if (!hasGraphicsDevice()) {
    // Any OpenGL here is emulated on the processor; trying it first costs a tenth of a second.
    why = "no graphics device";
  } else if ((r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync))) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    const std::string gl =
        info.name && std::string_view(info.name).starts_with("opengl") ? glRendererName() : "";
    if (!isEmulatedOpenGl(gl)) {
      why = gl.empty() ? "accelerated" : "accelerated: " + gl;
      return r;
    }
    SDL_DestroyRenderer(r);
    r = nullptr;
    why = "OpenGL emulated by " + gl;
  } else {
    why = std::string("no accelerated renderer: ") + SDL_GetError();
  }
  windowMemoryForSoftware();
  return SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

void Frontend::openSound() {
  soundPending_ = false;
  if (!audio_ || audio_->open()) return;
  // No device: the game runs silent on the null backend, and what waited is dropped.
  if (audioPlugged_ && &AudioBackend::current() == audio_.get()) AudioBackend::setCurrent(nullptr);
  audioPlugged_ = false;
  audio_.reset();
}

void Frontend::closeForExit() {
  if (audio_) audio_->leaveForExit();
  close();
}

void Frontend::close() {
  if (window_ && frames_ > 0)
    Log::info("window closed after " + std::to_string(frames_) + " frames, " +
              std::to_string(presents_) + " of them drawn");
  frames_ = 0;
  soundPending_ = false;
  if (audioPlugged_) {
    if (&AudioBackend::current() == audio_.get()) AudioBackend::setCurrent(nullptr);
    audioPlugged_ = false;
  }
  audio_.reset();
  if (metricsPlugged_) {
    if (&ui::TextMetrics::current() == fonts_.get()) ui::TextMetrics::setCurrent(nullptr);
    metricsPlugged_ = false;
  }
  drawer_.reset();
  texts_.reset();
  sprites_.reset();
  fonts_.reset();
  if (ownsTtf_) {
    TTF_Quit();
    ownsTtf_ = false;
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
  }
  window_ = nullptr;
  if (ownsVideo_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ownsVideo_ = false;
  }
}

bool Frontend::hasFont() const { return fonts_ && fonts_->isOpen(); }
bool Frontend::hasSound() const { return audio_ && audio_->isOpen(); }
int Frontend::drawnCount() const { return drawer_ ? drawer_->drawnCount() : 0; }

Vec2 Frontend::toCanvas(float logicalX, float logicalY) {
  return {logicalX, Runtime::kScreenHeight - logicalY};
}

float Frontend::pixelScale() const {
  int ow = kLogicalW, oh = kLogicalH;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return 1;
  const float s = std::min(ow / Runtime::kScreenWidth, oh / Runtime::kScreenHeight);
  // Quarter steps, so dragging the window's edge does not remake every text each frame.
  return std::clamp(std::round(s * 4) / 4, 0.5f, 4.0f);
}

// ---- frames ----

void Frontend::frame(Runtime& rt) {
  const Uint64 now = SDL_GetPerformanceCounter();
  float dt = Time::kFixedStep;
  if (lastFrame_ != 0)
    dt = static_cast<float>(static_cast<double>(now - lastFrame_) / SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
  ++frames_;
  if (soundPending_ && presents_ > 0) openSound();
  pollEvents(rt);
  rt.setRenderer(this);
  rt.step(dt);
  const bool shown = present();
  const double took =
      static_cast<double>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
  // Without a present, or one that did not wait, nothing else keeps the pace.
  if (!shown || !vsync_ || took < kNoWaitSeconds) pace();
}

void Frontend::frame(Runtime& rt, float dt) {
  ++frames_;
  if (soundPending_ && presents_ > 0) openSound();
  pollEvents(rt);
  rt.setRenderer(this);
  rt.step(dt);
  present();
}

void Frontend::pace() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double spent = (SDL_GetPerformanceCounter() - lastFrame_) / freq;
  if (spent < kCapSeconds)
    std::this_thread::sleep_for(std::chrono::duration<double>(kCapSeconds - spent));
}

void Frontend::render() {
  if (!renderer_ || !drawer_) return;
  if (drawer_->draw(pixelScale(), redraw_)) drawn_ = true;
  redraw_ = false;
}

void Frontend::finishDrawing() {
  if (!renderer_) return;
  // Reading a pixel back waits for both.
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

bool Frontend::present() {
  if (!renderer_ || !drawn_) return false;
  SDL_RenderPresent(renderer_);
  drawn_ = false;
  ++presents_;
  return true;
}

// ---- input ----

void Frontend::pollEvents(Runtime& rt) {
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, rt);
}

void Frontend::handle(const SDL_Event& e, Runtime& rt) {
  InputState& in = rt.input();
  switch (e.type) {
    case SDL_QUIT:
      Application::quit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) Application::quit();
      // What was shown may be gone or the wrong size: show it again.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        redraw_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      redraw_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
        toggleFullscreen();
      else if (e.key.keysym.sym == SDLK_BACKSPACE)
        in.key(InputState::kBackspace);
      else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        in.key(InputState::kReturn);
      break;
    case SDL_TEXTINPUT:
      in.text(e.text.text);
      break;
    // The renderer has already turned mouse coordinates into logical pixels.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        pointer_ = toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        in.pointerDown(pointer_);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        pointer_ = toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        in.pointerUp(pointer_);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        pointer_ = toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        in.pointerMove(pointer_);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (EventSystem* es = EventSystem::current()) {
        float steps = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        if (steps != 0) es->scrollAt(pointer_, steps);
      }
      break;
    // The first finger down is the pointer until it lifts; the renderer gives finger
    // positions as fractions of the logical screen.
    case SDL_FINGERDOWN:
      if (!fingerDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        pointer_ =
            toCanvas(e.tfinger.x * Runtime::kScreenWidth, e.tfinger.y * Runtime::kScreenHeight);
        in.pointerDown(pointer_);
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        pointer_ =
            toCanvas(e.tfinger.x * Runtime::kScreenWidth, e.tfinger.y * Runtime::kScreenHeight);
        in.pointerMove(pointer_);
      }
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        pointer_ =
            toCanvas(e.tfinger.x * Runtime::kScreenWidth, e.tfinger.y * Runtime::kScreenHeight);
        in.pointerUp(pointer_);
      }
      break;
    default:
      break;
  }
}

void Frontend::toggleFullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::warning(std::string("cannot change full screen: ") + SDL_GetError());
}

// ---- pictures ----

std::optional<Pixels> Frontend::capture() {
  if (!renderer_ || !drawer_) return std::nullopt;
  // Whatever was presented last, the frame is drawn again to be read, with every picture in it
  // decoded at the size it is drawn.
  sprites_->setExactSizes(true);
  drawer_->draw(pixelScale(), true, kCapturePictureWait);
  sprites_->setExactSizes(false);
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0)
    return std::nullopt;
  // The letterboxed screen, in output pixels.
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  const int w = std::clamp(static_cast<int>(std::floor(vp.w * sx)), 1, ow);
  const int h = std::clamp(static_cast<int>(std::floor(vp.h * sy)), 1, oh);
  std::vector<uint8_t> buf(static_cast<size_t>(ow) * oh * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, buf.data(), ow * 4) != 0) {
    Log::error(std::string("cannot read the screen back: ") + SDL_GetError());
    return std::nullopt;
  }
  Pixels p;
  p.width = w;
  p.height = h;
  p.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::copy_n(buf.data() + static_cast<size_t>(y) * ow * 4, static_cast<size_t>(w) * 4,
                p.rgba.data() + static_cast<size_t>(y) * w * 4);
  // The screen is opaque whatever was drawn last.
  for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
  return p;
}

bool Frontend::screenshot(const std::string& path) {
  if (path.empty()) {
    Log::error("screenshot: no file name");
    return false;
  }
  std::optional<Pixels> p = capture();
  if (!p) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p->rgba.data(), p->width, p->height, 32,
                                                      p->width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::error("cannot write the screenshot " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine::sdl
