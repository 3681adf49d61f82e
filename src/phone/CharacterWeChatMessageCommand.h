#pragma once
// The chat script of one contact: its conversations sorted by when they come, and the daily
// decision whether and what it sends (at most one a day). The mother's own rules are in
// MamaWeChatMessageCommand. The contact list owns one for each contact and runs them at every
// day pass, school-year start, new game and load.
#include <optional>
#include <string>
#include <vector>

#include "studies/DialogueScript.h"

namespace game {

struct Character;
class ContactList;

enum class DialogueType {
  学期开始 = 0,
  临近考试 = 1,
  日常 = 2,
  最后一年 = 3,
  表白被拒 = 4,
  表白成功 = 5,
  真心话 = 6,
  恋人 = 7,
  特殊 = 8,
  游戏开始 = 9
};

// The member of that name; none for any other text.
std::optional<DialogueType> DialogueTypeNamed(std::string_view name);

// One conversation of a contact.
struct WechatMessageAndType {
  pugi::xml_node message;
  std::string FirstSentece;  // the whole text of its Content, which identifies it
  DialogueType dialogueType = DialogueType::日常;
  bool IsOnlySendOnce = false;
  std::string DiaogueName;  // as authored (the mother's are looked up by it)
};
using MessageList = std::vector<WechatMessageAndType>;

class CharacterWeChatMessageCommand {
 public:
  CharacterWeChatMessageCommand(ContactList& contacts, std::string characterName);
  virtual ~CharacterWeChatMessageCommand() = default;

  std::string characterName;
  MessageList 学期开始MessageList, 临近考试MessageList, 日常MessageList, 最后一年MessageList,
      恋人MessageList, 特殊MessageList;
  bool isCompress = false;  // a confession conversation is due today

  // The contact's record in the character manager; null when it has none.
  Character* character() const;

  // Fills the lists from the contact's Dialogues element (none: nothing, logged).
  virtual void GenerateCharaacterWeChatMessageCommand(pugi::xml_node section);
  // A draw from the lover list; null when none is left.
  const WechatMessageAndType* GetComfessionMessage();
  virtual bool DetermindWeatherSendMessage();
  // The third world's confession roll.
  bool CheckImpressLove();
  virtual void DayPass();
  bool TryGetWeChatMEssage(const MessageList& list) const { return !list.empty(); }
  // A uniform draw among the list's conversations not yet delivered once; none when every one
  // of them has been.
  const WechatMessageAndType* GetWeChatMessage(const MessageList& list);
  // Today's kind of conversation.
  DialogueType ConditionJudgment();
  // Sends one draw of the special list (for a start of game outside the day pass).
  void SendGameBegginMessage();

 protected:
  // The list a type fills; null for the types no list holds.
  MessageList* ListOf(DialogueType type);
  void Send(const WechatMessageAndType& m);
  ContactList& contacts_;
};

class MamaWeChatMessageCommand : public CharacterWeChatMessageCommand {
 public:
  using CharacterWeChatMessageCommand::CharacterWeChatMessageCommand;
  // 日常 and 最后一年 fill those lists; every other name goes to the special list.
  void GenerateCharaacterWeChatMessageCommand(pugi::xml_node section) override;
  // Day 1: her fixed message by the year and the last exam's ranking, and no other that day.
  bool DetermindWeatherSendMessage() override;
  void DayPass() override;
  // The name of her day-1 message for the year and the ranking (年级排名 value).
  static const char* FirstDayMessageName(bool firstYear, int ranking);
};

}  // namespace game
