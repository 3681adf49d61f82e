// Text entry: focus by click, typing Chinese, backspace by code point, limits, ending edits.
#include <string>
#include <vector>

#include "engine/Input.h"
#include "test_ui_support.h"

using namespace engine;
using uitest::UiFixture;

namespace {

struct UiInputField : UiFixture {
  // The label and the hint are children of the field's box. Both are linked to the field, which
  // switches the hint off while it holds text.
  ui::InputField* makeField(const std::string& name, Rect r) {
    GameObject* o = imageBox(name, canvas, r);
    auto* f = o->addComponent<ui::InputField>();
    GameObject* shown = box("Text", o, {0, 0, r.w, r.h});
    f->textComponent = shown->addComponent<ui::Text>();
    GameObject* hint = box("Placeholder", o, {0, 0, r.w, r.h});
    auto* ph = hint->addComponent<ui::Text>();
    ph->text = "请输入名字";
    f->placeholder = ph;
    return f;
  }
};

TEST_F(UiInputField, TypesChineseAndErasesOneCodePointAtATime) {
  ui::InputField* f = makeField("Name", {100, 100, 400, 60});
  std::vector<std::string> changes;
  f->onValueChanged.addListener([&](const std::string& s) { changes.push_back(s); });

  type("ignored");  // not focused yet
  EXPECT_EQ(f->text, "");
  tap(f->gameObject());
  ASSERT_TRUE(f->isFocused());
  EXPECT_EQ(rt.events().focused(), &f->gameObject());

  type("李");
  type("小明");
  // The line break is dropped and the rest kept, with one change call for the whole input.
  type("a\n");  // a line break cannot enter a single line
  EXPECT_EQ(f->text, "李小明a");
  EXPECT_EQ(f->textComponent->text, "李小明a");
  EXPECT_FALSE(f->placeholder->enabled());

  // Removes a, then 明 as a whole, although it takes three bytes; cutting single bytes would leave
  // broken text.
  key(InputState::kBackspace);
  key(InputState::kBackspace);
  EXPECT_EQ(f->text, "李小");
  key(InputState::kBackspace);
  key(InputState::kBackspace);
  key(InputState::kBackspace);  // nothing left: no change, no call
  EXPECT_EQ(f->text, "");
  EXPECT_TRUE(f->placeholder->enabled());
  // Three inputs and four erasures that changed something; the typing before focus and the fifth
  // backspace add nothing.
  EXPECT_EQ(changes,
            (std::vector<std::string>{"李", "李小明", "李小明a", "李小明", "李小", "李", ""}));
}

TEST_F(UiInputField, CharacterLimitCountsCodePoints) {
  ui::InputField* f = makeField("Name", {100, 100, 400, 60});
  f->characterLimit = 3;
  tap(f->gameObject());
  type("中文");
  // Two of three places are used, so 字 fits and the other two characters are dropped; the input is
  // not refused as a whole.
  type("字符串");
  EXPECT_EQ(f->text, "中文字");
  key(InputState::kBackspace);
  // One place is free again: a goes in, b does not.
  type("ab");
  EXPECT_EQ(f->text, "中文a");
}

TEST_F(UiInputField, EditsEndOnReturnOnAPressElsewhereAndOnFocusingAnother) {
  ui::InputField* a = makeField("A", {100, 400, 400, 60});
  ui::InputField* b = makeField("B", {100, 100, 400, 60});
  std::vector<std::string> ended;
  a->onEndEdit.addListener([&](const std::string& s) { ended.push_back("A:" + s); });
  b->onEndEdit.addListener([&](const std::string& s) { ended.push_back("B:" + s); });

  tap(a->gameObject());
  type("一");
  key(InputState::kReturn);
  EXPECT_EQ(rt.events().focused(), nullptr);
  type("二");  // no longer focused
  EXPECT_EQ(a->text, "一");

  tap(a->gameObject());
  // Focusing B ends A's edit though nothing new was typed, which gives the second "A:一" in the
  // list below.
  tap(b->gameObject());
  EXPECT_TRUE(b->isFocused());
  type("三");
  tap({1000, 650});  // empty canvas
  EXPECT_EQ(rt.events().focused(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"A:一", "A:一", "B:三"}));

  // Hiding a focused field drops its focus quietly.
  tap(b->gameObject());
  b->gameObject().setActive(false);
  // After a frame the focus is gone and the count is still 3, so hiding does not call onEndEdit.
  rt.step();
  EXPECT_EQ(rt.events().focused(), nullptr);
  EXPECT_EQ(ended.size(), 3u);
}

TEST_F(UiInputField, TextAssignedFromCodeIsShownWithoutNotifying) {
  ui::InputField* f = makeField("Name", {100, 100, 400, 60});
  int changes = 0;
  f->onValueChanged.addListener([&](const std::string&) { ++changes; });
  f->text = "<color=#ff0000>红</color>";
  rt.step();
  // The label is checked after a step, once the field has passed its text on.
  EXPECT_EQ(f->textComponent->text, f->text);
  EXPECT_FALSE(f->textComponent->richText);  // typed tags are shown, not interpreted
  EXPECT_EQ(changes, 0);
}

}  // namespace
