// Text measurement with the fixed-width metrics: widths, wrapping and where lines may break,
// colour tags, line spacing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/FixedWidthMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"
#include "test_ui_support.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Expected numbers come from the fixed metrics at font size 20 unless a test says otherwise: 20
// for a Chinese character, 10 for a Latin letter, 24 for a line. The tests measure without
// stepping the runtime, so results have to be right as soon as a field is set.
struct UiText : UiFixture {
  ui::Text* label(const std::string& s, float width, int fontSize = 20) {
    auto* t = box("Label", canvas, {0, 0, width, 100})->addComponent<ui::Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
  }
};

TEST_F(UiText, PreferredSizeFromFixedWidthMetrics) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    bool wrap;
    float lineSpacing;
    float preferredWidth, preferredHeight;
  };
  // At font size 20: Chinese and full-width characters 20 wide, others 10; lines 24 apart.
  const Case cases[] = {
      {"mixed", "ab你好", 500, true, 1, 60, 24},
      {"colour tags take no room", "<color=#ff0000>ab</color>你<color=#00ff00ff>好</color>", 500,
       true, 1, 60, 24},
      {"full-width punctuation", "好，！", 500, true, 1, 60, 24},
      {"wraps before the character that does not fit", "ab你好", 50, true, 1, 60, 48},
      {"no wrapping", "ab你好", 50, false, 1, 60, 24},
      {"line breaks", "a\nbbb\n", 500, true, 1, 30, 72},
      {"line spacing", "一\n二", 500, true, 1.5f, 20, 72},
      {"empty", "", 500, true, 1, 0, 0},
      {"a character wider than the box still gets a line", "你好", 10, true, 1, 40, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Text* t = label(c.text, c.width);
    t->wrap = c.wrap;
    t->lineSpacing = c.lineSpacing;
    // The preferred width is that of the widest line before wrapping, so "ab你好" gives 60 even in a
    // box of 50, where it takes two lines. The height counts the wrapped lines times the spacing,
    // as in 2 x 24 x 1.5 = 72. A line break at the end opens one more line.
    EXPECT_FLOAT_EQ(t->preferredWidth(), c.preferredWidth);
    EXPECT_FLOAT_EQ(t->preferredHeight(), c.preferredHeight);
  }
}

TEST_F(UiText, LinesCarryTheirColoursAndWidths) {
  // Wrapping is off, so the width of 0 sets no limit. The colour tag spans the line break: its run
  // ends with the first line and has to be taken up again on the second.
  auto lines =
      ui::layoutLines("普通<color=#ff000080>红色\n字</color>末", 20, 0, false, true, 0x112233ff);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].text, "普通");
  // Text outside the tags carries the default colour passed in; `colored` tells it apart from text
  // that a tag coloured.
  EXPECT_FALSE(lines[0].runs[0].colored);
  EXPECT_EQ(lines[0].runs[0].rgba, 0x112233ffu);
  EXPECT_EQ(lines[0].runs[1].text, "红色");
  EXPECT_EQ(lines[0].runs[1].rgba, 0xff000080u);
  EXPECT_FLOAT_EQ(lines[0].width, 80);
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[0].text, "字");
  EXPECT_TRUE(lines[1].runs[0].colored);
  EXPECT_EQ(lines[1].runs[1].text, "末");
  EXPECT_FLOAT_EQ(lines[1].runs[1].width, 20);

  // Without rich text the tags are characters like any other.
  auto plain = ui::layoutLines("<color=red>x</color>", 20, 0, false, false);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].runs[0].text, "<color=red>x</color>");
  EXPECT_FLOAT_EQ(plain[0].width, 20 * 10);
}

