// Timed players: the video stand-in and clip animations, in game time.
#include <string>
#include <vector>

#include "engine/Time.h"
#include "test_ui_support.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// The timed tests count frames of 1/60 s, so a length of 2 s is due after 120 frames. A player
// that starts by itself spends its first step on starting, with the time still at 0, so one step
// comes before the count. A play() call from the test spends none.
struct UiPlayback : UiFixture {};

TEST_F(UiPlayback, VideoEndsAfterItsLength) {
  auto* v = GameObject::create("Cover")->addComponent<ui::VideoPlayer>();
  v->length = 2;
  int ends = 0;
  v->onLoopPointReached.addListener([&] { ++ends; });
  rt.step();  // starts playing on its first frame
  EXPECT_TRUE(v->isPlaying());
  rt.steps(119);  // 1.983 s
  EXPECT_TRUE(v->isPlaying());
  EXPECT_EQ(ends, 0);
  rt.step();  // 2 s
  EXPECT_FALSE(v->isPlaying());
  EXPECT_EQ(ends, 1);
  rt.steps(200);
  EXPECT_EQ(ends, 1);

  // Pausing holds the time; a looping player reports each pass and goes on.
  v->isLooping = true;
  v->play();
  rt.steps(60);
  v->pause();
  rt.steps(300);
  EXPECT_NEAR(v->time(), 1.0, 1e-4);
  v->play();
  // One second is already played, so three more reach 4 s and pass the 2 s end twice: 1 + 2 = 3
  // reports.
  rt.steps(60 + 120);
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(v->isPlaying());
  v->stop();
  EXPECT_EQ(v->time(), 0);
}

TEST_F(UiPlayback, VideoNotPlayingOnAwakeWaitsForPlay) {
  auto* v = GameObject::create("Clip")->addComponent<ui::VideoPlayer>();
  // Has to be set before the first step, which is when a player would start by itself.
  v->playOnAwake = false;
  v->length = 0.5f;
  rt.steps(60);
  EXPECT_FALSE(v->isPlaying());
  v->play();
  rt.steps(30);
  EXPECT_FALSE(v->isPlaying());
}

TEST_F(UiPlayback, AnimationEndListenersRunOnceAndMayDestroyTheObject) {
  GameObject* cover = GameObject::create("Cover");
  auto* a = cover->addComponent<ui::Animation>();
  a->clip = "fade";
  a->addClip("fade", 0.5f);
  std::vector<std::string> ended;
  a->onEnd.addListener([&](const std::string& clip) { ended.push_back(clip); });
  // Runs after the listener above, so the clip name is recorded before its object goes. From then
  // on `a` and `cover` must not be used; `alive` turns false instead.
  a->onEnd.addListener([cover](const std::string&) { cover->destroy(); });
  Handle<GameObject> alive(cover);
  rt.step();
  EXPECT_TRUE(a->isPlaying("fade"));
  rt.steps(29);
  EXPECT_TRUE(ended.empty());
  EXPECT_NEAR(a->normalizedTime(), 29 / 30.0f, 1e-4);
  rt.step();
  EXPECT_EQ(ended, (std::vector<std::string>{"fade"}));
  EXPECT_FALSE(alive);
}

TEST_F(UiPlayback, AnimationStopsQuietlyAndReplaysWhenEnabledAgain) {
  GameObject* o = GameObject::create("Shine");
  auto* a = o->addComponent<ui::Animation>();
  a->length = 1;
  int ends = 0;
  a->onEnd.addListener([&](const std::string&) { ++ends; });
  rt.steps(30);
  a->stop();
  rt.steps(60);
  EXPECT_EQ(ends, 0);
  o->setActive(false);
  o->setActive(true);  // plays its clip again from the start
  EXPECT_TRUE(a->isPlaying("default"));
  // Enabling started the clip at once, so the full 60 frames of 1 s count from here.
  rt.steps(59);
  EXPECT_EQ(ends, 0);
  rt.step();
  EXPECT_EQ(ends, 1);

  a->playAutomatically = false;
  a->play("other");  // not added: uses `length`
  rt.steps(61);
  EXPECT_EQ(ends, 2);
}

TEST_F(UiPlayback, AnimatorKeepsNamedFlags) {
  auto* an = GameObject::create("Walker")->addComponent<ui::Animator>();
  EXPECT_FALSE(an->getBool("walk"));
  an->setBool("walk", true);
  an->setBool("left", false);
  EXPECT_TRUE(an->getBool("walk"));
  EXPECT_FALSE(an->getBool("left"));
  // getBool reads false both for a flag set to false and for one never set; hasBool shows that
  // this one was set.
  EXPECT_TRUE(an->hasBool("left"));
}

}  // namespace
