#pragma once
// The student card's pages of the studies, each filled from the studies service whenever it
// is shown and changing nothing: this year's subjects with mastery, forecasts and sign-ins
// (CurrentSemesterPage), a table of this year's subjects (ThisSemesterSubjectTable), the
// grade-point average of past years (SubjectTable) and one row per school year that stays
// blank until the year is over (YearGradeDisplay).
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class SubjectDisplay;

class CurrentSemesterPage : public engine::Component {
 public:
  std::vector<engine::Handle<SubjectDisplay>> SubjectDisplayList;
  // Slot i shows the i-th subject of this year; slots beyond keep what they showed.
  void onEnable() override;
};

// One row of this year's table: its own text is the name.
class ThisSemesterSubject : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> Name, SubjectHandle, SubjectDificuty, SubjectCredit;
  // The mastery in whole percent; the difficulty shown one higher.
  void SetSemesterSubject(int mastery, int difficulty, int credit);
};

class ThisSemesterSubjectTable : public engine::Component {
 public:
  std::vector<engine::Handle<ThisSemesterSubject>> ThisSemesterSubjectList;
  void onEnable() override;
};

class SubjectTable : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> TotalGradePoint;
  void onEnable() override;
};

class YearGradeDisplay : public engine::Component {
 public:
  SchoolYear Year = SchoolYear::第一学年;
  engine::Handle<engine::ui::Text> SchoolYearText;
  std::vector<engine::Handle<engine::ui::Text>> TextList;
  // A row of this year or a later one shows none of its texts; a past year's row shows them.
  void onEnable() override;
};

// The two pages under `parent` (the card): "this year" with the subject slots and the table,
// and "grades" with the grade-point line and the year rows. Both hidden; the card's tabs show
// them.
engine::GameObject* buildThisYearPage(engine::GameObject* parent, engine::Vec2 size);
engine::GameObject* buildGradesPage(engine::GameObject* parent, engine::Vec2 size);

}  // namespace game
