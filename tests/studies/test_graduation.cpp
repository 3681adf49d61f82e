// Graduation: the certificate's sums, the record mark, each world's ending at and around its
// thresholds, the defence through its panel, and the ending screen's record and text.
#include <gtest/gtest.h>

#include <set>

#include "characters/people_world.h"
#include "core/calendar/GlobalMemery.h"
#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "engine/SaveFile.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/VErivProject.h"
#include "studies/AchivementSystem.h"
#include "studies/AfterGraduate.h"
#include "studies/GraduateCertificate.h"
#include "studies/Graduation.h"
#include "studies/OfficeManager.h"
#include "studies/RunFacts.h"
#include "studies/StudentInformation.h"
#include "studies/Subject.h"
#include "studies/Thesis.h"
#include "studies/ThesisDefense.h"

namespace game::testing {
namespace {

// Checks how a finished run is scored, defended and given its ending. The plain tests call the
// sums, the choice of ending and the question parser with values made in place. The fixture tests
// start a world, set what the run would have left behind (examined subjects, a best score, an
// office record), and then run the certificate, the defence panel or the ending screen over it.
// The certificate and the defence also write to state shared by the whole process, so that state
// is set or checked around each call.
std::shared_ptr<Subject> Examined(int difficulty, int score) {
  auto s = std::make_shared<Subject>();
  s->Difficulty = difficulty;
  s->Score = score;
  return s;
}

TEST(Certificate, CoursesCountEveryDifficultyAndScoreBySquareAndGrade) {
  // 良 at difficulty 3: 3 × 3 × 4 × 30; a failure counts its credits but no points; 优 counts
  // as excellent.
  const graduation::CourseScore s =
      graduation::ScoreCourses({Examined(3, 85), Examined(2, 40), Examined(5, 95)});
  // Credits are the difficulties added up, 3 + 2 + 5 = 10, with the failed course included. Only
  // the 95 counts as excellent, which gives 5.
  EXPECT_EQ(s.credits, 10);
  EXPECT_EQ(s.excellentCredits, 5);
  // The excellent course gives 5 × 5 for its difficulty, times 5 for its grade, times 30, which is
  // 3750. With the 1080 of the first course the sum is 4830.
  EXPECT_EQ(s.points, 1080 + 0 + 5 * 5 * 5 * 30);
  EXPECT_EQ(graduation::ScoreCourses({}).points, 0);
}

TEST(Certificate, TheThesisPointGrowsByATenthForEachRightAnswer) {
  SelectedThesis t;
  t.collectInfo = 6000;
  t.analysis = 3000;
  t.induction = 1000;
  // The three parts add up to 10000, and four right answers add four tenths: 10000 × 1.4 = 14000.
  // With none right the sum stays as it is.
  EXPECT_EQ(graduation::ThesisPoints(4, &t), 14000);
  EXPECT_EQ(graduation::ThesisPoints(0, &t), 10000);
  EXPECT_EQ(graduation::ThesisPoints(3, nullptr), 0);  // no thesis, no points
}

TEST(Endings, EachWorldTriesItsTestsInOrderAndComparesStrictly) {
  using graduation::EndingFacts;
  using W = MainCharacterName;
  struct Case {
    EndingFacts facts;
    EndName expected;
  };
  // Rows come in pairs around a limit: 250001 points give 地产大亨, but 250000 only 工程专家, since a
  // value must be above the limit. The rows with 999999 points would pass the points tests too, so
  // their special endings show that those tests are tried first. Facts left out of a row keep
  // their defaults.
  const Case cases[] = {
      {{W::Pipi, 999999, 4001}, EndName::电竞冠军},
      {{W::Pipi, 250001, 4000}, EndName::地产大亨},
      {{W::Pipi, 250000}, EndName::工程专家},
      {{W::Pipi, 150001}, EndName::工程专家},
      {{W::Pipi, 150000}, EndName::结构设计师},
      {{W::Pipi, 100001}, EndName::结构设计师},
      {{W::Pipi, 100000}, EndName::施工员},
      {{W::Xiaohu, 999999, 0, 1501, true}, EndName::游戏制作人},
      {{W::Xiaohu, 999999, 0, 1500, true}, EndName::科技巨头},
      {{W::Xiaohu, 250001}, EndName::创业者},
      {{W::Xiaohu, 250000}, EndName::资深主程},
      {{W::Xiaohu, 100001}, EndName::资深主程},
      {{W::Xiaohu, 100000}, EndName::底层码农},
      {{W::Feifei, 999999, 0, 0, false, 601, true}, EndName::慈善演讲家},
      {{W::Feifei, 999999, 0, 0, false, 600, true}, EndName::人民公仆},
      {{W::Feifei, 250001}, EndName::西部支教},
      {{W::Feifei, 250000}, EndName::公司人事},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mainCharacterKey(c.facts.world) + " " + std::to_string(c.facts.graduationPoint));
    // The names are compared instead of the enum values, so a failure prints readable endings.
    EXPECT_EQ(endNameText(graduation::ChooseEnding(c.facts)), endNameText(c.expected));
  }
  EXPECT_FALSE(graduation::DownloadsAboveMillion(1000000));
  EXPECT_TRUE(graduation::DownloadsAboveMillion(1000001));
}

class GraduationTest : public PeopleWorld {
 protected:
  ThesisDefense* defence = nullptr;

