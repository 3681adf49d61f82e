#pragma once
// What the two speech boxes share: a content is split at every "；" into sentences, each typed
// out one character at a time with the typing sound on every fourth character, and each
// waiting for a press of the primary pointer button once the hint that a click continues has
// faded in. The box scales in before the first sentence and out after the last. The
// show-gains forms first take every pending gain and add them as a last sentence in brackets.
//
// The dialogue manager makes a box from its template, runs one content sequence on the box
// itself and destroys the box once that sequence has ended.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine::ui {
class Text;
}

namespace game {

class UIAnimation;

class SpeechBox : public engine::Component {
 public:
  static constexpr float ScaleSeconds = 0.2f;
  static constexpr float HintFadeSeconds = 0.05f;
  static constexpr const char* kSentenceBreak = "；";

  engine::Handle<engine::ui::Text> Content;          // the sentence being typed
  float WriteCharacterSpeed = 30;                    // authored: characters a second
  engine::Handle<engine::ui::Text> ClickerContinue;  // authored: the hint, with its own fader
  bool ClickerContinueIsReady = false;               // a finished sentence waits for a click
  bool waitForClick = false;                         // set by a click, taken by the sequence
  engine::Handle<UIAnimation> uiAnimation;
  std::string output;  // the part of the sentence typed so far

  // Types one sentence after hiding the hint, then shows the hint.
  engine::Sequence DoSentence(std::string sentence);
  engine::Sequence ShowContinueText();
  engine::Sequence HideContinueText();

  void awake() override;
  void update() override;

 protected:
  // The person's box has a header of name, favour and patience; the protagonist's none.
  struct Header {
    std::string name, favour, patience;
  };
  // The whole content sequence: gains (show-gains forms), header, scale in, the sentences
  // each with its click, scale out.
  engine::Sequence Play(std::string content, bool showGains, std::optional<Header> header);
  virtual void WriteHeader(const Header&) {}
};

}  // namespace game
