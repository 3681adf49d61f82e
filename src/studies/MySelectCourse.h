#pragma once
// One row of the player's course list in course selection: a required subject of the year
// (no remove button) or a picked elective, which its remove button takes back.
#include <memory>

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

class Subject;

class MySelectCourse : public engine::Component {
 public:
  std::shared_ptr<Subject> course;
  engine::Handle<engine::ui::Text> CourseName, CourseType;
  engine::Handle<engine::ui::Button> RemoveButton;

  // The name, and "必" for a required subject or "选" for an elective.
  void SetRow(std::shared_ptr<Subject> subject);
};

// The row template; its remove button is wired (or hidden) by the window.
engine::GameObject* buildMySelectCourse(engine::GameObject* parent);

}  // namespace game
