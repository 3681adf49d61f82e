#pragma once
// The desk screen: the study books, or the graduation thesis in the last school year, and the
// desk computer, with the button that leaves the desk for the dormitory. Every day and every
// school year begins here.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class MyTablePanel : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Books;
  engine::Handle<engine::GameObject> GraduationThesis;

  // The thesis in the last school year, the books in any other (new game, load, every
  // school-year start).
  void SetMyTablePanel();

  void start() override;
};

// The desk screen (shown) under `parent`: the books and the thesis, the computer button with
// its window, and the leave button. Returns the root, which carries the MyTablePanel.
engine::GameObject* buildMyTablePanel(engine::GameObject* parent);

}  // namespace game
