// The window front end, drawn offscreen: what lands in the pixels, the text cache, the input
// SDL delivers, sound on the mixer and the screenshot file.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Frontend.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/TextMetrics.h"
#include "support/TempDataFolder.h"
#include "test_ui_support.h"
#include "test_window_support.h"

namespace {

using namespace engine;
using engine::sdl::Frontend;
using engine::sdl::Pixels;

uint8_t red(uint32_t p) { return p >> 24; }
uint8_t green(uint32_t p) { return (p >> 16) & 0xFF; }
uint8_t blue(uint32_t p) { return (p >> 8) & 0xFF; }
bool isBlack(uint32_t p) { return red(p) < 8 && green(p) < 8 && blue(p) < 8; }

// Pixels of a canvas rectangle (origin lower-left) in the screen picture (origin top-left).
template <class F>
void forEachIn(const Pixels& px, Rect r, F f) {
  const int y0 = static_cast<int>(720 - (r.y + r.h)), y1 = static_cast<int>(720 - r.y);
  for (int y = y0; y < y1; ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) f(px.at(x, y));
}
uint32_t at(const Pixels& px, Vec2 canvas) {
  return px.at(static_cast<int>(canvas.x), static_cast<int>(720 - canvas.y));
}

struct FrontendFixture : uitest::WindowFixture {
  ui::Text* text(GameObject* parent, Rect r, const std::string& s, int size = 32) {
    GameObject* o = box("Text", parent, r);
    auto* t = o->addComponent<ui::Text>();
    t->text = s;
    t->fontSize = size;
    return t;
  }
};

TEST_F(FrontendFixture, ChineseTextIsDrawnWithItsColourTags) {
  if (!fe.hasFont()) GTEST_SKIP() << "no Chinese font on this machine";
  const Rect area{100, 400, 600, 60};
  text(canvas, area, "你好，同学<color=#ff0000>红色的字</color>");
  Pixels px = shot();
  ASSERT_EQ(px.width, 1280);
  ASSERT_EQ(px.height, 720);
  int lit = 0, tagRed = 0;
  forEachIn(px, area, [&](uint32_t p) {
    lit += !isBlack(p);
    tagRed += red(p) > 200 && green(p) < 60 && blue(p) < 60;
  });
  EXPECT_GT(lit, 300) << "the text's box is blank";
  EXPECT_GT(tagRed, 50) << "the colour tag's red is missing";
  // The untagged part stays white-ish: grey levels, never red.
  int white = 0;
  forEachIn(px, {100, 400, 120, 60}, [&](uint32_t p) { white += red(p) > 200 && green(p) > 200; });
  EXPECT_GT(white, 30);
  // Nothing outside the box.
  int stray = 0;
  forEachIn(px, {100, 200, 600, 150}, [&](uint32_t p) { stray += !isBlack(p); });
  EXPECT_EQ(stray, 0);
}

TEST_F(FrontendFixture, TextLaysOutWithTheRealFont) {
  if (!fe.hasFont()) GTEST_SKIP() << "no Chinese font on this machine";
  auto* t = text(canvas, {0, 0, 2000, 100}, "中文 abc");
  const auto& m = ui::TextMetrics::current();
  EXPECT_FLOAT_EQ(t->preferredWidth(), m.measure("中文 abc", 32));
  EXPECT_NE(m.advance(U'a', 32), m.advance(U'中', 32));  // not the fixed-width stand-in
}

TEST_F(FrontendFixture, OpacityGroupsMultiplyAndZeroDrawsNothing) {
  GameObject* panel = box("Panel", canvas, {0, 0, 1280, 720});
  auto* group = panel->addComponent<ui::CanvasGroup>();
  GameObject* img = imageBox("Box", panel, {200, 200, 200, 200});
  img->getComponent<ui::Image>()->color = Color::green();
  if (fe.hasFont()) text(panel, {500, 200, 300, 60}, "看不见的字");

  uint32_t full = at(shot(), {300, 300});
  EXPECT_GT(green(full), 250);

  group->alpha = 0.5f;
  uint32_t half = at(shot(), {300, 300});
  EXPECT_NEAR(green(half), 128, 3);

  group->alpha = 0;
  Pixels px = shot();
  int lit = 0;
  forEachIn(px, {0, 0, 1280, 720}, [&](uint32_t p) { lit += !isBlack(p); });
  EXPECT_EQ(lit, 0);
}

TEST_F(FrontendFixture, DrawOrderFollowsCanvasesThenTree) {
  // Made first but sorted above: the upper canvas wins where they overlap.
  GameObject* top = makeCanvas("Top", 5);
  imageBox("Blue", top, {100, 100, 100, 100})->getComponent<ui::Image>()->color = {0, 0, 1, 1};
  imageBox("Red", canvas, {100, 100, 100, 100})->getComponent<ui::Image>()->color = Color::red();
  // Within one canvas: a later sibling over an earlier one, a child over its parent.
  GameObject* a = imageBox("A", canvas, {400, 100, 100, 100});
  a->getComponent<ui::Image>()->color = Color::red();
  GameObject* child = imageBox("Child", a, {0, 0, 50, 50});
  child->getComponent<ui::Image>()->color = {0, 0, 1, 1};
  imageBox("B", canvas, {450, 100, 100, 100})->getComponent<ui::Image>()->color = Color::green();

  Pixels px = shot();
  EXPECT_GT(blue(at(px, {150, 150})), 250);
  EXPECT_GT(blue(at(px, {420, 120})), 250);   // child over parent
  EXPECT_GT(green(at(px, {470, 150})), 250);  // later sibling over the child's parent
  EXPECT_GT(red(at(px, {420, 180})), 250);
}

TEST_F(FrontendFixture, RotationAndScaleMoveTheCorners) {
  GameObject* o = imageBox("Diamond", canvas, {590, 310, 100, 100});
  o->getComponent<ui::Image>()->color = Color::red();
  o->transform().pivot = {0.5f, 0.5f};
  o->transform().anchoredPosition = {640, 360};
  o->transform().localRotation = 45;
  Pixels px = shot();
  EXPECT_GT(red(at(px, {640, 360})), 250);
  EXPECT_GT(red(at(px, {700, 360})), 200);   // inside the diamond, outside the square
  EXPECT_TRUE(isBlack(at(px, {685, 405})));  // the square's corner is cut off

  o->transform().localRotation = 0;
  o->transform().localScale = {2, 0.5f};
  px = shot();
  EXPECT_GT(red(at(px, {735, 360})), 250);
  EXPECT_TRUE(isBlack(at(px, {640, 390})));
}

TEST_F(FrontendFixture, MissingPicturesBecomeNamedPlaceholders) {
  GameObject* o = imageBox("Portrait", canvas, {100, 100, 200, 200});
  o->getComponent<ui::Image>()->sprite = "Enviroment/Portrait/没有的图";
  GameObject* plain = imageBox("Plain", canvas, {400, 100, 200, 200});
  plain->getComponent<ui::Image>()->color = {0.2f, 0.4f, 0.6f, 1};
  Pixels px = shot();

  const Color want = sdl::SpriteCache::placeholderColor("Enviroment/Portrait/没有的图");
  const uint32_t p = at(px, {150, 250});
  EXPECT_NEAR(red(p), want.r * 255, 3);
  EXPECT_NEAR(green(p), want.g * 255, 3);
  EXPECT_NEAR(blue(p), want.b * 255, 3);
  EXPECT_TRUE(isBlack(at(px, {100.5f, 299.5f}))) << "corners are rounded";
  if (fe.hasFont()) {
    int ink = 0;  // the name written across the middle
    forEachIn(px, {120, 185, 160, 30}, [&](uint32_t q) { ink += red(q) < 100 && green(q) < 100; });
    EXPECT_GT(ink, 20);
  }
  EXPECT_EQ(at(px, {500, 200}), 0x336699FFu);
  EXPECT_EQ(sdl::SpriteCache::shortName("a/b/小明"), "小明");
}

// Opaque drawings skip blending and a full-screen one stands in for the clear: neither may
// change what is seen, nor leave last frame's pixels behind once the cover goes.
TEST_F(FrontendFixture, OpaqueShortcutsDrawTheSamePicture) {
  GameObject* back = imageBox("Back", canvas, {0, 0, 1280, 720});
  back->getComponent<ui::Image>()->color = {0.2f, 0.4f, 0.6f, 1};
  GameObject* tag = imageBox("Tag", canvas, {100, 100, 200, 100});
  auto* img = tag->getComponent<ui::Image>();
  img->sprite = "Enviroment/UI/没有的按钮";
  img->color = {0.5f, 1, 0.25f, 1};  // a tint, baked into the placeholder
  Pixels px = shot();
  EXPECT_EQ(at(px, {640, 500}), 0x336699FFu);
  const Color base = sdl::SpriteCache::placeholderColor("Enviroment/UI/没有的按钮");
  const uint32_t p = at(px, {120, 120});
  EXPECT_NEAR(red(p), base.r * 0.5f * 255, 2);
  EXPECT_NEAR(green(p), base.g * 255, 2);
  EXPECT_NEAR(blue(p), base.b * 0.25f * 255, 2);
  EXPECT_EQ(at(px, {100.5f, 199.5f}), 0x336699FFu) << "the rounded corner shows the back";

  img->color.a = 0.5f;  // translucent: blended over the back
  px = shot();
  EXPECT_NEAR(red(at(px, {120, 120})), (base.r * 0.5f * 255 + 0x33) / 2, 3);

  back->setActive(false);  // no cover any more: cleared to the camera's black
  px = shot();
  EXPECT_TRUE(isBlack(at(px, {640, 500})));
  EXPECT_TRUE(isBlack(at(px, {100.5f, 199.5f})));
}

TEST_F(FrontendFixture, TextIsRasterisedOnlyWhenItChanges) {
  if (!fe.hasFont()) GTEST_SKIP() << "no Chinese font on this machine";
  auto* t = text(canvas, {100, 100, 400, 100}, "静止的文字");
  auto* typing = text(canvas, {100, 300, 400, 100}, "");
  rt.step();
  const uint64_t warm = fe.textCache()->rasterisations();
  rt.steps(10);
  EXPECT_EQ(fe.textCache()->rasterisations(), warm);

  const std::string line = "一个字一个字地出现";
  for (size_t n = 3; n <= line.size(); n += 3) {
    typing->text = line.substr(0, n);
    rt.step();
  }
  EXPECT_EQ(fe.textCache()->rasterisations(), warm + 9);

  // Each of size, colour and wrapping width remakes it once.
  t->fontSize = 20;
  rt.steps(2);
  t->color = Color::yellow();
  rt.steps(2);
  t->transform().sizeDelta.x = 60;
  rt.steps(2);
  EXPECT_EQ(fe.textCache()->rasterisations(), warm + 12);

  // A text gone for a while gives its texture back.
  const size_t held = fe.textCache()->size();
  t->gameObject().destroy();
  rt.steps(static_cast<int>(sdl::TextCache::kEvictAfterFrames) + 2);
  EXPECT_EQ(fe.textCache()->size(), held - 1);
}

TEST_F(FrontendFixture, WindowEventsBecomeTheGamesInput) {
  EXPECT_EQ(Frontend::toCanvas(0, 0), (Vec2{0, 720}));
  int clicks = 0;
  button("Button", canvas, {100, 600, 200, 100}, &clicks);  // top-left area of the screen

  auto mouse = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = 0;
    SDL_PushEvent(&e);
  };
  mouse(SDL_MOUSEBUTTONDOWN, 150, 50);
  fe.frame(rt, Time::kFixedStep);
  EXPECT_EQ(Input::mousePosition(), (Vec2{150, 670}));
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  mouse(SDL_MOUSEBUTTONUP, 150, 50);
  fe.frame(rt, Time::kFixedStep);
  EXPECT_EQ(clicks, 1);

  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "你好", sizeof e.text.text);
  SDL_PushEvent(&e);
  fe.frame(rt, Time::kFixedStep);
  EXPECT_EQ(rt.input().textThisFrame(), "你好");
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&k);
  fe.frame(rt, Time::kFixedStep);
  EXPECT_TRUE(rt.input().backspaceThisFrame());

  Application::resetQuit();
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  fe.frame(rt, Time::kFixedStep);
  EXPECT_TRUE(Application::quitRequested());
  Application::resetQuit();
}

