#pragma once
// Course selection, a window of the desk computer: the electives offered this school year as
// cards, and the player's course list, which starts with the year's required subjects. The
// player picks exactly three electives, may take picks back, and confirms; confirming makes
// them the year's electives. Every showing starts from no picks.
#include <memory>
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class Course;
class MyCourseTaskBar;
class MySelectCourse;

class SelcectCourseSystem : public engine::Component {
 public:
  static constexpr int CoursesToPick = 3;

  engine::Handle<MyCourseTaskBar> MycoursePanel;             // the player's course list
  engine::Handle<MyCourseTaskBar> SelectCoursePanel;         // the offered electives
  UiTemplate courseCard;                                     // SelectCourseDisplay
  UiTemplate courseRow;                                      // MySelectCourse
  engine::Handle<engine::ui::Text> SelectCourseText;         // the count line
  std::vector<std::shared_ptr<Course>> TemSelectCourseList;  // the picks, in order of picking
  std::vector<std::shared_ptr<Course>> AvailableCourseList;  // offered this year
  int MyCourseNum = 0;                                       // kept, not read

  // Both lists refilled: the electives of this year's level, the year's required subjects.
  void ReSetSelectSystem();
  // An offered card's choose button.
  void SelectCourse(const std::shared_ptr<Course>& course);
  // A picked row's remove button.
  void RemoveMycourse(MySelectCourse& row);
  // Exactly three picks become the year's electives and the window closes.
  void Comfirm();
  // The close button: the offer counts as taken up, the window goes.
  void Close();

  // The count line: "已选课程" + (picks + 3) + "/6", the 3 standing for the required subjects.
  std::string CountLine() const;

  void onEnable() override;

 private:
  void ScaleOut();
  engine::SequenceHandle scaling_;  // in or out, never both at once
};

// The window (hidden), filling `parent` (the computer window).
engine::GameObject* buildSelcectCourseSystem(engine::GameObject* parent);

}  // namespace game
