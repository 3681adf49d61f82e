#pragma once
// A scene with what the studies service works with: the game manager (the school year), the
// player, the message service (the gain stack) and the studies service, in a data folder of
// its own; and subjects made to order.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/interface/MessageManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "phone/MyComputerPanel.h"
#include "studies/SubjectManager.h"
#include "support/TempDataFolder.h"

namespace game::testing {

class StudiesWorld : public ::testing::Test {
 protected:
  testing_support::TempDataFolder folder;
  engine::Runtime rt;
  GameManager* gm = nullptr;
  Player* player = nullptr;
  MessageManager* messages = nullptr;
  SubjectManager* sm = nullptr;

  void SetUp() override {
    engine::Log::setQuiet(true);
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    gm = engine::GameObject::create("GameManager")->addComponent<GameManager>();
    player = engine::GameObject::create("Player")->addComponent<Player>();
    messages =
        engine::GameObject::createUi("MessageLayer", nullptr)->addComponent<MessageManager>();
    sm = engine::GameObject::create("SubjectManager")->addComponent<SubjectManager>();
  }
  void TearDown() override { MyComputerPanel::IsSelectCourSystemActive = false; }

  // A required subject of `year` at `mastery`, `credit` credits.
  static std::shared_ptr<Subject> required(const std::string& name, int year, float mastery,
                                           int credit = 1) {
    auto s = std::make_shared<Subject>();
    s->SubjectName = name;
    s->Semester = year;
    s->MasteryLevel = mastery;
    s->Credit = credit;
    return s;
  }
  static std::shared_ptr<Course> elective(const std::string& name, int level, float mastery) {
    auto c = std::make_shared<Course>();
    c->SubjectName = name;
    c->subjectType = SubjectType::选修课;
    c->CourseLevel = level;
    c->MasteryLevel = mastery;
    return c;
  }
};

}  // namespace game::testing
