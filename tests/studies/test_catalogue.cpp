// The catalogue of the studies: the required values and rewards worked out from a subject's
// difficulty, the readers of the three documents with what they refuse, and every world's
// documents as the game reads them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "studies/SubjectCatalogue.h"
#include "studies/setting_documents.h"

namespace game {
namespace {

using A = 角色属性名;
using catalogue::DependType;

// Derive is run once for each difficulty with one attribute of each kind, so a single call checks
// the Only, Main and Subsidiary shares of the requirement, the completion reward and the per-study
// total together.
TEST(SubjectCatalogue, RequirementsAndRewardsFollowTheDifficulty) {
  struct Case {
    // d is the difficulty and P the power expected from it. P grows faster than d (3 gives 7, 10
    // gives 63), and only the requirements scale with P; both kinds of reward scale with d itself.
    int d, P;
    int only, main, subsidiary;                 // requirement
    int onlyDone, mainDone, subsidiaryDone;     // completion reward
    int onlyTotal, mainTotal, subsidiaryTotal;  // per-study total
  };
  // Requirements are 100, 75 and 25 times P. Completion rewards are 2, 1.5 and 0.5 times d, and
  // per-study totals 50, 37.5 and 12.5 times d, with fractions cut off. For d = 3 and P = 7 that
  // is 700, 525, 175, then 6, 4 (from 4.5), 1 (from 1.5), then 150, 112, 37. A completion reward
  // does not fall below 1: at d = 1 the Subsidiary half would be cut to 0, yet 1 is expected.
  const Case cases[] = {
      {1, 1, 100, 75, 25, 2, 1, 1, 50, 37, 12},
      {2, 3, 300, 225, 75, 4, 3, 1, 100, 75, 25},
      {3, 7, 700, 525, 175, 6, 4, 1, 150, 112, 37},
      {5, 18, 1800, 1350, 450, 10, 7, 2, 250, 187, 62},
      {8, 42, 4200, 3150, 1050, 16, 12, 4, 400, 300, 100},
      {10, 63, 6300, 4725, 1575, 20, 15, 5, 500, 375, 125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(catalogue::DifficultyPower(c.d), c.P);
    // The lists come back in the order the attributes were passed, so index 0 is Only, 1 is Main
    // and 2 is Subsidiary in all three. The final false asks for a required subject's amounts
    // rather than an elective's.
    const auto lists = catalogue::Derive({{DependType::Only, A::智商},
                                          {DependType::Main, A::记忆力},
                                          {DependType::Subsidiary, A::魅力}},
                                         c.d, false);
    ASSERT_EQ(lists.requirements.size(), 3u);
    EXPECT_EQ(lists.requirements[0].value, c.only);
    EXPECT_EQ(lists.requirements[1].value, c.main);
    EXPECT_EQ(lists.requirements[2].value, c.subsidiary);
    EXPECT_EQ(lists.completion[0].value, c.onlyDone);
    EXPECT_EQ(lists.completion[1].value, c.mainDone);
    EXPECT_EQ(lists.completion[2].value, c.subsidiaryDone);
    EXPECT_EQ(lists.perStudy[0].value, c.onlyTotal);
    EXPECT_EQ(lists.perStudy[1].value, c.mainTotal);
    EXPECT_EQ(lists.perStudy[2].value, c.subsidiaryTotal);
    // The type goes with the list: a completion reward is paid as EveryDays, while a requirement
    // is marked Once.
    EXPECT_EQ(lists.completion[0].rewardType, RewardType::EveryDays);
    EXPECT_EQ(lists.requirements[0].rewardType, RewardType::Once);
  }
}

TEST(SubjectCatalogue, CodingAsksItsOwnAmountsAndGivesNoPerStudyGain) {
  // A subject: d × 100 for Only, the powers for the others; an elective: 75 × d − 75.
  EXPECT_EQ(catalogue::RequirementValue(DependType::Only, A::编程, 3, false), 300);
  // Main still goes through the power: 75 × 7 = 525 at difficulty 3, the same as for any other
  // attribute.
  EXPECT_EQ(catalogue::RequirementValue(DependType::Main, A::编程, 3, false), 525);
  // An elective's amount ignores the kind of dependence: 75 × 2 − 75 = 75 here for Subsidiary, and
  // 75 × 1 − 75 = 0 below for Only.
  EXPECT_EQ(catalogue::RequirementValue(DependType::Subsidiary, A::编程, 2, true), 75);
  EXPECT_EQ(catalogue::RequirementValue(DependType::Only, A::编程, 1, true), 0);
  const auto lists = catalogue::Derive({{DependType::Only, A::编程}}, 3, false);
  // Finishing a coding subject of difficulty 3 gives 30, where another Only attribute would give
  // 6.
  EXPECT_EQ(lists.completion[0].value, 30);
  // The per-study list can therefore be shorter than the requirements, and code must not index the
  // two side by side without checking.
  EXPECT_TRUE(lists.perStudy.empty());
}

// The caller has to keep the returned document while it uses any node from it, since pugi nodes
// are only handles into the document that owns them.
std::unique_ptr<pugi::xml_document> Parse(const std::string& text) {
  return engine::xml::parse(text, "test");
}

TEST(SubjectCatalogue, TheReadersLeaveOutWhatTheGameCannotUse) {
  // Five subjects, of which three must be refused: difficulty 0, a Semester that is not a number,
  // and a difficulty far too large. A bad DenpendProperty costs only that entry, not its subject:
  // of the four in the first one, the unknown type and the missing type are dropped.
  auto doc = Parse(R"(<SubjectSetting><MainCharacter Name="皮皮">
    <Subject Name="好的"><Semester>1</Semester><Credit>3</Credit><Difficulty>3</Difficulty>
      <SubjectType>必修课</SubjectType><FinishWord>会了</FinishWord>
      <DenpendProperty type="Only"><角色属性名>智商</角色属性名></DenpendProperty>
      <DenpendProperty type="Extra"><角色属性名>魅力</角色属性名></DenpendProperty>
      <DenpendProperty><角色属性名>魅力</角色属性名></DenpendProperty>
      <DenpendProperty type="Subsidiary"><角色属性名>魅力</角色属性名></DenpendProperty>
    </Subject>
    <Subject Name="零难度"><Semester>1</Semester><Credit>1</Credit><Difficulty>0</Difficulty>
      <SubjectType>必修课</SubjectType></Subject>
    <Subject Name="读不懂"><Semester>一</Semester><Credit>1</Credit><Difficulty>1</Difficulty>
      <SubjectType>必修课</SubjectType></Subject>
    <Subject Name="太难"><Semester>2</Semester><Credit>1</Credit><Difficulty>100000</Difficulty>
      <SubjectType>必修课</SubjectType></Subject>
    <Subject Name="第二年"><Semester>2</Semester><Credit>2</Credit><Difficulty>2</Difficulty>
      <SubjectType>必修课</SubjectType></Subject>
  </MainCharacter></SubjectSetting>)");
  engine::Log::startCapture();
  const auto subjects = catalogue::ReadSubjects(doc->document_element().first_child());
  for (const char* left : {"零难度", "读不懂", "太难"})
    EXPECT_TRUE(engine::Log::contains(left, engine::LogLevel::Error)) << left;
  engine::Log::stopCapture();
  ASSERT_EQ(subjects.size(), 2u);
  // Difficulty 3 with Only 智商 and Subsidiary 魅力: the two kinds it does not know are left out.
  const Subject& s = *subjects[0];
  EXPECT_EQ(s.SubjectName, "好的");
  EXPECT_EQ(s.FinishWord, "会了");
  ASSERT_EQ(s.DenpentPropertiseList.size(), 2u);
  EXPECT_EQ(s.DenpentPropertiseList[0].value, 700);
  EXPECT_EQ(s.DenpentPropertiseList[1].value, 175);
  EXPECT_EQ(s.FinishPropertiseReward[0].value, 6);
  EXPECT_EQ(s.FinishPropertiseReward[1].value, 1);
  EXPECT_EQ(s.TotalStudyPropertiseReward[0].value, 150);
  EXPECT_EQ(s.TotalStudyPropertiseReward[1].value, 37);
  EXPECT_EQ(subjects[1]->Semester, 2);

  // Here the level is an attribute, and an unreadable one refuses the whole course. IsPass is more
  // lenient: "maybe" keeps the course and reads as not passed. A course without any
  // DenpendProperty is kept too.
  auto courses = Parse(R"(<NewCourseSetting><MainCharacter Name="皮皮">
    <Courses Trees="组一">
      <Course Level="3" Name="编程课"><IsPass>No</IsPass><Credit>1</Credit><Difficulty>1</Difficulty>
        <SubjectType>选修课</SubjectType>
        <DenpendProperty type="Only"><角色属性名>编程</角色属性名></DenpendProperty></Course>
      <Course Level="2" Name="已过"><IsPass>Yes</IsPass><Credit>1</Credit><Difficulty>2</Difficulty>
        <SubjectType>选修课</SubjectType></Course>
      <Course Level="x" Name="坏等级"><Credit>1</Credit><Difficulty>1</Difficulty>
        <SubjectType>选修课</SubjectType></Course>
    </Courses>
    <Courses Trees="组二">
      <Course Level="1" Name="其它"><IsPass>maybe</IsPass><Credit>1</Credit><Difficulty>1</Difficulty>
        <SubjectType>选修课</SubjectType></Course>
    </Courses>
  </MainCharacter></NewCourseSetting>)");
  engine::Log::startCapture();
  const auto electives = catalogue::ReadCourses(courses->document_element().first_child());
  EXPECT_TRUE(engine::Log::contains("坏等级", engine::LogLevel::Error));
  engine::Log::stopCapture();
  // The courses of all the trees come back as one list in document order, each remembering its
  // tree's name.
  ASSERT_EQ(electives.size(), 3u);
  // Electives all hold Semester 1; their year is the level.
  EXPECT_EQ(electives[0]->Semester, 1);
  EXPECT_EQ(electives[0]->CourseLevel, 3);
  EXPECT_EQ(electives[0]->CourseTreeName, "组一");
  // A requirement worked out as 0 stays in the list as an entry.
  EXPECT_EQ(electives[0]->DenpentPropertiseList[0].value, 0);  // coding at difficulty 1
  EXPECT_FALSE(electives[0]->IsPass);
  EXPECT_TRUE(electives[1]->IsPass);
  EXPECT_FALSE(electives[2]->IsPass);
  EXPECT_EQ(electives[2]->CourseTreeName, "组二");
}

// Every world's documents, read as a new game reads them.
class WorldStudies : public ::testing::TestWithParam<MainCharacterName> {
 protected:
  // Inside namespace game, plain testing means game::testing, where the document reader lives;
  // GoogleTest's own names need the leading ::.
  static std::string Read(const char* name) { return testing::ReadSettingDocument(name); }
};

TEST_P(WorldStudies, EveryRecordReadsAndEachYearHasItsSubjectsElectivesAndTheses) {
  auto subjects = Parse(Read("SubjectSetting.xml"));
  auto courses = Parse(Read("NewCourseSetting.xml"));
  auto theses = Parse(Read("ThesisesSetting.xml"));
  // A document that failed to parse would be a null pointer, and the readers below dereference all
  // three, so the test stops here.
  ASSERT_TRUE(subjects && courses && theses);
  engine::Log::startCapture();
  const auto s =
      catalogue::ReadSubjects(InteractiveManager::SelectMainCharacterNode(*subjects, GetParam()));
  const auto c =
      catalogue::ReadCourses(InteractiveManager::SelectMainCharacterNode(*courses, GetParam()));
  const auto t =
      catalogue::ReadTheses(InteractiveManager::SelectMainCharacterNode(*theses, GetParam()));
  // Nothing is left out: no number, difficulty, type or requirement the game cannot use.
  EXPECT_FALSE(engine::Log::contains("", engine::LogLevel::Warning));
  engine::Log::stopCapture();

  // Indexing a map creates a missing key with 0, so a year without any records fails the counts
  // below with a plain 0.
  std::map<int, int> perYear, perLevel;
  for (const auto& x : s) {
    ++perYear[x->Semester];
    EXPECT_EQ(x->subjectType, SubjectType::必修课) << x->SubjectName;
  }
  for (const auto& x : c) {
    ++perLevel[x->CourseLevel];
    EXPECT_EQ(x->subjectType, SubjectType::选修课) << x->SubjectName;
    EXPECT_FALSE(x->IsPass) << x->SubjectName;
  }
  for (int year = 1; year <= 3; ++year) {
    EXPECT_EQ(perYear[year], 3) << year;
    // At least three, because course selection is confirmed only with exactly three picks of the
    // year's level; fewer would leave the player stuck.
    EXPECT_GE(perLevel[year], 3) << year;
  }
  // Every subject studies above the floor for somebody: it asks something of an attribute.
  for (const auto* list : {&s})
    for (const auto& x : *list) {
      int weight = 0;
      for (const auto& r : x->DenpentPropertiseList) weight += r.value;
      EXPECT_GT(weight, 0) << x->SubjectName;
    }
  // A coding-only elective of difficulty 1 asks 75 × 1 − 75 = 0 and would fail here, so such a
  // course needs a higher difficulty or a second attribute.
  for (const auto& x : c) {
    int weight = 0;
    for (const auto& r : x->DenpentPropertiseList) weight += r.value;
    EXPECT_GT(weight, 0) << x->SubjectName;
  }
  // Without this an empty list would pass, as the loop after it would check nothing.
  ASSERT_FALSE(t.empty());
  for (const Thesis& th : t)
    EXPECT_FALSE(th.ThesisTitle.empty() || th.Abstract.empty() || th.KeyWords.empty());
}

// The last argument names each run after its world instead of a bare index. GoogleTest needs these
// names to be unique and made of letters, digits or underscores, so a key added for a new world
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldStudies,
                         ::testing::Values(MainCharacterName::Pipi, MainCharacterName::Xiaohu,
                                           MainCharacterName::Feifei),
                         [](const auto& info) { return mainCharacterKey(info.param); });

}  // namespace
}  // namespace game