TEST_F(FrontendFixture, ScreenshotWritesThePictureShownAsAPng) {
  imageBox("Box", canvas, {0, 0, 64, 64})->getComponent<ui::Image>()->color = Color::red();
  rt.step();
  const auto path = std::filesystem::temp_directory_path() / "campus_frontend_shot.png";
  ASSERT_TRUE(fe.screenshot(path.string()));
  SDL_Surface* read = IMG_Load(path.c_str());
  ASSERT_NE(read, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 1280);
  EXPECT_EQ(rgba->h, 720);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  };
  // The box in the lower-left corner; black above it.
  EXPECT_EQ(pixel(10, 700), 0xFF0000FFu);
  EXPECT_EQ(pixel(10, 600), 0x000000FFu);
  SDL_FreeSurface(rgba);
  std::filesystem::remove(path);
  EXPECT_FALSE(fe.screenshot("/nonexistent-dir/x.png"));
}

TEST_F(FrontendFixture, ClosingUnplugsTheFont) {
  fe.close();
  EXPECT_EQ(dynamic_cast<const sdl::FontLibrary*>(&ui::TextMetrics::current()), nullptr);
  EXPECT_FALSE(fe.screenshot("unused.png"));
  rt.step();  // no renderer left to call
}

// A frame that would show what is shown already is neither drawn nor presented; any change
// that shows is, once; and a screenshot still sees the picture.
TEST_F(FrontendFixture, OnlyChangedFramesAreDrawnAndPresented) {
  GameObject* boxObj = imageBox("Box", canvas, {100, 100, 200, 100});
  auto* img = boxObj->getComponent<ui::Image>();
  img->color = {0.2f, 0.4f, 0.6f, 1};
  auto* label = text(canvas, {400, 100, 300, 60}, "静止的文字");
  GameObject* tag = imageBox("Tag", canvas, {100, 400, 160, 60});
  tag->getComponent<ui::Image>()->sprite = "Enviroment/UI/按钮";
  auto* group = box("Group", canvas, {0, 0, 1280, 720})->addComponent<ui::CanvasGroup>();
  imageBox("InGroup", &group->gameObject(), {800, 400, 50, 50});
  auto idle = [&](int frames) {
    const uint64_t before = fe.presentedFrames();
    for (int i = 0; i < frames; ++i) fe.frame(rt, Time::kFixedStep);
    return fe.presentedFrames() - before;
  };
  idle(2);
  EXPECT_EQ(idle(5), 0u);

  using Change = std::function<void()>;
  const std::pair<const char*, Change> changes[] = {
      {"colour", [&] { img->color.r = 0.9f; }},
      {"opacity", [&] { img->color.a = 0.5f; }},
      {"group opacity", [&] { group->alpha = 0.5f; }},
      {"text", [&] { label->text = "变了"; }},
      {"size", [&] { boxObj->transform().sizeDelta.x += 10; }},
      {"position", [&] { boxObj->transform().anchoredPosition.y += 1; }},
      {"sprite", [&] { tag->getComponent<ui::Image>()->sprite = "Enviroment/UI/另一个"; }},
      {"hidden", [&] { tag->setActive(false); }},
      {"shown", [&] { tag->setActive(true); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    EXPECT_EQ(idle(1), 1u);
    EXPECT_EQ(idle(3), 0u);
  }

  // Idle frames leave the picture for screenshots; so does a screenshot for the next frames.
  Pixels px = *fe.capture();
  EXPECT_EQ(idle(2), 0u);
  Pixels again = *fe.capture();
  EXPECT_EQ(px.rgba, again.rgba);
  EXPECT_NEAR(red(at(px, {150, 150})), 0.9f * 255 * 0.5f, 3);

  // A window uncovered is shown again, changed or not.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&e);
  EXPECT_EQ(idle(1), 1u);
}

namespace {
// Moves an object a little in each of the next `frames` frames.
Sequence slide(GameObject* o, int frames) {
  for (int i = 0; i < frames; ++i) {
    co_await Wait::frame();
    o->transform().anchoredPosition.x += 3;
  }
}
}  // namespace

TEST_F(FrontendFixture, AnimatedFramesArePresentedEveryFrame) {
  GameObject* o = imageBox("Moving", canvas, {0, 300, 100, 100});
  fe.frame(rt, Time::kFixedStep);
  const uint64_t before = fe.presentedFrames();
  o->getComponent<ui::Image>()->startSequence(slide(o, 10));
  for (int i = 0; i < 15; ++i) fe.frame(rt, Time::kFixedStep);
  EXPECT_EQ(fe.presentedFrames() - before, 10u);
}

// Placeholders are made once per name and drawn at any size and tint: a box that grows and
// changes colour every frame makes no texture, and still looks as a placeholder does.
TEST_F(FrontendFixture, PlaceholdersAtAnySizeOrTintMakeNothingNew) {
  const std::string name = "Enviroment/UI/会长大的按钮";
  GameObject* o = imageBox("Growing", canvas, {100, 100, 120, 60});
  auto* img = o->getComponent<ui::Image>();
  img->sprite = name;
  rt.step();
  const sdl::SpriteCache& sprites = *fe.spriteCache();
  const uint64_t made = sprites.texturesMade();
  for (int i = 0; i < 60; ++i) {
    o->transform().sizeDelta = {120.0f + i * 3, 60.0f + i};
    img->color = {1, 1 - i / 120.0f, 0.5f + i / 200.0f, 1};
    rt.step();
  }
  EXPECT_EQ(sprites.texturesMade(), made);
  EXPECT_LE(sprites.placeholderTextures(), 2u);  // the corners and the name

  // At its last size and tint: the tinted base colour inside, the back at the corners, the
  // name across the middle.
  const Color base = sdl::SpriteCache::placeholderColor(name);
  const Color tint = img->color;
  const Rect r{100, 100, 120.0f + 59 * 3, 60.0f + 59};
  Pixels px = shot();
  const uint32_t inside = at(px, {r.x + 20, r.y + 20});
  EXPECT_NEAR(red(inside), base.r * tint.r * 255, 2);
  EXPECT_NEAR(green(inside), base.g * tint.g * 255, 2);
  EXPECT_NEAR(blue(inside), base.b * tint.b * 255, 2);
  EXPECT_TRUE(isBlack(at(px, {r.x + 0.5f, r.y + r.h - 0.5f})));
  if (fe.hasFont()) {
    int ink = 0;
    forEachIn(px, {r.x + 10, r.y + r.h / 2 - 12, r.w - 20, 24},
              [&](uint32_t q) { ink += red(q) < 100 && green(q) < 100; });
    EXPECT_GT(ink, 20);
  }

  // A bar's share of it: the rest shows the back.
  img->fillAmount = 0.5f;
  px = shot();
  EXPECT_FALSE(isBlack(at(px, {r.x + r.w * 0.25f, r.y + 20})));
  EXPECT_TRUE(isBlack(at(px, {r.x + r.w * 0.75f, r.y + 20})));
}

// A placeholder or a picture in the world mirrored is the mirror image of the one not
// mirrored: the protagonist's figure, which faces right, and a placeholder of the same size.
TEST_F(FrontendFixture, MirroredSpritesAreMirrorImages) {
  rt.scenes().registerScene("world", [](Scene&) {
    GameObject::create("Camera")->addComponent<Camera>();
    GameObject::create("Figure")->addComponent<ui::SpriteRenderer>()->size = {0.8f, 2.2f};
  });
  rt.scenes().loadNow("world");
  auto* s = rt.scenes().activeScene()->find("Figure")->getComponent<ui::SpriteRenderer>();
  for (const char* sprite : {"Enviroment/Player/镜子里的人", "Enviroment/Player/皮皮"}) {
    SCOPED_TRACE(sprite);
    s->sprite = sprite;
    s->flipX = false;
    Pixels plain = shot();
    s->flipX = true;
    Pixels mirrored = shot();
    // Around the centre of the screen, and black all round.
    int differ = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) differ += plain.at(x, y) != mirrored.at(1279 - x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_NE(plain.rgba, mirrored.rgba);
  }
}

// An opaque drawing over the whole screen stands in for the clear and for everything under it.
TEST_F(FrontendFixture, AFullScreenCoverDropsWhatItHides) {
  for (int i = 0; i < 20; ++i)
    imageBox("Under", canvas, {i * 30.0f, 100, 25, 25})->getComponent<ui::Image>()->color =
        Color::red();
  GameObject* top = makeCanvas("Top", 1);
  imageBox("Cover", top, {0, 0, 1280, 720})->getComponent<ui::Image>()->color = {0.2f, 0.4f, 0.6f,
                                                                                 1};
  imageBox("Over", top, {10, 10, 50, 50})->getComponent<ui::Image>()->color = Color::green();
  Pixels px = shot();
  const auto& drawn = fe.drawer()->lastDrawn().commands();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, sdl::DrawCommand::Kind::Fill);
  EXPECT_EQ(at(px, {20, 112}), 0x336699FFu);
  EXPECT_GT(green(at(px, {20, 20})), 250);
}

TEST(RendererChoice, EmulatedOpenGlIsKnownByItsName) {
  const std::pair<const char*, bool> names[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"virgl (Intel(R) UHD Graphics 630)", false},
      {"", false},
  };
  for (const auto& [name, emulated] : names)
    EXPECT_EQ(Frontend::isEmulatedOpenGl(name), emulated) << name;
}

