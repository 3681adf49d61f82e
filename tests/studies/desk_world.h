#pragma once
// A world whose new game is under way at the desk, with the studies' panels the desk opens:
// the book panel with today's plan and the desk computer's course selection; and subjects
// made to order.
#include <memory>
#include <string>
#include <vector>

#include "core/interface/MessageText.h"
#include "core/interface/UIAnimation.h"
#include "core/run_world.h"
#include "engine/ui/Button.h"
#include "studies/ArrangeSubject.h"
#include "studies/ArrangeSubjectDisplay.h"
#include "studies/CurrentArrangeSubjects.h"
#include "studies/MyBooks.h"
#include "studies/SelcectCourseSystem.h"

namespace game::testing {

class DeskWorld : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame();
    openCourseSelection();
    bookPanel = buildMyBookPanel(canvas);
    hub->MyBookPanel = bookPanel;
    books = bookPanel->getComponent<MyBooks>();
    plan = bookPanel->getComponentInChildren<CurrentArrangeSubjects>(true);
    rt.step();
  }

  // This year's subjects are these, the book panel shown with a card for each.
  void openBooks(std::vector<std::shared_ptr<Subject>> required,
                 std::vector<std::shared_ptr<Course>> electives = {}) {
    subjects->SemesterSubjectList = std::move(required);
    subjects->SelectCourseThisSemester = std::move(electives);
    if (bookPanel->activeSelf()) {
      bookPanel->setActive(false);
      rt.step();
    }
    hub->OpenMyBookPanel();
    stepSeconds(0.4f);
  }
  ArrangeSubject& card(size_t i) { return *books->ArrangeSubjectList.at(i); }
  void arrange(size_t i, int times = 1) {
    for (int k = 0; k < times; ++k) card(i).ArrangeThisSubjectButton->click();
  }

  // A subject that depends Only on wisdom with the requirement `need`.
  static std::shared_ptr<Subject> subject(const std::string& name, int need, float mastery = 0) {
    auto s = std::make_shared<Subject>();
    s->SubjectName = name;
    s->MasteryLevel = mastery;
    s->DenpentPropertiseList = {{角色属性名::智商, RewardType::Once, need}};
    return s;
  }
  // The player's wisdom set to `wisdom` (mood full).
  void wisdom(float w) {
    player->playerPropertise.GainWisdom(w - player->playerPropertise.GetWisdom());
  }

  // The floating notices now on the message layer.
  std::vector<std::string> notices() const {
    std::vector<std::string> out;
    for (const auto& child : messages->gameObject().children()) {
      if (child->destroyPending() || !child->getComponent<MessageText>()) continue;
      auto* t = child->getComponentInChildren<engine::ui::Text>(true);
      out.push_back(t ? t->text : "");
    }
    return out;
  }
  bool noticed(const std::string& text) const {
    for (const std::string& n : notices())
      if (n == text) return true;
    return false;
  }

  engine::GameObject* bookPanel = nullptr;
  MyBooks* books = nullptr;
  CurrentArrangeSubjects* plan = nullptr;
};

}  // namespace game::testing
