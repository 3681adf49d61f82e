#include "phone/ChatCodingData.h"

#include "engine/Log.h"

namespace game {

ChatCodingData ChatCodingDataToday() { return {}; }

void PayChatCodingIncome(const ChatCodingData& data) {
  if (data.todayTotalIncome > 0)
    engine::Log::info("Chat: the coding income is paid with the coding app");
}

void SayCodingDataFeeling(const std::string& situation) {
  engine::Log::info("Chat: the comment on the coding data (" + situation +
                    ") comes with the coding app");
}

}  // namespace game
