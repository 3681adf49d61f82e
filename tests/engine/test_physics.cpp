// Trigger areas, contact with walls, and point ray casts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Keeps what its own object is told, in order and under the other object's name, so a test can
// compare both sides of one meeting.
class Listener : public Component {
 public:
  std::vector<std::string> events;
  void onTriggerEnter2D(Collider2D& o) override {
    events.push_back("enter:" + o.gameObject().name());
  }
  void onTriggerExit2D(Collider2D& o) override {
    events.push_back("exit:" + o.gameObject().name());
  }
  void onCollisionEnter2D(Collider2D& o) override {
    events.push_back("hit:" + o.gameObject().name());
  }
};

struct PhysicsTest : ::testing::Test {
  Runtime rt;
  GameObject* player = nullptr;
  Listener* playerEvents = nullptr;
  void SetUp() override {
    rt.scenes().registerScene("s", [](Scene&) {});
    rt.scenes().loadNow("s");
    player = GameObject::create("player");
    auto* c = player->addComponent<Collider2D>();
    // Set on the player only; the areas made below leave it at its default.
    c->isMoving = true;
    playerEvents = player->addComponent<Listener>();
  }
  Collider2D* area(const char* name, float x, float w, bool trigger) {
    GameObject* o = GameObject::create(name);
    o->transform().localPosition = {x, 0, 0};
    auto* c = o->addComponent<Collider2D>();
    c->size = {w, 2};
    c->isTrigger = trigger;
    return c;
  }
};

}  // namespace

TEST_F(PhysicsTest, EnterAndExitOnceEachWhileWalkingThrough) {
  Collider2D* label = area("label", 5, 2, true);
  auto* labelEvents = label->gameObject().addComponent<Listener>();
  for (int i = 0; i <= 100; ++i) {
    // Walks from 0 to 10 in steps of 0.1, one frame each. Many of these frames are spent inside
    // the area, yet one enter and one exit are expected.
    player->transform().localPosition.x = i * 0.1f;
    rt.step();
  }
  EXPECT_EQ(playerEvents->events, (std::vector<std::string>{"enter:label", "exit:label"}));
  EXPECT_EQ(labelEvents->events, (std::vector<std::string>{"enter:player", "exit:player"}));
}

TEST_F(PhysicsTest, SolidObjectsReportContact) {
  area("RightWall", 3, 1, false);
  player->transform().localPosition.x = 2.6f;
  rt.step();
  // A second frame in the same place: lasting contact must not be reported again.
  rt.step();
  EXPECT_EQ(playerEvents->events, (std::vector<std::string>{"hit:RightWall"}));
}

TEST_F(PhysicsTest, RaycastFindsFirstAndAllHitsInTreeOrder) {
  area("back", 0, 4, true);
  area("front", 0.5f, 1, true);
  // Same place and size as "front", so only being inactive can keep it out of the hits.
  Collider2D* hidden = area("hidden", 0.5f, 1, true);
  hidden->gameObject().setActive(false);
  // Moves the player's own collider away from the points tested.
  player->transform().localPosition.x = 20;
  // No step has run: the query must find the colliders as they stand. "back" comes first because
  // it was created first.
  RaycastHit first = Physics2D::raycastPoint({0.5f, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider->gameObject().name(), "back");
  auto all = Physics2D::raycastPointAll({0.5f, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider->gameObject().name(), "front");
  EXPECT_TRUE(Physics2D::raycastPointAll({50, 0}).empty());
}

TEST_F(PhysicsTest, ADestroyedAreaSendsNoExitAndIsForgotten) {
  Collider2D* label = area("label", 0, 2, true);
  rt.step();
  label->gameObject().destroy();
  rt.step();
  // The area goes at the end of the previous step, so this frame is the first without it and the
  // one where an exit could wrongly appear.
  rt.step();
  EXPECT_EQ(playerEvents->events, (std::vector<std::string>{"enter:label"}));
}
