/*
 * Holds the contact names, replaced whole at a new or loaded game and grown one at a time, and
 * answers whether one of today's conversations is unread.
 */
#include "phone/ContactList.h"

#include "engine/Log.h"

namespace game {

void ContactList::LoadOriginMailList() {
  MailListNames.clear();
  engine::Log::debug("ContactList: the starting contacts come with the chat");
}

void ContactList::LoadMailList(const std::vector<std::string>& names) {
  MailListNames = names;
  engine::Log::debug("ContactList: the saved contacts' chat scripts come with the chat");
}

void ContactList::MailListAdd(const std::string& name) {
  // A name already listed is left where it stands. LoadMailList makes no such check and copies the
  // saved names as they are.
  for (const std::string& n : MailListNames)
    if (n == name) return;
  MailListNames.push_back(name);
  engine::Log::info("ContactList: " + name + " added; the chat script comes with the chat");
}

void ContactList::WeChatMessageDayPass() {
  engine::Log::debug("ContactList: the contacts' chat messages come with the chat");
}

bool ContactList::CheckUnreadMessage() const {
  for (const WeChatMessage& m : MessagesToday)
    if (!m.ChatMessageIsCheck) return true;
  return false;
}

}  // namespace game
