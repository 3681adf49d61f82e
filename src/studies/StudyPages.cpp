/*
 * Fills and builds the study pages: this year's subjects in detail, and the grades page with its
 * subject table, grade points and finished years. The builders create fixed numbers of slots and
 * rows and store handles to them in the page components. Each component reads SubjectManager in
 * onEnable, so the figures are refreshed whenever a page is shown and do not follow changes while
 * it stays open. The pages start hidden.
 */
#include "studies/StudyPages.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"
#include "studies/SubjectDisplay.h"
#include "studies/SubjectManager.h"

namespace game {

// Subjects go to slots by index, up to the shorter list. Slots beyond the last subject are not
// touched, so those never filled stay hidden as built.
void CurrentSemesterPage::onEnable() {
  SubjectManager* sm = SubjectManager::Instance.get();
  if (!sm) return;
  for (size_t i = 0; i < sm->SemesterSubjectList.size() && i < SubjectDisplayList.size(); ++i) {
    SubjectDisplay* slot = SubjectDisplayList[i].get();
    if (!slot) continue;
    slot->gameObject().setActive(true);
    // The entry is dereferenced without a test, so the semester list must hold no null subjects.
    slot->ShowSubject(*sm->SemesterSubjectList[i]);
  }
}

// Difficulty is stored from zero and shown from one, so a stored 0 reads 难度:1. Mastery and credit
// are shown as given.
void ThisSemesterSubject::SetSemesterSubject(int mastery, int difficulty, int credit) {
  if (SubjectHandle) SubjectHandle->text = std::to_string(mastery) + "%";
  if (SubjectDificuty) SubjectDificuty->text = "难度:" + std::to_string(difficulty + 1);
  if (SubjectCredit) SubjectCredit->text = "学分:" + std::to_string(credit);
}

void ThisSemesterSubjectTable::onEnable() {
  SubjectManager* sm = SubjectManager::Instance.get();
  if (!sm) return;
  for (size_t i = 0; i < sm->SemesterSubjectList.size() && i < ThisSemesterSubjectList.size();
       ++i) {
    ThisSemesterSubject* row = ThisSemesterSubjectList[i].get();
    if (!row) continue;
    const Subject& s = *sm->SemesterSubjectList[i];
    if (row->Name) row->Name->text = s.SubjectName;
    // Mastery is cut and not rounded, so 59.9 shows as 59%.
    row->SetSemesterSubject(engine::truncToInt(s.GetMasteryLevel()), s.Difficulty, s.Credit);
  }
}

// Without a SubjectManager the line is still written, with a total of 0.
void SubjectTable::onEnable() {
  const float points =
      SubjectManager::Instance ? SubjectManager::Instance->CaculateTotalGradePoint() : 0;
  if (TotalGradePoint) TotalGradePoint->text = "各学期总绩点" + engine::shortest(points);
}

void YearGradeDisplay::onEnable() {
  // A row stays blank until its year is over; a row hidden in its own year shows again once
  // the year has passed, rather than stay blank for the rest of the run.
  const bool over = static_cast<int>(Year) < SubjectManager::CurrentYear();
  // Only the texts in TextList are switched. The year's name is kept apart in SchoolYearText and
  // stays visible in unfinished years.
  for (const auto& t : TextList)
    if (t) t->gameObject().setActive(over);
}

namespace {

using engine::GameObject;
using Anchor = engine::ui::TextAnchor;
namespace w = widgets;

// Created inactive, so a page is out of sight until something activates it.
GameObject* Page(const char* name, GameObject* parent, engine::Vec2 size) {
  GameObject* page = w::rect(name, parent, {0, 0}, size);
  page->setActive(false);
  return page;
}

SubjectDisplay* BuildSlot(GameObject* page, int index, engine::Vec2 pos, float width,
                          engine::Color ink, engine::Color back) {
  GameObject* slot = w::rect("SubjectDisplay" + std::to_string(index), page, pos, {width, 110});
  w::box(slot, back);
  auto* d = slot->addComponent<SubjectDisplay>();
  const float left = -width * 0.5f;
  // Makes an empty, left-aligned label on this slot and wraps it in a handle. Its x and y count
  // from the slot's centre, hence the left offset in the calls for the first column.
  const auto text = [&](const char* name, float x, float y, float w2, int size) {
    return engine::Handle<engine::ui::Text>(
        w::label(name, slot, {x, y}, {w2, 26}, "", size, Anchor::MiddleLeft, ink));
  };
  d->SubjectName =
      w::label("SubjectName", slot, {left + 28, 0}, {40, 108}, "", 16, Anchor::MiddleCenter, ink);
  d->Difficulty = text("Difficulty", left + 190, 39, 260, 19);
  d->Credit = text("Credit", left + 190, 13, 260, 19);
  d->MasterLevel = text("MasterLevel", left + 190, -13, 260, 19);
  d->SignInTimes = text("SignInTimes", left + 190, -39, 260, 19);
  // The second column uses a fixed x, so unlike the first it does not move with the slot's width.
  d->ExamExpect = text("ExamExpect", 150, 30, 480, 19);
  d->NomalGrade = text("NomalGrade", 150, 0, 480, 19);
  d->TotalExpect = text("TotalExpect", 150, -30, 480, 19);
  slot->setActive(false);  // shown once it has a subject
  return d;
}

}  // namespace

GameObject* buildThisYearPage(GameObject* parent, engine::Vec2 size) {
  const Authored& a = Authored::get("StudyPages");
  const engine::Color ink = a.getColor("TextColor", {1, 1, 1, 1});
  const engine::Color back = a.getColor("SlotColor", {1, 1, 1, 0.1f});
  GameObject* page = Page("CurrentSemesterPage", parent, size);
  auto* p = page->addComponent<CurrentSemesterPage>();
  const int slots = a.getInt("SubjectSlots", 3);
  // With the default first y of 115, three slots stand at 115, 0 and -115. Each is 110 high, which
  // leaves gaps of 5.
  for (int i = 0; i < slots; ++i)
    p->SubjectDisplayList.push_back(
        BuildSlot(page, i, {0, a.getFloat("FirstSlotY", 115) - 115.0f * static_cast<float>(i)},
                  size.x - 40, ink, back));
  return page;
}

GameObject* buildGradesPage(GameObject* parent, engine::Vec2 size) {
  const Authored& a = Authored::get("StudyPages");
  const engine::Color ink = a.getColor("TextColor", {1, 1, 1, 1});
  GameObject* page = Page("GradesPage", parent, size);

  // This year's table on the left.
  GameObject* table = w::rect("ThisSemesterSubjectTable", page, {-220, 0}, {420, size.y});
  auto* t = table->addComponent<ThisSemesterSubjectTable>();
  w::label("TableTitle", table, {0, size.y * 0.5f - 30}, {420, 40}, a.getText("TableTitle"), 24,
           Anchor::MiddleCenter, ink);
  // This count limits how many subjects the table can show; onEnable passes over those beyond the
  // last row.
  const int rows = a.getInt("TableRows", 3);
  for (int i = 0; i < rows; ++i) {
    // Rows are 40 high and 44 apart, starting 80 below the top edge: for a page 400 high they
    // stand at 120, 76 and 32.
    GameObject* row = w::rect("ThisSemesterSubject" + std::to_string(i), table,
                              {0, size.y * 0.5f - 80 - 44.0f * static_cast<float>(i)}, {420, 40});
    w::box(row, a.getColor("SlotColor", {1, 1, 1, 0.1f}));
    auto* r = row->addComponent<ThisSemesterSubject>();
    r->Name = w::label("Name", row, {-110, 0}, {190, 40}, "", 18, Anchor::MiddleLeft, ink);
    r->SubjectHandle =
        w::label("SubjectHandle", row, {20, 0}, {70, 40}, "", 18, Anchor::MiddleLeft, ink);
    r->SubjectDificuty =
        w::label("SubjectDificuty", row, {100, 0}, {80, 40}, "", 18, Anchor::MiddleLeft, ink);
    r->SubjectCredit =
        w::label("SubjectCredit", row, {175, 0}, {70, 40}, "", 18, Anchor::MiddleLeft, ink);
    // Push order decides which subject a row shows, as onEnable pairs the two lists by index.
    t->ThisSemesterSubjectList.push_back(r);
  }

  // The grade-point line and one row per school year on the right.
  GameObject* grades = w::rect("SubjectTable", page, {220, 0}, {420, size.y});
  auto* g = grades->addComponent<SubjectTable>();
  g->TotalGradePoint = w::label("TotalGradePoint", grades, {0, size.y * 0.5f - 30}, {420, 40}, "",
                                24, Anchor::MiddleCenter, ink);
  const SchoolYear years[] = {SchoolYear::第一学年, SchoolYear::第二学年, SchoolYear::第三学年,
                              SchoolYear::第四学年};
  // The same spacing as the table on the left, so rows with the same index line up across both
  // halves.
  for (size_t i = 0; i < std::size(years); ++i) {
    GameObject* row = w::rect("YearGradeDisplay" + std::to_string(i), grades,
                              {0, size.y * 0.5f - 80 - 44.0f * static_cast<float>(i)}, {420, 40});
    w::box(row, a.getColor("SlotColor", {1, 1, 1, 0.1f}));
    auto* y = row->addComponent<YearGradeDisplay>();
    y->Year = years[i];
    y->SchoolYearText = w::label("SchoolYear", row, {-130, 0}, {140, 40}, schoolYearName(years[i]),
                                 18, Anchor::MiddleLeft, ink);
    // The done text alone joins TextList, so it is the part that appears when the year is over.
    y->TextList.push_back(w::label("Done", row, {70, 0}, {240, 40}, a.getText("YearDoneText"), 18,
                                   Anchor::MiddleLeft, ink));
  }
  return page;
}

}  // namespace game
