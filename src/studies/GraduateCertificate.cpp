/*
 * Scores a finished run and reveals the certificate line by line. DoGraduateCertificate starts
 * Run, which calls ScoreTheRun once for the texts, the total and the record, then plays each text
 * through Line and finally fades in the total, the confirmation, the seal and the button. All
 * points are settled before the first line appears, so the reveal only displays them.
 */
#include "studies/GraduateCertificate.h"

#include <algorithm>

#include "core/calendar/GlobalMemery.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/Settings.h"
#include "engine/ui/Text.h"
#include "studies/AchivementSystem.h"
#include "studies/Graduation.h"
#include "studies/RunFacts.h"
#include "studies/SubjectManager.h"

namespace game {

namespace {

const char* HeaderOf(MainCharacterName world) {
  switch (world) {
    case MainCharacterName::Xiaohu:
      return "姓名：小胡 专业：软件工程";
    case MainCharacterName::Feifei:
      return "姓名：菲菲 专业：生命科学";
    case MainCharacterName::Pipi:
      break;
  }
  return "姓名：皮皮 专业：土木工程";
}

// Marks a line that carries no points. It has to be negative because 0 is a real result, shown as
// "+0Pt"; Run tests for points >= 0.
constexpr int kNoPoints = -1;

}  // namespace

void SingleGradeContent::SetSingleGradeContent(const std::string& str, bool IsShowGrade,
                                               int Grade) {
  if (StrText) StrText->text = str;
  if (!GradeText) return;
  GradeText->gameObject().setActive(IsShowGrade);
  if (IsShowGrade) GradeText->text = "+" + std::to_string(Grade) + "Pt";
}

void TotalGrade::SetTotalGrade(int total, bool IsTheNewRecord) {
  if (TotalGradeText) TotalGradeText->text = std::to_string(total) + "Pt";
  if (NewRecordImg) NewRecordImg->setActive(IsTheNewRecord);
}

GraduateCertificate::Score GraduateCertificate::ScoreTheRun() {
  Score s;
  const MainCharacterName world =
      GameManager::Instance ? GameManager::Instance->WhosWorld : MainCharacterName::Pipi;
  s.lines.push_back({HeaderOf(world), kNoPoints});
  s.lines.push_back({"大学四年，岁月匆匆。在这四年间：", kNoPoints});

  SubjectManager* sm = SubjectManager::Instance.get();
  const graduation::CourseScore courses =
      sm ? graduation::ScoreCourses(sm->FinishSubjectList) : graduation::CourseScore{};
  s.lines.push_back({"你一共修了" + std::to_string(courses.credits) + "的学分，其中" +
                         std::to_string(courses.excellentCredits) + "获得了优秀。",
                     courses.points});

  // Null stands for a run without a chosen thesis.
  const int thesis =
      graduation::ThesisPoints(GlobalMemery::ThesisDenfenseRightTimes,
                               sm && sm->selectedThesis ? &*sm->selectedThesis : nullptr);
  s.lines.push_back({"你的论文答辩，取得了一个不错的成绩。", thesis});

  int own = 0;
  if (world == MainCharacterName::Xiaohu) {
    // The download count is wider than int and is capped before the cast: 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping. Each download is worth one point.
    own = static_cast<int>(std::min<long long>(run_facts::PublishedDownloads(), 2147483647));
    s.lines.push_back({"你开发的软件，共获得了。" + std::to_string(own) + "下载量", own});
  } else if (world == MainCharacterName::Feifei) {
    const int c = run_facts::UnionContribution();
    // A contribution of 12 is worth 1200 points.
    own = engine::saturatingMul(c, 100);
    s.lines.push_back({"你在学生会的贡献值有。" + std::to_string(c) + "点", own});
  }
  // Saturating sums matter here because the downloads alone may already sit at the int limit; a
  // plain addition would overflow.
  s.total = engine::saturatingAdd(engine::saturatingAdd(courses.points, thesis), own);
  GlobalMemery::GraduationPoint = s.total;

  // An equal score is no record.
  if (world == MainCharacterName::Feifei) {
    // A missing key reads as 0, so a first run sets a record with any total above 0.
    if (engine::Settings::GetInt(graduation::kFeifeiBestScoreKey, 0) < s.total) {
      s.newRecord = true;
      engine::Settings::SetInt(graduation::kFeifeiBestScoreKey, s.total);
    }
  } else if (AchivementSystem* a = AchivementSystem::Instance.get()) {
    if (a->HightestScore < s.total) {
      s.newRecord = true;
      a->HightestScore = s.total;  // written with the ending
    }
  }
  return s;
}

// Returns at once while the reveal runs on over many frames. A second call would find its own
// total already stored as the best and show no new record.
void GraduateCertificate::DoGraduateCertificate() { startSequence(Run()); }

engine::Sequence GraduateCertificate::Line(std::string text, bool showGrade, int grade) {
  if (SoundManager::Instance) SoundManager::Instance->PlayTapSound();
  engine::GameObject* row = line && Content ? line(Content.get()) : nullptr;
  if (row) {
    engine::Transform& t = row->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1};
    // Rows hang from the top of Content: the first at 0, the next one LineSpacing lower, and so
    // on, as lines_ counts those placed.
    t.anchoredPosition = {0, -LineSpacing * static_cast<float>(lines_++)};
    if (auto* c = row->getComponent<SingleGradeContent>())
      c->SetSingleGradeContent(text, showGrade, grade);
    UIAnimation* anim = row->getComponent<UIAnimation>();
    if (!anim) anim = row->addComponent<UIAnimation>();
    anim->Group(0)->alpha = 0;
    // Started without being awaited, so the fade overlaps the pause and lines follow each other at
    // TextInterval, not at TextInterval plus a second.
    startSequence(anim->FadeIn(1.0f));
  }
  co_await engine::Wait::seconds(TextInterval);
}

engine::Sequence GraduateCertificate::Run() {
  const Score s = ScoreTheRun();
  for (const auto& [text, points] : s.lines) co_await Line(text, points >= 0, points);
  if (totalGrade) {
    totalGrade->SetTotalGrade(s.total, s.newRecord);
    if (auto* anim = totalGrade->gameObject().getComponent<UIAnimation>())
      co_await anim->FadeIn(0.5f);
    co_await engine::Wait::seconds(TextInterval);
    // The handle is tested again after each wait, since the object may have gone in the meantime.
    if (totalGrade && totalGrade->ComfirmText) co_await totalGrade->ComfirmText->FadeIn(0.5f);
    co_await engine::Wait::seconds(TextInterval);
    if (totalGrade && totalGrade->Seal) co_await totalGrade->Seal->FadeIn(0.5f);
    co_await engine::Wait::seconds(TextInterval);
  }
  // Comes last, so the way onward appears only once the whole certificate has been revealed.
  if (AfterGraduatButton) co_await AfterGraduatButton->FadeIn(0.5f);
}

}  // namespace game
