#pragma once
// The work panel of the office: the board with today's jobs as notes, a job's detail panel,
// the doing of a job (its cost, the covered wait, its effects, the protagonist's line and the
// result), the promotion result and the career card. The hub's office panel holds it; it is
// shown while one of these is open.
#include <vector>

#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "studies/OfficeTask.h"

namespace engine {
class GameObject;
}

namespace game {

class StudentInfoPanel;
class UIAnimation;
class WorkDetail;
class WorkPaper;
class WorkResultPanel;

class WorkPanel : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float CloseSeconds = 0.22f;
  static constexpr const char* kWorkingCover = "干活中";

  // The board's notes. A day with more jobs than notes gets more from the template.
  std::vector<engine::Handle<WorkPaper>> WorkPaperList;
  UiTemplate PaperTemplate;
  engine::Handle<engine::GameObject> PaperHolder;
  engine::Handle<WorkDetail> DetailPanel;
  engine::Handle<UIAnimation> WorkTable;  // the board
  engine::Handle<WorkResultPanel> workResultPanel;
  engine::Handle<StudentInfoPanel> studentInfoPanel;
  engine::Handle<engine::GameObject> NoWorks;  // the empty board's sign

  void OpenWorkPanel();
  void OpenWordDetail(DisplayTask task);
  // Does the job when the day's points cover it; otherwise only the red notice shows.
  void DoTask(DisplayTask task);
  void ShowStudentInfoPanel();
  void ShowCongraduationPanel();
  // The board's close button.
  void CloseWorkPanel();
  void CloseThis();
  void Close();
  void CloseTableAndPaper();
  // The result panel for a job, shown at once.
  void DisplayWorkResult(OfficeTask task);
  void CLoseWordDetailPanel() {}

  // The health a job costs: one for every full 25 action points; mood costs twice as much.
  static int HealthCost(int actionConsum) { return actionConsum / 25; }

 private:
  engine::Sequence Working(DisplayTask task);
  engine::Sequence CloseLater();
  void ShowResult(const OfficeTask& task);
};

}  // namespace game
