#pragma once
// The student-union office's panel, which the hub shows when the protagonist taps the office
// door: the colleagues' dialogue area, the protagonist's line or a promotion's result, a live
// summary of the career and of today's jobs, and the buttons of the work board and the career
// card.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class DialogueArea;
class WorkPanel;

class OfficeTable : public engine::Component {
 public:
  static constexpr const char* kFirstDayLine = "第一天来学生会办公室呢，和大家打个招呼吧。。";
  static constexpr const char* kDayLine = "看看工作榜上有什么能够帮上忙的工作吧。";

  engine::Handle<DialogueArea> dialogueArea;
  engine::Handle<WorkPanel> workPanel;
  // A button of elections that the office never offers.
  engine::Handle<engine::GameObject> 竞选部长button;

  // Runs each time the panel is shown.
  void SetOfficeTabel();
  void OpenWorkPanel();
  void OpenStudentInfo();

  void onEnable() override { SetOfficeTabel(); }
};

// The career summary on the office panel, written every frame.
class TableInfo : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> StudentClass, Contribution, Peopleship;
  void update() override;
};

// Today's jobs left, written every frame.
class TodayWork : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> TotalWorks, UrgentWorks;
  void update() override;
};

}  // namespace game
