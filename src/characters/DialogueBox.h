#pragma once
// The text part of the canteen talk's panel: a header with the speaker's name, relationship and
// favour, and the text typed sentence by sentence (silently), each finished one waiting for a
// click after its continue marker has shown. Around the text the option slots slide out and
// back in with new options, or the panel closes at the end.
#include <string>
#include <vector>

#include "characters/OptionInfo.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine::ui {
class Text;
}

namespace game {

struct Character;
class OptionBox;
class UIAnimation;

class DialogueBox : public engine::Component {
 public:
  static constexpr float MarkerFadeSeconds = 0.1f;

  engine::Handle<engine::ui::Text> Content;
  engine::Handle<engine::ui::Text> CharacterName;
  engine::Handle<engine::ui::Text> ClickerContinue;  // the continue marker, with its own fader
  engine::Handle<engine::ui::Text> Relationship;
  engine::Handle<engine::ui::Text> FavoriteDegree;
  engine::Handle<OptionBox> optionbox;
  bool ClickerContinueIsReady = false;
  bool waitForClick = false;
  std::string output;
  float WriteCharacterSpeed = 30;  // authored: characters a second

  // The header, slots out, the text; then the new options and slots in.
  engine::Sequence DoContentAndChangeOption(std::string characterName, std::string content,
                                            std::vector<OptionInfo> NewOptionInfoList);
  // The header, slots out, the text; then the panel closes.
  engine::Sequence DoContentAndCloseWhenEnd(std::string characterName, std::string content);
  engine::Sequence DoSentence(std::string sentence);
  engine::Sequence ShowContinueText();
  engine::Sequence HideContinueText();
  // Empties the name, relationship, favour and text.
  void ClearDilagueBox();
  // The name of an object; no relationship or favour.
  void SetItem(const std::string& itemName);

  void update() override;

 private:
  void WriteHeader(const std::string& characterName);
  engine::Sequence TypeAll(std::string content);
  UIAnimation* Marker();
};

}  // namespace game
