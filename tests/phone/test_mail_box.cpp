// The mail box: the day pass's clean-up by type, and the desk computer's mail box window with
// its rows, read marks, reading pane, unread mark and close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_world.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MyCourseTaskBar.h"
#include "engine/ui/Button.h"
#include "phone/EmailButton.h"
#include "phone/EmailPanel.h"
#include "phone/EmailTextBox.h"
#include "phone/MailBox.h"
#include "phone/MyComputerPanel.h"

namespace game {
namespace {

OriginEmail Mail(const std::string& title, EmailType type, bool ads = false) {
  return OriginEmail{"发件人" + title, title, "正文" + title, "署名" + title, type, ads};
}

std::vector<std::string> Titles(const MailBox& box) {
  std::vector<std::string> out;
  for (const auto& e : box.MyEmailList) out.push_back(e->email.Title);
  return out;
}

TEST(MailBoxCleanUp, TheDayPassRemovesTheDayBoundAndTheReadCheckedEmails) {
  struct Case {
    EmailType type;
    bool read;
    bool stays;
  };
  const Case cases[] = {
      {EmailType::DeleteByDay, false, false},
      {EmailType::DeleteByDay, true, false},
      {EmailType::DeleteByCheck, false, true},
      {EmailType::DeleteByCheck, true, false},
  };
  // All four in one box, between two that stay, so the order of the rest shows as well.
  MailBox box;
  box.SendEmail(Mail("first", EmailType::DeleteByCheck));
  std::vector<std::string> expected{"first"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string title = "case" + std::to_string(i);
    box.SendEmail(Mail(title, cases[i].type));
    box.MyEmailList.back()->EmailIsCheck = cases[i].read;
    if (cases[i].stays) expected.push_back(title);
  }
  box.SendEmail(Mail("last", EmailType::DeleteByCheck));
  expected.push_back("last");
  EXPECT_TRUE(box.CheckUnreadMail());

  box.ClearMyEmailBox();
  EXPECT_EQ(Titles(box), expected);
  EXPECT_TRUE(box.CheckUnreadMail());  // the unread ones that wait to be read

  for (const auto& e : box.MyEmailList) e->EmailIsCheck = true;
  EXPECT_FALSE(box.CheckUnreadMail());
  box.ClearMyEmailBox();
  EXPECT_TRUE(box.MyEmailList.empty());
  EXPECT_FALSE(box.CheckUnreadMail());
}

TEST(MailBoxCleanUp, AnEventOnTwoDaysRunningLeavesTwoCopiesWhenTheFirstWasKept) {
  MailBox box;
  const OriginEmail fair = Mail("招新", EmailType::DeleteByCheck);
  box.SendEmail(fair);
  box.ClearMyEmailBox();  // the day pass: unread, so it stays
  box.SendEmail(fair);    // the event is on again
  ASSERT_EQ(box.MyEmailList.size(), 2u);
  EXPECT_NE(box.MyEmailList[0], box.MyEmailList[1]);  // two e-mails, each read on its own
  EXPECT_EQ(box.MyEmailList[1]->email.Content, fair.Content);
  EXPECT_FALSE(box.MyEmailList[1]->EmailIsCheck);
}

// The desk computer with its mail box, over a hub whose box the tests fill.
class MailBoxWindowTest : public testing::CoreWorld {
 protected:
  void SetUp() override {
    CoreWorld::SetUp();
    hub = engine::GameObject::create("InteractiveManager")->addComponent<InteractiveManager>();
    computer = buildMyComputerPanel(canvas);
    pc = computer->getComponent<MyComputerPanel>();
    registerEmailBox(*pc);
    computer->setActive(true);
    rt.step();
    engine::NullAudioBackend::instance().clearRecord();
  }

  void Fill() {
    hub->SendEmail(Mail("商场", EmailType::DeleteByDay, true));
    hub->SendEmail(Mail("讲座", EmailType::DeleteByCheck));
    hub->mailBox.MyEmailList.back()->EmailIsCheck = true;
    hub->SendEmail(Mail("比赛", EmailType::DeleteByCheck));
  }

  engine::ui::Button* MailButton() const {
    return computer->findDeep("MailBoxButton")->getComponent<engine::ui::Button>();
  }
  engine::GameObject* UnreadMark() const { return computer->findDeep("有新消息"); }

  // Opens the mail box from its button on the computer; the window made.
  EmailPanel* Open() {
    EXPECT_TRUE(MailButton()->click());
    EmailPanel* w = pc->ExePanel->getComponentInChildren<EmailPanel>();
    EXPECT_NE(w, nullptr);
    return w;
  }
  static std::vector<EmailButton*> Rows(EmailPanel* w) {
    std::vector<EmailButton*> out;
    engine::GameObject* content = w->MailBoxPanel->contentRectTra.get();
    for (size_t i = 0; i < content->childCount(); ++i)
      if (auto* r = content->child(i)->getComponent<EmailButton>()) out.push_back(r);
    return out;
  }
  static const std::string& Text(const engine::Handle<engine::ui::Text>& t) { return t->text; }

