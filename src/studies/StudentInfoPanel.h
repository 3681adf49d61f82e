#pragma once
// The career card of the office: rank, the three study attributes, contribution, connections
// and what the next rank needs. It slides in from the left by its own width and back out on
// its pull-back button, closing the work panel behind it.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine::ui {
class Text;
}

namespace game {

class StudentInformation;
class PlayerPropertise;
class UIAnimation;

class StudentInfoPanel : public engine::Component {
 public:
  static constexpr float ButtonFadeSeconds = 0.2f;
  static constexpr const char* kTopRank = "2、你已经是学生会里最高级别。";

  // Authored: the slide's step in pixels per frame.
  float Speed = 40;
  engine::Handle<engine::ui::Text> ClassText, Wisdom, Imaginary, Memery, Contribution, Peopleship,
      NextClass;
  engine::Handle<UIAnimation> PullBackButton;

  // Writes the card's texts from the record and the protagonist's attributes.
  void SetStudentInfo();
  void ShowIn();
  void ShowOut();

  // The texts, for a record and the attributes as they stand.
  static std::string ClassLine(const StudentInformation& r);
  static std::string ContributionLine(const StudentInformation& r);
  static std::string PeopleshipLine(const StudentInformation& r);
  static std::string NextClassLine(const StudentInformation& r);
  // "智商：12", or red and cut to a whole number when the mood lowers it.
  static std::string AttributeLine(const char* caption, float shown, float raw);

  // Out of sight and still, as the office panel is shown again.
  void Reset();

  void awake() override;
  void onDisable() override { sliding_ = false; }

 private:
  engine::Sequence DoShowIn();
  engine::Sequence DoShowOut();
  engine::Sequence Slide(float targetX);
  // Where the card rests out of sight, as authored; in sight it is one width to the right.
  float hiddenX_ = 0;
  bool sliding_ = false;
};

}  // namespace game
