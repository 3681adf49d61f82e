// Pictures through SDL_image, drawn offscreen: drawings rasterised at the size they are drawn
// and copied unscaled, pictures of their own size, what a missing or broken file becomes, the
// stand-in while a new size settles, what is freed, and the decoder's own rules. (Mirrored
// pictures are with the mirrored placeholders, in test_frontend.cpp.)
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Frontend.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/SpriteRenderer.h"
#include "test_window_support.h"

namespace {

using namespace engine;
using engine::sdl::Frontend;
using engine::sdl::PictureLookup;
using engine::sdl::Pixels;
using engine::sdl::SpriteCache;
namespace fs = std::filesystem;

// Four upright stripes, red, green, blue and white, across a drawing 40 x 10.
const char* const kStripes =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10" viewBox="0 0 40 10">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/>
  <rect x="10" y="0" width="10" height="10" fill="#00ff00"/>
  <rect x="20" y="0" width="10" height="10" fill="#0000ff"/>
  <rect x="30" y="0" width="10" height="10" fill="#ffffff"/>
</svg>)";

// A resources root of its own, with the pictures the tests draw.
struct PictureFiles {
  fs::path root;
  PictureFiles() {
    static int counter = 0;
    root = fs::temp_directory_path() /
           ("campus-pictures-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(root / "P");
    write("P/Stripes.svg", kStripes);
    write("P/BadDrawing.svg", "this is not a drawing");
    write("P/Screen.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="9" viewBox="0 0 16 9">
  <rect x="0" y="0" width="16" height="9" fill="#336699"/></svg>)");
    write("P/Broken.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0", 18));  // cut short
    Resources::setRoot(root);
  }
  ~PictureFiles() {
    Resources::setRoot({});
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(root / name, std::ios::binary) << bytes;
  }
  // A `w` x `h` picture of one colour, saved as PNG or JPEG.
  void solid(const std::string& name, int w, int h, Uint32 rgb) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(s, nullptr, rgb);
    const std::string path = (root / name).string();
    if (name.ends_with(".png"))
      IMG_SavePNG(s, path.c_str());
    else
      IMG_SaveJPG(s, path.c_str(), 95);
    SDL_FreeSurface(s);
  }
};

uint8_t red(uint32_t p) { return p >> 24; }
uint8_t green(uint32_t p) { return (p >> 16) & 0xFF; }
uint8_t blue(uint32_t p) { return (p >> 8) & 0xFF; }

struct PictureFixture : uitest::WindowFixture {
  PictureFiles files;

  ui::Image* picture(const std::string& sprite, Rect r) {
    auto* img = imageBox(sprite, canvas, r)->getComponent<ui::Image>();
    img->sprite = sprite;
    return img;
  }
  // A canvas point (origin lower-left) of the screen picture.
  static uint32_t at(const Pixels& px, float x, float y) {
    return px.at(static_cast<int>(x), static_cast<int>(720 - y));
  }
};

TEST_F(PictureFixture, DrawingsAreRasterisedAtTheirDrawnSizeAndCopiedUnscaled) {
  // Placed and sized between pixels: made 80 x 20 and put on whole pixels, each stripe exactly
  // 20 pixels wide.
  picture("P/Stripes", {100.3f, 100, 79.6f, 20});
  Pixels px = shot();
  EXPECT_EQ(fe.spriteCache()->pictureTextures(), 1u);
  EXPECT_EQ(fe.spriteCache()->pictureBytes(), 80u * 20 * 4);
  const uint32_t expected[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF};
  for (int stripe = 0; stripe < 4; ++stripe) {
    SCOPED_TRACE("stripe " + std::to_string(stripe));
    // Its first and last columns are its own colour through and through: nothing was scaled.
    EXPECT_EQ(at(px, 100.0f + stripe * 20, 110), expected[stripe]);
    EXPECT_EQ(at(px, 119.0f + stripe * 20, 110), expected[stripe]);
  }
  EXPECT_EQ(at(px, 99, 110), 0x000000FFu);
  EXPECT_EQ(at(px, 180, 110), 0x000000FFu);
}

