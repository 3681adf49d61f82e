/*
 * Plays what is said and what follows it: speech boxes, event panels, pop-ups and option boxes,
 * each awaited before the next begins. Most public calls pack their text into a Speech and start a
 * sequence on this component; Speak chooses the box, and the Then-sequences add the later steps.
 * current_ holds the name of the one spoken to, set when a talk starts and used for lines said as
 * the current character. The dialogue panel at the end is a separate path that types through
 * DialogueBox and closes through CloseDialogue.
 */
#include "characters/DialogueManager.h"

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterWord.h"
#include "characters/DialogueBox.h"
#include "characters/DialogueTemplates.h"
#include "characters/GlobalXmlHandle.h"
#include "characters/MyWord.h"
#include "characters/NewOptionBox.h"
#include "characters/OptionBox.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "studies/IfFinishSubject.h"
#include "studies/Subject.h"

namespace game {

void DialogueManager::awake() {
  Instance.claim(this);
  // The game's own templates unless the scene gave others.
  if (!OptionBoxTemplate) OptionBoxTemplate = &buildNewOptionBox;
  if (!CharacterWordTemplate) CharacterWordTemplate = &buildCharacterWord;
  if (!MyWordTemplate) MyWordTemplate = &buildMyWord;
  if (!PopUpTemplate) PopUpTemplate = &buildIfFinishSubject;
}

void DialogueManager::start() {
  IsTalking = false;
  // Loaded once and kept for the lines about finished work; those calls cope with a document that
  // failed to load.
  doc = InteractiveManager::LoadXml(kMyWordDocument);
}

// Only the name is kept, and the character is looked up at each call, so no pointer to one is held
// between talks. Null when no one is spoken to or there is no character manager.
Character* DialogueManager::CurrentSpeakCharacter() const {
  if (!current_ || !CharacterManager::Instance) return nullptr;
  return CharacterManager::Instance->GetCharacter(*current_);
}

// The scene's own panel comes first, then the message service's object; null when neither is
// there.
engine::GameObject* DialogueManager::Layer() const {
  if (MessagePanel) return MessagePanel.get();
  return MessageManager::Instance ? &MessageManager::Instance->gameObject() : nullptr;
}

// Null, with a warning, when the template or the layer is missing; callers then leave out that
// step.
engine::GameObject* DialogueManager::Make(const UiTemplate& make, const char* what) const {
  engine::GameObject* layer = Layer();
  if (!make || !layer) {
    engine::Log::warning(std::string("DialogueManager: no ") + (make ? "message layer" : what) +
                         " to show the " + what + " on");
    return nullptr;
  }
  return make(layer);
}

std::string DialogueManager::FindItemText(const std::string& itemName) {
  // Read anew at each call and freed on return, so the text has to be copied out before then. The
  // search covers the whole tree by element name, and the first match in document order wins.
  std::unique_ptr<pugi::xml_document> items = InteractiveManager::LoadXml(kItemDocument);
  pugi::xml_node found;
  if (items)
    found = items->find_node([&itemName](pugi::xml_node n) {
      return n.type() == pugi::node_element && itemName == n.name();
    });
  if (found) return engine::xml::innerText(found);
  engine::Log::error("SomeThingWrong: no text of " + itemName + " in ItemDialogue");
  // This word becomes the spoken text, so a talk about an unknown item still goes on to its
  // options.
  return "error";
}

// ---- the steps ------------------------------------------------------------------------------

engine::Sequence DialogueManager::Speak(Speech s) {
  // Speak makes the box, lets it play the text, waits and removes it. Mine has a template of its
  // own; Person and Nobody share the other one and differ only in whether a character is looked
  // up.
  const bool mine = s.box == Box::Mine;
  // What is said goes to the log too, for a run played by a script.
  engine::Log::info((mine ? std::string("protagonist") : s.name) + " says: " + s.content);
  // Held by handle because the box may go while the text plays; it is tested again before it is
  // destroyed.
  engine::Handle<engine::GameObject> box =
      Make(mine ? MyWordTemplate : CharacterWordTemplate, "speech box");
  if (!box) co_return;
  engine::SequenceHandle run;
  if (mine) {
    if (MyWord* w = box->getComponentInChildren<MyWord>(true))
      run = w->startSequence(s.showGains ? w->DoContentAndShowGain(s.content)
                                         : w->DoContent(s.content));
  } else if (CharacterWord* w = box->getComponentInChildren<CharacterWord>(true)) {
    // Stays null for Box::Nobody and also for a Person who cannot be found, so such a line is
    // still said, under the bare name.
    const Character* person = nullptr;
    if (s.box == Box::Person && CharacterManager::Instance)
      person = CharacterManager::Instance->GetCharacter(s.name);
    if (person)
      run = w->startSequence(s.showGains ? w->DoContentAndShowGain(*person, s.content)
                                         : w->DoContent(*person, s.content));
    else
      run = w->startSequence(s.showGains ? w->DoNobodyContentAndShowGain(s.name, s.content)
                                         : w->DoNobodyContent(s.name, s.content));
  }
  if (!run.valid()) engine::Log::warning("DialogueManager: the speech box template has no box");
  // The text runs on the box's component; waiting here is what makes the steps after Speak come
  // once it has been said.
  co_await run;
  if (box) box->destroy();
}

engine::Sequence DialogueManager::EventPopUp(std::string eventText) {
  MessageManager* mm = MessageManager::Instance.get();
  if (!mm) {
    engine::Log::warning("DialogueManager: no message service for the event \"" + eventText + "\"");
    co_return;
  }
  engine::Sequence shown = mm->ShowEventPanelCoroutine(std::move(eventText));
  co_await std::move(shown);
}

engine::Sequence DialogueManager::BecomeFriendPopUp() {
  CharacterManager* cm = CharacterManager::Instance.get();
  // An empty stack ends this at once, so other sequences can await it without asking whether there
  // is a new friend.
  if (!cm || cm->BecomeFriendStack.empty()) co_return;
  std::vector<std::string>& stack = cm->BecomeFriendStack;
  // Gives an empty string once the stack runs out, so a stack of two leaves the reward empty
  // instead of reading past the end.
  const auto pop = [&stack] {
    if (stack.empty()) return std::string();
    std::string top = std::move(stack.back());
    stack.pop_back();
    return top;
  };
  // The last string pushed comes off first, so a friend is pushed as reward, line, description.
  // With six strings on the stack, one call takes the upper three and leaves the other friend for
  // a later call. All three are taken before the first wait, so no other sequence can show the
  // same friend meanwhile.
  const std::string description = pop();
  const std::string line = pop();
  const std::string reward = pop();
  engine::Handle<engine::GameObject> popUp = Make(PopUpTemplate, "pop-up");
  if (!popUp) co_return;
  if (IfFinishSubject* p = popUp->getComponentInChildren<IfFinishSubject>(true)) {
    engine::SequenceHandle shown = p->startSequence(p->ShowMessage(description, line, reward));
    co_await shown;
  }
  // The handle is tested again, as the pop-up may have gone during the wait.
  if (popUp) popUp->destroy();
}

// Strictly one after another: the speech box is gone before the event panel shows, and a new
// friend is announced last, after the event.
engine::Sequence DialogueManager::SpeechThenEvent(Speech speech, std::string eventText) {
  engine::Sequence said = Speak(std::move(speech));
  co_await std::move(said);
  engine::Sequence event = EventPopUp(std::move(eventText));
  co_await std::move(event);
  co_await BecomeFriendPopUp();
}

engine::Sequence DialogueManager::SpeechThenBecomeFriend(Speech speech) {
  engine::Sequence said = Speak(std::move(speech));
  co_await std::move(said);
  co_await BecomeFriendPopUp();
}

// The speech and the action are taken by value, as in the other sequences: they run on after the
// caller has returned, when references to its arguments would dangle.
engine::Sequence DialogueManager::SpeechThenAction(Speech speech, std::function<void()> action) {
  engine::Sequence said = Speak(std::move(speech));
  co_await std::move(said);
  // Runs after the speech box has been removed; an empty function is allowed and simply ends the
  // sequence.
  if (action) action();
}

engine::Sequence DialogueManager::SpeechThenOptions(Speech speech,
                                                    std::vector<OptionInfo> options) {
  engine::Sequence said = Speak(std::move(speech));
  co_await std::move(said);
  OpenOptions(options);
}

void DialogueManager::OpenOptions(const std::vector<OptionInfo>& options) {
  // No options is an ordinary case: the talk was a plain remark and ends here without a log entry.
  if (options.empty()) return;
  // A box with no row could neither size itself nor close, and would hold the world for good.
  if (!NewOptionBox::AnyOffered(options)) {
    engine::Log::info("DialogueManager: none of the options is offered now; the talk ends");
    return;
  }
  // A raw pointer is enough here, because nothing waits between making the box and filling it.
  engine::GameObject* root = Make(OptionBoxTemplate, "option box");
  if (!root) return;
  if (NewOptionBox* box = root->getComponentInChildren<NewOptionBox>(true))
    box->SetNewOptionBox(options);
  else {
    engine::Log::warning("DialogueManager: the option box template has no option box");
    // Removed at once, since without its component nothing would ever fill it.
    root->destroy();
  }
}

// Copies the speaker's name when the line is requested, so a later change of current_ does not
// rename a line already under way. With no one spoken to the name is empty and the line is still
// said.
DialogueManager::Speech DialogueManager::AsCurrent(std::string text, bool showGains) const {
  if (!CurrentSpeakCharacter())
    engine::Log::warning("DialogueManager: no one is spoken to; the line is said nameless");
  return {Box::Person, current_.value_or(""), std::move(text), showGains};
}

// ---- conversation starts --------------------------------------------------------------------

void DialogueManager::TalkWithCharacter(Character& character, std::vector<OptionInfo> options) {
  // Set before the patience test, so a character who is too busy also counts as the one spoken to.
  current_ = character.GetCharacterName();
  // At 0 or below only the busy line is said and the options are dropped; from 1 up the greeting
  // for the present relationship leads to them.
  if (character.GetPatience() <= 0) {
    startSequence(Speak({Box::Person, *current_, character.myXmlhadle.FindImBusyText(), false}));
    return;
  }
  const std::string level = relationshipName(character.relationshipAndFavorite.GetRelationship());
  startSequence(SpeechThenOptions(
      {Box::Person, *current_, character.myXmlhadle.FindGreetingText(level), false},
      std::move(options)));
}

// The protagonist says the item's text herself, and current_ stays as it was.
void DialogueManager::InteratctiveWithItem(std::string itemName, std::vector<OptionInfo> options) {
  startSequence(
      SpeechThenOptions({Box::Mine, "", FindItemText(itemName), false}, std::move(options)));
}

void DialogueManager::TalkToNobody(std::string name, std::vector<OptionInfo> options) {
  // Fetched before the name is moved into the Speech below; afterwards the name could no longer be
  // relied on for the lookup.
  std::string text = FindItemText(name);
  startSequence(SpeechThenOptions({Box::Nobody, std::move(name), std::move(text), false},
                                  std::move(options)));
}

// ---- speech ---------------------------------------------------------------------------------

engine::Sequence DialogueManager::SayMyWordCoroutine(std::string text) {
  // Hands the sequence to the caller to await as a step of its own; SayMyWord is the form that
  // starts it here.
  return Speak({Box::Mine, "", std::move(text), false});
}

void DialogueManager::SayMyWord(std::string text) {
  startSequence(SayMyWordCoroutine(std::move(text)));
}

void DialogueManager::SayMyWordAndShowGain(std::string text) {
  startSequence(Speak({Box::Mine, "", std::move(text), true}));
}

void DialogueManager::SayMyWordAndDoSomething(std::string text, std::function<void()> action) {
  // Asks for the gains to be shown as well, unlike plain SayMyWord.
  startSequence(SpeechThenAction({Box::Mine, "", std::move(text), true}, std::move(action)));
}

engine::Sequence DialogueManager::CharacterSayCoroutineAndShowGain(std::string text) {
  return Speak(AsCurrent(std::move(text), true));
}

void DialogueManager::DoCharacterSayAndShowGain(std::string text) {
  startSequence(CharacterSayCoroutineAndShowGain(std::move(text)));
}

engine::Sequence DialogueManager::CharacterSayAndShowGainAndShowBecomeFriend(std::string text) {
  // The gains belong to the speech box; the friend pop-up follows once that box is gone.
  return SpeechThenBecomeFriend(AsCurrent(std::move(text), true));
}

void DialogueManager::DoCharacterSayAndShowGainAndShowBecomeFriend(std::string text) {
  startSequence(CharacterSayAndShowGainAndShowBecomeFriend(std::move(text)));
}

void DialogueManager::SayNobodyWord(std::string name, std::string text) {
  startSequence(Speak({Box::Nobody, std::move(name), std::move(text), false}));
}

engine::Sequence DialogueManager::DoSayNobodyWordAndShowGain(std::string name, std::string text) {
  return Speak({Box::Nobody, std::move(name), std::move(text), true});
}

void DialogueManager::SayNobodyWordAndShowGain(std::string name, std::string text) {
  startSequence(DoSayNobodyWordAndShowGain(std::move(name), std::move(text)));
}

void DialogueManager::SayWordAndEventOccur(std::string name, std::string text,
                                           std::string eventText) {
  startSequence(SpeechThenEvent({Box::Nobody, std::move(name), std::move(text), false},
                                std::move(eventText)));
}

void DialogueManager::SayWordAndEventOccur(const Character& character, std::string text,
                                           std::string eventText) {
  // The speaker is the character passed in, and current_ is left alone, so this does not change
  // who is being talked to.
  startSequence(SpeechThenEvent({Box::Person, character.GetCharacterName(), std::move(text), false},
                                std::move(eventText)));
}

engine::Sequence DialogueManager::DoSayWordAndEventOccur(std::string text, std::string eventText) {
  return SpeechThenEvent({Box::Mine, "", std::move(text), false}, std::move(eventText));
}

// The arguments decide who speaks: two strings are the protagonist's own line and event, while
// three begin with the name of someone who is no character.
void DialogueManager::SayWordAndEventOccur(std::string text, std::string eventText) {
  startSequence(DoSayWordAndEventOccur(std::move(text), std::move(eventText)));
}

// For callers with nothing to say first; it shows one friend at most.
void DialogueManager::CheckBecomeFriend() { startSequence(BecomeFriendPopUp()); }

engine::Sequence DialogueManager::FinishStudy(std::string line,
                                              std::vector<std::shared_ptr<Subject>> finished) {
  // Her line, then the event, then a pop-up for each finished subject in list order. The list is a
  // copy of shared pointers, so the subjects stay alive through all the waits.
  engine::Sequence said = Speak({Box::Mine, "", std::move(line), false});
  co_await std::move(said);
  engine::Sequence event = EventPopUp(kStudyEvent);
  co_await std::move(event);
  for (const std::shared_ptr<Subject>& subject : finished) {
    if (!subject) continue;
    engine::Handle<engine::GameObject> popUp = Make(PopUpTemplate, "pop-up");
    // Template and layer are the same for each subject, so when one pop-up cannot be made the rest
    // are not tried.
    if (!popUp) co_return;
    if (IfFinishSubject* p = popUp->getComponentInChildren<IfFinishSubject>(true)) {
      engine::SequenceHandle shown = p->startSequence(p->DoShowFinishSubject(*subject));
      // Waits for each pop-up, so two finished subjects are shown one after the other and not on
      // top of each other.
      co_await shown;
    }
    if (popUp) popUp->destroy();
  }
}

void DialogueManager::SayFinishStudy(std::string burdenStatName,
                                     std::vector<std::shared_ptr<Subject>> finished) {
  // The line depends on the name of her burden state and is looked up before the sequence starts.
  // Without a document an empty node is passed on, so nothing here follows a null pointer.
  std::string line = MyTool::GlobalXmlHandle::GetContent(doc ? doc->root() : pugi::xml_node(),
                                                         kStudyFinished, burdenStatName);
  startSequence(FinishStudy(std::move(line), std::move(finished)));
}

engine::Sequence DialogueManager::FinishThesis(std::string line) {
  engine::Sequence said = Speak({Box::Mine, "", std::move(line), false});
  co_await std::move(said);
  engine::Sequence event = EventPopUp(kThesisEvent);
  co_await std::move(event);
}

void DialogueManager::SayFinishThesis(std::string burdenStatName) {
  // Takes its line from the same group as a finished study; only the event differs, and no subject
  // pop-ups follow.
  std::string line = MyTool::GlobalXmlHandle::GetContent(doc ? doc->root() : pugi::xml_node(),
                                                         kStudyFinished, burdenStatName);
  startSequence(FinishThesis(std::move(line)));
}

engine::Sequence DialogueManager::DoCloseDialogue() {
  // A panel that is missing or not visible skips the animation, and the state below is reset all
  // the same.
  engine::Handle<engine::GameObject> panel = dialoguePanel;
  if (panel && panel->activeInHierarchy())
    if (UIAnimation* anim = panel->getComponent<UIAnimation>()) co_await anim->ScaleHalfOut(0.3f);
  // Reset only after the 0.3 seconds of the animation, so IsTalking stays true while the panel is
  // still closing.
  IsTalking = false;
  current_.reset();
}

void DialogueManager::CloseDialogue() { startSequence(DoCloseDialogue()); }

// ---- the legacy panel -----------------------------------------------------------------------

bool DialogueManager::OpenLegacyPanel(const Character& character) {
  // Both the panel and its text box are needed; false tells the callers to drop the line, and the
  // talking state stays untouched.
  if (!dialoguePanel || !dialogueBox) {
    engine::Log::warning("DialogueManager: no dialogue panel for the talk with " +
                         character.GetCharacterName());
    return false;
  }
  IsTalking = true;
  current_ = character.GetCharacterName();
  // Only a hidden panel is opened with the animation; a further line in the same talk finds it
  // active and changes just the text.
  if (!dialoguePanel->activeSelf()) {
    dialoguePanel->setActive(true);
    if (UIAnimation* anim = dialoguePanel->getComponent<UIAnimation>())
      startSequence(anim->ScaleHalfIn(0.3f));
  }
  return true;
}

void DialogueManager::DoDialogueAndChangeOption(const Character& character, std::string content,
                                                std::vector<OptionInfo> NewOptionInfoList) {
  if (!OpenLegacyPanel(character)) return;
  dialogueBox->startSequence(dialogueBox->DoContentAndChangeOption(
      character.GetCharacterName(), std::move(content), std::move(NewOptionInfoList)));
}

void DialogueManager::DoDialogueAndCloseWhenEnd(const Character& character, std::string content) {
  if (!OpenLegacyPanel(character)) return;
  // The box calls CloseDialogue when the last sentence has been clicked away, so nothing here has
  // to wait for the end.
  dialogueBox->startSequence(
      dialogueBox->DoContentAndCloseWhenEnd(character.GetCharacterName(), std::move(content)));
}

void DialogueManager::HideOption() {
  if (optionbox) optionbox->startSequence(optionbox->DoHide());
}

void DialogueManager::ShowOption() {
  if (optionbox) optionbox->startSequence(optionbox->DoShow());
}

}  // namespace game
