/*
 * Brings the office panel to a clean state at each showing and keeps its two summaries current.
 * SetOfficeTabel closes what was left open, then either presents a pending promotion or has the
 * protagonist speak. TableInfo and TodayWork poll the same career record, so a change made
 * elsewhere reaches the screen without any notification.
 */
#include "studies/OfficeTable.h"

#include <algorithm>

#include "core/calendar/Timer.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"
#include "studies/DialogueArea.h"
#include "studies/OfficeDialogueBox.h"
#include "studies/OfficeManager.h"
#include "studies/StudentInfoPanel.h"
#include "studies/WorkPanel.h"

namespace game {

namespace {

// Assigns only on a difference, so the per-frame callers leave an unchanged text untouched; an
// empty handle is skipped.
void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& s) {
  if (t && t->text != s) t->text = s;
}

}  // namespace

void OfficeTable::SetOfficeTabel() {
  if (dialogueArea) {
    dialogueArea->SetDialougeArea();
    // Whatever the last visit left open (the day may have ended under it) starts closed.
    if (dialogueArea->DialogueBox) dialogueArea->DialogueBox->gameObject().setActive(false);
  }
  if (workPanel) {
    if (workPanel->studentInfoPanel) workPanel->studentInfoPanel->Reset();
    // Closing has to come before the promotion branch, which shows its result through this same
    // work panel.
    workPanel->Close();
  }
  StudentInformation* record = CurrentStudentInformation();
  if (record && record->AfterPromoted) {
    if (workPanel) workPanel->ShowCongraduationPanel();
    // The flag is one-shot: cleared here, it lets the next showing fall through to a spoken line.
    record->AfterPromoted = false;
  } else {
    // Day 1 alone is not enough, the school year must match too. A missing Timer or GameManager
    // counts as an ordinary day.
    const bool firstDay = Timer::Instance && Timer::Instance->GetDay() == 1 &&
                          GameManager::Instance &&
                          GameManager::Instance->CurrentSchoolYear == SchoolYear::第一学年;
    speech::SayMyWordAndShowGain(firstDay ? kFirstDayLine : kDayLine);
  }
  if (竞选部长button) 竞选部长button->setActive(false);
}

void OfficeTable::OpenWorkPanel() {
  if (workPanel) workPanel->OpenWorkPanel();
}

void OfficeTable::OpenStudentInfo() {
  if (workPanel) workPanel->ShowStudentInfoPanel();
}

void TableInfo::update() {
  const StudentInformation* r = CurrentStudentInformation();
  if (!r) return;
  SetText(StudentClass, "级别：" + unionClassName(r->UnionClass));
  SetText(Contribution, "贡献值：" + engine::shortest(r->Contribution));
  SetText(Peopleship, "人脉：" + engine::shortest(r->PeopleRelationship));
}

void TodayWork::update() {
  const StudentInformation* r = CurrentStudentInformation();
  if (!r) return;
  const auto& list = r->TodayTaskList;
  // Urgent jobs are also part of the total: five jobs with two urgent show 5 and 2, not 3 and 2.
  const auto urgent = std::count_if(list.begin(), list.end(),
                                    [](const DisplayTask& t) { return t.task.GetIsUrgent(); });
  SetText(TotalWorks, "今日剩余工作：" + std::to_string(list.size()));
  SetText(UrgentWorks, "剩余紧急工作：" + std::to_string(urgent));
}

}  // namespace game
