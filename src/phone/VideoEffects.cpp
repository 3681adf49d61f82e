/*
 * Looks up what a watched video gives and applies attribute gains to the player's record. A
 * constant table pairs six video types with three levels, and videoEffect searches it and copies
 * the matching row into a VideoEffect. The lookup itself alters no attribute: gains land only when
 * a change list is handed to applyChanges, which turns each entry into one call on the record.
 * Nothing is remembered between calls, so the two functions can be used independently.
 */
#include "phone/VideoEffects.h"

#include "core/player/PlayerPropertise.h"
#include "core/scenes/Authored.h"

namespace game {

namespace {

using C = AttributeChange;

// The texts follow the level, where a lower digit means a better video: '1' takes this one, '2'
// the good one and '3' a plain one.
constexpr const char* kHighEvent = "你看了一条质量很高的视频，你感觉收益良多。";
constexpr const char* kGoodEvent = "你看了一条质量不错的视频，你感觉有所收获。";
constexpr const char* kPlainEvent = "你看了一条质量一般的视频，感觉有些浪费时间。";
// The game-box video of the lowest level tells only of the quality.
constexpr const char* kPlainGameBoxEvent = "你看了一条质量一般的视频。";

// One table entry, found by type and level together. The level is a single character because
// videoEffect compares it with the first character of the level text.
struct Row {
  VideoType type;
  char level;
  std::vector<C> changes;
  const char* line;  // null for the game-box videos, whose lines are authored
  const char* eventText;
};

// Every kind at every level, the changes in the order they are applied.
const std::vector<Row> kRows = {
    {VideoType::技术,
     '1',
     {{C::CodeSkill, 25}, {C::HealthDown, 2}, {C::MoodDown, 2}},
     "这个教学视频做得很不错，讲得面面俱到，学到了很多东西。",
     kHighEvent},
    {VideoType::技术,
     '2',
     {{C::CodeSkill, 15}, {C::HealthDown, 2}, {C::MoodDown, 2}},
     "这个教学视频做得还行，还是能学到不少东西的。",
     kGoodEvent},
    {VideoType::技术,
     '3',
     {{C::CodeSkill, 10}, {C::HealthDown, 2}, {C::MoodDown, 2}},
     "这个教学视频做得一般啊，感觉不是很严谨，有点浪费时间了。",
     kPlainEvent},
    {VideoType::游戏,
     '1',
     {{C::Wisdom, 50}, {C::HealthDown, 1}, {C::MoodUp, 3}},
     "这游戏也太有趣了，下次有空下来玩玩。",
     kHighEvent},
    {VideoType::游戏,
     '2',
     {{C::Wisdom, 40}, {C::HealthDown, 1}, {C::MoodUp, 2}},
     "这游戏挺有趣，直播看看可能还是可以。",
     kGoodEvent},
    {VideoType::游戏,
     '3',
     {{C::Wisdom, 30}, {C::HealthDown, 1}, {C::MoodUp, 1}},
     "这么无聊的视频也能做实况了？我反正不会再看第二次了。",
     kPlainEvent},
    {VideoType::番剧,
     '1',
     {{C::Imaginary, 50}, {C::MoodUp, 3}},
     "这绝对是今年最强番了，必须要追呀。",
     kHighEvent},
    {VideoType::番剧,
     '2',
     {{C::Imaginary, 40}, {C::MoodUp, 2}},
     "这番如果作画再好一点就完美了，不过现在这样也不错。",
     kGoodEvent},
    {VideoType::番剧,
     '3',
     {{C::Wisdom, 30}, {C::MoodUp, 1}},
     "额，这部番总感觉哪里不对，看得有点让人摸不着头脑。",
     kPlainEvent},
    {VideoType::舞蹈,
     '1',
     {{C::HealthUp, 2}, {C::MoodUp, 3}},
     "这妹纸是天女下凡吧，这大长腿我能玩一年，粉了粉了。",
     kHighEvent},
    {VideoType::舞蹈,
     '2',
     {{C::HealthUp, 2}, {C::MoodUp, 2}},
     "啊，一股青春的气息扑面而来。。。感觉自己被治愈了。",
     kGoodEvent},
    {VideoType::舞蹈,
     '3',
     {{C::HealthUp, 2}, {C::MoodUp, 1}},
     "虽然这妹子舞姿不够动人，但是颜值还是在线的，鼓励一下吧。",
     kPlainEvent},
    {VideoType::鬼畜,
     '1',
     {{C::HealthDown, 1}, {C::MoodUp, 7}},
     "哎哟，这UP实在是人才，不行了，笑得我肚子痛。。。",
     kHighEvent},
    {VideoType::鬼畜,
     '2',
     {{C::MoodUp, 4}},
     "这视频。。脑回路够惊奇的，三连鼓励一下吧。",
     kGoodEvent},
    {VideoType::鬼畜,
     '3',
     {{C::MoodUp, 3}},
     "额，是我不适合看鬼畜嘛，我怎么没有GET到UP的点呢。",
     kPlainEvent},
    {VideoType::Brellow,
     '1',
     {{C::Wisdom, 50}, {C::HealthDown, 1}, {C::MoodUp, 3}},
     nullptr,
     kHighEvent},
    {VideoType::Brellow,
     '2',
     {{C::Wisdom, 40}, {C::HealthDown, 1}, {C::MoodUp, 2}},
     nullptr,
     kGoodEvent},
    {VideoType::Brellow,
     '3',
     {{C::Wisdom, 30}, {C::HealthDown, 1}, {C::MoodUp, 1}},
     nullptr,
     kPlainGameBoxEvent},
};

// The game-box videos name one of the box's three games and point to the box.
std::string GameBoxLine(char level) {
  // The authored text is fetched when a video is looked up, not while the constant table is being
  // built at program start; that is why the table holds null for these lines. The default branch
  // serves level '3'.
  const Authored& a = Authored::get("Bilibili");
  switch (level) {
    case '1':
      return a.getText("GameBoxLine1");
    case '2':
      return a.getText("GameBoxLine2");
    default:
      return a.getText("GameBoxLine3");
  }
}

}  // namespace

// Amounts are plain magnitudes and the kind carries the direction: {HealthDown, 2} calls
// HealthLose(2), so a negative amount is not the way to write a loss. A new kind needs its own
// case here, since there is no default and it would be passed over silently.
void applyChanges(PlayerPropertise& p, const std::vector<AttributeChange>& changes) {
  for (const AttributeChange& c : changes) {
    switch (c.kind) {
      case C::CodeSkill:
        p.GainCodeSkillAndTalk(c.amount);
        break;
      case C::Wisdom:
        p.GainWisdomAndTalk(c.amount);
        break;
      case C::Imaginary:
        p.GainImaginaryAndTalk(c.amount);
        break;
      case C::Memory:
        p.GainMenmeryAndTalk(c.amount);
        break;
      case C::Charm:
        p.GainCharmAndTalk(c.amount);
        break;
      case C::HealthUp:
        p.HealthRecover(c.amount);
        break;
      case C::HealthDown:
        p.HealthLose(c.amount);
        break;
      case C::MoodUp:
        p.HappinessRecover(c.amount);
        break;
      case C::MoodDown:
        p.HappinessLoseInfix(c.amount);
        break;
    }
  }
}

std::optional<VideoEffect> videoEffect(VideoType type, const std::string& level) {
  // Refuses an empty level, which has no first character to compare, and a longer one such as
  // "12", which would otherwise match as level '1'.
  if (level.size() != 1) return std::nullopt;
  for (const Row& row : kRows) {
    if (row.type != type || row.level != level[0]) continue;
    return VideoEffect{row.changes, row.line ? row.line : GameBoxLine(row.level), row.eventText};
  }
  // Reached by a one-character level outside the table, such as "4".
  return std::nullopt;
}

}  // namespace game
