// The sequence toolkit built on timed sequences: tasks that give a value, answers that a
// listener gives to a waiting sequence, waiting for the first of several sequences or for all,
// and tweens. Also run under the sanitizers, so stopped frames are proven freed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Answer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/WaitGroup.h"

using namespace engine;

namespace {

// Counts live instances, to prove that stopped frames free their locals.
struct Alive {
  // One counter for the whole program, not reset between tests: a frame left over by one test
  // would disturb the counts of the next.
  static inline int count = 0;
  Alive() { ++count; }
  ~Alive() { --count; }
};

// Records in which frame things happened.
using Notes = std::shared_ptr<std::vector<std::string>>;
// Writes the frame after an @, so "task" noted in frame 2 becomes "task@2" and one comparison
// checks order and time together.
void note(const Notes& n, const std::string& what) {
  n->push_back(what + "@" + std::to_string(Time::frameCount()));
}

class Host : public Component {};

// Parameters are taken by value because the coroutine outlives the call that makes it. With frames
// = 0 it never suspends and gives its value in the same frame.
Task<int> Doubled(int x, int frames, Notes notes) {
  Alive a;
  for (int i = 0; i < frames; ++i) co_await Wait::frame();
  note(notes, "task");
  co_return 2 * x;
}

Task<std::unique_ptr<std::string>> Named(std::string name) {
  co_await Wait::frame();
  co_return std::make_unique<std::string>(std::move(name));
}

// The tasks run one after the other, the second being made only when the first has given its
// value: 2 * 1 + 2 * 10 = 22.
Task<int> Sum(Notes notes) {
  const int a = co_await Doubled(1, 1, notes);
  const int b = co_await Doubled(10, 0, notes);
  co_return a + b;
}

// Waits a frame first, so the exception comes out of a later step and not out of startSequence.
Task<int> Throws() {
  co_await Wait::frame();
  throw std::runtime_error("broken");
}

// The task is moved in, as the awaiting sequence takes it over. The result goes to shared memory,
// so the test can still read it when this frame is gone.
Sequence Ask(Task<int> task, std::shared_ptr<int> out, Notes notes) {
  Alive a;
  *out = co_await std::move(task);
  note(notes, "got " + std::to_string(*out));
}

Sequence AskName(std::shared_ptr<std::string> out) {
  std::unique_ptr<std::string> name = co_await Named("小芸");
  *out = *name;
}

Sequence Frames(int n, Notes notes, std::string name) {
  Alive a;
  for (int i = 0; i < n; ++i) co_await Wait::frame();
  note(notes, name);
}

// Has no end of its own, so its frame goes only when something stops it. A note each frame betrays
// one that still runs.
Sequence Forever(Notes notes, std::string name) {
  Alive a;
  for (;;) {
    co_await Wait::frame();
    note(notes, name);
  }
}

// The co_return is what makes this a coroutine; without it the function would return no Sequence
// at all.
Sequence AtOnce(Notes notes, std::string name) {
  note(notes, name);
  co_return;
}

// The number stored is the place in the group of the sequence that ended first, counted from 0.
Sequence Any(std::vector<Sequence> group, std::shared_ptr<size_t> first, Notes notes) {
  *first = co_await Wait::any(std::move(group));
  note(notes, "any " + std::to_string(*first));
}

// The same, with the sequences named in the call.
Sequence FirstOfTwo(std::shared_ptr<size_t> first, Notes notes) {
  *first = co_await Wait::any(Frames(3, notes, "slow"), Frames(1, notes, "fast"));
  co_await Wait::all(Frames(1, notes, "a"), AtOnce(notes, "b"));
  note(notes, "done");
}

Sequence All(std::vector<Sequence> group, Notes notes) {
  co_await Wait::all(std::move(group));
  note(notes, "all");
}

// Holds a bare pointer, so the Answer must live as long as the wait.
Sequence AwaitAnswer(Answer<int>* answer, Notes notes) {
  const int v = co_await answer->next();
  note(notes, "answer " + std::to_string(v));
}

struct ToolkitTest : ::testing::Test {
  Runtime rt;
  Host* host = nullptr;
  Notes notes = std::make_shared<std::vector<std::string>>();
  void SetUp() override {
    rt.scenes().registerScene("s", [](Scene&) {});
    rt.scenes().loadNow("s");
    host = GameObject::create("host")->addComponent<Host>();
    rt.step();  // frame 1 is over; what the tests start, starts in frame 1's wake
  }
  std::vector<Sequence> group(std::vector<Sequence> v) { return v; }
  // Clears the notes after comparing, so each call checks only what came since the one before.
  void expectNotes(const std::vector<std::string>& expected) {
    EXPECT_EQ(*notes, expected);
    notes->clear();
  }
};

}  // namespace