  InteractiveManager* hub = nullptr;
  engine::GameObject* computer = nullptr;
  MyComputerPanel* pc = nullptr;
};

TEST_F(MailBoxWindowTest, OpeningListsTheBoxInOrderWithTheUnreadDotsAndAnEmptyPane) {
  Fill();
  // The computer shows the mark as soon as it is shown, and every frame after.
  computer->setActive(false);
  computer->setActive(true);
  EXPECT_TRUE(UnreadMark()->activeSelf());
  EmailPanel* w = Open();
  EXPECT_EQ(played("Sounds/按钮2"), 1);
  EXPECT_LT(w->transform().localScale.x, 0.2f);  // scales in
  stepSeconds(0.25f);
  EXPECT_FLOAT_EQ(w->transform().localScale.x, 1);

  std::vector<EmailButton*> rows = Rows(w);
  ASSERT_EQ(rows.size(), 3u);
  const char* titles[] = {"商场", "讲座", "比赛"};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_EQ(Text(rows[i]->Sender), std::string("发件人") + titles[i]);
    EXPECT_EQ(Text(rows[i]->Title), std::string(titles[i]) + "。。。");
    EXPECT_EQ(rows[i]->IsCheckPiont->activeSelf(), i != 1);  // the second was read already
    EXPECT_FALSE(rows[i]->Cover->activeSelf());
  }
  EmailTextBox* pane = w->emailTextBox.get();
  EXPECT_EQ(Text(pane->Title), "");
  EXPECT_EQ(Text(pane->Content), "");
  EXPECT_EQ(Text(pane->From), "");
  EXPECT_FALSE(pane->AdsButton->activeSelf());
}

TEST_F(MailBoxWindowTest, ARowClickedReadsItsEmailAndShowsItInThePane) {
  Fill();
  EmailPanel* w = Open();
  stepSeconds(0.25f);
  std::vector<EmailButton*> rows = Rows(w);
  ASSERT_EQ(rows.size(), 3u);
  EmailTextBox* pane = w->emailTextBox.get();
  engine::NullAudioBackend::instance().clearRecord();

  ASSERT_TRUE(rows[0]->button->click());
  EXPECT_EQ(played("Sounds/按钮2"), 1);
  EXPECT_TRUE(hub->mailBox.MyEmailList[0]->EmailIsCheck);  // read at once
  EXPECT_FALSE(rows[0]->IsCheckPiont->activeSelf());
  EXPECT_TRUE(rows[0]->Cover->activeSelf());
  EXPECT_EQ(Text(pane->Title), "商场");
  EXPECT_EQ(Text(pane->Content), "\u3000\u3000正文商场");
  EXPECT_EQ(Text(pane->From), "署名商场");
  EXPECT_TRUE(pane->AdsButton->activeSelf());  // this one carries the advertisement
  rt.step();
  EXPECT_TRUE(UnreadMark()->activeSelf());  // 比赛 is still unread

  ASSERT_TRUE(rows[2]->button->click());
  EXPECT_FALSE(rows[0]->Cover->activeSelf());
  EXPECT_TRUE(rows[2]->Cover->activeSelf());
  EXPECT_EQ(Text(pane->Title), "比赛");
  EXPECT_FALSE(pane->AdsButton->activeSelf());
  EXPECT_FALSE(hub->CheckUnreadMail());
  rt.step();
  EXPECT_FALSE(UnreadMark()->activeSelf());
}

TEST_F(MailBoxWindowTest, ClosingWithoutAClickLeavesEveryEmailUnreadAndTheWindowGoes) {
  Fill();
  EmailPanel* w = Open();
  engine::Handle<engine::GameObject> window(&w->gameObject());
  stepSeconds(0.25f);
  engine::NullAudioBackend::instance().clearRecord();
  w->ClosePanel();
  w->ClosePanel();  // a second press while it goes changes nothing
  EXPECT_EQ(played("Sounds/按钮2"), 1);
  stepSeconds(0.15f);
  ASSERT_TRUE(window);
  EXPECT_LT(window->transform().localScale.x, 1);
  stepSeconds(0.05f);
  EXPECT_FALSE(window);  // destroyed 0.18 s after the close began
  EXPECT_FALSE(hub->mailBox.MyEmailList[0]->EmailIsCheck);
  EXPECT_FALSE(hub->mailBox.MyEmailList[2]->EmailIsCheck);

  // A new opening is a fresh window; one hidden while it closes still goes.
  w = Open();
  window = &w->gameObject();
  EXPECT_EQ(Rows(w).size(), 3u);
  w->ClosePanel();
  computer->setActive(false);
  rt.step();
  EXPECT_FALSE(window);
}

TEST_F(MailBoxWindowTest, TheRowsFollowTheBoxWhileTheWindowIsShown) {
  Fill();
  EmailPanel* w = Open();
  stepSeconds(0.25f);
  ASSERT_TRUE(Rows(w)[2]->button->click());
  EXPECT_EQ(Text(w->emailTextBox->Title), "比赛");

  // A day pass while the window stands open behind the day's cover.
  hub->ClearMyEmailBox();
  hub->SendEmail(Mail("音乐会", EmailType::DeleteByDay));
  rt.step();
  std::vector<EmailButton*> rows = Rows(w);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Text(rows[0]->Title), "音乐会。。。");
  EXPECT_TRUE(rows[0]->IsCheckPiont->activeSelf());
  EXPECT_EQ(Text(w->emailTextBox->Title), "");  // the e-mail shown has left the box

  // Shown again (the desk opened again), it is filled again and scales in.
  hub->SendEmail(Mail("讲座", EmailType::DeleteByCheck));
  computer->setActive(false);
  computer->setActive(true);
  EXPECT_EQ(Rows(w).size(), 2u);
  EXPECT_LT(w->transform().localScale.x, 0.2f);
}

}  // namespace
}  // namespace game
