/*
 * Plays one turn of a talk: header, option slots out, the text typed character by character with a
 * click after each sentence, then new options or the close. Two flags link the frame update with
 * the sequences. ClickerContinueIsReady lets clicks count only while the marker is up, and
 * waitForClick carries the click to the waiting loop, which clears it.
 */
#include "characters/DialogueBox.h"

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterTypes.h"
#include "characters/DialogueManager.h"
#include "characters/OptionBox.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void Write(engine::Handle<engine::ui::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void DialogueBox::update() {
  // Clicks while a sentence is still typed are ignored.
  if (ClickerContinueIsReady && engine::Input::getMouseButtonDown(0)) waitForClick = true;
}

// Adds the fader on first use if the marker has none; null only when there is no marker.
UIAnimation* DialogueBox::Marker() {
  if (!ClickerContinue) return nullptr;
  engine::GameObject& o = ClickerContinue->gameObject();
  UIAnimation* a = o.getComponent<UIAnimation>();
  return a ? a : o.addComponent<UIAnimation>();
}

engine::Sequence DialogueBox::ShowContinueText() {
  if (UIAnimation* a = Marker()) co_await a->FadeIn(MarkerFadeSeconds);
  // Set after the fade, so clicks during its 0.1 seconds do not count yet.
  ClickerContinueIsReady = true;
}

engine::Sequence DialogueBox::HideContinueText() {
  // Cleared before the fade, so a second click while the marker goes is not taken for the next
  // sentence.
  ClickerContinueIsReady = false;
  if (UIAnimation* a = Marker(); a && ClickerContinue->gameObject().activeSelf())
    co_await a->FadeOut(MarkerFadeSeconds);
}

engine::Sequence DialogueBox::DoSentence(std::string sentence) {
  co_await HideContinueText();
  output.clear();
  Write(Content, output);
  // A speed of 0 or less becomes 1 character a second, which keeps the division below valid; the
  // default 30 waits about 0.033 seconds a character.
  const float speed = WriteCharacterSpeed > 0 ? WriteCharacterSpeed : 1;
  // Split into whole characters first: a Chinese one takes three bytes in UTF-8, and adding single
  // bytes would show broken text.
  const std::u32string chars = engine::decodeUtf8(sentence);
  for (size_t i = 0; i < chars.size(); ++i) {
    output += engine::encodeUtf8(std::u32string_view(&chars[i], 1));
    Write(Content, output);
    co_await engine::Wait::seconds(1.0f / speed);
  }
  co_await ShowContinueText();
}

engine::Sequence DialogueBox::TypeAll(std::string content) {
  // Drops a click left from an earlier text, which would skip the first wait. A text "甲；乙" is then
  // typed as two sentences, each with its own click.
  waitForClick = false;
  for (const std::string& sentence : engine::split(content, "；")) {
    co_await DoSentence(sentence);
    while (!waitForClick) co_await engine::Wait::frame();
    waitForClick = false;
    co_await HideContinueText();
  }
}

void DialogueBox::WriteHeader(const std::string& characterName) {
  Write(CharacterName, characterName);
  CharacterManager* cm = CharacterManager::Instance.get();
  if (const Character* c = cm ? cm->GetCharacter(characterName) : nullptr) {
    Write(Relationship, "关系：" + relationshipName(c->relationshipAndFavorite.GetRelationship()));
    Write(FavoriteDegree,
          "好感度：" + std::to_string(c->relationshipAndFavorite.GetFavoriteDegree()));
  } else {
    // Emptied for a name that is no known character, so the last speaker's values do not stay.
    Write(Relationship, "");
    Write(FavoriteDegree, "");
  }
}

engine::Sequence DialogueBox::DoContentAndChangeOption(std::string characterName,
                                                       std::string content,
                                                       std::vector<OptionInfo> NewOptionInfoList) {
  WriteHeader(characterName);
  if (optionbox) co_await optionbox->DoHide();
  co_await TypeAll(content);
  if (optionbox) {
    // The options are changed between hiding and showing the slots, so the new ones come in with
    // the slide.
    optionbox->InitialOption(NewOptionInfoList);
    co_await optionbox->DoShow();
  }
}

engine::Sequence DialogueBox::DoContentAndCloseWhenEnd(std::string characterName,
                                                       std::string content) {
  WriteHeader(characterName);
  if (optionbox) co_await optionbox->DoHide();
  co_await TypeAll(content);
  // Closing is left to the manager, which also ends its talking state.
  if (DialogueManager* dm = DialogueManager::Instance.get()) dm->CloseDialogue();
}

void DialogueBox::ClearDilagueBox() {
  Write(CharacterName, "");
  Write(Relationship, "");
  Write(FavoriteDegree, "");
  Write(Content, "");
}

// Leaves the typed text as it is, unlike ClearDilagueBox.
void DialogueBox::SetItem(const std::string& itemName) {
  Write(CharacterName, itemName);
  Write(Relationship, "");
  Write(FavoriteDegree, "");
}

}  // namespace game