TEST_F(ToolkitTest, ATaskGivesItsValueToTheSequenceThatAwaitsIt) {
  auto out = std::make_shared<int>(0);
  // Runs at once up to the frame wait inside the first Doubled. In frame 2 that task ends, the
  // second runs through without a wait, and Ask gets the sum, so all three notes carry @2.
  host->startSequence(Ask(Sum(notes), out, notes));
  rt.step();  // frame 2: the first task's frame wait ends; the second needs none
  EXPECT_EQ(*out, 22);
  expectNotes({"task@2", "task@2", "got 22@2"});

  // A value that can only be moved, given across a wait.
  auto name = std::make_shared<std::string>();
  host->startSequence(AskName(name));
  rt.step();
  EXPECT_EQ(*name, "小芸");
}

// Stopping the outer sequence frees the frame of the task it awaits too, and out keeps its -1. A
// task does nothing until awaited: the one made below in a block of its own leaves no note.
TEST_F(ToolkitTest, ATaskStopsWithItsSequenceAndAnUnawaitedTaskNeverRuns) {
  ASSERT_EQ(Alive::count, 0);
  auto out = std::make_shared<int>(-1);
  SequenceHandle h = host->startSequence(Ask(Doubled(3, 100, notes), out, notes));
  rt.steps(3);
  EXPECT_EQ(Alive::count, 2);  // the sequence's and the task's locals
  host->stopSequence(h);
  EXPECT_EQ(Alive::count, 0);
  EXPECT_EQ(*out, -1);
  { Task<int> unawaited = Doubled(5, 0, notes); }
  EXPECT_EQ(Alive::count, 0);
  rt.steps(2);
  expectNotes({});
}

// The exception passes from the task through Ask to the scheduler, which logs it and counts the
// sequence as stopped. Ask frees its Alive on the way and never writes out.
TEST_F(ToolkitTest, ATaskThatThrowsStopsItsSequence) {
  Log::startCapture();
  auto out = std::make_shared<int>(-1);
  SequenceHandle h = host->startSequence(Ask(Throws(), out, notes));
  rt.steps(2);
  EXPECT_TRUE(h.stopped());
  EXPECT_EQ(*out, -1);
  EXPECT_EQ(Alive::count, 0);
  EXPECT_TRUE(Log::contains("threw", LogLevel::Error));
  Log::stopCapture();
}