  // Builds the panel and steps once, after which the count of right answers has been set back to
  // 0. A test that wants an old count in place must set it before this call.
  void openDefence() {
    engine::GameObject* panel = buildThesisDefense(&messages->gameObject());
    defence = panel->getComponent<ThesisDefense>();
    rt.step();
  }
  // Null when the panel has no content or holds no option box. A box that is found may still be
  // hidden, so callers check that it is active.
  engine::GameObject* box() const {
    return defence->Content ? defence->Content->findDeep("ThesisDefenseOptions", false) : nullptr;
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (auto* t : defence->Content->getComponentsInChildren<engine::ui::Text>(true))
      out.push_back(t->text);
    return out;
  }
};

TEST_F(GraduationTest, TheCertificateMarksOnlyAHigherTotalAsARecord) {
  struct Case {
    MainCharacterName world;
    int best;  // stored before
    bool record;
  };
  for (const Case& c :
       {Case{MainCharacterName::Pipi, 1079, true}, Case{MainCharacterName::Pipi, 1080, false},
        Case{MainCharacterName::Feifei, 1079, true},
        Case{MainCharacterName::Feifei, 1080, false}}) {
    SCOPED_TRACE(mainCharacterKey(c.world) + " " + std::to_string(c.best));
    // The world is loaded anew for each case, so nothing carries over from the one before.
    rt.scenes().loadNow("world");
    startWith({}, c.world);
    // One course of difficulty 3 at 85 gives 3 × 3 × 4 × 30 = 1080, and without a thesis that is
    // the whole total. A stored best of 1079 is therefore beaten by one point, and 1080 is only
    // equalled.
    subjects->FinishSubjectList = {Examined(3, 85)};
    subjects->selectedThesis.reset();
    const bool feifei = c.world == MainCharacterName::Feifei;
    // The third world keeps its best score in the settings, while the first keeps it in the
    // achievement system. The old value must be in place before scoring, which compares with it
    // and may replace it.
    if (feifei)
      engine::Settings::SetInt(graduation::kFeifeiBestScoreKey, c.best);
    else
      achievements->HightestScore = c.best;
    const GraduateCertificate::Score s = GraduateCertificate::ScoreTheRun();
    EXPECT_EQ(s.total, 1080);
    EXPECT_EQ(GlobalMemery::GraduationPoint, 1080);
    EXPECT_EQ(s.newRecord, c.record);
    const int best = feifei ? engine::Settings::GetInt(graduation::kFeifeiBestScoreKey, 0)
                            : achievements->HightestScore;
    // An equal total is no record and leaves the stored best as it was.
    EXPECT_EQ(best, c.record ? 1080 : c.best);
    // The third world scores its office contribution, which reads 0 without an office record.
    EXPECT_EQ(s.lines.size(), feifei ? 5u : 4u);
    if (feifei) EXPECT_EQ(s.lines.back().first, "你在学生会的贡献值有。0点");
  }
}

// The second world scores its published projects' downloads, the third its office
// contribution (truncated, a hundred points each), read where the hub and the office keep them;
// the ending's test of the union's president reads the office's record too.
TEST_F(GraduationTest, TheCertificateScoresTheDownloadsAndTheContributionHeld) {
  rt.scenes().loadNow("world");
  startWith({}, MainCharacterName::Xiaohu);
  subjects->FinishSubjectList = {Examined(3, 85)};
  subjects->selectedThesis.reset();
  VErivProject& published = hub->NewProject(VErivProjectType::插件);
  published.totalDownload = 1234;
  published.Publish();
  hub->NewProject(VErivProjectType::游戏).totalDownload = 999;  // unpublished: not counted
  GraduateCertificate::Score s = GraduateCertificate::ScoreTheRun();
  EXPECT_EQ(s.lines.back().first, "你开发的软件，共获得了。1234下载量");
  // Each download of the published project is worth one point.
  EXPECT_EQ(s.total, 1080 + 1234);

  rt.scenes().loadNow("world");
  startWith({}, MainCharacterName::Feifei);
  subjects->FinishSubjectList = {Examined(3, 85)};
  subjects->selectedThesis.reset();
  gm->officeManager = std::make_unique<OfficeManager>();
  // The fraction is cut off, not rounded: 12.7 counts as 12, and 12 × 100 adds 1200 points.
  gm->officeManager->studentInformation.Contribution = 12.7f;
  s = GraduateCertificate::ScoreTheRun();
  EXPECT_EQ(s.lines.back().first, "你在学生会的贡献值有。12点");
  EXPECT_EQ(s.total, 1080 + 1200);
  StudentInformation& record = gm->officeManager->studentInformation;
  // The vice president's rank is not enough; only 会长 passes the test.
  record.UnionClass = StudentUnionClass::副会长;
  EXPECT_FALSE(run_facts::IsUnionPresident());
  record.UnionClass = StudentUnionClass::会长;
  EXPECT_TRUE(run_facts::IsUnionPresident());
  // This destroys the object that the reference above leads to, so the reference must not be used
  // from here on.
  gm->officeManager.reset();
  EXPECT_FALSE(run_facts::IsUnionPresident()) << "no office record";
  EXPECT_EQ(run_facts::UnionContribution(), 0);
}

TEST_F(GraduationTest, ADefenceAsksEveryQuestionOnceAndCountsOnlyItsOwnRightAnswers) {
  startWith({});
  GlobalMemery::ThesisDenfenseRightTimes = 7;  // an earlier run of this process
  openDefence();
  EXPECT_EQ(GlobalMemery::ThesisDenfenseRightTimes, 0);
  defence->QuestionTimes = 9;  // more than the pool holds: all four, no more
  std::set<std::string> pool(defence->QuestionList.begin(), defence->QuestionList.end());
  std::set<std::string> asked;
  int right = 0;
  defence->ThesisDenfenseBeggin();
  // The bound on the rounds makes a defence that gets stuck fail the checks below instead of
  // looping forever.
  for (int i = 0; i < 400 && defence->QuestTimesHadAsk < 4; ++i) {
    stepSeconds(1);
    // With an open option box the first answer is pressed; otherwise a click moves the talk on.
    if (engine::GameObject* b = box(); b && b->activeInHierarchy()) {
      auto* first = b->findDeep("Option1")->getComponent<engine::ui::Button>();
      // Each quotation mark takes three bytes in UTF-8, so the question is the row without its
      // first and last three bytes. It must stand at the very start of a pool entry, which begins
      // with the question's text. Rows of six bytes or fewer are passed over, since an empty text
      // would match every entry.
      if (first->interactable) {
        // The question asked is the row between its quotation marks.
        for (const std::string& q : pool)
          for (const std::string& row : rows())
            if (row.size() > 6 && q.find(row.substr(3, row.size() - 6)) == 0) asked.insert(q);
        first->click();
        // Skips the click at the end of the loop, so an answer and a click to move on never fall
        // in the same round.
        continue;
      }
    }
    click({20, 10});
  }
  EXPECT_EQ(defence->QuestTimesHadAsk, 4);
  EXPECT_EQ(asked, pool);
  // The first answer is right for two of the first world's questions.
  for (const std::string& q : pool) {
    // The loop above pressed the first answer each time, so the right answers expected are the
    // questions whose first option is marked true.
    DefenseQuestion parsed;
    ASSERT_TRUE(ParseDefenseQuestion(q, parsed));
    ASSERT_EQ(parsed.options.size(), 3u);
    if (parsed.options[0].IsTheRightChoose) ++right;
  }
  EXPECT_EQ(right, 2);
  stepSeconds(3);
  // The count matches this defence alone; the 7 set at the start has not been added.
  EXPECT_EQ(GlobalMemery::ThesisDenfenseRightTimes, right);
}

TEST(DefenceQuestions, AQuestionIsSplitIntoItsTextAndItsAnswers) {
  DefenseQuestion q;
  // The question stands before "￥". The answers after it are separated by "；", and each is a name,
  // a "：" and true or false.
  ASSERT_TRUE(
      ParseDefenseQuestion("一般建筑的抗震等级为几级？￥六级：false；七级：true；八级：false", q));
  EXPECT_EQ(q.question, "一般建筑的抗震等级为几级？");
  ASSERT_EQ(q.options.size(), 3u);
  EXPECT_EQ(q.options[1].OptionName, "七级");
  EXPECT_TRUE(q.options[1].IsTheRightChoose);
  EXPECT_FALSE(q.options[0].IsTheRightChoose);
  // Without a "￥" there are no answers to read, so parsing fails. The next text has one, but "也许"
  // is neither true nor false.
  EXPECT_FALSE(ParseDefenseQuestion("没有答案的问题", q));
  EXPECT_FALSE(ParseDefenseQuestion("问题￥答案：也许", q));
}

TEST_F(GraduationTest, TheEndingScreenMarksTheEndingSavesAndTellsTheLoversText) {
  startWith({person("静静", 80, CharacterSex::Female, true)});
  openDefence();
  // The ending screen is reached through the defence panel, so that panel has to be built first.
  AfterGraduate* screen = defence->afterGraduate.get();
  ASSERT_NE(screen, nullptr);
  // The confession has to come before End, which picks between the single text and the lover's
  // text.
  characters->ConfessionWith(the("静静"));
  screen->gameObject().setActive(true);
  // The ending is handed in directly, so no score or threshold plays a part in this test.
  screen->End(EndName::施工员);
  const Endding* e = achievements->GetEndding("施工员");
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->IsEnddingAchived);
  EXPECT_EQ(screen->EnddingTitle->text, "施工员结局");
  EXPECT_EQ(screen->EnddingImg->sprite, "Enviroment/Others/EnddingPic/施工员");
  // Reading the file again shows that End itself saved the mark, not only the record in memory.
  std::optional<AchivementSaver> file =
      engine::SaveFile::read<AchivementSaver>(path("/achivement.save"));
  ASSERT_TRUE(file);
  bool achieved = false;
  for (const Endding& f : file->EnddingList)
    if (f.EnddingName == "施工员") achieved = f.IsEnddingAchived;
  EXPECT_TRUE(achieved);
  // The first sentence of the lover's version is told first.
  stepSeconds(2);
  // Takes the text up to the first "；", or the whole text if it holds none.
  const std::string first =
      e->GirlFriendEnddingContent.substr(0, e->GirlFriendEnddingContent.find("；"));
  bool shown = false;
  for (auto* t : screen->Content->getComponentsInChildren<engine::ui::Text>(true))
    shown = shown || t->text == first;
  EXPECT_TRUE(shown) << first;
}

}  // namespace
}  // namespace game::testing
