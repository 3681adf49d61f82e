// The phone's video apps in a world under way: the site's tiles, what watching each kind at each
// level costs and gives, a video watched twice, too few points; the streaming app's shared
// daily marker, its refusals in their order and its one-in-five bonus.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/run_world.h"
#include "core/scenes/Authored.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "phone/BiliBiliVideo.h"
#include "phone/Bilibili.h"
#include "phone/TencentVideo.h"
#include "phone/VideoCatalogue.h"

namespace game::testing {
namespace {

// Gives the video tests a running day and the tools to watch it. openSite() fills the day's list
// and builds the window on it, tile() reaches a tile by its place in that list, screenFor() lets
// time pass and collects what was on screen, and attributes() takes snapshots to subtract.
// StreamingAppTest builds on the same tools for the other app.
class VideoAppsTest : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame(MainCharacterName::Xiaohu);
    // The day is under way with the phone open: the desk is away and taps stay off the world.
    openCourseSelection();
    deskPanel->gameObject().setActive(false);
    hub->IsUIOperating = true;
    freshPlayer();
  }

  // Mood and health at 50, so that no clamp hides a change; the day's full points; no pending
  // gains.
  void freshPlayer() {
    // A whole new set of attributes, so nothing gained in an earlier row of a table carries over
    // into the next one.
    player->playerPropertise = PlayerPropertise(1);
    player->playerPropertise.HappinessLoseInfixAndNoDisplay(50);
    player->playerPropertise.HealthLoseAndNoDisplay(50);
    timer->SetActionPoint(150);
    messages->MessageStack.clear();
  }

  // Today's videos replaced by these, and the site's window built afresh on them.
  Bilibili* openSite(const std::vector<Video>& videos) {
    // The list has to be filled before the window is built, since building it fills the tiles.
    // Each video is wrapped anew and so starts unwatched. The returned pointer belongs to this
    // window and must not be used after the next openSite().
    hub->videos.displayVideoList.clear();
    for (const Video& v : videos) hub->videos.displayVideoList.emplace_back(v);
    if (site_) site_->destroy();
    site_ = buildBilibili(canvas);
    return site_->getComponent<Bilibili>();
  }
  // Tile i shows displayVideoList[i]. A window must have been built first, as site_ is not checked
  // here.
  BiliBiliVideo* tile(int i) {
    return site_->findDeep("BiliBiliVideo" + std::to_string(i))->getComponent<BiliBiliVideo>();
  }
  // Asks for the whole hierarchy, so a mark inside a hidden tile also counts as not shown.
  bool isNewShown(int i) { return tile(i)->IsNew->gameObject().activeInHierarchy(); }

  // Runs `seconds` of frames, pressing the pointer once a second in a corner away from the apps
  // so that speech boxes and pop-ups move on, and keeps every text shown meanwhile.
  std::set<std::string> screenFor(float seconds) {
    std::set<std::string> seen;
    // Time is counted at 60 frames a second: 1.45 seconds are 87 frames. Each pointer press adds
    // one more step, so 10 seconds run 610 steps.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      // The press falls on the last frame of each second, so a call shorter than a second presses
      // nothing. A step between down and up lets the game see the pointer held for a frame.
      if (i % 60 == 59) {
        rt.input().pointerDown({20, 20});
        rt.step();
        rt.input().pointerUp({20, 20});
      }
      rt.step();
      // Texts are gathered after every frame, because a sentence may be gone again before the call
      // ends.
      for (engine::ui::Text* t : canvas->getComponentsInChildren<engine::ui::Text>())
        if (!t->text.empty()) seen.insert(t->text);
    }
    return seen;
  }
  // Whether every sentence of `part` was on screen: speech shows a line a sentence at a time.
  static bool shows(const std::set<std::string>& seen, const std::string& part) {
    // Cuts the part at each "；" and looks for the pieces separately, in any order: "a；b" passes if
    // one text held a and another held b. After the last piece `from` lies beyond the end, which
    // stops the loop.
    size_t from = 0;
    while (from <= part.size()) {
      const size_t to = std::min(part.find("；", from), part.size());
      const std::string sentence = part.substr(from, to - from);
      // An empty piece counts as found, so an empty `part` passes too. Callers whose text comes
      // from data must check that it isn't empty.
      bool found = sentence.empty();
      // A piece may be part of a longer text, such as a speech box that adds something around it.
      for (const std::string& s : seen) found = found || s.find(sentence) != std::string::npos;
      if (!found) return false;
      from = to + std::string("；").size();
    }
    return true;
  }

  // The tables fill this by position, so the order of the fields must stay as it is: {25, 0, 0, 0,
  // -2, -2} is code +25, health -2, mood -2.
  struct Attributes {
    float code, wisdom, imagination, memory, health, mood;
  };
  Attributes attributes() const {
    const PlayerPropertise& p = player->playerPropertise;
    return {p.GetCodeSkill(), p.GetWisdom(), p.GetImaginary(),
            p.GetMenmery(),   p.GetHealth(), p.GetHappiness()};
  }

  // Null until a test builds the site; openSite() destroys the old window before putting the new
  // one here.
  engine::GameObject* site_ = nullptr;
};

