#pragma once
// What the chat shows and does for the coding app's data assistant: the data card of a
// "$小胡：…$" sentence, the income it pays when played live, and the protagonist's comment at an
// "EndAndTalk" end. STAND-IN until the coding app wires its figures in: the card shows 0 and 0,
// nothing is paid, and the comment is only a line in the log (the conversation's return is
// enabled by the playback either way).
#include <string>

namespace game {

struct ChatCodingData {
  int todayTotalDownload = 0;
  int todayTotalIncome = 0;
};

// Today's figures for the data card.
ChatCodingData ChatCodingDataToday();
// A live data card was shown: today's income reaches the player's money (when above 0).
void PayChatCodingIncome(const ChatCodingData& data);
// The protagonist's comment on the coding data: "每日" today's, "假期" the holiday's.
void SayCodingDataFeeling(const std::string& situation);

}  // namespace game
