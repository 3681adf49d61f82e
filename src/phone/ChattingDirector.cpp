/*
 * Plays one phone conversation live and keeps the record from which it can be shown again. The
 * walk inherited from ScriptReader drives the steps here: content, replies, the chosen reply, then
 * one of the ends. Each sentence becomes a row and, where its command asks for it, an effect such
 * as money, while its text is appended to the message's ChatMessageContent. Reopening rebuilds the
 * rows from that text without the effects. live_, unplayed_ and replyTo_ tell how far a play has
 * come, so that closing the window in the middle can settle the rest.
 */
#include "phone/ChattingDirector.h"

#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "core/interface/UIAnimation.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Text.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/ChatCodingData.h"
#include "phone/ChattingContent.h"
#include "phone/ContactList.h"
#include "phone/WeChatInputArea.h"

namespace game {

namespace {

constexpr const char* kHeadTeacher = "班主任";
constexpr float kTipsSeconds = 0.2f;

// The argument is trimmed and limited to 100000000 either way; callers treat no value as no
// transfer.
std::optional<int> Amount(const std::string& argument) {
  return engine::parseIntIn(engine::trim(argument), -100000000, 100000000);
}

}  // namespace

// "$转账：50$" becomes the command "转账" with the argument "50", while a sentence without a leading
// "$" keeps an empty command and is shown as it stands. One that is not closed by "$", or has
// nothing between the signs, gets the command "?", which no branch knows, so it is logged and not
// shown. `text` keeps the whole sentence for those logs.
ChatSentence ChattingDirector::ReadSentence(const std::string& sentence) {
  ChatSentence s{"", "", sentence};
  if (!engine::startsWith(sentence, "$")) return s;
  const std::u32string chars = engine::decodeUtf8(sentence);
  if (chars.size() < 3 || chars.back() != U'$') {
    s.command = "?";
    return s;
  }
  const std::string inner = engine::encodeUtf8(chars.substr(1, chars.size() - 2));
  const std::vector<std::string> parts = engine::split(inner, DialogueScript::kKeySeparator);
  s.command = engine::trim(parts[0]);
  s.argument = parts.size() >= 2 ? parts[1] : "";
  return s;
}

// ---- set-up -------------------------------------------------------------------------------

void ChattingDirector::SetUp(WeChatMessage* message) {
  // Shared by the live play and the replay, so it leaves live_ off; each of them raises it when
  // the walk really starts. A null message is allowed and gives an empty window under the head
  // teacher's name.
  Clear();
  current_ = message;
  firstContent_ = true;
  live_ = false;
  unplayed_.clear();
  // The head teacher's messages name no sender.
  ChattingObject = message ? engine::xml::attr(message->ChattingXmlText, "CharacterName") : "";
  if (ChattingObject.empty()) ChattingObject = kHeadTeacher;
  if (Header) Header->text = ChattingObject;
  if (chattingContent && GameManager::Instance)
    chattingContent->world = GameManager::Instance->WhosWorld;
}

std::string ChattingDirector::Sender() const { return ChattingObject; }

Character* ChattingDirector::TalkingWith() { return ContactList::Person(ChattingObject); }

void ChattingDirector::ChattingBeggin(WeChatMessage message) {
  // The director keeps its own copy, because current_ points to the message throughout the play
  // and the caller's object may be gone by then.
  own_ = std::move(message);
  ChattingBeggin(&*own_);
}

void ChattingDirector::ChattingBeggin(WeChatMessage* message) {
  // An earlier own copy is dropped, except when this call comes from the overload above and plays
  // that very copy.
  if (message != (own_ ? &*own_ : nullptr)) own_.reset();
  SetUp(message);
  if (!message || !message->ChattingXmlText) {
    engine::Log::error("SomethingWrong: no conversation to play");
    SetReturnButtonActive(true);
    return;
  }
  message->ChatMessageIsCheck = true;
  // ShowContent appends to the record, so it has to start empty; otherwise a second play would
  // leave the conversation in it twice.
  message->ChatMessageContent.clear();
  if (InteractiveManager::Instance) InteractiveManager::Instance->contacts.RecordPlayed(*message);
  // Locked until the replies are offered or the conversation ends; a path that reaches neither
  // would keep the player in the chat.
  SetReturnButtonActive(false);
  // Raised before Play, so that closing the window from the first sentence on runs Settle.
  live_ = true;
  Play({message->Document, message->ChattingXmlText});
}

// Rebuilds the rows from the record at once. live_ stays off for a finished conversation, so
// closing it again neither pays nor rewards a second time.
void ChattingDirector::ShowAllChattingContent(WeChatMessage* message) {
  SetUp(message);
  if (!message) return;
  for (const std::string& sentence : DialogueScript::Sentences(message->ChatMessageContent))
    ShowSentenceNow(ReadSentence(sentence));
  SetReturnButtonActive(true);
  if (message->WaitingAt) {
    // Left at its replies: they are offered again, and the play goes on live from there.
    live_ = true;
    // The record already holds text, so the next content must be joined to it with a separator.
    firstContent_ = false;
    Resume({message->Document, message->WaitingAt});
  }
}

void ChattingDirector::SetReturnButtonActive(bool active) {
  if (ReturnButton) ReturnButton->interactable = active;
}

void ChattingDirector::Clear() {
  if (chattingContent) chattingContent->Clear();
  if (weChatInputArea) weChatInputArea->Clear();
}

// ---- the walk's steps ---------------------------------------------------------------------

bool ChattingDirector::Accepts(ScriptEnd end) const {
  return end == ScriptEnd::Options || end == ScriptEnd::TalkEnd || end == ScriptEnd::EndAndTalk ||
         end == ScriptEnd::BecomeLover;
}

engine::Sequence ChattingDirector::ShowContent(std::string content) {
  // The whole content is recorded before its first sentence plays. Someone who leaves at the
  // second of four sentences finds all four on reopening.
  if (current_) {
    if (!firstContent_) current_->ChatMessageContent += DialogueScript::kSentenceSeparator;
    current_->ChatMessageContent += content;
  }
  firstContent_ = false;
  // The node a reply led to has now been reached; left set, Settle would record and pay its
  // content once more.
  replyTo_ = {};
  unplayed_.clear();
  for (const std::string& sentence : DialogueScript::Sentences(content))
    unplayed_.push_back(ReadSentence(sentence));
  while (!unplayed_.empty()) {
    ChatSentence s = unplayed_.front();
    unplayed_.erase(unplayed_.begin());
    co_await PlaySentence(std::move(s));
  }
}

// The sentence is taken by value, since the coroutine is suspended during the pauses and needs its
// own copy.
engine::Sequence ChattingDirector::PlaySentence(ChatSentence s) {
  if (SoundManager::Instance) SoundManager::Instance->PlayWechatSound();
  const float interval = chattingContent ? chattingContent->DialogueInterval : 0;
  if (s.command.empty()) {
    if (chattingContent) chattingContent->AddBubble(s.text, Sender());
    co_await engine::Wait::seconds(interval);
  } else if (s.command == "转账") {
    const std::optional<int> amount = Amount(s.argument);
    // An unreadable amount drops this sentence only; the play goes on with the next one.
    if (!amount) {
      engine::Log::error("SomethingWrong: the transfer \"" + s.text + "\" has no amount");
      co_return;
    }
    if (chattingContent) chattingContent->AddTransfer(*amount, Sender());
    co_await engine::Wait::seconds(interval);
    if (Player::Instance) Player::Instance->GainMoney(*amount);
  } else if (s.command == "主角") {
    if (chattingContent) chattingContent->AddBubble(s.argument, ChattingContent::kMe);
    co_await engine::Wait::seconds(interval);
  } else if (s.command == "约会") {
    if (Timer::Instance)
      co_await Timer::Instance->DoActionPointComsumeLong(nullptr, ChattingContent::kTimeSkip);
    if (chattingContent) chattingContent->AddTimeSkip();
  } else if (s.command == "小胡") {
    // The figures are read before the payout, so the card shows them as they were before the
    // income was paid.
    const ChatCodingData data = ChatCodingDataToday();
    if (chattingContent)
      chattingContent->AddDataCard(data.todayTotalDownload, data.todayTotalIncome);
    PayChatCodingIncome();
    co_await engine::Wait::seconds(interval);
  } else if (s.command == "表白提醒") {
    if (chattingContent && chattingContent->CompressTips) {
      chattingContent->ShowCompressTips(s.argument);
      co_await chattingContent->CompressTips->ScaleIn(kTipsSeconds);
    }
  } else {
    engine::Log::error("SomethingWrong: the chat command \"" + s.text + "\"");
  }
}

// The replay's counterpart of PlaySentence: the same rows, but no sound, pause, money or spent
// time. A new command needs a branch in both.
void ChattingDirector::ShowSentenceNow(const ChatSentence& s) {
  if (!chattingContent) return;
  if (s.command.empty()) {
    chattingContent->AddBubble(s.text, Sender());
  } else if (s.command == "转账") {
    if (const std::optional<int> amount = Amount(s.argument))
      chattingContent->AddTransfer(*amount, Sender());
  } else if (s.command == "主角") {
    chattingContent->AddBubble(s.argument, ChattingContent::kMe);
  } else if (s.command == "约会") {
    chattingContent->AddTimeSkip();
  } else if (s.command == "小胡") {
    // The record holds only the command, not the numbers, so a reopened chat shows the figures
    // current at that moment.
    const ChatCodingData data = ChatCodingDataToday();
    chattingContent->AddDataCard(data.todayTotalDownload, data.todayTotalIncome);
  } else if (s.command != "表白提醒") {
    // The reminder belongs to the live play only; a replay passes over it quietly.
    engine::Log::error("SomethingWrong: the chat command \"" + s.text + "\"");
  }
}

void ChattingDirector::ShowOptions(const std::vector<ScriptOption>& options) {
  // ShowAllChattingContent resumes from this node when the chat is left here and opened again.
  if (current_) current_->WaitingAt = CurrentNode().node;
  if (weChatInputArea) weChatInputArea->SetOption(options);
  // Nothing is lost by leaving here: the replies wait for the next opening.
  SetReturnButtonActive(true);
}

void ChattingDirector::HideOptions() {
  if (weChatInputArea) weChatInputArea->Clear();
}

bool ChattingDirector::TakeCost(const ScriptOption& option) {
  return WeChatInputArea::CheckConsume(option.Consume);
}

engine::Sequence ChattingDirector::ShowReply(ScriptOption option) {
  SetReturnButtonActive(false);
  if (current_) {
    // The choice is made, so a later opening must not offer these replies again. The reply is
    // recorded as a command: "好" is stored as "$主角：好$", which a replay turns back into the
    // protagonist's bubble.
    current_->WaitingAt = {};
    current_->ChatMessageContent +=
        std::string(DialogueScript::kSentenceSeparator) + "$主角：" + option.OptionName + "$";
  }
  // Covers the pause until ShowContent starts on that node: if the window closes in between,
  // Settle finds here what is still to be counted.
  replyTo_ = option.Dialogue;
  if (chattingContent) chattingContent->AddBubble(option.OptionName, ChattingContent::kMe);
  co_await engine::Wait::seconds(chattingContent ? chattingContent->DialogueInterval : 0);
}

void ChattingDirector::TalkEndNow(pugi::xml_node node) {
  // Rewards come first: the lines then taken from MessageManager become reward rows, and the
  // friend check runs on the changed values. These rows are not recorded, so a replay does not
  // show them.
  DialogueScript::ApplyRewards(node, TalkingWith());
  if (MessageManager::Instance && chattingContent)
    for (const std::string& line : MessageManager::Instance->GetStackMessageStrOneByOne())
      chattingContent->AddReward(line);
  if (DialogueManager::Instance) DialogueManager::Instance->CheckBecomeFriend();
}

engine::Sequence ChattingDirector::OnTalkEnd(ScriptNode node) {
  TalkEndNow(node.node);
  Ended();
  co_return;
}

engine::Sequence ChattingDirector::OnEndAndTalk(std::string situation) {
  // The conversation is closed before the comment, so the return button is already free when it is
  // spoken.
  Ended();
  SayCodingDataFeeling(situation);
  co_return;
}

// Used by the live end and by Settle. The confession counts only while IsSingle holds; otherwise
// it is logged and nothing changes.
void ChattingDirector::BecomeLoverNow() {
  CharacterManager* cm = CharacterManager::Instance.get();
  Character* c = TalkingWith();
  if (!cm || !c) {
    engine::Log::error("SomethingWrong: nobody to become the lover (" + ChattingObject + ")");
  } else if (!cm->IsSingle) {
    engine::Log::warning("Chat: " + ChattingObject + " confessed while there is a lover already");
  } else {
    cm->ConfessionWith(*c);
    if (DialogueManager::Instance) DialogueManager::Instance->CheckBecomeFriend();
  }
}

engine::Sequence ChattingDirector::OnBecomeLover() {
  BecomeLoverNow();
  Ended();
  co_return;
}

// A broken walk gives no rewards, but it must still free the return button.
void ChattingDirector::OnWalkBroken() { Ended(); }

void ChattingDirector::Ended() {
  // With live_ off, a later onDisable skips Settle, which would otherwise apply the end's rewards
  // again.
  live_ = false;
  unplayed_.clear();
  if (current_) current_->WaitingAt = {};
  SetReturnButtonActive(true);
}

// ---- leaving in the middle ----------------------------------------------------------------

void ChattingDirector::onDisable() {
  // Settle reads the reader's current node and whether it waits for a choice, so it runs before
  // the base class handles the disabling.
  if (live_) Settle();
  ScriptReader::onDisable();
}

// With "你好", "$转账：50$" and "$转账：20$" left, the player gains 70. The list is emptied afterwards, so
// a second call pays nothing.
void ChattingDirector::PayUnplayed() {
  // Only the money matters without the rows.
  for (const ChatSentence& s : unplayed_)
    if (s.command == "转账")
      if (const std::optional<int> amount = Amount(s.argument))
        if (Player::Instance) Player::Instance->GainMoney(*amount);
  unplayed_.clear();
}

// Brings a conversation left halfway to the state its current node leads to, without rows or
// pauses: first the transfers still to come, then the node's end.
void ChattingDirector::Settle() {
  live_ = false;
  PayUnplayed();
  pugi::xml_node node = CurrentNode().node;
  if (replyTo_) {
    // Left between a reply and what it leads to: that node counts as played.
    node = replyTo_;
    replyTo_ = {};
    // ShowContent never ran for this node, so its content is recorded here and its transfers are
    // queued and paid as if played.
    const std::string content = DialogueScript::Content(node);
    if (current_)
      current_->ChatMessageContent += std::string(DialogueScript::kSentenceSeparator) + content;
    for (const std::string& sentence : DialogueScript::Sentences(content))
      unplayed_.push_back(ReadSentence(sentence));
    PayUnplayed();
  } else if (!node || WaitingForChoice()) {
    return;  // at the replies: they wait for the next opening
  }
  switch (DialogueScript::EndOf(node)) {
    case ScriptEnd::TalkEnd:
      DialogueScript::ApplyRewards(node, TalkingWith());
      break;
    case ScriptEnd::BecomeLover:
      BecomeLoverNow();
      break;
    case ScriptEnd::Options:
      // The content was cut short before its replies were offered; marking the node makes the next
      // opening offer them.
      if (current_) current_->WaitingAt = node;
      break;
    default:
      break;
  }
}

}  // namespace game
