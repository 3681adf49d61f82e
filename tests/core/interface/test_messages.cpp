// The message layer: the gain stack, the floating notices and the event pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/core_world.h"
#include "core/interface/EventPanel.h"
#include "engine/ui/CanvasGroup.h"

namespace game::testing {
namespace {

using MessagesTest = CoreWorld;

// Returns null when the message layer holds no pop-up, so callers assert on the result before they
// read the panel's fields.
EventPanel* openPanel(MessageManager* m) {
  auto panels = m->gameObject().getComponentsInChildren<EventPanel>(true);
  return panels.empty() ? nullptr : panels.front();
}

TEST_F(MessagesTest, TheGainStackGivesTheNewestFirstAndEmptiesItself) {
  // Reading reverses the order of pushing and joins with a bar: three pushes come back with the
  // last one first. The same call drains the stack, which is why the second read gives an empty
  // string.
  for (const char* s : {"智商+5", "行动点-10", "现金+20"}) messages->PushMessageInStack(s);
  EXPECT_EQ(messages->GetStackMessageStr(), "现金+20|行动点-10|智商+5");
  EXPECT_EQ(messages->GetStackMessageStr(), "");

  messages->PushMessageInStack("a");
  EXPECT_EQ(messages->GetStackMessageStr(), "a") << "one entry has no separator";

  // The list form drains the same stack in the same newest-first order, but keeps the entries
  // apart instead of joining them.
  for (const char* s : {"a", "b", "c"}) messages->PushMessageInStack(s);
  EXPECT_EQ(messages->GetStackMessageStrOneByOne(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_TRUE(messages->GetStackMessageStrOneByOne().empty());
}

TEST_F(MessagesTest, NoticesTakeTheirColourAndLeaveTheStackAlone) {
  struct Case {
    MessageColor color;
    // A pointer to member lets each case name its colour field and read it from the live manager,
    // so the loop follows whatever palette the manager holds.
    engine::Color MessageManager::*expect;
  };
  const Case cases[] = {{MessageColor::Red, &MessageManager::Red},
                        {MessageColor::Green, &MessageManager::Green},
                        {MessageColor::Yellow, &MessageManager::Yellow}};
  // This entry is a marker: it is read back at the end, and would be missing if showing a notice
  // drained the stack.
  messages->PushMessageInStack("智商+5");
  for (const Case& c : cases) messages->ShowMessageImmediate("提示", c.color);
  const auto shown = notices();
  // The count must be asserted, because the loop below uses the index of a notice to look up its
  // case; a fourth notice would read past the array.
  ASSERT_EQ(shown.size(), 3u);
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].text, "提示");
    EXPECT_EQ(shown[i].color, messages->*cases[i].expect) << "notice " << i;
  }
  EXPECT_EQ(messages->Red, (engine::Color{0.8113208f, 0.1747055f, 0.1415984f, 1}));
  EXPECT_EQ(messages->GetStackMessageStr(), "智商+5");
}

TEST_F(MessagesTest, ANoticeRisesStaysThenFadesAndGoes) {
  messages->ShowMessageImmediate("没有那么多钱啦！", MessageColor::Red);
  // Nothing else has been shown on the layer yet, so its first child is the notice.
  engine::GameObject* notice = messages->gameObject().child(0);
  ASSERT_NE(notice, nullptr);
  auto* group = notice->getComponent<engine::ui::CanvasGroup>();
  const float y0 = notice->transform().anchoredPosition.y;
  EXPECT_TRUE(messages->CheckChild());

  // The three waits add up to 0.7, 1.0 and 1.3 s: inside the opaque stay of 0.75 s, halfway
  // through the half-second fade, and just past the end at 1.25 s.
  stepSeconds(0.7f);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "fully visible for 0.75 s";
  const float y1 = notice->transform().anchoredPosition.y;
  EXPECT_GT(y1, y0);
  stepSeconds(0.3f);
  EXPECT_LT(group->alpha, 1);
  EXPECT_GT(notice->transform().anchoredPosition.y, y1) << "it keeps rising while it fades";
  EXPECT_TRUE(messages->CheckChild());
  stepSeconds(0.3f);
  EXPECT_FALSE(messages->CheckChild()) << "gone about 1.25 s after it appeared";
}

TEST_F(MessagesTest, ThePopUpTypesContentThenGainsAndOnlyALateClickClosesIt) {
  messages->PushMessageInStack("智商+5");
  messages->PushMessageInStack("行动点-10");
  const std::string content = "你在路上捡到了钱。";  // 9 characters
  messages->ShowEventPanel(content);
  EXPECT_EQ(messages->GetStackMessageStr(), "") << "the gains are taken at once";
  EventPanel* panel = openPanel(messages);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(messages->CheckChild());

  // Clicks while it types are ignored.
  click();
  click();
  stepSeconds(0.3f);
  click();
  // Both flags must still be down after three early clicks: a click during typing is dropped, not
  // kept to close the pop-up later.
  EXPECT_FALSE(panel->ClickerContinueIsReady);
  EXPECT_FALSE(panel->waitForClick);

  // With the 0.3 s above this makes 1.8 s, which has to cover 20 typed characters: 9 of content
  // and 11 of gains.
  stepSeconds(1.5f);
  ASSERT_TRUE(panel->ClickerContinueIsReady);
  EXPECT_EQ(panel->Content->text, content);
  EXPECT_EQ(panel->Effect->text, "行动点-10|智商+5");
  EXPECT_TRUE(panel->ClickerContinue->gameObject().activeSelf());
  // A tap sound on every other character: 5 of the content's 9, 6 of the gains' 11.
  EXPECT_EQ(played("Sounds/打字"), 5 + 6);
  // Finished text does not close the pop-up; it stays until a click arrives.
  EXPECT_TRUE(messages->CheckChild());

  click();
  stepSeconds(0.25f);
  EXPECT_FALSE(messages->CheckChild()) << "closed and removed after the click";
}

TEST_F(MessagesTest, APopUpWithNoGainsShowsTheHintAfterTheContent) {
  messages->ShowEventPanel("下雨了");
  EventPanel* panel = openPanel(messages);
  ASSERT_NE(panel, nullptr);
  // The wait is worked out from the panel's own speed in characters per second, three characters
  // here, so it keeps fitting if that speed changes.
  stepSeconds(0.2f + 3.0f / panel->WriteCharacterSpeed);
  stepSeconds(0.15f);
  EXPECT_TRUE(panel->ClickerContinueIsReady);
  EXPECT_EQ(panel->Content->text, "下雨了");
  EXPECT_EQ(panel->Effect->text, "");
}

// Waits for the pop-up inside a sequence of its own, as the speech service does.
class Waiter : public engine::Component {
 public:
  bool done = false;
  // Static, with a handle instead of a bare this, because the component may be destroyed while the
  // sequence is suspended. The pop-up's sequence is taken by value, so the waiting sequence owns
  // it until it ends.
  static engine::Sequence Wait(engine::Handle<Waiter> self, engine::Sequence popUp) {
    co_await std::move(popUp);
    if (self) self->done = true;
  }
};

TEST_F(MessagesTest, TheWaitedForPopUpClearsTheWholeLayerWhenItEnds) {
  auto* waiter = engine::GameObject::create("Waiter")->addComponent<Waiter>();
  messages->PushMessageInStack("心情 +5");
  waiter->startSequence(Waiter::Wait(waiter, messages->ShowEventPanelCoroutine("好消息")));
  EXPECT_EQ(messages->GetStackMessageStr(), "");
  // This first notice has had time to fade by the end of the test; the one shown a second later
  // has not.
  messages->ShowMessageImmediate("行动力不足啦。", MessageColor::Red);
  stepSeconds(1);
  EventPanel* panel = openPanel(messages);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ClickerContinueIsReady);
  EXPECT_EQ(panel->Effect->text, "心情 +5");
  // About 0.3 s old when the layer is checked, this notice would normally live for 1.25 s, so its
  // absence can be put down to the clean-up and not to its own fade.
  messages->ShowMessageImmediate("行动力不足啦。", MessageColor::Red);
  EXPECT_FALSE(waiter->done);

  click();
  stepSeconds(0.3f);
  EXPECT_TRUE(waiter->done);
  EXPECT_FALSE(messages->CheckChild()) << "the notice went with the pop-up's clean-up";
}

}  // namespace
}  // namespace game::testing