// On a window of twice the pixels, a drawing is made at twice its size once the new size has
// settled, and drawn unscaled there.
TEST_F(PictureFixture, AtTwiceThePixelsDrawingsAreMadeTwiceAsLarge) {
  picture("P/Stripes", {100, 100, 80, 20});
  shot();
  SDL_SetWindowSize(SDL_RenderGetWindow(fe.sdlRenderer()), 2560, 1440);
  for (uint64_t i = 0; i < SpriteCache::kSettleFrames + 2; ++i) shot();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(fe.sdlRenderer(), &w, &h);
  ASSERT_EQ(w, 2560) << "the window did not grow";
  EXPECT_EQ(fe.spriteCache()->pictureBytes(), (80u * 20 + 160 * 40) * 4);
  // The old size goes once it is no longer drawn.
  for (uint64_t i = 0; i < SpriteCache::kPictureEvictAfterFrames + 2; ++i) rt.step();
  EXPECT_EQ(fe.spriteCache()->pictureBytes(), 160u * 40 * 4);
  const Pixels px = shot();
  ASSERT_EQ(px.width, 2560);
  // Each stripe 40 pixels wide, its edge columns its own colour.
  EXPECT_EQ(px.at(200, 1440 - 220), 0xFF0000FFu);
  EXPECT_EQ(px.at(239, 1440 - 220), 0xFF0000FFu);
  EXPECT_EQ(px.at(240, 1440 - 220), 0x00FF00FFu);
}

// A screenshot does not wait for a new size to settle: a drawing that has just grown is read
// back made at its new size, not as its old picture stretched.
TEST_F(PictureFixture, AScreenshotShowsADrawingThatJustGrewAtItsNewSize) {
  ui::Image* img = picture("P/Stripes", {100, 100, 80, 20});
  shot();
  img->gameObject().transform().sizeDelta = {160, 40};
  const Pixels px = shot();
  EXPECT_EQ(fe.spriteCache()->pictureBytes(), (80u * 20 + 160 * 40) * 4);
  // Each stripe 40 pixels wide, its edge columns its own colour: nothing was scaled.
  EXPECT_EQ(at(px, 139, 120), 0xFF0000FFu);
  EXPECT_EQ(at(px, 140, 120), 0x00FF00FFu);
  EXPECT_EQ(at(px, 179, 120), 0x00FF00FFu);
}

TEST_F(PictureFixture, PngAndJpegKeepTheirOwnSize) {
  files.solid("P/Photo.jpg", 16, 8, 0x2060C0);
  files.solid("P/Icon.png", 10, 10, 0xC04020);
  picture("P/Photo", {0, 0, 64, 32});
  picture("P/Icon", {200, 0, 40, 40});
  Pixels px = shot();
  // Drawn over their boxes, scaled from their own size.
  const uint32_t photo = at(px, 32, 16), icon = at(px, 220, 20);
  EXPECT_NEAR(red(photo), 0x20, 6);
  EXPECT_NEAR(green(photo), 0x60, 6);
  EXPECT_NEAR(blue(photo), 0xC0, 6);
  EXPECT_EQ(icon, 0xC04020FFu);
  EXPECT_EQ(fe.spriteCache()->pictureBytes(), (16u * 8 + 10 * 10) * 4);
}

TEST_F(PictureFixture, MissingAndBrokenPicturesArePlaceholdersLoggedOnceByName) {
  Log::setQuiet(true);
  Log::startCapture();
  const char* names[] = {"P/BadDrawing", "P/Broken", "P/Nowhere"};
  for (int i = 0; i < 3; ++i) picture(names[i], {i * 300.0f, 100, 200, 200});
  Pixels px;
  for (int i = 0; i < 5; ++i) px = shot();
  const std::vector<std::string> log = Log::stopCapture();
  Log::setQuiet(false);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    int mentions = 0;
    for (const std::string& line : log) mentions += line.find(names[i]) != std::string::npos;
    EXPECT_EQ(mentions, 1);
    // The placeholder's own colour inside its rim.
    const Color c = SpriteCache::placeholderColor(names[i]);
    const uint32_t inside = at(px, i * 300.0f + 20, 120);
    EXPECT_NEAR(red(inside), c.r * 255, 2);
    EXPECT_NEAR(green(inside), c.g * 255, 2);
    EXPECT_NEAR(blue(inside), c.b * 255, 2);
  }
}

// A picture over the whole screen stands in for the clear and everything under it, though it
// is put an eighth of a pixel into its pixels.
TEST_F(PictureFixture, AnOpaquePictureOverTheScreenDropsWhatItHides) {
  imageBox("Under", canvas, {10, 10, 100, 100})->getComponent<ui::Image>()->color = Color::red();
  picture("P/Screen", {0, 0, 1280, 720});
  Pixels px = shot();
  EXPECT_EQ(at(px, 20, 20), 0x336699FFu);
  const auto& drawn = fe.drawer()->lastDrawn().commands();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, sdl::DrawCommand::Kind::Copy);
  EXPECT_EQ(drawn[0].blend, SDL_BLENDMODE_NONE);
}

