#pragma once
// One entry slot of today's study plan: the planned subject's name and a button that takes
// the entry out again.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class CurrentArrangeSubjects;
class Subject;

class ArrangeSubjectDisplay : public engine::Component {
 public:
  std::shared_ptr<Subject> thisSubject;
  engine::Handle<CurrentArrangeSubjects> currentArrangeSubjects;
  engine::Handle<engine::ui::Text> SubjectName;

  void SetArrangeSubject(std::shared_ptr<Subject> subject, CurrentArrangeSubjects* plan);
  // The slot's remove button.
  void RemoveThis();
};

// A slot (hidden until it shows an entry) with its name and remove button, `width` wide.
engine::GameObject* buildArrangeSubjectDisplay(engine::GameObject* parent, int index, float width);

}  // namespace game