// Covers the drawing of four videos by a new game, then three chosen videos of which the middle
// one is watched, then a level without a badge.
TEST_F(VideoAppsTest, TheSiteShowsTodaysVideosOnItsTilesAndHidesTilesWithoutOne) {
  // A new game of this world has read the catalogue and drawn four.
  ASSERT_EQ(hub->videos.displayVideoList.size(), 4u);
  EXPECT_GE(hub->videos.VideoList.size(), 4u);

  const Authored& a = Authored::get("Bilibili");
  struct Case {
    Video video;
    const char* picture;
    const char* cost;
    std::string badge;
  };
  // Badges are numbered against the levels: level 1 takes Level3Sprite, level 3 takes
  // Level1Sprite, and level 2 keeps its number. The picture's name is the kind followed by the
  // level.
  const Case cases[] = {
      {{VideoType::舞蹈, "舞", "2"},
       "xiaohu/Phone/bilibiliPic/舞蹈2",
       "20行动力",
       a.getString("Level2Sprite", "")},
      {{VideoType::技术, "技", "1"},
       "xiaohu/Phone/bilibiliPic/技术1",
       "40行动力",
       a.getString("Level3Sprite", "")},
      {{VideoType::Brellow, "盒", "3"},
       "xiaohu/Phone/bilibiliPic/Brellow3",
       "24行动力",
       a.getString("Level1Sprite", "")},
  };
  std::vector<Video> videos;
  for (const Case& c : cases) videos.push_back(c.video);
  hub->videos.displayVideoList.clear();
  for (const Video& v : videos) hub->videos.displayVideoList.emplace_back(v);
  // Watched before the window is built, so the tile must read the state while it is filled and not
  // just react to a click.
  hub->videos.displayVideoList[1].WatchThis();
  site_ = buildBilibili(canvas);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    BiliBiliVideo* t = tile(i);
    EXPECT_TRUE(t->gameObject().activeInHierarchy());
    EXPECT_EQ(t->VideoImg->sprite, cases[i].picture);
    EXPECT_EQ(t->VideoName->text, cases[i].video.VideoName);
    EXPECT_EQ(t->VideoType->text, videoTypeName(cases[i].video.videoType));
    EXPECT_EQ(t->ActionComsum->text, cases[i].cost);
    EXPECT_EQ(t->Level->sprite, cases[i].badge);
    // getString() is given "" as its fallback, so a missing sprite would otherwise compare equal
    // to an empty one and pass.
    EXPECT_FALSE(cases[i].badge.empty());
    EXPECT_EQ(isNewShown(i), i != 1);
  }
  // Three videos leave the fourth tile without one. It still exists and can be found, but is
  // switched off.
  EXPECT_FALSE(tile(3)->gameObject().activeSelf());

  // A level the site does not know shows no badge.
  openSite({{VideoType::鬼畜, "怪", "7"}});
  EXPECT_FALSE(tile(0)->Level->gameObject().activeSelf());
}

