#pragma once
// The exam's result grid: one cell per required subject of the year, then per chosen
// elective, three to a row, with the subject's name, "必" or "选", its score and its grade.
// It fills itself whenever it is shown.
#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class GridLayoutGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Subject;

// One cell of the grid.
class ExamResultDisplay : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> SubjectName, SubjectType, SubjectScore, SubjecRank;
  void SetExamResultDisplay(const Subject& subject);
};

class ExamResultPanel : public engine::Component {
 public:
  UiTemplate row;  // one cell
  engine::Handle<engine::ui::GridLayoutGroup> gridLayoutGroup;

  void SetResultPanel();
  void onEnable() override { SetResultPanel(); }

 private:
  void FitHeight();
};

// The grid (hidden until placed and shown) under `parent`, `width` wide.
engine::GameObject* buildExamResultPanel(engine::GameObject* parent, float width);

}  // namespace game