// A real window on an X display (Xvfb, when the machine has it): the renderer is chosen as the
// window comment says, and the choice is logged.
TEST(RendererChoice, RealWindowsChooseTheirRenderer) {
#if defined(__SANITIZE_ADDRESS__)
  // A real window loads the system's OpenGL and D-Bus, which keep what they allocate for the
  // life of the process: the leak checker would blame them.
  GTEST_SKIP() << "not under the sanitizers";
#endif
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
  // A folder of this run's own: other test runs on the machine may be choosing at the same time.
  const testing_support::TempDataFolder scratch(false);
  const std::filesystem::path& dir = scratch.path();
  std::filesystem::create_directories(dir / "none");
  std::filesystem::create_directories(dir / "card");
  std::ofstream(dir / "card" / "renderD128");
  const std::string displayFile = (dir / "display").string();
  // -noreset: the server would otherwise reset each time its last window closes, and the next
  // case's window could find it in the middle of that.
  const std::string cmd = "Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>'" +
                          displayFile + "' >/dev/null 2>&1 & echo $!";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  int xvfb = 0;
  ASSERT_EQ(fscanf(p, "%d", &xvfb), 1);
  pclose(p);
  std::string display;
  for (int i = 0; i < 100 && display.empty(); ++i) {
    SDL_Delay(50);
    std::ifstream(displayFile) >> display;
  }
  struct Restore {
    std::string video = getenv("SDL_VIDEODRIVER") ? getenv("SDL_VIDEODRIVER") : "";
    std::string x = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    int pid;
    ~Restore() {
      if (video.empty())
        unsetenv("SDL_VIDEODRIVER");
      else
        setenv("SDL_VIDEODRIVER", video.c_str(), 1);
      if (x.empty())
        unsetenv("DISPLAY");
      else
        setenv("DISPLAY", x.c_str(), 1);
      unsetenv("SDL_RENDER_DRIVER");
      Frontend::setGraphicsDeviceFolder({});
      kill(pid, SIGTERM);
    }
  } restore{.pid = xvfb};
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  setenv("DISPLAY", (":" + display).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);

  struct Case {
    const char* folder;
    const char* envDriver;
    const char* setting;
    const char* renderer;
    const char* why;
  };
  const Case cases[] = {
      {"none", nullptr, "", "software", "no graphics device"},
      {"card", nullptr, "", "software", "OpenGL emulated by llvmpipe"},
      {"card", "opengl", "software", "opengl", "SDL_RENDER_DRIVER"},
      {"none", nullptr, "opengl", "opengl", "the renderer setting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.setting);
    Frontend::setGraphicsDeviceFolder(dir / c.folder);
    if (c.envDriver)
      setenv("SDL_RENDER_DRIVER", c.envDriver, 1);
    else
      unsetenv("SDL_RENDER_DRIVER");
    Log::startCapture();
    Runtime rt;
    Frontend fe;
    ASSERT_TRUE(fe.open("choice", {.vsync = false, .audio = false, .renderer = c.setting}));
    EXPECT_EQ(fe.rendererName(), c.renderer);
    EXPECT_TRUE(Log::contains(c.why, LogLevel::Info));
    Log::stopCapture();
  }
}

// The sound device opens after the first frame is shown; what played before starts then.
TEST(SoundDevice, OpensAfterTheFirstFrameAndKeepsWhatPlayedBefore) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto clip = AudioClip::load("Sounds/按钮2");
  if (!clip) GTEST_SKIP() << "no sound resource";
  Runtime rt;
  rt.scenes().registerScene("s", [](Scene&) {});
  rt.scenes().loadNow("s");
  Frontend fe;
  ASSERT_TRUE(fe.open("sound", {.vsync = false, .audio = true, .hidden = true}));
  EXPECT_FALSE(fe.hasSound());
  AudioBackend& backend = AudioBackend::current();
  const int music = backend.play(*clip, 0.5f, true, false);
  ASSERT_GT(music, 0);
  EXPECT_TRUE(backend.isPlaying(music));
  backend.setVolume(music, 0.25f);
  fe.frame(rt, Time::kFixedStep);  // the first frame: shown before the device is looked for
  EXPECT_FALSE(fe.hasSound());
  fe.frame(rt, Time::kFixedStep);
  if (!fe.hasSound()) GTEST_SKIP() << "no sound device";
  EXPECT_EQ(&AudioBackend::current(), &backend);
  EXPECT_TRUE(backend.isPlaying(music));
  // Quitting stops the sound at once and goes back to the silent backend. The device is left
  // for the process's end, which the leak checker would count as lost: it sees a plain close.
#if defined(__SANITIZE_ADDRESS__)
  fe.close();
#else
  fe.closeForExit();
#endif
  EXPECT_NE(&AudioBackend::current(), &backend);
  EXPECT_FALSE(AudioBackend::current().isPlaying(music));
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(Mix_Playing(-1), 0);
  // What the end of the process would do, for the tests that follow in this process.
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
}

