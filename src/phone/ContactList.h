#pragma once
// The contacts of the protagonist's phone and the conversations they send: the contact list,
// today's conversations (not saved) and what the chat scripts remember across days (the
// send-once scripts already delivered, the confessions that have come). The hub keeps one for
// the world and saves it with its record. STAND-IN: the contacts are names only and no chat
// script runs yet; each operation that comes with the chat leaves a trace in the log.
#include <string>
#include <vector>

#include "phone/WeChatMessage.h"

namespace game {

class ContactList {
 public:
  // The contacts' names in list order (the contact records come with the chat app).
  std::vector<std::string> MailListNames;
  // Today's conversations, in delivery order.
  std::vector<WeChatMessage> MessagesToday;
  // The identifying texts of the send-once chat scripts already delivered.
  std::vector<std::string> ReceivedMessagesFirstSentence;
  // The contacts whose confession conversation has come.
  std::vector<std::string> CharacterThatHaveCompress;

  // The starting contacts of a new game.
  void LoadOriginMailList();
  // The contacts of a saved game, by name in list order.
  void LoadMailList(const std::vector<std::string>& names);
  // A new contact: the person's name joins the list once. (With the chat, the contact's chat
  // script is made and the list sorted.)
  void MailListAdd(const std::string& name);
  // Each contact's chance of a conversation today.
  void WeChatMessageDayPass();
  void ClearTodayMessages() { MessagesToday.clear(); }
  // Whether any of today's conversations is still unread.
  bool CheckUnreadMessage() const;
};

}  // namespace game
