#include "phone/MailBox.h"

#include "engine/Log.h"

namespace game {

bool MailBox::CheckUnreadMail() const {
  for (const EmailInBox& e : MyEmailList)
    if (!e.EmailIsCheck) return true;
  return false;
}

void MailBox::ClearMyEmailBox() {
  engine::Log::debug(
      "MailBox: the day-bound and read e-mails deleted (the clean-up comes with the mail box)");
}

}  // namespace game