// Each line as its plain text and its width.
std::vector<std::pair<std::string, float>> wrapped(std::string_view text, float maxWidth) {
  std::vector<std::pair<std::string, float>> out;
  for (const ui::TextLine& line : ui::layoutLines(text, 20, maxWidth, true, true)) {
    std::string joined;
    float runWidths = 0;
    for (const ui::TextRun& run : line.runs) {
      joined += run.text;
      runWidths += run.width;
    }
    // Has to stay an EXPECT: the ASSERT macros return without a value, which does not compile in a
    // function that returns a list.
    EXPECT_FLOAT_EQ(runWidths, line.width) << joined;
    out.emplace_back(joined, line.width);
  }
  return out;
}

TEST_F(UiText, WrappedLinesNeitherStartWithClosingNorEndWithOpeningPunctuation) {
  using Lines = std::vector<std::pair<std::string, float>>;
  struct Case {
    const char* name;
    const char* text;
    float width;  // at size 20 a Chinese character is 20 wide
    Lines lines;
  };
  const Case cases[] = {
      {"the character before a full stop goes down with it",
       "一二三。四",
       60,
       {{"一二", 40}, {"三。四", 60}}},
      {"an opening bracket goes down with what it opens",
       "一二「三」四",
       60,
       {{"一二", 40}, {"「三」", 60}, {"四", 20}}},
      {"an opening quote too", "一二“三四五", 60, {{"一二", 40}, {"“三四", 50}, {"五", 20}}},
      {"a run of closing marks goes down whole",
       "一二三。」四",
       80,
       {{"一二", 40}, {"三。」四", 80}}},
      {"a mark after a lone character hangs past the edge",
       "一。二",
       20,
       {{"一。", 40}, {"二", 20}}},
      {"closing marks after a lone character all hang",
       "一二。」三",
       40,
       {{"一", 20}, {"二。」", 60}, {"三", 20}}},
      {"a mark that fits stays where it is", "一二。三四", 60, {{"一二。", 60}, {"三四", 40}}},
      {"text that fits is one line", "你好！", 60, {{"你好！", 60}}},
      {"a new line may start with anything", "一\n。二", 60, {{"一", 20}, {"。二", 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the first row 一二三 fills the 60, and the full stop may not start a line, so 三 goes down
    // with it. A lone character cannot go down, since its line would be left empty, so the marks
    // after it hang: 二。」 is 60 wide in a box of 40.
    EXPECT_EQ(wrapped(c.text, c.width), c.lines);
  }
  // Each closing mark, full-width or not, and each opening one.
  for (std::string mark : {"。", "，", "！", "？", "、", "；", "：", "）", "」", "』", "》", "”",
                           "’", ",", ".", "!", "?", ")"}) {
    SCOPED_TRACE(mark);
    // 一二三 fills the 60 exactly, so the mark does not fit, be it 10 or 20 wide. The second line is
    // then 50 or 60 wide and holds all the rest, which makes two lines for every mark.
    const Lines lines = wrapped("一二三" + mark + "四", 60);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "一二");
    EXPECT_EQ(lines[1].first, "三" + mark + "四");
  }
  for (std::string mark : {"（", "「", "『", "《", "“", "‘", "("}) {
    SCOPED_TRACE(mark);
    // Here the mark itself fits, at 50 or 60, but 三 after it does not, so the mark would end the
    // line and has to go down.
    const Lines lines = wrapped("一二" + mark + "三四", 60);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "一二");
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(lines[1].first.rfind(mark + "三", 0), 0u) << lines[1].first;
  }
}

TEST_F(UiText, CarriedCharactersKeepTheirColours) {
  // The full stop stands outside the tag, so the carried 三 must keep its own run and colour and
  // not join the run of the mark.
  auto lines = ui::layoutLines("<color=#ff0000>一二三</color>。", 20, 60, true, true, 0x112233ff);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 1u);
  EXPECT_EQ(lines[0].runs[0].text, "一二");
  EXPECT_FLOAT_EQ(lines[0].runs[0].width, 40);
  ASSERT_EQ(lines[1].runs.size(), 2u);
  EXPECT_EQ(lines[1].runs[0].text, "三");
  EXPECT_TRUE(lines[1].runs[0].colored);
  // The tag gives no alpha, so the colour is opaque.
  EXPECT_EQ(lines[1].runs[0].rgba, 0xff0000ffu);
  EXPECT_EQ(lines[1].runs[1].text, "。");
  EXPECT_FALSE(lines[1].runs[1].colored);
  EXPECT_FLOAT_EQ(lines[1].width, 40);
}

