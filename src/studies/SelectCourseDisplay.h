#pragma once
// One elective offered in course selection: its name, difficulty, requirements and completion
// reward, with the button that picks it.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Course;
class SelcectCourseSystem;

class SelectCourseDisplay : public engine::Component {
 public:
  std::shared_ptr<Course> course;
  engine::Handle<engine::ui::Text> CourseName, IsRequireOrNot, Difficulty, PropertiseReward;
  std::vector<engine::Handle<engine::GameObject>> BestPropertise;  // requirement boxes
  engine::Handle<engine::ui::Button> ChooseButton;

  void SetCourse(std::shared_ptr<Course> c);
};

// The card template of an offered elective; its choose button is wired by the window.
engine::GameObject* buildSelectCourseDisplay(engine::GameObject* parent);

}  // namespace game
