// The third world's office in the real world scene: no jobs on the run's first day but the
// head teacher's first message and the colleagues' greetings, the next day's jobs on the board
// after the night, the door opening the office panel with the board, and the board as it was
// after Continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/menu/LoadGame.h"
#include "core/places/PlaceManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "studies/OfficeManager.h"
#include "studies/OfficeTable.h"
#include "studies/StudentUnion.h"
#include "studies/WorkPanel.h"
#include "studies/WorkPaper.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

// Plays the same world twice, in two runtimes one after the other over one temporary data folder,
// and compares the board's job names between them. The first run taps through the intro, passes a
// night, walks to the office and unloads; the second loads the scene again and has only settings
// and files to go by. Board names come from the current record, and no record gives an empty list,
// so the test checks that the office manager exists before it trusts an empty board.
std::vector<std::string> Board() {
  std::vector<std::string> names;
  if (const StudentInformation* r = CurrentStudentInformation())
    for (const DisplayTask& t : r->TodayTaskList) names.push_back(t.task.GetTaskName());
  return names;
}

// Each of the six taps waits 40 frames for something to tap, and presses and releases in separate
// frames so the input sees both states. The last 60 frames let the scene settle before anything is
// checked.
void ThroughTheIntro(engine::Runtime& rt) {
  for (int i = 0; i < 6; ++i) {
    rt.steps(40);
    rt.input().pointerDown({640, 660});
    rt.step();
    rt.input().pointerUp({640, 660});
    rt.step();
  }
  rt.steps(60);
}

TEST(OfficeWalkthrough, TheBoardFillsAtNightOpensAtTheDoorAndComesBackWithContinue) {
  testing_support::TempDataFolder folder;
  const bool quiet = engine::Log::quiet();
  engine::Log::setQuiet(true);
  engine::Settings::SetString(LoadGame::kWorldKey, "Feifei");
  // Declared outside the first runtime's block because the names must outlive it for the
  // comparison at the end.
  std::vector<std::string> secondDay;
  {
    // This runtime is destroyed at the end of the block, so no live object of the first run can
    // feed the second.
    engine::Runtime rt;
    registerScenes(rt.scenes());
    rt.scenes().loadNow("03-FeifeiWorld");
    ThroughTheIntro(rt);
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->officeManager);
    OfficeManager& office = *GameManager::Instance->officeManager;
    EXPECT_FALSE(office.FixDayTaskList.empty()) << "the world's job document was not read";
    EXPECT_TRUE(Board().empty()) << "no jobs on the first day of the run";
    // The head teacher's first message is among today's, unread for the chat to play, and
    // both colleagues come to greet her.
    const auto& messages = InteractiveManager::Instance->contacts.MessagesToday;
    // The message is recognised by its title attribute, whose name must be spelt exactly as here;
    // it must also be unread and have its document loaded.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const WeChatMessage& m) {
      return std::string(m.ChattingXmlText.attribute("DiaogueName").value()) == "刚开学" &&
             !m.ChatMessageIsCheck && m.Document;
    }));
    EXPECT_EQ(office.studentInformation.TodayDialogueList.size(), 2u);

    // Passing the day is what puts jobs on the board and leaves the save that the second run
    // continues from.
    Timer::Instance->DayPass();
    rt.steps(5);
    secondDay = Board();
    ASSERT_GE(secondDay.size(), 2u) << "day 2's fixed job and a random one";
    // Getting end() back means the first name is not among the random jobs. The size check alone
    // would also pass with two random ones.
    EXPECT_EQ(office.RandomTaskList.end(),
              std::find_if(office.RandomTaskList.begin(), office.RandomTaskList.end(),
                           [&](const OfficeTask& t) { return t.GetTaskName() == secondDay[0]; }))
        << "the fixed job comes first";

    // To the student activity centre and through the office door.
    PlaceManager::Instance->GoPlace("学生活动中心", 0);
    // The move to another place takes time, so the active scene is fetched only after these
    // frames.
    rt.steps(120);
    engine::Scene* scene = rt.scenes().activeScene();
    ASSERT_TRUE(scene);
    engine::GameObject* doorObject = scene->find("StudentUnion");
    ASSERT_TRUE(doorObject) << "the place has no office door";
    auto* door = doorObject->getComponent<StudentUnion>();
    ASSERT_TRUE(door);
    door->LabelActive(true);
    door->Serve();
    rt.steps(3);
    InteractiveManager* hub = InteractiveManager::Instance.get();
    ASSERT_TRUE(hub->StudentUnionPanel && hub->StudentUnionPanel->activeSelf());
    EXPECT_TRUE(hub->IsMyTableOpen);
    auto* table = hub->StudentUnionPanel->getComponent<OfficeTable>();
    ASSERT_TRUE(table && table->workPanel);
    auto* total = hub->StudentUnionPanel->find("TotalWorks");
    ASSERT_TRUE(total);
    // The total is the number of jobs on the board, so two jobs read "今日剩余工作：2".
    EXPECT_EQ(total->getComponent<engine::ui::Text>()->text,
              "今日剩余工作：" + std::to_string(secondDay.size()));
    table->OpenWorkPanel();
    rt.steps(20);
    int shown = 0;
    for (WorkPaper* p : table->workPanel->gameObject().getComponentsInChildren<WorkPaper>(true))
      if (p->gameObject().activeSelf()) EXPECT_EQ(p->TaskName->text, secondDay[shown++]);
    // The loop compares only the notes it finds on show, so this count is what catches a missing
    // one.
    EXPECT_EQ(shown, static_cast<int>(secondDay.size()));
    hub->ClosenStudentUnionPanel();
    rt.steps(5);
    EXPECT_FALSE(hub->StudentUnionPanel->activeSelf());
    rt.scenes().unloadAll();
  }
  // The default of -1 tells a key that was never written from a stored 0.
  ASSERT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 1);
  {
    engine::Runtime rt;
    registerScenes(rt.scenes());
    rt.scenes().loadNow("03-FeifeiWorld");
    rt.steps(30);
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->officeManager);
    // Same names in the same order, random job included, so the board was restored and not drawn
    // anew.
    EXPECT_EQ(Board(), secondDay);
    rt.scenes().unloadAll();
  }
  engine::Log::setQuiet(quiet);
}

}  // namespace
}  // namespace game
