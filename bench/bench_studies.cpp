// The studies' costs a player could feel: a study plan of six entries from the press of its
// start button to its gains (the presses and the frame that carries the study out; the frames
// of the cover between them only wait), which should stay under 0.5 ms headless; and reading a
// world's three documents of studies at a new game, which should stay under 5 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "characters/DialogueManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "studies/ArrangeSubject.h"
#include "studies/CurrentArrangeSubjects.h"
#include "studies/MyBooks.h"
#include "studies/SubjectManager.h"

namespace {

using engine::GameObject;
using Clock = std::chrono::steady_clock;

// Whatever a benchmark's world writes goes to a folder of its own, removed afterwards.
struct ScratchFolder {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("campus-bench-studies-" + std::to_string(::getpid()));
  ScratchFolder() {
    std::filesystem::create_directories(dir);
    engine::Files::setDataFolder(dir);
  }
  ~ScratchFolder() {
    engine::Files::setDataFolder({});
    std::filesystem::remove_all(dir);
  }
};

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

void BM_StudyPlanOfSixFromConfirmToGains(benchmark::State& state) {
  engine::Log::setQuiet(true);
  ScratchFolder scratch;
  engine::Runtime rt;
  GameObject* books = nullptr;
  // No game manager: nothing starts a new game, which would read a world's own subjects.
  rt.scenes().registerScene("world", [&books](engine::Scene&) {
    GameObject* canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    GameObject::create("Timer")->addComponent<game::Timer>()->Canvas = canvas;
    auto* hub = GameObject::create("InteractiveManager")->addComponent<game::InteractiveManager>();
    GameObject::create("SubjectManager")->addComponent<game::SubjectManager>();
    GameObject::create("Player")->addComponent<game::Player>();
    GameObject::createUi("MessageLayer", canvas)->addComponent<game::MessageManager>();
    GameObject::createUi("Dialogue", canvas)->addComponent<game::DialogueManager>();
    books = game::buildMyBookPanel(canvas);
    hub->MyBookPanel = books;
  });
  rt.scenes().loadNow("world");
  rt.step();
  game::SubjectManager* sm = game::SubjectManager::Instance.get();
  // Six subjects of a year, each leaning on two attributes with rewards of each kind.
  for (int i = 0; i < 6; ++i) {
    auto s = std::make_shared<game::Subject>();
    s->SubjectName = "课程" + std::to_string(i);
    s->DenpentPropertiseList = {{game::角色属性名::智商, game::RewardType::Once, 225},
                                {game::角色属性名::想象力, game::RewardType::Once, 75}};
    s->FinishPropertiseReward = {{game::角色属性名::智商, game::RewardType::EveryDays, 3},
                                 {game::角色属性名::想象力, game::RewardType::EveryDays, 1}};
    s->TotalStudyPropertiseReward = {{game::角色属性名::智商, game::RewardType::Once, 75},
                                     {game::角色属性名::想象力, game::RewardType::Once, 25}};
    sm->SemesterSubjectList.push_back(s);
  }
  game::InteractiveManager* hub = game::InteractiveManager::Instance.get();
  game::Timer* timer = game::Timer::Instance.get();
  game::MessageManager* messages = game::MessageManager::Instance.get();
  auto* myBooks = books->getComponent<game::MyBooks>();
  auto* plan = books->getComponentInChildren<game::CurrentArrangeSubjects>(true);

  for (auto _ : state) {
    // A fresh day at the desk with the panel open and the plan full.
    game::GlobalMemery::OneDayMemeryStr.clear();
    timer->SetActionPoint(150);
    for (const auto& s : sm->SemesterSubjectList) s->MasteryLevel = 0;
    books->setActive(false);
    hub->OpenMyBookPanel();
    rt.steps(20);
    for (auto& card : myBooks->ArrangeSubjectList) card->ArrangeThisSubjectButton->click();

    double spent = 0;
    Clock::time_point t = Clock::now();
    plan->StudyBeggin();
    spent += Seconds(t);
    // The cover's frames only wait; the one that carries the study out is counted.
    for (int frames = 0; messages->MessageStack.empty(); ++frames) {
      if (frames > 600) {
        state.SkipWithError("the plan brought no gains");
        return;
      }
      t = Clock::now();
      rt.step();
      const double frame = Seconds(t);
      if (!messages->MessageStack.empty()) spent += frame;
    }
    state.SetIterationTime(spent);
    messages->GetStackMessageStr();
    rt.steps(30);  // the panel's scale out and the cover's end
  }
}

void BM_LoadSubjectDocumentsOfAWorld(benchmark::State& state) {
  engine::Log::setQuiet(true);
  ScratchFolder scratch;
  engine::Runtime rt;
  rt.scenes().registerScene("world", [](engine::Scene&) {
    GameObject::create("GameManager")->addComponent<game::GameManager>()->WhosWorld =
        game::MainCharacterName::Xiaohu;
    GameObject::create("InteractiveManager")->addComponent<game::InteractiveManager>();
    GameObject::create("SubjectManager")->addComponent<game::SubjectManager>();
  });
  // Not stepped: the game manager does not start, so no new game reads them first.
  rt.scenes().loadNow("world");
  game::SubjectManager* sm = game::SubjectManager::Instance.get();
  for (auto _ : state) {
    sm->SubjectList.clear();
    sm->SemesterSubjectList.clear();
    sm->AllCourseList.clear();
    sm->ThesisList.clear();
    sm->LoadSubject();
    sm->LoadCourse();
    sm->LoadThesises();
    benchmark::DoNotOptimize(sm->AllCourseList.size());
  }
}

}  // namespace

// Each plan waits out its cover in frames that are not counted: a fixed number of plans keeps
// the run short.
BENCHMARK(BM_StudyPlanOfSixFromConfirmToGains)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSubjectDocumentsOfAWorld)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
