// Timed sequences: waits, nesting, stopping with the owner, delayed calls and the frame order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// note writes through this pointer without a check, so it must be set before any Host updates. The
// fixture points it at its own log.
std::vector<std::string>* g_log = nullptr;
void note(std::string s) { g_log->push_back(std::move(s)); }

// Counts live instances, to prove that stopped frames free their locals.
struct Guard {
  static inline int live = 0;
  Guard() { ++live; }
  ~Guard() { --live; }
};

// Its two notes mark the update and late update of each frame, and the tests place the sequences'
// notes between and after them.
class Host : public Component {
 public:
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
};

// Frame numbers stored here start from 1, so the 0 a test puts in first means that the wait is not
// over.
Sequence waitSeconds(float s, std::shared_ptr<uint64_t> frameOut) {
  co_await Wait::seconds(s);
  *frameOut = Time::frameCount();
}

Sequence child(std::string name) {
  note(name + ":begin");
  co_await Wait::frame();
  note(name + ":end");
}

Sequence parent() {
  note("parent:begin");
  co_await child("child");
  note("parent:after");
}

// Counts before it waits: 1 as soon as it is started, then one more for each frame it is resumed
// in.
Sequence guarded(std::shared_ptr<int> steps) {
  Guard g;
  for (;;) {
    ++*steps;
    co_await Wait::frame();
  }
}

// Holds two Guards when started, its own and that of the nested sequence, so a stop that frees
// only one of the frames shows in the count.
Sequence guardedNested() {
  Guard outer;
  co_await guarded(std::make_shared<int>(0));
}

// Waits through a handle for a sequence that another component owns, unlike parent, which awaits a
// sequence of its own making.
Sequence awaitOther(SequenceHandle other, std::shared_ptr<bool> resumed) {
  co_await other;
  *resumed = true;
}

Sequence phases() {
  note("seq:start");
  co_await Wait::frame();
  note("seq:frame");
  co_await Wait::endOfFrame();
  note("seq:endOfFrame");
}

Sequence untilFlag(std::shared_ptr<bool> flag, std::shared_ptr<int> checks) {
  // The predicate is a named local: a capturing lambda temporary in the co_await expression
  // itself would be destroyed twice by GCC 12.
  std::function<bool()> ready = [flag, checks] {
    ++*checks;
    return *flag;
  };
  co_await Wait::until(ready);
  note("until:done");
}

struct SequencesTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> log;
  Host* host = nullptr;
  void SetUp() override {
    g_log = &log;
    rt.scenes().registerScene("s", [](Scene&) {});
    rt.scenes().loadNow("s");
    host = GameObject::create("host")->addComponent<Host>();
  }
  void TearDown() override { g_log = nullptr; }
};

}  // namespace

// Whole waits take their length times 60 in frames, counted from frame 1: 0.5 s is 30 frames and
// resumes in frame 31, 0.75 s in frame 46. Zero seconds still waits for the next frame.
TEST_F(SequencesTest, SecondsResumeOnTheFirstFrameAtOrAfterTheTime) {
  struct Case {
    float seconds;
    uint64_t frame;  // started in frame 1 (time 0); frame n begins at (n-1)/60 s
  };
  for (Case c :
       {Case{0.0f, 2}, Case{1.0f / 60, 2}, Case{0.5f, 31}, Case{1.5f, 91}, Case{0.75f, 46}}) {
    // A new Runtime for each case starts its clock at 0, so the expected frames do not depend on
    // the cases before.
    Runtime fresh;
    fresh.scenes().registerScene("s", [](Scene&) {});
    fresh.scenes().loadNow("s");
    auto* h = GameObject::create("h")->addComponent<Host>();
    auto frame = std::make_shared<uint64_t>(0);
    std::vector<std::string> sink;
    // The Host notes its updates here too, so the pointer must lead to a live vector.
    g_log = &sink;
    fresh.step();
    h->startSequence(waitSeconds(c.seconds, frame));
    for (int i = 0; i < 200 && *frame == 0; ++i) fresh.step();
    EXPECT_EQ(*frame, c.frame) << "wait of " << c.seconds << " s";
  }
}

