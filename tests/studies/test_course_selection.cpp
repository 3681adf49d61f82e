// Course selection on the desk computer: the electives of this year's level, exactly three
// picks with the count line, the refusals, confirming, and a fresh start at each showing.
#include <gtest/gtest.h>

#include "core/interface/MyCourseTaskBar.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"
#include "studies/MySelectCourse.h"
#include "studies/desk_world.h"

namespace game::testing {
namespace {

class CourseSelectionTest : public DeskWorld {
 protected:
  void SetUp() override {
    DeskWorld::SetUp();
    subjects->SemesterSubjectList = {subject("一", 100), subject("二", 100)};
    subjects->AllCourseList.clear();
    for (int level : {1, 2, 1, 1, 3, 1})
      subjects->AllCourseList.push_back(makeElective("第" + std::to_string(level) + "级", level));
    window = buildSelcectCourseSystem(canvas);
    sys = window->getComponent<SelcectCourseSystem>();
  }
  std::shared_ptr<Course> makeElective(const std::string& name, int level) {
    auto c = std::make_shared<Course>();
    c->SubjectName = name + std::to_string(subjects->AllCourseList.size());
    c->subjectType = SubjectType::选修课;
    c->CourseLevel = level;
    c->DenpentPropertiseList = {{角色属性名::记忆力, RewardType::Once, 75}};
    c->FinishPropertiseReward = {{角色属性名::记忆力, RewardType::EveryDays, 1}};
    return c;
  }
  void show() {
    window->setActive(true);
    rt.step();
  }
  // The rows of the player's course list: (name, type, removable).
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& r : sys->MycoursePanel->items) {
      if (!r) continue;
      auto* row = r->getComponent<MySelectCourse>();
      out.push_back(row->CourseType->text + row->CourseName->text +
                    (row->RemoveButton->gameObject().activeSelf() ? "×" : ""));
    }
    return out;
  }
  const std::shared_ptr<Course>& offered(size_t i) const { return sys->AvailableCourseList.at(i); }

  engine::GameObject* window = nullptr;
  SelcectCourseSystem* sys = nullptr;
};

TEST_F(CourseSelectionTest, OffersThisYearsLevelAndTakesExactlyThree) {
  show();
  // The level-1 electives in their order, each as a card.
  ASSERT_EQ(sys->AvailableCourseList.size(), 4u);
  EXPECT_EQ(offered(0), subjects->AllCourseList[0]);
  EXPECT_EQ(offered(1), subjects->AllCourseList[2]);
  EXPECT_EQ(sys->SelectCoursePanel->items.size(), 4u);
  // The year's required subjects head the course list, not removable.
  EXPECT_EQ(rows(), (std::vector<std::string>{"必一", "必二"}));
  EXPECT_EQ(sys->SelectCourseText->text, "已选课程3/6");  // the 3 stands for the required ones

  sys->SelectCourse(offered(0));
  sys->SelectCourse(offered(0));
  EXPECT_TRUE(noticed("已经选了这门课啦！"));
  sys->SelectCourse(offered(1));
  EXPECT_EQ(sys->SelectCourseText->text, "已选课程5/6");
  sys->Comfirm();  // two picks
  EXPECT_TRUE(noticed("课没有够呢，还需要选1门课"));
  EXPECT_TRUE(subjects->SelectCourseThisSemester.empty());
  EXPECT_TRUE(window->activeSelf());

  sys->SelectCourse(offered(2));
  sys->SelectCourse(offered(3));
  EXPECT_TRUE(noticed("已经选了足够的课啦，不用再选了。"));
  EXPECT_EQ(sys->SelectCourseText->text, "已选课程6/6");
  EXPECT_EQ(rows().size(), 5u);
  EXPECT_EQ(rows()[2], "选" + offered(0)->SubjectName + "×");

  // Taking one back, then another in its place.
  auto* picked = sys->MycoursePanel->items[3]->getComponent<MySelectCourse>();
  picked->RemoveButton->click();
  EXPECT_EQ(sys->SelectCourseText->text, "已选课程5/6");
  sys->SelectCourse(offered(3));

  MyComputerPanel::SelectCourseSystemSetActive();
  sys->Comfirm();
  EXPECT_EQ(subjects->SelectCourseThisSemester,
            (std::vector<std::shared_ptr<Course>>{offered(0), offered(2), offered(3)}));
  EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);
  stepSeconds(0.3f);
  EXPECT_FALSE(window->activeSelf());  // scaled out
}

TEST_F(CourseSelectionTest, EachShowingStartsFromNoPicksAndClosingTakesTheOfferUp) {
  show();
  sys->SelectCourse(offered(0));
  MyComputerPanel::SelectCourseSystemSetActive();
  sys->Close();
  EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);
  stepSeconds(0.3f);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_TRUE(subjects->SelectCourseThisSemester.empty());
  show();
  EXPECT_TRUE(sys->TemSelectCourseList.empty());
  EXPECT_EQ(sys->SelectCourseText->text, "已选课程3/6");
  EXPECT_EQ(rows().size(), 2u);

  // A year whose level offers nothing offers an empty list and cannot be confirmed.
  window->setActive(false);
  gm->CurrentSchoolYear = SchoolYear::第四学年;
  show();
  EXPECT_TRUE(sys->AvailableCourseList.empty());
  sys->Comfirm();
  EXPECT_TRUE(noticed("课没有够呢，还需要选3门课"));
}

}  // namespace
}  // namespace game::testing
