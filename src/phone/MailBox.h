#pragma once
// The mail box of the desk computer: the e-mails the place events sent, in the order they
// came, each unread until its row in the mail box window is clicked. At every day pass the
// e-mails leave by their type. Not saved: a load starts it empty and the place events send the
// day's e-mails again. The hub keeps one for the world.
#include <memory>
#include <vector>

#include "phone/EmailInBox.h"

namespace game {

class MailBox {
 public:
  std::vector<std::shared_ptr<EmailInBox>> MyEmailList;

  // A new unread e-mail at the end of the box.
  void SendEmail(const OriginEmail& email);
  // Whether any e-mail in the box is unread.
  bool CheckUnreadMail() const;
  // The day pass's clean-up, from the last e-mail to the first: every DeleteByDay e-mail goes,
  // a DeleteByCheck one only once it has been read.
  void ClearMyEmailBox();
};

}  // namespace game
