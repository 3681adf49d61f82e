// The panel animator frame by frame, the list's two height rules and the option row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interface/ButtonPanel.h"
#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {
namespace {

// A canvas with one animated panel, plus a separate host object that runs the sequences.
// Animations may deactivate the panel, and deactivating an object ends the sequences started on
// it, so most tests start them on the host.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.scenes().registerScene("ui", [](engine::Scene&) {});
    rt.scenes().loadNow("ui");
    canvas = engine::GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    host = engine::GameObject::create("Host")->addComponent<Host>();
    panel = engine::GameObject::createUi("Panel", canvas);
    anim = panel->addComponent<UIAnimation>();
    // Sets the length of the previous frame to 0.1 s. A sequence takes its first step as soon as
    // it is started and uses that length, which several expected values below rely on.
    rt.step(0.1f);
  }
  engine::ui::CanvasGroup* group() { return panel->getComponent<engine::ui::CanvasGroup>(); }
  // Adds an opacity group with a chosen starting value. Without it the panel has none, and a fade
  // creates one and starts from its far end.
  engine::ui::CanvasGroup* groupAt(float alpha) {
    auto* g = panel->addComponent<engine::ui::CanvasGroup>();
    g->alpha = alpha;
    return g;
  }
  float scale() const { return panel->transform().localScale.x; }

  class Host : public engine::Component {};

  engine::Runtime rt;
  engine::GameObject* canvas = nullptr;
  Host* host = nullptr;
  engine::GameObject* panel = nullptr;
  UIAnimation* anim = nullptr;
};

TEST_F(UiTest, FadesStartWhereTheOpacityIsAndEndOnTheirFirstBound) {
  // A fade already at its bound finishes in the frame it starts.
  groupAt(1);
  // Hidden although opaque: the fade in has nothing left to fade but must still activate the
  // panel.
  panel->setActive(false);
  engine::SequenceHandle in = host->startSequence(anim->FadeIn(0.5f));
  EXPECT_TRUE(in.done());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(group()->interactable);
  EXPECT_FLOAT_EQ(group()->alpha, 1);

  group()->alpha = 0;
  engine::SequenceHandle out = host->startSequence(anim->FadeOut(0.5f));
  EXPECT_TRUE(out.done());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(group()->interactable);
}

TEST_F(UiTest, FadesWithoutAGroupStartFromTheirFarEnd) {
  // The previous frame was 0.1 s: the first step is taken at once with it.
  host->startSequence(anim->FadeIn(0.5f));
  ASSERT_NE(group(), nullptr);
  // One step is frame time over duration: 0.1 / 0.5 = 0.2 up from 0, and for the fade out below
  // 0.2 down from 1, giving 0.8.
  EXPECT_NEAR(group()->alpha, 0.2f, 1e-6);
  EXPECT_FALSE(group()->interactable) << "no input while fading in";

  engine::GameObject* other = engine::GameObject::createUi("Other", canvas);
  auto* otherAnim = other->addComponent<UIAnimation>();
  host->startSequence(otherAnim->FadeOut(0.5f));
  EXPECT_NEAR(other->getComponent<engine::ui::CanvasGroup>()->alpha, 0.8f, 1e-6);
}