// The child starts inside startSequence, before any step. When it ends, the parent goes on in the
// same frame, still ahead of the late update.
TEST_F(SequencesTest, NestedSequenceRunsAtOnceAndResumesItsParent) {
  host->startSequence(parent());
  EXPECT_EQ(log, (std::vector<std::string>{"parent:begin", "child:begin"}));
  log.clear();
  rt.step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "child:end", "parent:after", "late"}));
}

TEST_F(SequencesTest, OneFrameOrder) {
  host->startSequence(phases());
  // Drops seq:start, which was noted as the sequence started and is no part of the frame examined.
  log.clear();
  rt.step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "seq:frame", "late", "seq:endOfFrame"}));
}

TEST_F(SequencesTest, DeactivatingOrDestroyingTheOwnerStopsAndFreesTheFrame) {
  ASSERT_EQ(Guard::live, 0);
  auto steps = std::make_shared<int>(0);
  SequenceHandle h = host->startSequence(guarded(steps));
  host->startSequence(guardedNested());
  // One Guard from guarded and two from guardedNested.
  EXPECT_EQ(Guard::live, 3);
  rt.step();
  EXPECT_EQ(*steps, 2);
  host->gameObject().setActive(false);
  EXPECT_EQ(Guard::live, 0);
  EXPECT_TRUE(h.stopped());
  host->gameObject().setActive(true);
  rt.step();
  EXPECT_EQ(*steps, 2);  // a stopped sequence does not come back

  host->startSequence(guardedNested());
  EXPECT_EQ(Guard::live, 2);
  // The count is read only after a step here, whereas deactivation above is checked at once.
  host->gameObject().destroy();
  rt.step();
  EXPECT_EQ(Guard::live, 0);
}

// A stop counts as an end for whoever waits on the handle; otherwise the waiter would hang for
// good once the other component is switched off.
TEST_F(SequencesTest, AwaitingAStoppedSequenceResumesTheWaiter) {
  auto* other = GameObject::create("other")->addComponent<Host>();
  SequenceHandle looping = other->startSequence(guarded(std::make_shared<int>(0)));
  auto resumed = std::make_shared<bool>(false);
  host->startSequence(awaitOther(looping, resumed));
  rt.steps(3);
  EXPECT_FALSE(*resumed);
  other->gameObject().setActive(false);
  rt.step();
  EXPECT_TRUE(*resumed);
  EXPECT_TRUE(looping.stopped());
}

TEST_F(SequencesTest, UntilIsCheckedOnceAFrameFromTheNextFrame) {
  auto flag = std::make_shared<bool>(true);
  auto checks = std::make_shared<int>(0);
  host->startSequence(untilFlag(flag, checks));
  // The flag is true already, yet the predicate has not been called: the first check comes in the
  // next frame. The three steps that follow then make exactly three checks.
  EXPECT_EQ(*checks, 0);
  *flag = false;
  rt.steps(3);
  EXPECT_EQ(*checks, 3);
  *flag = true;
  rt.step();
  EXPECT_EQ(log.back(), "late");
  EXPECT_NE(std::find(log.begin(), log.end(), "until:done"), log.end());
}

