#pragma once
// The mail box of the desk computer: the e-mails received, in the order they came. Not saved:
// a load starts it empty and the place events send their e-mails again. The hub keeps one for
// the world. STAND-IN: the day pass's clean-up comes with the mail box window and only leaves
// a trace in the log.
#include <vector>

#include "phone/EmailInBox.h"

namespace game {

class MailBox {
 public:
  std::vector<EmailInBox> MyEmailList;

  // A new unread e-mail.
  void SendEmail(const OriginEmail& email) { MyEmailList.push_back({email, false}); }
  // Whether any e-mail in the box is unread.
  bool CheckUnreadMail() const;
  // The day pass's clean-up of the day-bound and the read e-mails.
  void ClearMyEmailBox();
};

}  // namespace game
