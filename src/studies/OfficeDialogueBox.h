#pragma once
// The office's dialogue box: a colleague's picture, name, department and favour over the
// office, and their talk played sentence by sentence (typed out, a click after each), with the
// replies in the box's option slots. A talk ends in rewards or a job added to the board, and
// the box closes after a last click.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "studies/DialogueScript.h"
#include "studies/OfficeDialogueInfo.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

struct Character;
class UIAnimation;

class OfficeDialogueOption : public engine::Component {
 public:
  static constexpr float FadeSeconds = 0.2f;

  engine::Handle<engine::ui::Text> OptionNo;
  engine::Handle<engine::ui::Text> OptionContent;
  engine::Handle<engine::ui::Button> btn;

  void SetOption(const std::string& No, const std::string& content, std::function<void()> action);
  void HideOption();
};

class OfficeDialogueBox : public ScriptReader {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float MarkerSeconds = 0.1f;
  static constexpr const char* kPictureFolder = "Feifei/DialoguePortrait/";
  static constexpr const char* kWorkAdded = "（工作板上新增了一项工作）";

  Character* ChattingObject = nullptr;
  engine::Handle<engine::ui::Image> Portrait;
  engine::Handle<engine::ui::Text> Content, CharacterName, Department, FavoriteDegree;
  engine::Handle<UIAnimation> ClickerContinue;
  std::vector<engine::Handle<OfficeDialogueOption>> DialogueOptionlist;
  bool ClickerContinueIsReady = false;
  bool waitForClick = false;
  std::string output;
  // Authored: characters typed a second.
  float WriteCharacterSpeed = 30;

  // Opens the box for the person (null when the character manager does not know them) and
  // plays the talk.
  void DoDialogue(Character* cha, const DisplayDialogueInfo& dialogueInfo);
  engine::Sequence DoContent(std::string content);
  engine::Sequence DoContentAndClose(std::string content);
  engine::Sequence DoSentence(std::string sentence);
  engine::Sequence ShowContinueText();
  engine::Sequence HideContinueText();
  engine::Sequence CloseThis();
  void HideAllOption();

  void update() override;

 protected:
  Character* TalkingWith() override { return ChattingObject; }
  bool Accepts(ScriptEnd end) const override;
  engine::Sequence ShowContent(std::string content) override {
    return DoContent(std::move(content));
  }
  void ShowOptions(const std::vector<ScriptOption>& options) override;
  void HideOptions() override { HideAllOption(); }
  engine::Sequence OnTalkEnd(ScriptNode node) override;
  engine::Sequence OnAddWork(std::string work) override;
  void OnWalkBroken() override;

 private:
  engine::Sequence Open(ScriptNode node);
  engine::Sequence Sentences(std::vector<std::string> sentences, bool close);
};

}  // namespace game