TEST_F(SequencesTest, DelayedCallRunsOnceAndStopsWithItsOwner) {
  int calls = 0;
  host->invoke([&] { ++calls; }, 0.5f);
  auto* other = GameObject::create("other")->addComponent<Host>();
  other->invoke([&] { calls += 100; }, 0.5f);
  // 29 frames are about 0.483 s, just short of the 0.5 s delay. Destroying other now must drop its
  // call, so the total becomes 1 and not 101.
  rt.steps(29);
  EXPECT_EQ(calls, 0);
  other->gameObject().destroy();
  rt.steps(5);
  EXPECT_EQ(calls, 1);
  rt.steps(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequencesTest, StartingOnAnInactiveObjectDoesNothing) {
  host->gameObject().setActive(false);
  ASSERT_EQ(Guard::live, 0);
  // The body is not even entered, so no Guard is made, and the handle counts as done from the
  // start.
  SequenceHandle h = host->startSequence(guarded(std::make_shared<int>(0)));
  EXPECT_TRUE(h.done());
  EXPECT_EQ(Guard::live, 0);
}

TEST_F(SequencesTest, ASequenceThatDeactivatesItsOwnerEndsAtItsNextWait) {
  struct Self : Component {
    static Sequence run(Self* self, std::shared_ptr<int> after) {
      Guard g;
      self->gameObject().setActive(false);
      ++*after;  // still runs: the stop takes effect at the next wait
      co_await Wait::frame();
      ++*after;
    }
  };
  auto* self = GameObject::create("self")->addComponent<Self>();
  auto after = std::make_shared<int>(0);
  // The first part runs inside this call and switches its own owner off. At the wait the frame is
  // freed, so the Guard is gone when the call returns and the second count is not reached.
  self->startSequence(Self::run(self, after));
  EXPECT_EQ(*after, 1);
  EXPECT_EQ(Guard::live, 0);
  rt.steps(2);
  EXPECT_EQ(*after, 1);
}

namespace {
// Stops another sequence when its frame goes, as a local's destructor may.
struct StopsOnExit {
  SequenceHandle other;
  // Calls the scheduler while it is itself freeing a frame, so stopping must cope with its list
  // changing underneath. A current Runtime must exist at that moment.
  ~StopsOnExit() { Runtime::current()->scheduler().stop(other); }
};

Sequence stopsOtherOnExit(SequenceHandle other) {
  StopsOnExit s{std::move(other)};
  Guard g;
  for (;;) co_await Wait::frame();
}
}  // namespace

// Sequences are kept by owner: stopping one component's stops those alone, including ones
// stopped meanwhile by the frames being freed, and leaves nothing behind for the owner.
TEST_F(SequencesTest, StoppingOneOwnersSequencesLeavesTheOthersRunning) {
  ASSERT_EQ(Guard::live, 0);
  std::vector<Host*> hosts{host};
  for (int i = 0; i < 3; ++i) hosts.push_back(GameObject::create("h")->addComponent<Host>());
  std::vector<std::shared_ptr<int>> steps;
  // Goes round all four hosts three times, so the sequences of different owners lie mixed and
  // steps[i] belongs to hosts[i % 4].
  for (int round = 0; round < 3; ++round)
    for (Host* h : hosts) {
      steps.push_back(std::make_shared<int>(0));
      h->startSequence(guarded(steps.back()));
      h->startSequence(child("short"));  // ends by itself next frame
    }
  SequenceHandle sibling = hosts[1]->startSequence(guarded(std::make_shared<int>(0)));
  hosts[1]->startSequence(stopsOtherOnExit(sibling));
  // 3 rounds of 4 hosts give 12 Guards; sibling and the sequence that stops it add one each. The
  // short ones hold none.
  EXPECT_EQ(Guard::live, 12 + 2);
  rt.steps(2);

  hosts[1]->gameObject().setActive(false);
  EXPECT_TRUE(sibling.stopped());
  // hosts[1] loses its 3 loops and the 2 extra sequences: 14 - 5 = 9.
  EXPECT_EQ(Guard::live, 9);
  rt.step();
  // Each loop counted 1 at its start and 2 in the two steps. Those of hosts[1] stay at 3, while
  // the others reach 4 in the step after the stop.
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(*steps[i], i % 4 == 1 ? 3 : 4) << "sequence " << i;
  EXPECT_EQ(rt.scheduler().runningCount(), 9u);

  hosts[2]->gameObject().destroy();
  rt.step();
  EXPECT_EQ(Guard::live, 6);
  hosts[1]->gameObject().setActive(true);
  hosts[1]->startSequence(guarded(std::make_shared<int>(0)));
  // The 6 loops of hosts[0] and hosts[3] plus the one just started: an owner whose sequences were
  // stopped can start new ones.
  EXPECT_EQ(rt.scheduler().runningCount(), 7u);
}
