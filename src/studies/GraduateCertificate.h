#pragma once
// The graduation certificate: the run scored line by line (courses, the thesis with the
// defence, and the second and third worlds' own measure), the total with its record mark, and
// the button that opens the ending screen. Lines need no click.
#include <string>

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

class UIAnimation;

// One certificate line.
class SingleGradeContent : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> StrText, GradeText;
  void SetSingleGradeContent(const std::string& str, bool IsShowGrade, int Grade);
};

// The total block.
class TotalGrade : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> TotalGradeText;
  engine::Handle<engine::GameObject> NewRecordImg;
  engine::Handle<UIAnimation> ComfirmText, Seal;
  void SetTotalGrade(int totalGrade, bool IsTheNewRecord);
};

class GraduateCertificate : public engine::Component {
 public:
  UiTemplate line;                             // scene value: one line
  engine::Handle<engine::GameObject> Content;  // scene value: where the lines go
  float TextInterval = 0.6f;
  float LineSpacing = 62;
  engine::Handle<TotalGrade> totalGrade;
  engine::Handle<UIAnimation> AfterGraduatButton;

  // The lines, the total, the record, then the button.
  void DoGraduateCertificate();

  // The run's total as the certificate scores it, lines of "text, points" for the caller; the
  // best score of the world updated when the total beats it. Reads the live services.
  struct Score {
    std::vector<std::pair<std::string, int>> lines;  // points < 0: a line without points
    int total = 0;
    bool newRecord = false;
  };
  static Score ScoreTheRun();

 private:
  engine::Sequence Run();
  engine::Sequence Line(std::string text, bool showGrade, int grade);
  int lines_ = 0;
};

}  // namespace game
