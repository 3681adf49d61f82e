#pragma once
// The desk computer's library record window: the books read by kind and in all, the reading
// progress and the title it earns with its charm value, and the chance of finding a good book.
// Filled from the hub's library record whenever it is shown; it scales itself in, and its close
// button scales it out and removes it (ProgramWindow).
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class LibraryRecord;
class MyComputerPanel;

class LibrarySystem : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "LibrarySystem";

  engine::Handle<engine::ui::Text> TotalBorrowBookNum, PopularScienceBookNum, ArtsBookNum,
      classicsBookNum, Percent, Achivement, CharmReward, FindBookRate;

  // Writes the record's eight lines.
  void Show(const LibraryRecord& record);
  // Progress in percent as the window writes it: 1.3, 98.7, 99.9, 40.
  static std::string PercentText(float percent);

  void onEnable() override;
};

engine::GameObject* buildLibrarySystem(engine::GameObject* parent);
// The window as the computer's "LibrarySystem" program.
void registerLibrarySystem(MyComputerPanel& computer);

}  // namespace game
