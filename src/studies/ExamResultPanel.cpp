/*
 * Builds the grid of exam results and fills it from SubjectManager's two lists for the year.
 * buildExamResultPanel returns an inactive grid with its cell template attached; activating it
 * runs SetResultPanel, which makes a cell per subject, lets ExamResultDisplay write the texts and
 * has FitHeight size the grid. The exam must already have been run by then, since scores are
 * copied into the labels as plain text.
 */
#include "studies/ExamResultPanel.h"

#include "core/interface/SceneWidgets.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "studies/SubjectManager.h"

namespace game {

void ExamResultDisplay::SetExamResultDisplay(const Subject& s) {
  if (SubjectName) SubjectName->text = s.SubjectName;
  // Anything that is not an elective counts as required.
  if (SubjectType) SubjectType->text = s.subjectType == SubjectType::选修课 ? "选" : "必";
  if (SubjectScore) SubjectScore->text = std::to_string(s.Score);
  if (SubjecRank) SubjecRank->text = subjectRateName(s.GetSubjectRate());
}

void ExamResultPanel::FitHeight() {
  if (!gridLayoutGroup) return;
  const engine::ui::GridLayoutGroup& g = *gridLayoutGroup;
  const int children = static_cast<int>(gameObject().childCount());
  // Rounds up to whole rows of three: 3 cells give 1 row, 4 give 2. The 3 must match the
  // constraintCount set in buildExamResultPanel.
  const int rows = (children - 1) / 3 + 1;
  // Top padding is doubled because the builder sets the bottom one equal to it. Seven cells of
  // height 110 with padding 8 and spacing 14 give 330 + 16 + 28 = 374.
  gameObject().transform().sizeDelta.y = g.cellSize.y * static_cast<float>(rows) +
                                         2 * g.padding.top +
                                         g.spacing.y * static_cast<float>(rows - 1);
}

void ExamResultPanel::SetResultPanel() {
  for (size_t i = gameObject().childCount(); i-- > 0;) gameObject().child(i)->destroy();
  SubjectManager* sm = SubjectManager::Instance.get();
  if (!sm || !row) return;
  // Required subjects go in first and electives are appended, which fixes the order of the cells.
  std::vector<std::shared_ptr<Subject>> subjects(sm->SemesterSubjectList.begin(),
                                                 sm->SemesterSubjectList.end());
  subjects.insert(subjects.end(), sm->SelectCourseThisSemester.begin(),
                  sm->SelectCourseThisSemester.end());
  for (const std::shared_ptr<Subject>& s : subjects) {
    engine::GameObject* cell = row(&gameObject());
    if (auto* d = cell ? cell->getComponent<ExamResultDisplay>() : nullptr)
      d->SetExamResultDisplay(*s);
    // Repeated after each cell, so the last pass leaves the final height. With no subjects it
    // never runs and the grid keeps the height it was created with.
    FitHeight();
  }
}

namespace {

engine::GameObject* BuildCell(engine::GameObject* parent) {
  namespace w = widgets;
  const Authored& a = Authored::get("ExamPanel");
  // Same keys and fallbacks as the grid's cellSize, so the labels are laid out for the size the
  // grid gives the cell.
  const engine::Vec2 size{a.getFloat("CellWidth", 320), a.getFloat("CellHeight", 110)};
  const engine::Color ink = a.getColor("TextColor", {0.15f, 0.15f, 0.15f, 1});
  engine::GameObject* cell = w::rect("ExamResultDisplay", parent, {0, 0}, size);
  w::box(cell, a.getColor("CellColor", {1, 1, 1, 0.9f}));
  auto* d = cell->addComponent<ExamResultDisplay>();
  // Offsets are measured from the cell's edges: at a width of 320 the type label is centred at
  // -110 and the rank at 100, either side of the score.
  const float left = -size.x * 0.5f;
  d->SubjectName = w::label("SubjectName", cell, {0, 26}, {size.x - 20, 44}, "", 26,
                            engine::ui::TextAnchor::MiddleCenter, ink);
  d->SubjectType = w::label("SubjectType", cell, {left + 50, -26}, {60, 40}, "", 24,
                            engine::ui::TextAnchor::MiddleCenter, ink);
  d->SubjectScore = w::label("SubjectScore", cell, {0, -26}, {100, 40}, "", 28,
                             engine::ui::TextAnchor::MiddleCenter, ink);
  d->SubjecRank = w::label("SubjecRank", cell, {-left - 60, -26}, {100, 40}, "", 26,
                           engine::ui::TextAnchor::MiddleCenter,
                           a.getColor("RankColor", {0.7f, 0.25f, 0.2f, 1}));
  return cell;
}

}  // namespace

engine::GameObject* buildExamResultPanel(engine::GameObject* parent, float width) {
  const Authored& a = Authored::get("ExamPanel");
  engine::GameObject* root = widgets::rect("ExamResultPanel", parent, {0, 0}, {width, 0});
  auto* grid = root->addComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {a.getFloat("CellWidth", 320), a.getFloat("CellHeight", 110)};
  grid->spacing = {a.getFloat("CellSpacing", 14), a.getFloat("CellSpacing", 14)};
  grid->padding.top = a.getFloat("GridPadding", 8);
  grid->padding.bottom = grid->padding.top;
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
  auto* panel = root->addComponent<ExamResultPanel>();
  panel->gridLayoutGroup = grid;
  panel->row = [](engine::GameObject* p) { return BuildCell(p); };
  // Returned hidden so that the caller can prepare the fade first; activation is what fills the
  // grid.
  root->setActive(false);
  return root;
}

}  // namespace game