TEST(SoundDevice, WhatWaitedIsDroppedWhenThereIsNone) {
  const char* old = getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  AudioClip clip("Sounds/x", "/nonexistent/x.wav", 0);
  sdl::SdlAudioBackend audio;
  audio.holdUntilOpen();
  const int waiting = audio.play(clip, 1, true, false);
  EXPECT_GT(waiting, 0);
  EXPECT_TRUE(audio.isPlaying(waiting));
  EXPECT_FALSE(audio.open());
  EXPECT_FALSE(audio.isPlaying(waiting));
  EXPECT_EQ(audio.play(clip, 1, false, false), 0);
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// Sound on the mixer (SDL's dummy device in CI).
struct MixerFixture : ::testing::Test {
  sdl::SdlAudioBackend audio;
  std::shared_ptr<AudioClip> clip;
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    clip = AudioClip::load("Sounds/按钮2");
    if (!clip) GTEST_SKIP() << "no sound resource";
    if (!audio.open()) GTEST_SKIP() << "no sound device";
  }
};

TEST_F(MixerFixture, VoicesStopMuteAndIgnoreUnknownIds) {
  const int loop = audio.play(*clip, 0.5f, true, false);
  ASSERT_GT(loop, 0);
  EXPECT_TRUE(audio.isPlaying(loop));
  audio.setMuted(loop, true);  // silent but still going
  EXPECT_TRUE(audio.isPlaying(loop));
  audio.setMuted(loop, false);
  audio.setVolume(loop, std::nanf(""));
  const int other = audio.play(*clip, 1, true, true);
  EXPECT_NE(other, loop);
  audio.stop(loop);
  EXPECT_FALSE(audio.isPlaying(loop));
  EXPECT_TRUE(audio.isPlaying(other));
  for (int id : {0, -1, 9999, loop}) {
    audio.stop(id);
    audio.setVolume(id, 1);
    audio.setMuted(id, false);
    EXPECT_FALSE(audio.isPlaying(id));
  }
  // More voices than channels: room is made rather than sounds dropped.
  std::vector<int> many;
  for (int i = 0; i < 40; ++i) many.push_back(audio.play(*clip, 1, true, true));
  for (int id : many) EXPECT_TRUE(audio.isPlaying(id));
  AudioClip missing("Sounds/none", "/nonexistent/none.wav", 0);
  EXPECT_EQ(audio.play(missing, 1, false, false), 0);
}

TEST(MixerWithoutDevice, RunsSilentAndSaysSo) {
  const char* old = getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  Log::startCapture();
  sdl::SdlAudioBackend audio;
  EXPECT_FALSE(audio.open());
  EXPECT_TRUE(Log::contains("runs silent", LogLevel::Warning));
  Log::stopCapture();
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  AudioClip clip("Sounds/x", "/nonexistent/x.wav", 0);
  EXPECT_EQ(audio.play(clip, 1, false, false), 0);
}

}  // namespace