TEST_F(UiTest, IrregularFramesLeaveEachAnimationInItsEndState) {
  enum class Op { FadeIn, FadeOut, FadeInAndOut, ScaleIn, ScaleOut, ScaleHalfIn, ScaleHalfOut };
  struct Case {
    const char* name;
    Op op;
    float time;
    bool active;
    float alphaLo, alphaHi;  // opacity at the end
    float scaleLo, scaleHi;  // x scale at the end (fades leave the 0.6 it starts at)
    bool interactable;
  };
  const Case cases[] = {
      {"fade in", Op::FadeIn, 0.5f, true, 1, 1, 0.6f, 0.6f, true},
      {"fade out", Op::FadeOut, 0.5f, false, 0, 0, 0.6f, 0.6f, false},
      {"fade in and out", Op::FadeInAndOut, 0.3f, false, 0, 0, 0.6f, 0.6f, false},
      {"scale in lands on 1", Op::ScaleIn, 0.2f, true, 1, 1, 1, 1, true},
      {"scale out may end below 0", Op::ScaleOut, 0.2f, false, 1, 1, -1, 0, true},
      {"half scale in lands on 1", Op::ScaleHalfIn, 0.3f, true, 1, 1, 1, 1, true},
      {"half scale out stops near 0.3", Op::ScaleHalfOut, 0.3f, false, 1, 1, -0.5f, 0.3f, true},
  };
  // Frames from 0.004 to 0.2 s, the longest lasting as long as a whole scale in, so the end state
  // must not depend on small, even steps.
  const float dts[] = {0.013f, 0.09f, 0.031f, 0.2f, 0.004f, 0.11f, 0.05f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hidden before the animations that show it, shown before those that hide it; no group.
    const bool hides = c.op == Op::FadeOut || c.op == Op::ScaleOut || c.op == Op::ScaleHalfOut;
    panel->setActive(hides);
    // Without its group each case starts from the defaults and not from the opacity the last one
    // left.
    if (auto* g = group()) g->destroy();
    // Gives the destroyed group a frame to go away and makes the coming first step a short one.
    rt.step(0.02f);
    // A scale that is neither 0 nor 1 shows that the fades leave it alone.
    panel->transform().localScale = {0.6f, 0.6f};
    engine::Sequence seq;
    switch (c.op) {
      case Op::FadeIn:
        seq = anim->FadeIn(c.time);
        break;
      case Op::FadeOut:
        seq = anim->FadeOut(c.time);
        break;
      case Op::FadeInAndOut:
        seq = anim->FadeInAndOut(c.time);
        break;
      case Op::ScaleIn:
        seq = anim->ScaleIn(c.time);
        break;
      case Op::ScaleOut:
        seq = anim->ScaleOut(c.time);
        break;
      case Op::ScaleHalfIn:
        seq = anim->ScaleHalfIn(c.time);
        break;
      case Op::ScaleHalfOut:
        seq = anim->ScaleHalfOut(c.time);
        break;
    }
    engine::SequenceHandle h = host->startSequence(std::move(seq));
    // The frame cap turns an animation that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 100 && h.running(); ++i) rt.step(dts[i % 7]);
    ASSERT_TRUE(h.done());
    EXPECT_EQ(panel->activeSelf(), c.active);
    // A panel without a group counts as opaque and open to input, which is how the scale cases are
    // expected to end.
    const float alpha = group() ? group()->alpha : 1;
    EXPECT_GE(alpha, c.alphaLo);
    EXPECT_LE(alpha, c.alphaHi);
    // A scale out stops on the first value at or past its bound, and how far past depends on the
    // last frame, so these cases have a range where the scale ins must hit 1.
    EXPECT_GE(scale(), c.scaleLo);
    EXPECT_LE(scale(), c.scaleHi);
    EXPECT_FLOAT_EQ(panel->transform().localScale.y, scale()) << "both axes move together";
    EXPECT_EQ(group() ? group()->interactable : true, c.interactable);
  }
}