TEST_F(ToolkitTest, AnAnswerReachesEveryWaitingSequenceOnlyAfterItBeganToWait) {
  Answer<int> answer;
  EXPECT_FALSE(answer.give(1));  // nobody waits: dropped, not kept for later
  host->startSequence(AwaitAnswer(&answer, notes));
  auto* other = GameObject::create("other")->addComponent<Host>();
  other->startSequence(AwaitAnswer(&answer, notes));
  EXPECT_TRUE(answer.awaited());
  rt.steps(2);
  // Two frames without an answer bring no note: the earlier give(1) was not saved up for these
  // sequences.
  expectNotes({});
  // Given before the sequences step (as an update or a listener gives it): that same frame.
  const uint64_t frame = Time::frameCount() + 1;
  struct Giver : Component {
    Answer<int>* answer = nullptr;
    bool given = false;
    // Updates run before sequences resume within a frame, so the waiters wake in the frame of the
    // give. Setting the pointer to null makes this happen once.
    void update() override {
      if (answer) given = answer->give(7);
      answer = nullptr;
    }
  };
  GameObject::create("giver")->addComponent<Giver>()->answer = &answer;
  rt.step();
  const std::string at = "@" + std::to_string(frame);
  expectNotes({"answer 7" + at, "answer 7" + at});
  EXPECT_FALSE(answer.awaited());
  // Giving an answer uses up the waits, so a second one finds nobody and is refused.
  EXPECT_FALSE(answer.give(8));
}

// Stopping must take the sequence off the answer's waiters; otherwise give would report success
// with nobody to resume.
TEST_F(ToolkitTest, AStoppedSequenceNoLongerWaitsForAnAnswer) {
  Answer<int> answer;
  SequenceHandle h = host->startSequence(AwaitAnswer(&answer, notes));
  ASSERT_TRUE(answer.awaited());
  host->stopSequence(h);
  EXPECT_FALSE(answer.awaited());
  EXPECT_FALSE(answer.give(3));
  // A new wait takes the next answer, not one given before it.
  host->startSequence(AwaitAnswer(&answer, notes));
  EXPECT_TRUE(answer.give(4));
  rt.step();
  ASSERT_EQ(notes->size(), 1u);
  // Only the first 8 characters are compared, which leaves out the frame number.
  EXPECT_EQ(notes->front().substr(0, 8), "answer 4");
}

