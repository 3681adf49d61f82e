/*
 * Passes the chat's requests for coding figures, the payout and the spoken remark on to the hub.
 * Nothing is stored here, so each call looks the hub up again.
 */
#include "phone/ChatCodingData.h"

#include "core/hub/InteractiveManager.h"
#include "engine/Log.h"
#include "phone/CodingProjects.h"

namespace game {

namespace {

// Null when the scene has no hub, which callers must test; `what` only completes the warning.
InteractiveManager* Hub(const char* what) {
  InteractiveManager* hub = InteractiveManager::Instance.get();
  if (!hub) engine::Log::warning(std::string("Chat: no hub in this scene for ") + what);
  return hub;
}

}  // namespace

ChatCodingData ChatCodingDataToday() {
  InteractiveManager* hub = Hub("the coding data");
  if (!hub) return {};
  // Download first, then income: the braces fill the struct in member order.
  return {hub->GetTodayTotalDownload(), hub->GetTodayTotalIncome()};
}

void PayChatCodingIncome() {
  if (InteractiveManager* hub = Hub("the coding income")) hub->PayTodayIncome();
}

void SayCodingDataFeeling(const std::string& situation) {
  InteractiveManager* hub = Hub("the comment on the coding data");
  if (!hub) return;
  if (situation == CodingProjects::kDaily)
    hub->SayTodayDataFeelling();
  else if (situation == CodingProjects::kVacation)
    hub->SayVocationDataFeelling();
  else
    engine::Log::error("SomethingWrong: no comment on the coding data for \"" + situation + "\"");
}

}  // namespace game