// Goes through six kinds at three levels. A click must pay and mark the video at once, while
// attributes, speech and pop-up wait for the cover to pass.
TEST_F(VideoAppsTest, WatchingCostsByKindAndGivesByKindAndLevelAfterTheCover) {
  const Authored& a = Authored::get("Bilibili");
  const char* high = "你看了一条质量很高的视频，你感觉收益良多。";
  const char* good = "你看了一条质量不错的视频，你感觉有所收获。";
  const char* plain = "你看了一条质量一般的视频，感觉有些浪费时间。";
  // What one watch should do. `gains` is the pop-up's whole text joined by "|": "心情 -2|健康
  // -2|编程+25" means that code was raised first and mood changed last.
  struct Row {
    VideoType type;
    const char* level;
    int cost;
    Attributes change;  // code, wisdom, imagination, memory, health, mood
    const char* gains;  // as the pop-up shows them, newest first
    std::string line;
    const char* event;
  };
  // Level 1 is the best. The cost depends on the kind alone, the event sentence on the level,
  // except that the last row has a shorter one.
  const Row rows[] = {
      {VideoType::技术,
       "1",
       40,
       {25, 0, 0, 0, -2, -2},
       "心情 -2|健康 -2|编程+25",
       "这个教学视频做得很不错，讲得面面俱到，学到了很多东西。",
       high},
      {VideoType::技术,
       "2",
       40,
       {15, 0, 0, 0, -2, -2},
       "心情 -2|健康 -2|编程+15",
       "这个教学视频做得还行，还是能学到不少东西的。",
       good},
      {VideoType::技术,
       "3",
       40,
       {10, 0, 0, 0, -2, -2},
       "心情 -2|健康 -2|编程+10",
       "这个教学视频做得一般啊，感觉不是很严谨，有点浪费时间了。",
       plain},
      {VideoType::游戏,
       "1",
       25,
       {0, 50, 0, 0, -1, 3},
       "心情 +3|健康 -1|智商+50",
       "这游戏也太有趣了，下次有空下来玩玩。",
       high},
      {VideoType::游戏,
       "2",
       25,
       {0, 40, 0, 0, -1, 2},
       "心情 +2|健康 -1|智商+40",
       "这游戏挺有趣，直播看看可能还是可以。",
       good},
      {VideoType::游戏,
       "3",
       25,
       {0, 30, 0, 0, -1, 1},
       "心情 +1|健康 -1|智商+30",
       "这么无聊的视频也能做实况了？我反正不会再看第二次了。",
       plain},
      {VideoType::番剧,
       "1",
       30,
       {0, 0, 50, 0, 0, 3},
       "心情 +3|想象力+50",
       "这绝对是今年最强番了，必须要追呀。",
       high},
      {VideoType::番剧,
       "2",
       30,
       {0, 0, 40, 0, 0, 2},
       "心情 +2|想象力+40",
       "这番如果作画再好一点就完美了，不过现在这样也不错。",
       good},
      // The worst anime gives wisdom, not imagination.
      {VideoType::番剧,
       "3",
       30,
       {0, 30, 0, 0, 0, 1},
       "心情 +1|智商+30",
       "额，这部番总感觉哪里不对，看得有点让人摸不着头脑。",
       plain},
      {VideoType::舞蹈,
       "1",
       20,
       {0, 0, 0, 0, 2, 3},
       "心情 +3|健康 +2",
       "这妹纸是天女下凡吧，这大长腿我能玩一年，粉了粉了。",
       high},
      {VideoType::舞蹈,
       "2",
       20,
       {0, 0, 0, 0, 2, 2},
       "心情 +2|健康 +2",
       "啊，一股青春的气息扑面而来。。。感觉自己被治愈了。",
       good},
      {VideoType::舞蹈,
       "3",
       20,
       {0, 0, 0, 0, 2, 1},
       "心情 +1|健康 +2",
       "虽然这妹子舞姿不够动人，但是颜值还是在线的，鼓励一下吧。",
       plain},
      {VideoType::鬼畜,
       "1",
       15,
       {0, 0, 0, 0, -1, 7},
       "心情 +7|健康 -1",
       "哎哟，这UP实在是人才，不行了，笑得我肚子痛。。。",
       high},
      {VideoType::鬼畜,
       "2",
       15,
       {0, 0, 0, 0, 0, 4},
       "心情 +4",
       "这视频。。脑回路够惊奇的，三连鼓励一下吧。",
       good},
      {VideoType::鬼畜,
       "3",
       15,
       {0, 0, 0, 0, 0, 3},
       "心情 +3",
       "额，是我不适合看鬼畜嘛，我怎么没有GET到UP的点呢。",
       plain},
      {VideoType::Brellow,
       "1",
       24,
       {0, 50, 0, 0, -1, 3},
       "心情 +3|健康 -1|智商+50",
       a.getText("GameBoxLine1"),
       high},
      {VideoType::Brellow,
       "2",
       24,
       {0, 40, 0, 0, -1, 2},
       "心情 +2|健康 -1|智商+40",
       a.getText("GameBoxLine2"),
       good},
      {VideoType::Brellow,
       "3",
       24,
       {0, 30, 0, 0, -1, 1},
       "心情 +1|健康 -1|智商+30",
       a.getText("GameBoxLine3"),
       "你看了一条质量一般的视频。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(videoTypeName(r.type) + r.level);
    freshPlayer();
    openSite({{r.type, "今日视频", r.level}});
    // Taken after freshPlayer() and before the click, so the differences below come from this one
    // video.
    const Attributes before = attributes();
    ASSERT_TRUE(tile(0)->Button->click());
    // Paid and watched at the click; the effect waits for the cover.
    EXPECT_EQ(timer->GetActionPoint(), 150 - r.cost);
    EXPECT_TRUE(hub->videos.displayVideoList[0].GetIsWatch());
    EXPECT_FALSE(isNewShown(0));
    EXPECT_FLOAT_EQ(attributes().mood, before.mood);
    // Stops while the cover is still up. Mood is the value to check here because every row changes
    // it, so an unchanged mood means that the effect hasn't landed.
    std::set<std::string> seen = screenFor(1.45f);
    EXPECT_TRUE(shows(seen, Bilibili::kCoverText));
    EXPECT_FLOAT_EQ(attributes().mood, before.mood);
    // Ten more seconds, with a press in each, let the cover end and the speech and pop-up play
    // out. The texts seen so far are kept.
    seen.merge(screenFor(10));
    const Attributes after = attributes();
    EXPECT_FLOAT_EQ(after.code - before.code, r.change.code);
    EXPECT_FLOAT_EQ(after.wisdom - before.wisdom, r.change.wisdom);
    EXPECT_FLOAT_EQ(after.imagination - before.imagination, r.change.imagination);
    EXPECT_FLOAT_EQ(after.memory - before.memory, r.change.memory);
    EXPECT_FLOAT_EQ(after.health - before.health, r.change.health);
    EXPECT_FLOAT_EQ(after.mood - before.mood, r.change.mood);
    // The Brellow lines are read from authored data, and shows() would accept an empty one.
    EXPECT_FALSE(r.line.empty());
    EXPECT_TRUE(shows(seen, r.line));
    EXPECT_TRUE(shows(seen, r.event));
    // Matched as one whole text, so a missing gain, an extra one or a different order fails.
    EXPECT_TRUE(seen.count(r.gains)) << r.gains;
    EXPECT_EQ(timer->GetActionPoint(), 150 - r.cost);  // the cover spends nothing
  }
}

// Checks two clicks that bring no effect: one on a video already watched, which costs nothing, and
// one on a video of level "9", which is still paid for.
TEST_F(VideoAppsTest, AVideoWatchedTodayIsOnlyRefusedAndAnUnknownLevelOnlyPays) {
  openSite({{VideoType::鬼畜, "一", "2"}, {VideoType::技术, "二", "9"}});
  ASSERT_TRUE(tile(0)->Button->click());
  // Long enough for the first video's effect to land, so that the snapshot below already includes
  // it. 150 - 15 leaves 135 points.
  screenFor(6);
  ASSERT_EQ(timer->GetActionPoint(), 135);
  const Attributes watched = attributes();

  // Clears the sounds of the first click, so that exactly one is left to count: the one the
  // refusal plays.
  engine::NullAudioBackend::instance().clearRecord();
  ASSERT_TRUE(tile(0)->Button->click());
  ASSERT_EQ(engine::NullAudioBackend::instance().played().size(), 1u);
  EXPECT_EQ(engine::NullAudioBackend::instance().played()[0].clip, "Sounds/按钮2");
  const std::set<std::string> seen = screenFor(3);
  EXPECT_TRUE(shows(seen, Bilibili::kWatchedLine));
  EXPECT_FALSE(shows(seen, Bilibili::kCoverText));
  EXPECT_EQ(timer->GetActionPoint(), 135);
  EXPECT_FLOAT_EQ(attributes().mood, watched.mood);
  EXPECT_FALSE(isNewShown(0));

  // A level the site does not know: the cost is taken and the video watched, with no cover
  // and no effect.
  ASSERT_TRUE(tile(1)->Button->click());
  // 技术 costs 40 whatever its level, and 135 - 40 = 95.
  EXPECT_EQ(timer->GetActionPoint(), 95);
  EXPECT_TRUE(hub->videos.displayVideoList[1].GetIsWatch());
  EXPECT_FALSE(isNewShown(1));
  const std::set<std::string> after = screenFor(3);
  EXPECT_FALSE(shows(after, Bilibili::kCoverText));
  // Code is what 技术 raises at the levels it knows, so this is where a wrongly applied effect would
  // show.
  EXPECT_FLOAT_EQ(attributes().code, watched.code);
}

TEST_F(VideoAppsTest, TooFewPointsGetTheCalendarsNoticeAndLeaveTheVideoNew) {
  openSite({{VideoType::技术, "贵", "1"}});
  // One point less than the 40 that 技术 costs. Together with the 40 below it pins the comparison: a
  // balance equal to the cost is enough.
  timer->SetActionPoint(39);
  ASSERT_TRUE(tile(0)->Button->click());
  EXPECT_EQ(timer->GetActionPoint(), 39);
  EXPECT_FALSE(hub->videos.displayVideoList[0].GetIsWatch());
  EXPECT_TRUE(isNewShown(0));
  const std::set<std::string> seen = screenFor(2);
  EXPECT_TRUE(shows(seen, "行动力不足啦。"));
  EXPECT_FALSE(shows(seen, Bilibili::kCoverText));
  // With exactly the cost it goes down to nothing.
  timer->SetActionPoint(40);
  ASSERT_TRUE(tile(0)->Button->click());
  EXPECT_EQ(timer->GetActionPoint(), 0);
}

// The window is filled once when built and twice more by hand. Each filling has to replace the
// tile's listener, or one click would also run those left from earlier fillings.
TEST_F(VideoAppsTest, ARefilledSiteRunsOnlyWhatItsLatestFillingGave) {
  Bilibili* site = openSite({{VideoType::鬼畜, "旧", "2"}});
  // Swaps the video under a window that stands already. The old one would cost 15, the new one 20,
  // so 130 points show which of them was paid.
  hub->videos.displayVideoList = {DisplayVideo(Video(VideoType::舞蹈, "新", "1"))};
  site->SetBilibili();
  site->SetBilibili();
  ASSERT_TRUE(tile(0)->Button->click());
  EXPECT_EQ(timer->GetActionPoint(), 130);  // one 舞蹈 video, paid once
  EXPECT_EQ(tile(0)->Button->onClick.listenerCount(), 1u);
  // A tile whose video is gone meanwhile does nothing.
  hub->videos.displayVideoList.clear();
  // The list was emptied without a new filling, so the tile's listener is still in place and has
  // to notice for itself that its video no longer exists.
  ASSERT_TRUE(tile(0)->Button->click());
  EXPECT_EQ(timer->GetActionPoint(), 130);
  EXPECT_FALSE(isNewShown(0));
}

// ---- the streaming app -------------------------------------------------------------------------

class StreamingAppTest : public VideoAppsTest {
 protected:
  // The app goes on the canvas of the world the base class has just started, so the base SetUp()
  // must run first.
  void SetUp() override {
    VideoAppsTest::SetUp();
    app_ = buildTencentVideo(canvas);
  }
  engine::ui::Button* button(const char* name) {
    // The programme buttons are found by object name, which here is their Chinese label. The app
    // must hold an object of that name, as the result isn't checked.
    return app_->findDeep(name)->getComponent<engine::ui::Button>();
  }
  engine::GameObject* app_ = nullptr;
};

TEST_F(StreamingAppTest, TheCalendarRefusesFirstThenTheDaysMarkerAndEitherProgrammeUsesBothUp) {
  struct Case {
    const char* name;
    int points;
    bool marked;
    const char* button;
    int pointsAfter;
    const char* said;  // what refuses, or nothing when it plays
  };
  // The variety show costs 30 and the drama 50. In the first row both refusals apply and the
  // points notice wins, which shows that points are checked before the marker. The second row has
  // just enough points, so the marker refuses.
  const Case cases[] = {
      {"29 points, already watched", 29, true, "看综艺", 29, "行动力不足啦。"},
      {"30 points, already watched", 30, true, "看综艺", 30, TencentVideo::kWatchedLine},
      {"49 points for the drama", 49, false, "看韩剧", 49, "行动力不足啦。"},
      {"30 points, not yet today", 30, false, "看综艺", 0, nullptr},
      {"the drama, not yet today", 150, false, "看韩剧", 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the marker left by the case before. Without it the drama in the last row would be
    // refused, because the variety show had just been watched.
    GlobalMemery::DayGone();
    freshPlayer();
    // Must follow freshPlayer(), which sets the points to 150.
    timer->SetActionPoint(c.points);
    if (c.marked) GlobalMemery::OneDayMemeryStr.emplace_back(TencentVideo::kWatchedMarker);
    ASSERT_TRUE(button(c.button)->click());
    EXPECT_EQ(timer->GetActionPoint(), c.pointsAfter);
    rt.step();
    EXPECT_EQ(dayCovers().size(), c.said ? 0u : 1u);  // the long action's cover
    const std::set<std::string> seen = screenFor(c.said ? 2.f : 6.f);
    if (c.said) {
      EXPECT_TRUE(shows(seen, c.said));
      // A refusal for lack of points must not use up the day's one programme. Rows that put the
      // marker there themselves are left out.
      if (!c.marked) EXPECT_FALSE(GlobalMemery::OneDayMemeryContains(TencentVideo::kWatchedMarker));
    } else {
      EXPECT_TRUE(GlobalMemery::OneDayMemeryContains(TencentVideo::kWatchedMarker));
      // Mood rises by 5 from 50 in the ordinary outcome and in the bonus one, for both programmes,
      // so this holds whichever is drawn.
      EXPECT_FLOAT_EQ(attributes().mood, 55);
    }
  }
  // The drama watched, the variety show is refused for the rest of the day, and offered again
  // after the day memory's reset.
  GlobalMemery::DayGone();
  // The drama takes 50 of the 150 points, the refused show leaves 100, and after the reset the
  // show takes 30, which leaves 70.
  timer->SetActionPoint(150);
  ASSERT_TRUE(button("看韩剧")->click());
  screenFor(6);
  ASSERT_TRUE(button("看综艺")->click());
  EXPECT_EQ(timer->GetActionPoint(), 100);
  EXPECT_TRUE(shows(screenFor(2), TencentVideo::kWatchedLine));
  GlobalMemery::DayGone();
  ASSERT_TRUE(button("看综艺")->click());
  EXPECT_EQ(timer->GetActionPoint(), 70);
}

// The outcome is drawn at random, so each programme is watched 200 times. Every watch must match
// one of two full outcomes, and the share of bonuses must lie around a fifth.
TEST_F(StreamingAppTest, OneTimeInFiveTheProgrammeAlsoTeachesSomething) {
  struct Programme {
    const char* button;
    Attributes ordinary;  // code, wisdom, imagination, memory, health, mood
    Attributes bonus;
    std::vector<std::string> lines;
    const char* bonusLine;
    const char* bonusEvent;
  };
  // The variety show's bonus adds 50 memory to the usual mood. The drama's bonus replaces the
  // usual 50 imagination with 100 wisdom. `lines` are the three remarks of an ordinary watch, of
  // which one is said.
  const Programme programmes[] = {
      {"看综艺",
       {0, 0, 0, 0, 0, 5},
       {0, 0, 0, 50, 0, 5},
       {"噗哈哈哈。。。不行，笑得我肚子都痛了。", "这部综艺真的是我的快乐源泉呢。",
        "哈哈哈。太搞笑了吧。为什么这些人那么有才啊~"},
       "追这部综艺那么久，好像我的韩语提高了不少哦。",
       "你看综艺的同时也学到了不少有用的东西。"},
      {"看韩剧",
       {0, 0, 50, 0, 0, 5},
       {0, 100, 0, 0, 0, 5},
       {"啊~~~女主和男一的爱情好令人感动哦。。。快哭了都。", "男一好帅~~~！！真是戳到我的小心心了~",
        "呜呜呜。。。这些人为什么要这样对女主嘛。。。一群大坏蛋！！！"},
       "额。。感觉看多了韩剧，就能猜到它的剧情走向呢。。。",
       "你看韩剧的同时学到了不少东西。"},
  };
  // All six values have to agree, so an outcome that mixed the two, such as a drama giving both
  // imagination and wisdom, matches neither and fails the test.
  const auto same = [](Attributes a, Attributes b) {
    return a.code == b.code && a.wisdom == b.wisdom && a.imagination == b.imagination &&
           a.memory == b.memory && a.health == b.health && a.mood == b.mood;
  };
  for (const Programme& p : programmes) {
    SCOPED_TRACE(p.button);
    constexpr int kTimes = 200;
    int bonuses = 0;
    bool bonusShown = false;
    std::set<std::string> linesSaid;
    for (int i = 0; i < kTimes; ++i) {
      // Each round is a new day with full points; otherwise the marker would refuse every watch
      // after the first.
      GlobalMemery::DayGone();
      freshPlayer();
      const Attributes before = attributes();
      ASSERT_TRUE(button(p.button)->click());
      // The outcome lands with the cover's end; its words only for the first few watches.
      const bool look = linesSaid.size() < 3 || !bonusShown;
      std::set<std::string> seen = look ? screenFor(1.6f) : std::set<std::string>{};
      // Lets the same time pass without gathering texts, so the outcome has landed in either case.
      if (!look) stepSeconds(1.6f);
      const Attributes after = attributes();
      const Attributes change{after.code - before.code,
                              after.wisdom - before.wisdom,
                              after.imagination - before.imagination,
                              after.memory - before.memory,
                              after.health - before.health,
                              after.mood - before.mood};
      const bool bonus = same(change, p.bonus);
      // Stops at the first watch that fits neither outcome, since counting on would mean nothing.
      ASSERT_TRUE(bonus || same(change, p.ordinary)) << "watch " << i;
      bonuses += bonus;
      if (!look) continue;
      // The attributes change before all the words have been shown, so the speech gets ten more
      // seconds.
      seen.merge(screenFor(10));
      if (bonus) {
        EXPECT_TRUE(shows(seen, p.bonusLine));
        EXPECT_TRUE(shows(seen, p.bonusEvent));
        bonusShown = true;
      } else {
        int said = 0;
        for (const std::string& line : p.lines)
          if (shows(seen, line)) {
            ++said;
            linesSaid.insert(line);
          }
        // Exactly one remark: none would mean silence, two that the choice ran twice or that a
        // remark from an earlier round was still showing.
        EXPECT_EQ(said, 1);
        EXPECT_FALSE(shows(seen, p.bonusEvent));
      }
    }
    EXPECT_TRUE(bonusShown);
    EXPECT_EQ(linesSaid.size(), 3u);
    // One in five of 200 is 40 on average. The bounds accept 21 to 59, more than three standard
    // deviations (about 5.7 each) to either side, so chance alone rarely fails the test.
    EXPECT_GT(bonuses, kTimes / 10);
    EXPECT_LT(bonuses, kTimes * 3 / 10);
  }
}

}  // namespace
}  // namespace game::testing
