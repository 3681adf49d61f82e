#pragma once
// What the chat shows and does for the coding app's data assistant: the data card of a
// "$小胡：…$" sentence with the coding projects' figures of the last collection, the income it
// pays when played live (once per collection), and the protagonist's comment at an
// "EndAndTalk" end. Each is the hub's coding projects' own; without a hub the card shows 0 and
// 0 and nothing is paid or said (logged).
#include <string>

namespace game {

struct ChatCodingData {
  int todayTotalDownload = 0;
  int todayTotalIncome = 0;
};

// Today's figures for the data card.
ChatCodingData ChatCodingDataToday();
// A live data card was shown: today's income reaches the player's money (when above 0, once
// per collection).
void PayChatCodingIncome();
// The protagonist's comment on the coding data: "每日" today's, "假期" the holiday's.
void SayCodingDataFeeling(const std::string& situation);

}  // namespace game
