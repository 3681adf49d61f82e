/*
 * Runs an office talk as a chain of sequences on the box. DoDialogue fills in the person and
 * starts Open, which scales the box in and then hands the script node to Play; the script reader
 * comes back through the overrides for content, options and endings. Text goes through Sentences
 * and DoSentence, which type it out and then wait for a click. ClickerContinueIsReady and
 * waitForClick link that wait to update. Hiding the box ends the sequences on it, so closing has
 * to be the last step.
 */
#include "studies/OfficeDialogueBox.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/DialogueManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/OfficeManager.h"

namespace game {

void OfficeDialogueOption::SetOption(const std::string& No, const std::string& content,
                                     std::function<void()> action) {
  if (OptionNo) OptionNo->text = No;
  if (OptionContent) OptionContent->text = content;
  gameObject().setActive(true);
  if (btn) {
    // Slots are reused from one set of replies to the next; without this a click would also run
    // the choices set earlier.
    btn->onClick.removeAllListeners();
    if (action) btn->onClick.addListener(std::move(action));
    btn->interactable = true;
  }
  if (auto* anim = gameObject().getComponent<UIAnimation>()) {
    // Made transparent before the fade starts, so the reused slot does not flash up at its old
    // opacity.
    anim->Group(0)->alpha = 0;
    startSequence(anim->FadeIn(FadeSeconds));
  }
}

void OfficeDialogueOption::HideOption() {
  // A slot already hidden has nothing to fade, so HideAllOption can be called at any point of a
  // talk.
  if (!gameObject().activeSelf()) return;
  // Disabled at once, so a reply cannot be picked again during the fade.
  if (btn) btn->interactable = false;
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    startSequence(anim->FadeOut(FadeSeconds));
  else
    gameObject().setActive(false);
}

void OfficeDialogueBox::update() {
  // Counts the press itself, not a held button, and only while the continue marker is up, so
  // clicks made during typing are dropped and do not skip ahead.
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

bool OfficeDialogueBox::Accepts(ScriptEnd end) const {
  return end == ScriptEnd::Options || end == ScriptEnd::TalkEnd || end == ScriptEnd::AddWork;
}

void OfficeDialogueBox::DoDialogue(Character* cha, const DisplayDialogueInfo& dialogueInfo) {
  ChattingObject = cha;
  const std::string name = dialogueInfo.charaterName;
  if (CharacterName) CharacterName->text = name;
  if (FavoriteDegree)
    FavoriteDegree->text =
        "好感度" + std::to_string(cha ? cha->relationshipAndFavorite.GetFavoriteDegree() : 0);
  if (Content) Content->text.clear();
  if (Department) {
    if (name == "阿成") Department->text = "体育部";
    if (name == "小伟") Department->text = "宣传部";
  }
  HideAllOption();
  // Activated before the opening sequence starts, because that sequence runs on this object.
  gameObject().setActive(true);
  if (Portrait) Portrait->sprite = kPictureFolder + name;
  startSequence(Open({dialogueInfo.document, dialogueInfo.node}));
}

// Takes the node by value, as it must outlive DoDialogue's call, and starts the talk only after
// the scale-in has finished.
engine::Sequence OfficeDialogueBox::Open(ScriptNode node) {
  if (auto* anim = gameObject().getComponent<UIAnimation>()) co_await anim->ScaleIn(ScaleSeconds);
  Play(std::move(node));
}

engine::Sequence OfficeDialogueBox::DoContent(std::string content) {
  return Sentences(DialogueScript::Sentences(content), false);
}

engine::Sequence OfficeDialogueBox::DoContentAndClose(std::string content) {
  // A closing text may be empty (a talk that paid nothing): it still takes its one click.
  std::vector<std::string> sentences = DialogueScript::Sentences(content);
  if (sentences.empty()) sentences.emplace_back();
  return Sentences(std::move(sentences), true);
}

engine::Sequence OfficeDialogueBox::Sentences(std::vector<std::string> sentences, bool close) {
  for (const std::string& sentence : sentences) {
    engine::Sequence typed = DoSentence(sentence);
    co_await std::move(typed);
    while (!waitForClick) co_await engine::Wait::frame();
    // Uses up the click, so one press moves on by one sentence.
    waitForClick = false;
    co_await HideContinueText();
  }
  if (!close) co_return;
  // Has to come before CloseThis: the scale-out ends this sequence, and a check placed after it
  // would not run.
  if (DialogueManager::Instance) DialogueManager::Instance->CheckBecomeFriend();
  co_await CloseThis();
}

engine::Sequence OfficeDialogueBox::DoSentence(std::string sentence) {
  co_await HideContinueText();
  output.clear();
  if (Content) Content->text.clear();
  // Split into code points, so each step adds a whole character; cutting the UTF-8 bytes would
  // break a Chinese character, which takes three of them.
  const std::u32string chars = engine::decodeUtf8(sentence);
  // At 30 characters a second a step is about 0.033 seconds. Speeds below 1 count as 1, which also
  // keeps zero from dividing.
  const float step = 1.0f / std::max(WriteCharacterSpeed, 1.0f);
  for (size_t i = 0; i < chars.size(); ++i) {
    output += engine::encodeUtf8(std::u32string_view(&chars[i], 1));
    if (Content) Content->text = output;
    // Sounds on every second character, starting with the first: a five-character sentence taps
    // three times.
    if (i % 2 == 0 && SoundManager::Instance) SoundManager::Instance->PlayTapSound();
    co_await engine::Wait::seconds(step);
  }
  co_await ShowContinueText();
}

engine::Sequence OfficeDialogueBox::ShowContinueText() {
  if (ClickerContinue) co_await ClickerContinue->FadeIn(MarkerSeconds);
  // Set after the fade-in, so a click counts once the marker is fully shown.
  ClickerContinueIsReady = true;
}

engine::Sequence OfficeDialogueBox::HideContinueText() {
  // Both flags drop before the fade-out begins, so a click during it is not taken as the answer to
  // the next sentence.
  ClickerContinueIsReady = false;
  waitForClick = false;
  if (ClickerContinue && ClickerContinue->gameObject().activeSelf())
    co_await ClickerContinue->FadeOut(MarkerSeconds);
}

engine::Sequence OfficeDialogueBox::CloseThis() {
  // The scale-out hides the box, which ends whatever runs on it, this included.
  if (auto* anim = gameObject().getComponent<UIAnimation>())
    co_await anim->ScaleOut(ScaleSeconds);
  else
    gameObject().setActive(false);
}

void OfficeDialogueBox::HideAllOption() {
  for (auto& option : DialogueOptionlist)
    if (option) option->HideOption();
}

void OfficeDialogueBox::ShowOptions(const std::vector<ScriptOption>& options) {
  // Replies beyond the available slots are logged and left out; the loop below stops at the
  // shorter of the two lists.
  if (options.size() > DialogueOptionlist.size())
    engine::Log::error("SomethingWrong: an office talk offers " + std::to_string(options.size()) +
                       " replies, the box has room for " +
                       std::to_string(DialogueOptionlist.size()));
  engine::Handle<OfficeDialogueBox> self(this);
  for (size_t i = 0; i < options.size() && i < DialogueOptionlist.size(); ++i)
    if (OfficeDialogueOption* slot = DialogueOptionlist[i].get())
      slot->SetOption(std::to_string(i + 1), options[i].Label(), [self, i] {
        if (self) self->Choose(static_cast<int>(i));
      });
}

engine::Sequence OfficeDialogueBox::OnTalkEnd(ScriptNode node) {
  // Rewards come first, so that messages they stack can be collected into the closing text below.
  DialogueScript::ApplyRewards(node.node, TalkingWith());
  std::string closing =
      MessageManager::Instance ? MessageManager::Instance->GetStackMessageStr() : std::string();
  // Brackets go around real text only; an empty text stays empty and becomes the single blank
  // sentence of DoContentAndClose.
  if (!closing.empty()) closing = "(" + closing + ")";
  // Made apart from the await: GCC 12 frees a temporary of the awaited expression twice.
  engine::Sequence shown = DoContentAndClose(std::move(closing));
  co_await std::move(shown);
}

engine::Sequence OfficeDialogueBox::OnAddWork(std::string work) {
  if (OfficeManager* office = CurrentOfficeManager()) office->AddWork(work);
  engine::Sequence shown = DoContentAndClose(kWorkAdded);
  co_await std::move(shown);
}

void OfficeDialogueBox::OnWalkBroken() {
  // A talk the box cannot finish (already logged) closes rather than leave the office stuck.
  startSequence(CloseThis());
}

}  // namespace game