// A drawing that lets the screen through round its edges and nothing through its middle: the
// middle is copied without blending and only the rest blended, and the screen shows the same
// as a blend of the whole would, upright or mirrored.
TEST_F(PictureFixture, APictureCopiesItsOpaqueMiddleAndBlendsOnlyItsEdges) {
  files.write("P/Card.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">
  <rect x="10" y="10" width="50" height="60" fill="#ff0000"/>
  <rect x="60" y="10" width="50" height="60" fill="#00ff00"/>
  <rect x="0" y="0" width="120" height="10" fill="#ffffff" opacity="0.5"/></svg>)");
  const sdl::DecodedPicture d = sdl::decodePicture(files.root / "P/Card.svg", 0, 0);
  ASSERT_NE(d.surface, nullptr);
  EXPECT_FALSE(d.opaque);
  EXPECT_EQ(d.core.x, 10);
  EXPECT_EQ(d.core.y, 10);
  EXPECT_EQ(d.core.w, 100);
  EXPECT_EQ(d.core.h, 60);

  // In the world, 120 x 80 pixels at the screen's centre, upright then mirrored.
  rt.scenes().registerScene("world", [](Scene&) {
    GameObject::create("Camera")->addComponent<Camera>();
    GameObject::create("Card")->addComponent<ui::SpriteRenderer>()->sprite = "P/Card";
  });
  rt.scenes().loadNow("world");
  auto* card = rt.scenes().activeScene()->find("Card")->getComponent<ui::SpriteRenderer>();
  const float ppu = Camera::main()->pixelsPerUnit();
  card->size = {120 / ppu, 80 / ppu};
  const auto copiedWhole = [&] {
    int copied = 0;
    for (const sdl::DrawCommand& c : fe.drawer()->lastDrawn().commands())
      copied += c.kind == sdl::DrawCommand::Kind::Copy && c.blend == SDL_BLENDMODE_NONE;
    return copied;
  };
  const Pixels plain = shot();
  EXPECT_EQ(copiedWhole(), 1);
  // Red on the left, green on the right, the half-white band over the black above them.
  EXPECT_EQ(plain.at(640 - 49, 360), 0xFF0000FFu);
  EXPECT_EQ(plain.at(640 + 48, 360), 0x00FF00FFu);
  EXPECT_EQ(plain.at(640 - 55, 360), 0x000000FFu);
  EXPECT_NEAR(red(plain.at(640, 360 - 36)), 128, 2);
  card->flipX = true;
  const Pixels mirrored = shot();
  EXPECT_EQ(copiedWhole(), 1);
  int differ = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) differ += plain.at(x, y) != mirrored.at(1279 - x, y);
  EXPECT_EQ(differ, 0);
}

// The sprite cache itself, on the window's renderer: asked for a size, a drawing is decoded on
// a worker; until it is, the lookup is pending.
struct CacheFixture : PictureFixture {
  sdl::FontLibrary fonts;

