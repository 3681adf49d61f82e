// The student card: it slides in from its hidden place each time it is opened, the put-back
// button appears only once it has arrived, and putting it back slides it away and hides it.
#include <gtest/gtest.h>

#include "core/displays/BaseInfoDisplay.h"
#include "core/displays/StudentCard.h"
#include "core/interface/UIAnimation.h"
#include "core/run_world.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::testing {
namespace {

class StudentCardTest : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame(MainCharacterName::Pipi, SchoolYear::第三学年);
    root = buildStudentCardPanel(canvas, "皮皮");
    hub->StudentCardPanel = root;
    card = root->getComponent<StudentCard>();
    rt.step();
  }

  engine::Vec2 cardPos() const { return card->StudentPanel->transform().anchoredPosition; }
  bool putBackShown() const {
    auto& o = card->PutBack->gameObject();
    return o.activeInHierarchy() && card->PutBack->Group(0)->alpha >= 1;
  }

  // Frames until the card stands at `target`, checking each frame's step; the frame count.
  int slideTo(engine::Vec2 target) {
    int frames = 0;
    engine::Vec2 last = cardPos();
    while (!(cardPos() == target) && frames < 200) {
      EXPECT_FALSE(putBackShown()) << "the put-back button waits for the card";
      rt.step();
      EXPECT_LE((cardPos() - last).length(), card->Speed + 1e-3f);
      last = cardPos();
      ++frames;
    }
    EXPECT_EQ(cardPos(), target);
    return frames;
  }

  engine::GameObject* root = nullptr;
  StudentCard* card = nullptr;
};

TEST_F(StudentCardTest, EachOpeningSlidesInAndThePutBackButtonFollows) {
  ASSERT_FALSE(root->activeSelf());
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    hub->OpenStudentCardPanel();
    EXPECT_TRUE(hub->IsUIOperating);
    EXPECT_EQ(root->findDeep("Grade")->getComponent<engine::ui::Text>()->text, "本科三年级");
    EXPECT_GT(slideTo(card->FinalPos), 3);
    stepSeconds(0.2f);
    EXPECT_TRUE(putBackShown());

    // The put-back button closes the card through the hub: the card slides out, then the
    // whole panel hides, and the next opening slides in again.
    ASSERT_TRUE(card->PutBack->gameObject().getComponent<engine::ui::Button>()->click());
    EXPECT_FALSE(hub->IsUIOperating);
    EXPECT_TRUE(root->activeSelf());
    stepSeconds(0.15f);
    EXPECT_GT(slideTo(card->OriginPos), 3);
    rt.step();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(cardPos(), card->OriginPos);
    EXPECT_FALSE(card->PutBack->gameObject().activeSelf());
  }
}

TEST_F(StudentCardTest, ShowOutHidesTheButtonThenSlidesAwayAndHidesTheCard) {
  hub->OpenStudentCardPanel();
  slideTo(card->FinalPos);
  stepSeconds(0.2f);
  card->ShowOut();
  stepSeconds(0.15f);
  EXPECT_FALSE(card->PutBack->gameObject().activeSelf());
  slideTo(card->OriginPos);
  rt.step();
  EXPECT_FALSE(root->activeSelf());  // the panel goes with its backdrop

  // Shown in again halfway out: the card turns round and the button returns at the end.
  hub->OpenStudentCardPanel();
  rt.steps(3);
  card->ShowOut();
  rt.step();
  card->ShowIn();
  EXPECT_TRUE(card->StudentPanel->activeSelf());
  slideTo(card->FinalPos);
  stepSeconds(0.2f);
  EXPECT_TRUE(putBackShown());
}

}  // namespace
}  // namespace game::testing
