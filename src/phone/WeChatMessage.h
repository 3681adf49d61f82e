#pragma once
// One chat conversation delivered today: its dialogue-script element, whether the player has
// opened it, and the transcript written while it plays. Today's conversations live on the hub
// and are not saved. The chat app fills and plays them.
#include <pugixml.hpp>
#include <string>

namespace game {

struct WeChatMessage {
  pugi::xml_node ChattingXmlText;
  bool ChatMessageIsCheck = false;
  std::string ChatMessageContent;
};

}  // namespace game