  PictureLookup ready(SpriteCache& cache, const std::string& name, int w, int h) {
    cache.collectDecoded();
    PictureLookup found = cache.picture(name, w, h);
    if (found.state == PictureLookup::State::Pending) {
      EXPECT_TRUE(
          cache.waitForPictures(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
      cache.collectDecoded();
      found = cache.picture(name, w, h);
    }
    return found;
  }
};

TEST_F(CacheFixture, ANewSizeIsMadeOnceItHasSettledWithTheOldOneStandingIn) {
  SpriteCache cache(fe.sdlRenderer(), fonts);
  EXPECT_EQ(cache.picture("P/Stripes", 40, 10).state, PictureLookup::State::Pending);
  EXPECT_EQ(cache.picturesMissed(), 1);
  PictureLookup small = ready(cache, "P/Stripes", 40, 10);
  ASSERT_EQ(small.state, PictureLookup::State::Ready);
  EXPECT_EQ(small.picture->width, 40);
  EXPECT_EQ(small.picture->height, 10);
  EXPECT_TRUE(small.picture->opaque);
  cache.endFrame();

  // Drawn larger: the small one stands in until the size has held for a while.
  for (uint64_t i = 1; i < SpriteCache::kSettleFrames; ++i) {
    cache.collectDecoded();
    PictureLookup f = cache.picture("P/Stripes", 80, 20);
    EXPECT_EQ(f.picture, small.picture) << "frame " << i;
    EXPECT_EQ(cache.picturesDecoding(), 0u) << "frame " << i;
    cache.endFrame();
  }
  cache.collectDecoded();
  EXPECT_EQ(cache.picture("P/Stripes", 80, 20).picture, small.picture);
  EXPECT_EQ(cache.picturesDecoding(), 1u);
  EXPECT_EQ(cache.picturesMissed(), 0) << "a stand-in is no miss";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  PictureLookup large;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cache.collectDecoded();
    large = cache.picture("P/Stripes", 80, 20);
  } while (large.picture->width != 80 && std::chrono::steady_clock::now() < giveUp);
  EXPECT_EQ(large.picture->width, 80);
  cache.endFrame();

  // The small one, no longer drawn, goes in time; the large one stays while drawn.
  for (uint64_t i = 0; i <= SpriteCache::kPictureEvictAfterFrames + 1; ++i) {
    cache.collectDecoded();
    cache.picture("P/Stripes", 80, 20);
    cache.endFrame();
  }
  EXPECT_EQ(cache.pictureTextures(), 1u);
  EXPECT_EQ(cache.pictureBytes(), 80u * 20 * 4);
  for (uint64_t i = 0; i <= SpriteCache::kPictureEvictAfterFrames + 1; ++i) cache.endFrame();
  EXPECT_EQ(cache.pictureTextures(), 0u);
  EXPECT_EQ(cache.pictureBytes(), 0u);
}

TEST_F(CacheFixture, BeyondTheBudgetTheLeastLatelyDrawnGoFirst) {
  for (const char* n : {"A", "B", "C"}) files.write(std::string("P/") + n + ".svg", kStripes);
  const size_t one = 100 * 25 * 4;
  SpriteCache cache(fe.sdlRenderer(), fonts, 2 * one + one / 2);
  for (const char* n : {"P/A", "P/B", "P/C"}) {
    ASSERT_EQ(ready(cache, n, 100, 25).state, PictureLookup::State::Ready) << n;
    cache.endFrame();
  }
  // A, drawn first, is gone; B and C, within the budget, stay.
  EXPECT_EQ(cache.pictureBytes(), 2 * one);
  cache.collectDecoded();
  EXPECT_EQ(cache.picture("P/A", 100, 25).state, PictureLookup::State::Pending);
  EXPECT_EQ(cache.picture("P/B", 100, 25).state, PictureLookup::State::Ready);
  EXPECT_EQ(cache.picture("P/C", 100, 25).state, PictureLookup::State::Ready);
}

// The decoder's rules, one file each.
TEST(PictureDecoder, SizesOpacityAndFailures) {
  PictureFiles files;
  files.write("P/Seam.svg",  // two shapes meeting within a pixel row, at any size
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
  <rect x="0" y="0" width="10" height="5.5" fill="#ff0000"/>
  <rect x="0" y="5.5" width="10" height="4.5" fill="#0000ff"/></svg>)");
  files.write("P/Glass.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
  <rect x="0" y="0" width="10" height="10" fill="#ffffff" opacity="0.5"/></svg>)");
  struct Case {
    const char* file;
    int askW, askH;
    int w, h;  // 0: fails
    bool opaque;
  };
  const Case cases[] = {
      {"P/Stripes.svg", 0, 0, 40, 10, true},     // its own size
      {"P/Stripes.svg", 80, 0, 80, 20, true},    // the other side from the proportions
      {"P/Stripes.svg", 200, 20, 80, 20, true},  // fitted, proportions kept
      {"P/Seam.svg", 10, 10, 10, 10, true},      // nearly opaque where the shapes meet
      {"P/Glass.svg", 10, 10, 10, 10, false},    // meant to let through
      {"P/BadDrawing.svg", 10, 10, 0, 0, false}, {"P/Broken.png", 10, 10, 0, 0, false},
      {"P/Nowhere.svg", 10, 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.askW) + "x" +
                 std::to_string(c.askH));
    sdl::DecodedPicture d = sdl::decodePicture(files.root / c.file, c.askW, c.askH);
    if (c.w == 0) {
      EXPECT_EQ(d.surface, nullptr);
      EXPECT_FALSE(d.error.empty());
      continue;
    }
    ASSERT_NE(d.surface, nullptr) << d.error;
    EXPECT_EQ(d.surface->w, c.w);
    EXPECT_EQ(d.surface->h, c.h);
    EXPECT_EQ(d.opaque, c.opaque);
    EXPECT_EQ(d.surface->format->format,
              c.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
  }
}

}  // namespace
