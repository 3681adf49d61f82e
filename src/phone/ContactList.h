#pragma once
// The contacts of the protagonist's phone and the conversations they send: the contact list
// (kept sorted by initials), each contact's chat script, today's conversations (not saved) and
// what the scripts remember across days (the send-once conversations already played, the
// confessions that have come). The hub keeps one for the world and saves it with its record.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "phone/CharacterWeChatMessageCommand.h"
#include "phone/WeChatMessage.h"

namespace game {

struct Character;

// What the day's decisions read of the world.
struct ChatDay {
  MainCharacterName world = MainCharacterName::Pipi;
  SchoolYear year = SchoolYear::第一学年;
  int day = 1;
  bool hasLover = false;
  float displayCharm = 0;
  int ranking = 0;  // the last exam's 年级排名 value
};

class ContactList {
 public:
  static constexpr const char* kDocument = "WeChatDialogueSetting";
  static constexpr const char* kMother = "妈妈";

  // The contacts' names in list order.
  std::vector<std::string> MailListNames;
  std::vector<std::unique_ptr<CharacterWeChatMessageCommand>> CharacterWeChatMessageCommandList;
  // Today's conversations, in delivery order.
  std::vector<WeChatMessage> MessagesToday;
  // The identifying texts of the send-once conversations already played.
  std::vector<std::string> ReceivedMessagesFirstSentence;
  // The contacts whose confession conversation has been played.
  std::vector<std::string> CharacterThatHaveCompress;

  // The random source of the decisions: a uniform draw in [0, 1) and a uniform index below n.
  // The game's own by default; tests put fixed ones in.
  std::function<float()> Uniform;
  std::function<int(int)> Index;

  ContactList();

  // The starting contacts of a new game, by world.
  void LoadOriginMailList(MainCharacterName world);
  void LoadOriginMailList();
  // The contacts of a saved game, by name in list order: the mother first, then the others;
  // a name the world's people do not have is skipped with a log line.
  void LoadMailList(const std::vector<std::string>& names);
  // A new contact with its chat script, the list sorted again. A contact already listed, or a
  // person the world does not have, changes nothing (logged).
  void MailListAdd(const std::string& name);
  // Stable sort by the contacts' initials.
  void MailListSort();
  // Each contact's chance of a conversation today, in the order they were added.
  void WeChatMessageDayPass();
  void WeChatMessageDayPass(const ChatDay& today);
  // A new unread conversation for the element; a null element adds nothing.
  void SendWeChatMessage(const ScriptNode& element, std::string sendOnceText = "",
                         std::string confessionOf = "");
  void ClearTodayMessages() { MessagesToday.clear(); }
  // Whether any of today's conversations is still unread.
  bool CheckUnreadMessage() const;
  // The lover conversation of that contact for a confession on its card, not delivered into
  // today's list; none (logged when the contact has no chat script) when there is none.
  std::optional<WeChatMessage> GetComfessionMessage(const std::string& name);
  // A conversation's live play has begun: a send-once one is remembered, and a confession.
  void RecordPlayed(const WeChatMessage& message);

  // The world's section of the chat document, loaded once and kept for as long as the list
  // (today's conversations point into it). Tests may put in their own document.
  void UseDocument(std::shared_ptr<const pugi::xml_document> document, MainCharacterName world);
  pugi::xml_node DialoguesOf(const std::string& name);

  // The decisions' view of the day (set by the day pass).
  const ChatDay& Today() const { return today_; }
  bool Received(const std::string& text) const;
  // At most one confession conversation a day pass.
  bool ConfessionTakenToday() const { return confessionToday_; }
  void TakeConfessionToday() { confessionToday_ = true; }

  // The day as the world's managers see it.
  static ChatDay ReadToday();
  static Character* Person(const std::string& name);

 private:
  void AddGenerator(const std::string& name, bool mother);
  void EnsureDocument();
  std::shared_ptr<const pugi::xml_document> document_;
  pugi::xml_node section_;
  bool sectionRead_ = false;
  ChatDay today_;
  bool confessionToday_ = false;
};

}  // namespace game
