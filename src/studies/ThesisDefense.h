#pragma once
// The thesis defence that ends the last school year, made on the message layer by the end of
// day 9 (so world taps stay blocked while it exists). A scripted scene of sentences with a
// short quiz: questions drawn without repetition from the world's pool of four, three answers
// each; right answers multiply the thesis score of the certificate. After the quiz the same
// panel plays the graduation, then opens the certificate and, from it, the ending screen.
// Nothing of the defence is saved.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Answer.h"
#include "engine/Handle.h"
#include "studies/ScriptedSentences.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class AfterGraduate;
class GraduateCertificate;
class ThesisDefense;
class UIAnimation;

struct ThesisDefenseOption {
  std::string OptionName;
  bool IsTheRightChoose = false;
};

// A pool question: the question, "￥", then answers "text：true|false" separated by "；".
struct DefenseQuestion {
  std::string question;
  std::vector<ThesisDefenseOption> options;
};
// False (logged) for a text not of that shape.
bool ParseDefenseQuestion(const std::string& text, DefenseQuestion& out);

enum class OptionLetters { A = 0, B = 1, C = 2 };

// The answer box.
class ThesisDefenseOptions : public engine::Component {
 public:
  engine::Handle<ThesisDefense> thesisDefense;
  std::vector<engine::Handle<engine::ui::Button>> ButtonList;

  void ShowOption(const std::vector<ThesisDefenseOption>& Options, ThesisDefense* defense);
  void SetOptionInteractableFalse();
};

class ThesisDefense : public ScriptedSentences {
 public:
  static constexpr float CoverSeconds = 1.5f;

  UiTemplate thesisDefenseOptions;  // scene value: the answer box
  int QuestionTimes = 3;            // scene value: the defence asks one more than this
  engine::Handle<engine::ui::Image> image;
  std::string GraduationSprite;
  engine::Handle<UIAnimation> WhiteCover, GraduateButton, GetGraduationCertific,
      AfterGraduationButton;
  engine::Handle<GraduateCertificate> graduateCertificate;
  engine::Handle<AfterGraduate> afterGraduate;
  engine::Handle<engine::GameObject> CoverCaption;  // shown during the pauses "答辩中"

  int QuestTimesHadAsk = 0;
  std::vector<std::string> QuestionList, QuestionListXiaohu, QuestionListFeifei;
  std::vector<std::string> BegginQuestArray, RightAnscerArray, WrongAnscerArray;

  ThesisDefense();

  // Starts the defence (the end-of-day sequence, once its cover has faded out).
  void ThesisDenfenseBeggin();
  // The three buttons, each working once.
  void Graduation();
  void GetCertificate();
  void AfterGradution();
  // An answer clicked in the box.
  void ClickOption(bool RightAndWrong);

  // The ending tests that read other subsystems.
  static bool CheckStudentUnion();
  static bool CheckDowmloadMoreThanBllion();

  // The world's pool, and how many questions a defence asks of it.
  std::vector<std::string>& PoolOf(MainCharacterName world);
  int QuestionsToAsk(MainCharacterName world);

  void awake() override;

 private:
  engine::Sequence RunDefence();
  engine::Sequence AskQuestion(std::vector<std::string>* pool);
  engine::Sequence RunGraduation();
  engine::Sequence RunCertificate();
  engine::Sequence RunAfterGraduation();
  engine::Sequence Cover();
  engine::Sequence White(bool in);
  engine::Answer<bool> answer_;
  bool begun_ = false, graduated_ = false, certified_ = false, ended_ = false;
};

// The defence panel under `parent`: the defence, the certificate and the ending screen.
engine::GameObject* buildThesisDefense(engine::GameObject* parent);

}  // namespace game
