#pragma once
// One e-mail as a place event announces it: built once from the place events' setting
// document and shared by every copy the event sends.
#include <string>

namespace game {

// When an e-mail leaves the box: at the next day pass, or at a day pass once it has been read.
enum class EmailType { DeleteByDay = 0, DeleteByCheck = 1 };

struct OriginEmail {
  std::string Sender;
  std::string Title;
  std::string Content;
  std::string From;  // the signature line
  EmailType emailType = EmailType::DeleteByDay;
  bool IsContainAds = false;  // the e-mail shows the advertisement button
};

}  // namespace game
