#pragma once
// Shared set-up for the tests that draw: the interface fixture's runtime drawn into a hidden
// window on SDL's offscreen driver, and the screen read back after a step.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdl/Frontend.h"
#include "test_ui_support.h"

namespace uitest {

struct WindowFixture : UiFixture {
  sdl::Frontend fe;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UiFixture::SetUp();
    if (!fe.open("test", {.vsync = false, .audio = false, .hidden = true}))
      GTEST_SKIP() << "no offscreen window: " << SDL_GetError();
    rt.setRenderer(&fe);
  }
  void TearDown() override { rt.setRenderer(nullptr); }

  // The screen after one more step.
  sdl::Pixels shot() {
    rt.step();
    auto p = fe.capture();
    EXPECT_TRUE(p.has_value());
    return p ? *p : sdl::Pixels{};
  }
};

}  // namespace uitest