TEST_F(UiTest, TwoFadesAtOnceEndWhenTheirTimeRunsOut) {
  // A fade in and a fade out started together cancel out: the opacity never reaches a bound,
  // so both end on their time, the fade out last, leaving the panel hidden.
  groupAt(0.5f);
  rt.step(0.05f);  // the first steps, taken at the start, use this frame's time
  engine::SequenceHandle in = host->startSequence(anim->FadeIn(0.4f));
  engine::SequenceHandle out = host->startSequence(anim->FadeOut(0.4f));
  int frames = 0;
  while ((in.running() || out.running()) && frames < 100) {
    rt.step(0.05f);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
  // Each fade moves by 0.05 / 0.4 = 0.125 a frame, in opposite directions, so the opacity returns
  // to 0.5 and the 0.4 s run out after eight frames.
  EXPECT_NEAR(group()->alpha, 0.5f, 1e-5);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(UiTest, AHalfScaleOutThenInRestartsFromTheThirdWhereverItStopped) {
  host->startSequence(anim->ScaleHalfOut(0.3f));
  rt.step(0.1f);
  EXPECT_LT(scale(), 1);
  EXPECT_GT(scale(), 0.3f);
  // Half a second more outlasts the 0.3 s animation, whatever the size of its last step.
  rt.steps(5, 0.1f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_LE(scale(), 0.3f + 1e-6f);

  rt.step(0.1f);
  host->startSequence(anim->ScaleHalfIn(0.3f));
  EXPECT_TRUE(panel->activeSelf());
  // The scale in begins at 0.3 even if the scale out went below it: 0.3 + 0.1 / 0.3 is about 0.633
  // after the immediate step.
  EXPECT_NEAR(scale(), 0.3f + 0.1f / 0.3f, 1e-5) << "from 0.3, first step at once";
}

TEST_F(UiTest, AnAnimationWhosePanelGoesAwayJustEnds) {
  engine::SequenceHandle h = host->startSequence(anim->ScaleIn(1.0f));
  rt.step(0.1f);
  // The sequence belongs to the host and so outlives the panel; it has to notice that its target
  // is gone and finish.
  panel->destroy();
  rt.steps(3, 0.1f);
  EXPECT_TRUE(h.done());

  // Started on the panel itself, deactivating the panel stops it where it is.
  engine::GameObject* other = engine::GameObject::createUi("Other", canvas);
  auto* otherAnim = other->addComponent<UIAnimation>();
  engine::SequenceHandle own = otherAnim->startSequence(otherAnim->ScaleIn(1.0f));
  rt.step(0.1f);
  other->setActive(false);
  // Read after the deactivation, so any later step of the animation would show as a difference.
  const float at = other->transform().localScale.x;
  rt.steps(3, 0.1f);
  EXPECT_TRUE(own.done());
  EXPECT_FLOAT_EQ(other->transform().localScale.x, at);
}

TEST_F(UiTest, TheListHeightFollowsItsTwoRules) {
  engine::GameObject* content = engine::GameObject::createUi("Content", canvas);
  auto* layout = content->addComponent<engine::ui::VerticalLayoutGroup>();
  layout->padding.top = 10;
  layout->padding.bottom = 20;
  layout->spacing = 5;
  auto* list = canvas->addComponent<MyCourseTaskBar>();
  list->contentRectTra = content;
  list->group = layout;
  list->itemHeight = 50;
  // Rows start under the canvas at half scale, so adding one to the list must both move it under
  // the content and reset its scale.
  auto row = [&](float h) {
    engine::GameObject* r = engine::GameObject::createUi("Row", canvas);
    r->transform().sizeDelta = {300, h};
    r->transform().localScale = {0.5f, 0.5f};
    return r;
  };
  auto height = [&] { return content->transform().sizeDelta.y; };

  engine::GameObject* a = row(50);
  engine::GameObject* b = row(80);
  list->AddItem(a);
  // A single row has no gap, so the spacing does not appear: 50 + 10 = 60.
  EXPECT_FLOAT_EQ(height(), 50 + 10);
  list->AddItem(b);
  // Measured heights, the spacing between, the top padding only.
  EXPECT_FLOAT_EQ(height(), 50 + 80 + 5 + 10);
  EXPECT_EQ(b->parent(), content);
  EXPECT_FLOAT_EQ(b->transform().localScale.x, 1);

  list->RemoveItem(b);
  // The nominal height per remaining row and both paddings.
  EXPECT_FLOAT_EQ(height(), 50 + 10 + 20);
  list->RemoveItem(a);
  // The removal rule counts one gap fewer than rows. With no rows that is minus one gap: 10 + 20 -
  // 5 = 25.
  EXPECT_FLOAT_EQ(height(), 10 + 20 - 5);
  // Removed rows leave the content by the next frame, so the children are counted after a step.
  rt.step();
  EXPECT_EQ(content->childCount(), 0u);

  // Clearing also removes rows that were never added through the list.
  list->AddItem(row(40));
  engine::GameObject::createUi("Stray", content);
  list->ClearItem();
  EXPECT_FLOAT_EQ(height(), 10 + 20 - 5);
  EXPECT_TRUE(list->items.empty());
  rt.step();
  EXPECT_EQ(content->childCount(), 0u);
}

TEST_F(UiTest, AnOptionRowIsLabelledAndEachFillingAddsItsAction) {
  auto* row = canvas->addComponent<ButtonPanel>();
  std::vector<engine::ui::Text*> labels;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* b = engine::GameObject::createUi("Button" + std::to_string(i), canvas);
    // The position in this list decides which title a button receives; its label is the text
    // component on a child object.
    row->ButtonList.push_back(b->addComponent<engine::ui::Button>());
    labels.push_back(engine::GameObject::createUi("Label", b)->addComponent<engine::ui::Text>());
  }
  std::vector<std::string> ran;
  row->SetButtonPanel({"继续", "放弃", "再想想"}, [&] { ran.push_back("first"); });
  EXPECT_EQ(labels[0]->text, "继续");
  EXPECT_EQ(labels[2]->text, "再想想");
  // One action is given for the whole row: pressing the second button runs it too, and nothing
  // tells the action which button was pressed.
  row->ButtonList[1]->onClick.invoke();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));

  // Filling again replaces the titles but adds to the actions, so one press now runs both, the
  // older first. Code that refills a row must expect the earlier actions to run as well.
  row->SetButtonPanel({"A", "B", "C"}, [&] { ran.push_back("second"); });
  ran.clear();
  row->ButtonList[0]->onClick.invoke();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

  // Too few titles: the buttons without one are left as they were, and it is reported.
  const bool quiet = engine::Log::quiet();
  // The error is expected, so it is kept out of the test output. The flag is shared by the
  // process, and the earlier value is put back below.
  engine::Log::setQuiet(true);
  engine::Log::startCapture();
  row->SetButtonPanel({"X"}, [] {});
  EXPECT_TRUE(engine::Log::contains("ButtonPanel", engine::LogLevel::Error));
  engine::Log::stopCapture();
  engine::Log::setQuiet(quiet);
  EXPECT_EQ(labels[0]->text, "X");
  // Still the title from the second filling, since the short list reached the first button only.
  EXPECT_EQ(labels[1]->text, "B");
}

}  // namespace
}  // namespace game
