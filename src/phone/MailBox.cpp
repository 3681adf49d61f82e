/*
 * Keeps the e-mails in arrival order behind shared pointers, so one that leaves the box lives on
 * while another holder still has it.
 */
#include "phone/MailBox.h"

namespace game {

void MailBox::SendEmail(const OriginEmail& email) {
  MyEmailList.push_back(std::make_shared<EmailInBox>(EmailInBox{email, false}));
}

bool MailBox::CheckUnreadMail() const {
  for (const std::shared_ptr<EmailInBox>& e : MyEmailList)
    if (e && !e->EmailIsCheck) return true;
  return false;
}

void MailBox::ClearMyEmailBox() {
  // Walking backwards means an erase only shifts entries already checked; an empty box never
  // enters the loop. Null entries are dropped too.
  for (size_t i = MyEmailList.size(); i-- > 0;) {
    const EmailInBox* e = MyEmailList[i].get();
    const bool leaves = !e || e->email.emailType == EmailType::DeleteByDay ||
                        (e->email.emailType == EmailType::DeleteByCheck && e->EmailIsCheck);
    if (leaves) MyEmailList.erase(MyEmailList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace game
