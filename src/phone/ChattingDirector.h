#pragma once
// The chat window of the chat app: it plays a conversation live once (each sentence with the
// notification sound as its own row, then a pause), with its chat commands, reply options,
// rewards and confession, writing the transcript as it goes; a conversation already read is
// replayed from its transcript at once, without pauses, sounds or effects.
//
// Chat commands are sentences of their own, "$name：argument$": 转账 (money to the player),
// 主角 (the protagonist's own bubble), 约会 (time passes while the two are out), 小胡 (the coding
// data card) and 表白提醒 (the confession reminder).
//
// A conversation always ends in a state the player can leave: leaving in the middle settles
// what its end would have given (transfers, rewards, the confession), and a conversation left
// at its replies offers them again when it is opened once more.
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "phone/WeChatMessage.h"
#include "studies/DialogueScript.h"

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ChattingContent;
class WeChatInputArea;

// One sentence of a chat content: a plain sentence, or a command with its argument.
struct ChatSentence {
  std::string command;  // empty for a plain sentence
  std::string argument;
  std::string text;  // the sentence as written
};

class ChattingDirector : public ScriptReader {
 public:
  engine::Handle<engine::ui::Button> ReturnButton;
  engine::Handle<engine::ui::Text> Header;
  engine::Handle<ChattingContent> chattingContent;
  engine::Handle<WeChatInputArea> weChatInputArea;
  std::string ChattingObject;  // the contact's name

  // Splits a sentence into a command ("$" … "$", split at "：") or a plain sentence. A sentence
  // starting with "$" that is not a well-formed command gives the command "?" (logged when
  // played).
  static ChatSentence ReadSentence(const std::string& sentence);

  // Live play of an unread conversation (it is remembered as played now). `message` must
  // outlive the play: one of today's messages, or one the director is given to keep.
  void ChattingBeggin(WeChatMessage* message);
  void ChattingBeggin(WeChatMessage message);
  // Replay of a read conversation from its transcript; one left at its replies offers them.
  void ShowAllChattingContent(WeChatMessage* message);
  void SetReturnButtonActive(bool active);
  void Clear();
  // Whether a live play is under way (not yet at an end the player may leave from).
  bool LivePlaying() const { return live_; }
  WeChatMessage* CurrentChatting() const { return current_; }

  // The input area's chosen reply, after its cost was taken.
  void ReplyChosen(int index) { Choose(index); }

  void onDisable() override;

 protected:
  Character* TalkingWith() override;
  bool Accepts(ScriptEnd end) const override;
  engine::Sequence ShowContent(std::string content) override;
  void ShowOptions(const std::vector<ScriptOption>& options) override;
  void HideOptions() override;
  bool TakeCost(const ScriptOption& option) override;
  engine::Sequence ShowReply(ScriptOption option) override;
  engine::Sequence OnTalkEnd(ScriptNode node) override;
  engine::Sequence OnEndAndTalk(std::string situation) override;
  engine::Sequence OnBecomeLover() override;
  void OnWalkBroken() override;

 private:
  void SetUp(WeChatMessage* message);
  std::string Sender() const;
  // A sentence as a row; live ones pay and wait.
  engine::Sequence PlaySentence(ChatSentence s);
  void ShowSentenceNow(const ChatSentence& s);
  void TalkEndNow(pugi::xml_node node);
  void BecomeLoverNow();
  void Ended();
  // What leaving now would lose is given at once.
  void Settle();
  void PayUnplayed();

  WeChatMessage* current_ = nullptr;
  std::optional<WeChatMessage> own_;  // a conversation not among today's (the confession's)
  bool live_ = false;
  bool firstContent_ = true;
  std::vector<ChatSentence> unplayed_;  // of the content under way
  pugi::xml_node replyTo_;              // the node a reply just shown leads to
};

}  // namespace game