// A member that ends in one frame wakes the waiter in the next. Frames(2) ends in the second step,
// so the first case needs 3. A member that ends as it starts needs no step, and in a tie the lower
// place wins.
TEST_F(ToolkitTest, AnyGivesTheFirstToEndAndStopsTheOthers) {
  struct Case {
    const char* what;
    std::function<std::vector<Sequence>(Notes)> make;
    size_t first;
    int framesToWait;  // until the waiting sequence resumes
  };
  const Case cases[] = {
      {"the shortest wins",
       [](Notes n) {
         std::vector<Sequence> v;
         v.push_back(Frames(5, n, "slow"));
         v.push_back(Frames(2, n, "fast"));
         v.push_back(Forever(n, "loop"));
         return v;
       },
       1, 3},
      {"one that ends at once: no wait at all",
       [](Notes n) {
         std::vector<Sequence> v;
         v.push_back(Forever(n, "loop"));
         v.push_back(AtOnce(n, "now"));
         return v;
       },
       1, 0},
      {"the first of two that end in the same frame",
       [](Notes n) {
         std::vector<Sequence> v;
         v.push_back(Frames(2, n, "a"));
         v.push_back(Frames(2, n, "b"));
         return v;
       },
       0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto first = std::make_shared<size_t>(99);
    SequenceHandle h = host->startSequence(Any(c.make(notes), first, notes));
    // Steps no further than the case allows, so a waiter that resumes too late fails the check
    // below.
    for (int i = 0; i < c.framesToWait && !h.done(); ++i) rt.step();
    EXPECT_TRUE(h.done());
    EXPECT_EQ(*first, c.first);
    EXPECT_EQ(Alive::count, 0) << "the others are stopped";
    const size_t before = notes->size();
    // A loop left running would add a note in each of these frames.
    rt.steps(5);
    EXPECT_EQ(notes->size(), before) << "nothing of the group runs on";
    notes->clear();
  }
}

TEST_F(ToolkitTest, TheSequencesMayBeNamedInTheCall) {
  auto first = std::make_shared<size_t>(99);
  SequenceHandle h = host->startSequence(FirstOfTwo(first, notes));
  // Started in frame 1: fast ends in 2 and the waiter resumes in 3. There the group of a and b
  // begins, a ends in 4, and the waiter resumes in 5.
  rt.steps(4);
  EXPECT_TRUE(h.done());
  EXPECT_EQ(*first, 1u);
  EXPECT_EQ(notes->back(), "done@5");
}

TEST_F(ToolkitTest, AllWaitsForTheSlowestAndItsStopStopsTheGroup) {
  std::vector<Sequence> v;
  v.push_back(Frames(1, notes, "a"));
  v.push_back(Frames(4, notes, "b"));
  v.push_back(AtOnce(notes, "c"));
  SequenceHandle h = host->startSequence(All(std::move(v), notes));
  // This reaches frame 4, one short of the end of b. It ends in frame 5 and the waiter resumes in
  // frame 6, hence all@6.
  rt.steps(3);
  EXPECT_FALSE(h.done());
  rt.steps(2);
  EXPECT_TRUE(h.done());
  EXPECT_EQ(notes->back(), "all@6");

  // Stopping the waiting sequence stops the members it still waits for.
  notes->clear();
  std::vector<Sequence> w;
  w.push_back(Forever(notes, "x"));
  w.push_back(Frames(2, notes, "y"));
  SequenceHandle waiting = host->startSequence(All(std::move(w), notes));
  rt.steps(3);
  EXPECT_EQ(Alive::count, 1);  // x runs on
  host->stopSequence(waiting);
  EXPECT_EQ(Alive::count, 0);
  notes->clear();
  rt.steps(2);
  expectNotes({});

  // An empty group is no wait at all.
  SequenceHandle none = host->startSequence(All({}, notes));
  EXPECT_TRUE(none.done());
}

// The members belong to the wait, so they go with the component that started it. first keeps 99
// because the waiting sequence never resumes.
TEST_F(ToolkitTest, DeactivatingTheComponentStopsTheWaitAndItsGroup) {
  auto first = std::make_shared<size_t>(99);
  std::vector<Sequence> v;
  v.push_back(Forever(notes, "x"));
  v.push_back(Forever(notes, "y"));
  SequenceHandle h = host->startSequence(Any(std::move(v), first, notes));
  rt.step();
  EXPECT_EQ(Alive::count, 2);
  host->gameObject().setActive(false);
  EXPECT_TRUE(h.stopped());
  EXPECT_EQ(Alive::count, 0);
  EXPECT_EQ(*first, 99u);
}

// apply is called once at the start and once a frame: 0.05 s is 3 frames and so 4 values. Zero,
// negative and NaN lengths give a single call with 1 and no wait.
TEST_F(ToolkitTest, ATweenGoesFromZeroToExactlyOne) {
  struct Case {
    float seconds;
    std::vector<float> expected;  // at 1/60 s a frame
  };
  const Case cases[] = {
      {0.05f, {0, 1.0f / 3, 2.0f / 3, 1}},
      {0.1f, {0, 1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6, 1}},
      {0, {1}},
      {-2, {1}},
      {NAN, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    auto seen = std::make_shared<std::vector<float>>();
    const std::function<void(float)> apply = [seen](float t) { seen->push_back(t); };
    SequenceHandle h = host->startSequence(Tween(c.seconds, apply));
    // The limit turns a tween that never ends into a failure instead of a hang.
    for (int i = 0; i < 20 && !h.done(); ++i) rt.step();
    ASSERT_TRUE(h.done());
    ASSERT_EQ(seen->size(), c.expected.size());
    for (size_t i = 0; i < seen->size(); ++i) EXPECT_NEAR((*seen)[i], c.expected[i], 1e-5f) << i;
    // Compared without tolerance: code that puts something at its final place at the end of a
    // tween must not stop a rounding error short of it.
    EXPECT_EQ(seen->back(), 1.0f);  // exactly
  }
}
