#pragma once
// The one place through which the game speaks. A tap on a label starts a conversation here
// (a person's greeting or busy line, the protagonist's line about an object, a nameless
// person's line; then the label's options), and every other part of the game speaks through
// its operations: the protagonist's lines, a person's lines, lines followed by the event
// pop-up, the become-friend pop-up, and the end of a study or thesis day.
//
// Each operation starts a sequence of its own on this manager at once and returns: it makes
// the speech box (or pop-up) from its template on the message layer, waits for it, destroys
// it and goes on with the next step. Speech is never queued: two operations started together
// show two boxes at once, so callers start one after the other has ended, or await the
// returned sequences (the operations ending in "Coroutine", and the Do… sequences below).
// Anything on the message layer may be cleared by the event pop-up meanwhile; every step holds
// its box by a handle and goes on without it.
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "characters/OptionInfo.h"
#include "core/Types.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Instance.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
}

namespace game {

struct Character;
class DialogueBox;
class OptionBox;
class Subject;

class DialogueManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<DialogueManager> Instance;
  static constexpr const char* kItemDocument = "ItemDialogue";
  static constexpr const char* kMyWordDocument = "MyWordSetting";
  static constexpr const char* kStudyFinished = "学习完成";
  static constexpr const char* kStudyEvent = "你今天的学习完成了，以下是学习成果";
  static constexpr const char* kThesisEvent = "你今天的写论文安排完成了，以下是今天的成果。";

  // Scene values. The legacy dialogue panel of the canteen talk with its text box and option
  // slots (none in a scene without it); the message layer the boxes are made on (the message
  // service's own layer when unset); the templates (the game's own builders when unset).
  engine::Handle<engine::GameObject> dialoguePanel;
  engine::Handle<DialogueBox> dialogueBox;
  engine::Handle<OptionBox> optionbox;
  engine::Handle<engine::GameObject> MessagePanel;
  UiTemplate OptionBoxTemplate;
  UiTemplate CharacterWordTemplate;
  UiTemplate MyWordTemplate;
  UiTemplate PopUpTemplate;
  // Set by the legacy panel while it talks.
  bool IsTalking = false;

  // The person of the current conversation, whom the character handlers act on; it stays
  // from one talk to the next until the dialogue is closed. Null when none (or gone).
  Character* CurrentSpeakCharacter() const;

  // ---- conversation starts (the labels) ------------------------------------------------------
  // The busy line when the person's patience is used up; otherwise the greeting of the
  // person's level, then the options.
  void TalkWithCharacter(Character& character, std::vector<OptionInfo> options);
  // The protagonist's line about the object, then the options.
  void InteratctiveWithItem(std::string itemName, std::vector<OptionInfo> options);
  // The nameless person's line under its name, then the options.
  void TalkToNobody(std::string name, std::vector<OptionInfo> options);

  // ---- speech ------------------------------------------------------------------------------
  void SayMyWord(std::string text);
  void SayMyWordAndShowGain(std::string text);
  // The protagonist's line with the gains; the action runs once the box is gone.
  void SayMyWordAndDoSomething(std::string text, std::function<void()> action);
  void DoCharacterSayAndShowGain(std::string text);
  void DoCharacterSayAndShowGainAndShowBecomeFriend(std::string text);
  void SayNobodyWord(std::string name, std::string text);
  void SayNobodyWordAndShowGain(std::string name, std::string text);
  // The line (a nameless person's, a person's, or the protagonist's), the event pop-up with the
  // pending gains, then the become-friend pop-up.
  void SayWordAndEventOccur(std::string name, std::string text, std::string eventText);
  void SayWordAndEventOccur(const Character& character, std::string text, std::string eventText);
  void SayWordAndEventOccur(std::string text, std::string eventText);
  // The become-friend pop-up alone.
  void CheckBecomeFriend();
  // A stock line of the day's burden, the event pop-up of the study's results, then one
  // mastered-course pop-up per finished subject, one after the other.
  void SayFinishStudy(std::string burdenStatName, std::vector<std::shared_ptr<Subject>> finished);
  void SayFinishThesis(std::string burdenStatName);
  // The legacy panel scales half out; then the talk is over and no one is spoken to.
  void CloseDialogue();

  // ---- the legacy panel (the canteen talk) ---------------------------------------------------
  // Each opens the panel when it is closed (half-scaled in), so every talk shows it again.
  // The person's text typed in the panel, then these options in its slots.
  void DoDialogueAndChangeOption(const Character& character, std::string content,
                                 std::vector<OptionInfo> NewOptionInfoList);
  // The person's text typed in the panel, then the panel closes.
  void DoDialogueAndCloseWhenEnd(const Character& character, std::string content);
  void HideOption();
  void ShowOption();

  // ---- the same as sequences, for callers that wait for their end -----------------------------
  engine::Sequence SayMyWordCoroutine(std::string text);
  engine::Sequence CharacterSayCoroutineAndShowGain(std::string text);
  engine::Sequence CharacterSayAndShowGainAndShowBecomeFriend(std::string text);
  engine::Sequence DoSayNobodyWordAndShowGain(std::string name, std::string text);
  engine::Sequence DoSayWordAndEventOccur(std::string text, std::string eventText);
  engine::Sequence DoCloseDialogue();

  // The text said when the object or nameless person of that name is tapped ("error", logged,
  // when "ItemDialogue" has none).
  static std::string FindItemText(const std::string& itemName);

  void awake() override;
  void start() override;

 private:
  enum class Box { Mine, Person, Nobody };
  struct Speech {
    Box box = Box::Mine;
    std::string name;  // the person, or the nameless speaker
    std::string content;
    bool showGains = false;
  };
  engine::Sequence Speak(Speech speech);
  engine::Sequence BecomeFriendPopUp();
  engine::Sequence EventPopUp(std::string eventText);
  engine::Sequence SpeechThenEvent(Speech speech, std::string eventText);
  engine::Sequence SpeechThenBecomeFriend(Speech speech);
  engine::Sequence SpeechThenAction(Speech speech, std::function<void()> action);
  engine::Sequence SpeechThenOptions(Speech speech, std::vector<OptionInfo> options);
  engine::Sequence FinishStudy(std::string line, std::vector<std::shared_ptr<Subject>> finished);
  engine::Sequence FinishThesis(std::string line);
  void OpenOptions(const std::vector<OptionInfo>& options);
  Speech AsCurrent(std::string text, bool showGains) const;
  // Opens the legacy panel for a talk with the person; false (logged) without one.
  bool OpenLegacyPanel(const Character& character);
  engine::GameObject* Layer() const;
  engine::GameObject* Make(const UiTemplate& make, const char* what) const;

  std::optional<std::string> current_;      // the name of the person spoken to
  std::unique_ptr<pugi::xml_document> doc;  // "MyWordSetting", read once
};

}  // namespace game
