#pragma once
// One chat conversation delivered today: its dialogue-script element, whether the player has
// opened it, and the transcript written while it plays. Today's conversations live on the hub
// and are not saved. The chat app fills and plays them.
#include <memory>
#include <pugixml.hpp>
#include <string>

namespace game {

struct WeChatMessage {
  pugi::xml_node ChattingXmlText;
  bool ChatMessageIsCheck = false;
  std::string ChatMessageContent;

  // The document the element lives in, kept alive for as long as the message; senders that
  // keep their document themselves may leave it empty.
  std::shared_ptr<const pugi::xml_document> Document;
  // What the chat remembers once the conversation is played live: the text of a send-once
  // script, and the contact whose confession it is (third world). Recorded at play, not at
  // delivery, so a conversation drawn but never read (quit before it) can come again.
  std::string SendOnceText;
  std::string ConfessionOf;
  // The node whose reply options still wait after the player left in the middle; reopening
  // the conversation offers them again. Null once the conversation has ended.
  pugi::xml_node WaitingAt;
};

}  // namespace game
