/*
 * Checks the UTF-8 text helpers and the colour tag parser, mostly through tables of input and
 * expected output. Strings are bytes while counts and prefixes go by code point, so many inputs
 * mix lengths or contain broken sequences. The colour tests go from single values to whole tagged
 * strings: expectSpans compares the parsed runs field by field, and stripColorTags is held to the
 * same view of which tags are understood.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"

using namespace engine;

namespace {

constexpr char32_t R = 0xFFFD;

TEST(TextTest, DecodeAndEncodeRoundTripValidText) {
  // 17 bytes but 6 code points, with characters of one, two, three and four bytes.
  const std::string s = "a中文😀\u00e9\U0010FFFF";
  const std::u32string cps = decodeUtf8(s);
  EXPECT_EQ(cps, (std::u32string{U'a', U'中', U'文', U'😀', U'\u00e9', U'\U0010FFFF'}));
  EXPECT_EQ(encodeUtf8(cps), s);
  EXPECT_EQ(codePointCount(s), 6u);
  EXPECT_EQ(decodeUtf8(""), U"");
}

// Each maximal ill-formed subpart becomes one replacement character, and decoding resumes at
// the next byte that can start a character.
TEST(TextTest, DecodeReplacesIllFormedSequences) {
  // A first byte whose successor cannot continue it stands alone: after E0 the next byte must be
  // A0 to BF, so E0 80 AF gives three marks, while E4 B8 is a proper start of 中 and gives one.
  // Some literals are split because a hex escape takes in all hex digits that follow, such as the
  // b after \xFF.
  const std::pair<std::string, std::u32string> cases[] = {
      {"\x80", {R}},
      {"a\xFF"
       "b",
       {U'a', R, U'b'}},
      {"\xC0\xAF", {R, R}},                // overlong '/'
      {"\xE0\x80\xAF", {R, R, R}},         // overlong
      {"\xED\xA0\x80", {R, R, R}},         // a surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
      {"\xE4\xB8", {R}},                   // 中 cut short at the end
      {"\xE4\xB8"
       "a",
       {R, U'a'}},  // 中 cut short mid-text
      {"\xF0\x9F\x98\xE4\xB8\xAD", {R, U'中'}},
      {"\xC2", {R}},
      {"\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(decodeUtf8(bytes), expected) << testing::PrintToString(bytes);
    EXPECT_EQ(codePointCount(bytes), expected.size()) << testing::PrintToString(bytes);
  }
}

TEST(TextTest, EncodeReplacesInvalidCodePoints) {
  EXPECT_EQ(encodeUtf8(std::u32string{0xD800, U'x', 0x110000}), "\uFFFDx\uFFFD");
  // Code points on both sides of each change of length: one byte up to 7F, two up to 7FF, three up
  // to FFFF, then four.
  EXPECT_EQ(encodeUtf8(std::u32string{0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000}),
            "\x7F\u0080\u07FF\u0800\uFFFF\U00010000");
}

TEST(TextTest, Utf8PrefixCountsCharactersNotBytes) {
  const std::string s = "学生会abc";
  EXPECT_EQ(utf8Prefix(s, 0), "");
  EXPECT_EQ(utf8Prefix(s, 1), "学");
  EXPECT_EQ(utf8Prefix(s, 4), "学生会a");
  EXPECT_EQ(utf8Prefix(s, 100), s);
  EXPECT_EQ(utf8Prefix("\xE4\xB8"
                       "ab",
                       2),
            "\xE4\xB8"
            "a");  // a broken character counts once
}

TEST(TextTest, SplitKeepsEmptyParts) {
  // Matches are taken from the left and do not overlap: in "aaa" the first "aa" is used up,
  // leaving an empty part and "a". An empty separator does not split.
  const std::pair<std::pair<std::string, std::string>, std::vector<std::string>> cases[] = {
      {{"甲；乙；；丙", "；"}, {"甲", "乙", "", "丙"}},
      {{"", ";"}, {""}},
      {{";a;", ";"}, {"", "a", ""}},
      {{"abc", ""}, {"abc"}},
      {{"a||b|c", "||"}, {"a", "b|c"}},
      {{"aaa", "aa"}, {"", "a"}},
      {{"no separator", ","}, {"no separator"}},
  };
  for (const auto& [in, expected] : cases) {
    EXPECT_EQ(split(in.first, in.second), expected) << in.first << " by " << in.second;
    // Keeping empty parts is what lets join restore the exact input.
    EXPECT_EQ(join(split(in.first, in.second), in.second), in.first);
  }
}

TEST(TextTest, SplitAnyTriesSeparatorsInTheOrderGiven) {
  EXPECT_EQ(splitAny("a,b；c,", {",", "；"}), (std::vector<std::string>{"a", "b", "c", ""}));
  // At each position the first listed separator that fits wins: ":" matches twice here and leaves
  // an empty part, while "::" listed first takes both colons at once.
  EXPECT_EQ(splitAny("a::b", {":", "::"}), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(splitAny("a::b", {"::", ":"}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitAny("a,b", {"", ","}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(splitAny("", {","}), (std::vector<std::string>{""}));
  EXPECT_EQ(splitAny("a,b", {}), (std::vector<std::string>{"a,b"}));
  EXPECT_EQ(join({}, ","), "");
  EXPECT_EQ(join({"一"}, "、"), "一");
}

TEST(TextTest, TrimRemovesAsciiAndUnicodeSpaceOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"  a b  ", "a b"},
      {"\u3000你好\u3000\n", "你好"},
      {"\t\r\n\v\f ", ""},
      {"", ""},
      {"\u00a0x\u2003", "x"},
      {"、中、", "、中、"},  // U+3001 shares its first bytes with U+3000 but is no space
      {"\u3000 \u3000a\u3000 b \u3000", "a\u3000 b"},
  };
  for (const auto& [in, expected] : cases) EXPECT_EQ(trim(in), expected) << in;
  // A text shorter than the prefix or suffix gives false.
  EXPECT_TRUE(startsWith("有存档3.0", "有存档"));
  EXPECT_FALSE(startsWith("有", "有存档"));
  EXPECT_TRUE(endsWith("player.save", ".save"));
  EXPECT_FALSE(endsWith("save", ".save"));
}

TEST(TextTest, ReplaceAllIsNonOverlappingAndDoesNotRescan) {
  // "aaaa" matches at 0 and 2 and gives "aa"; searching the result again would shrink it to "a".
  // An empty search text changes nothing.
  const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
      {"aaa", "a", "b", "bbb"},   {"aaaa", "aa", "a", "aa"},
      {"a", "a", "aa", "aa"},  // the replacement is not searched again
      {"abc", "", "x", "abc"},    {"{0}与{0}", "{0}", "小明", "小明与小明"},
      {"none", "x", "y", "none"}, {"abcabc", "abc", "", ""},
  };
  for (const auto& [s, from, to, expected] : cases) {
    EXPECT_EQ(replaceAll(s, from, to), expected) << s << ": " << from << " -> " << to;
  }
}

TEST(ColorTagsTest, ParseColorValues) {
  // Red is in the top byte and alpha in the lowest; six digits get alpha FF.
  EXPECT_EQ(parseColor("#ff0000"), 0xFF0000FFu);
  EXPECT_EQ(parseColor("#A1b2C3"), 0xA1B2C3FFu);
  EXPECT_EQ(parseColor("#11223344"), 0x11223344u);
  EXPECT_EQ(parseColor("Red"), 0xFF0000FFu);
  EXPECT_EQ(parseColor("white"), 0xFFFFFFFFu);
  for (const char* bad :
       {"", "#", "#ff00", "#ff00000", "#gg0000", "ff0000", "#ff0000ff00", "rood"}) {
    EXPECT_EQ(parseColor(bad), std::nullopt) << bad;
  }
}

struct Span {
  std::string text;
  // Compared just when colored is set; otherwise the default colour is expected and this value is
  // ignored.
  uint32_t rgba;
  bool colored;
};

void expectSpans(std::string_view input, const std::vector<Span>& expected) {
  constexpr uint32_t kDefault = 0x102030FF;
  const std::vector<ColorSpan> got = parseColorTags(input, kDefault);
  ASSERT_EQ(got.size(), expected.size()) << input;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, expected[i].text) << input << " span " << i;
    EXPECT_EQ(got[i].rgba, expected[i].colored ? expected[i].rgba : kDefault) << input << " " << i;
    EXPECT_EQ(got[i].colored, expected[i].colored) << input << " span " << i;
  }
}

TEST(ColorTagsTest, SpansFollowTheTagStack) {
  expectSpans("", {});
  expectSpans("纯文本", {{"纯文本", 0, false}});
  expectSpans("a<color=#ff0000>红</color>b",
              {{"a", 0, false}, {"红", 0xFF0000FF, true}, {"b", 0, false}});
  expectSpans("<color=#11223344>x</color>", {{"x", 0x11223344, true}});
  // A closing tag goes back to the enclosing colour, so r2 is red again, and the default returns
  // after the last one.
  expectSpans("<color=#ff0000>r<color=#00ff00>g</color>r2</color>end", {{"r", 0xFF0000FF, true},
                                                                        {"g", 0x00FF00FF, true},
                                                                        {"r2", 0xFF0000FF, true},
                                                                        {"end", 0, false}});
  expectSpans("a<color=#0000ff>open to the end",
              {{"a", 0, false}, {"open to the end", 0xFFFF, true}});
  // Quotes and letter case do not matter, and neighbouring runs of the same colour merge into one
  // span.
  expectSpans("<color=red>r</color><color=\"#FF0000\">q</COLOR>", {{"rq", 0xFF0000FF, true}});
  // A coloured run without text gives no span, so a and b join.
  expectSpans("a<color=#ff0000></color>b", {{"ab", 0, false}});
  // A tag in the default colour is still a tag: the caller may draw it differently.
  expectSpans("<color=#102030ff>x</color>y", {{"x", 0x102030FF, true}, {"y", 0, false}});
}

TEST(ColorTagsTest, MalformedOrUnknownTagsStayLiteral) {
  const char* literal[] = {
      "a</color>b",        // nothing open
      "<color=#ff00>x",    // bad value
      "<color=#gg0000>x",  //
      "<color=>x",         //
      "<color=#ff0000 x",  // never closed with '>'
      "<b>bold</b> <size=20>x</size>",
      "1 < 2 > 0",
      "<colour=#ff0000>x",
  };
  for (const char* s : literal) {
    expectSpans(s, {{s, 0, false}});
    EXPECT_EQ(stripColorTags(s), s);
  }
  expectSpans("<color=#ff0000>x</color></color>",
              {{"x", 0xFF0000FF, true}, {"</color>", 0, false}});
}

TEST(ColorTagsTest, StripRemovesOnlyUnderstoodTags) {
  // #fff has three digits and is no valid colour here, so that tag opens nothing and its closing
  // tag stays as text too.
  EXPECT_EQ(stripColorTags("获得<color=#ffd700>金币</color>x<color=#fff>10</color>"),
            "获得金币x<color=#fff>10</color>");
  EXPECT_EQ(stripColorTags("<color=#ff0000><b>强</b></color>"), "<b>强</b>");
}

}  // namespace