TEST_F(UiText, AlignmentPlacesLinesInTheRectangle) {
  ui::Text* t = label("一二\n三", 100);  // 100 x 100, pivot at its lower-left corner
  struct Case {
    ui::TextAnchor anchor;
    Vec2 first, second;
  };
  const Case cases[] = {
      {ui::TextAnchor::UpperLeft, {0, 100}, {0, 76}},
      {ui::TextAnchor::MiddleCenter, {30, 74}, {40, 50}},
      {ui::TextAnchor::LowerRight, {60, 48}, {80, 24}},
  };
  for (const Case& c : cases) {
    t->alignment = c.anchor;
    // lineOrigin is a line's upper-left corner measured from the pivot. Centred, the block of 2 x
    // 24 = 48 has its top at 50 + 24 = 74; a line of 40 starts at (100 - 40) / 2 = 30 and one of
    // 20 at 40.
    EXPECT_EQ(t->lineOrigin(0), c.first);
    EXPECT_EQ(t->lineOrigin(1), c.second);
  }
}

TEST_F(UiText, RevisionFollowsWhatIsDrawn) {
  ui::Text* t = label("你好", 200);
  const uint64_t r0 = t->revision();
  EXPECT_EQ(t->revision(), r0);
  t->transform().anchoredPosition = {300, 300};  // moving does not change the lines
  EXPECT_EQ(t->revision(), r0);
  // As wide as the text before, so a change in size cannot be what gives it away.
  t->text = "再见";
  const uint64_t r1 = t->revision();
  EXPECT_NE(r1, r0);
  t->color = Color::red();
  const uint64_t r2 = t->revision();
  EXPECT_NE(r2, r1);
  t->fontSize = 30;
  EXPECT_NE(t->revision(), r2);
}

// Real font metrics replace the fixed ones for every measurement.
struct WideMetrics : ui::TextMetrics {
  float lineHeight(int fontSize) const override { return fontSize * 2.0f; }
  float advance(char32_t, int fontSize) const override { return fontSize * 3.0f; }
};

TEST_F(UiText, PluggedMetricsAreUsedAndCachesNotice) {
  ui::Text* t = label("ab", 500);
  EXPECT_FLOAT_EQ(t->preferredWidth(), 20);
  WideMetrics wide;
  ui::TextMetrics::setCurrent(&wide);
  // The text has not changed since the last call, so a width of 20 kept from then must be dropped
  // because the metrics did.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 120);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 40);
  // Back to the fixed metrics, and before `wide` goes out of scope, as its address was handed
  // over.
  ui::TextMetrics::setCurrent(nullptr);
  EXPECT_FLOAT_EQ(t->preferredWidth(), 20);
}

TEST_F(UiText, WorldTextIsBoxedAroundItsAnchor) {
  GameObject* o = GameObject::create("Name");
  o->transform().localPosition = {5, 2};
  auto* tm = o->addComponent<ui::TextMesh>();
  tm->text = "小明";
  tm->fontSize = 30;
  tm->characterSize = 0.1f;  // one layout pixel = 0.01 units: 60 x 36 pixels = 0.6 x 0.36
  Rect b = tm->worldBounds();
  EXPECT_NEAR(b.x, 5 - 0.3f, 1e-5);
  EXPECT_NEAR(b.y, 2 - 0.18f, 1e-5);
  EXPECT_NEAR(b.w, 0.6f, 1e-5);
  EXPECT_NEAR(b.h, 0.36f, 1e-5);
  tm->anchor = ui::TextAnchor::LowerLeft;
  EXPECT_NEAR(tm->worldBounds().x, 5, 1e-5);
  EXPECT_NEAR(tm->worldBounds().y, 2, 1e-5);
}

}  // namespace
