// The video site's catalogue and today's draw: reading the document, the four different videos
// of a day by positions left, small catalogues, the catalogue read anew after a load that
// brought none, and the game's own catalogue with its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/scenes/Authored.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "phone/BiliBiliVideo.h"
#include "phone/VideoCatalogue.h"

namespace game {
namespace {

class VideoCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    quiet_ = engine::Log::quiet();
    engine::Log::setQuiet(true);
    engine::Log::startCapture();
  }
  void TearDown() override {
    engine::Log::stopCapture();
    engine::Log::setQuiet(quiet_);
  }
  // A catalogue of the named videos, all of one kind and level.
  static VideoCatalogue catalogueOf(const std::vector<std::string>& names) {
    VideoCatalogue c;
    for (const std::string& n : names) c.VideoList.emplace_back(VideoType::鬼畜, n, "2");
    return c;
  }
  static std::vector<std::string> today(const VideoCatalogue& c) {
    std::vector<std::string> out;
    for (const DisplayVideo& d : c.displayVideoList) out.push_back(d.video.VideoName);
    return out;
  }
  bool quiet_ = false;
};

TEST_F(VideoCatalogueTest, ReadsEveryVideoOfTheDocumentInOrderAndLeavesOutUnknownKinds) {
  auto doc = engine::xml::parse(R"(<BiliBliVideos>
      <Video VideoName="甲" VideoType="技术" VideoLevel="1"/>
      <Group><Deeper><Video VideoName="乙" VideoType="Brellow" VideoLevel="3"/></Deeper></Group>
      <Video VideoName="丙" VideoType="科技" VideoLevel="1"/>
      <Video VideoName="丁" VideoType="舞蹈" VideoLevel="4"/>
      <Video VideoName="戊" VideoType="鬼畜"/>
    </BiliBliVideos>)",
                                "fixture");
  ASSERT_TRUE(doc);
  VideoCatalogue c;
  c.LoadVideoInfo(*doc);
  ASSERT_EQ(c.VideoList.size(), 4u);
  EXPECT_EQ(c.VideoList[0].VideoName, "甲");
  EXPECT_EQ(c.VideoList[0].videoType, VideoType::技术);
  EXPECT_EQ(c.VideoList[0].VideoLevel, "1");
  EXPECT_EQ(c.VideoList[1].VideoName, "乙");  // at any depth
  EXPECT_EQ(c.VideoList[1].videoType, VideoType::Brellow);
  // An unknown kind is left out; a level the site does not know is kept, and both are told.
  EXPECT_TRUE(engine::Log::contains("丙", engine::LogLevel::Warning));
  EXPECT_EQ(c.VideoList[2].VideoName, "丁");
  EXPECT_EQ(c.VideoList[2].VideoLevel, "4");
  EXPECT_EQ(c.VideoList[3].VideoLevel, "");  // an absent attribute reads as empty
  EXPECT_TRUE(engine::Log::contains("丁", engine::LogLevel::Warning));
  EXPECT_TRUE(c.displayVideoList.empty());
  // Reading again appends.
  c.LoadVideoInfo(*doc);
  EXPECT_EQ(c.VideoList.size(), 8u);
}

TEST_F(VideoCatalogueTest, EachDrawTakesAUniformPositionAmongThoseLeftInTheOrderOfDrawing) {
  const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F"};
  for (uint64_t seed : {1u, 7u, 42u, 2024u}) {
    SCOPED_TRACE(seed);
    // What the draw must give for this seed: four integers from 0 to the count left − 1, each
    // indexing the positions still left, which keep their order.
    engine::Random::seed(seed);
    std::vector<std::string> left = names, expected;
    for (int i = 0; i < 4; ++i) {
      const int pick = engine::Random::range(0, static_cast<int>(left.size()));
      expected.push_back(left[pick]);
      left.erase(left.begin() + pick);
    }
    VideoCatalogue c = catalogueOf(names);
    c.displayVideoList.emplace_back(c.VideoList[0]);
    c.displayVideoList.back().WatchThis();
    engine::Random::seed(seed);
    c.SelectTodayVideo();
    EXPECT_EQ(today(c), expected);
    for (const DisplayVideo& d : c.displayVideoList) EXPECT_FALSE(d.GetIsWatch());
  }
}

TEST_F(VideoCatalogueTest, AVideoWatchedYesterdayMayComeAgainUnwatched) {
  // With exactly four videos every day offers all of them, in some order.
  VideoCatalogue c = catalogueOf({"A", "B", "C", "D"});
  engine::Random::seed(5);
  std::set<std::vector<std::string>> orders;
  for (int day = 0; day < 30; ++day) {
    c.SelectTodayVideo();
    std::vector<std::string> shown = today(c);
    orders.insert(shown);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "D"}));
    for (const DisplayVideo& d : c.displayVideoList) EXPECT_FALSE(d.GetIsWatch());
    for (DisplayVideo& d : c.displayVideoList) d.WatchThis();
  }
  EXPECT_GT(orders.size(), 5u);  // the order is drawn, not fixed
}

TEST_F(VideoCatalogueTest, ACatalogueOfFewerThanFourGivesWhatItHasAndSaysSo) {
  for (size_t n : {3u, 1u, 0u}) {
    SCOPED_TRACE(n);
    engine::Log::startCapture();
    std::vector<std::string> names = {"A", "B", "C"};
    names.resize(n);
    VideoCatalogue c = catalogueOf(names);
    c.SelectTodayVideo();
    std::vector<std::string> shown = today(c);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, names);
    EXPECT_TRUE(engine::Log::contains("fewer than the 4", engine::LogLevel::Warning));
  }
}

TEST_F(VideoCatalogueTest, ALoadThatBroughtNoCatalogueReadsItAnewButASavedOneIsKept) {
  VideoCatalogue empty;
  empty.EnsureCatalogueAfterLoad();
  auto doc = engine::xml::parse(*engine::Resources::loadText("XmlSetting/BiliBliVideos"), "doc");
  ASSERT_TRUE(doc);
  EXPECT_EQ(empty.VideoList.size(), engine::xml::select(*doc, "descendant::Video").size());
  EXPECT_EQ(empty.displayVideoList.size(), 4u);

  VideoCatalogue saved = catalogueOf({"A", "B", "C", "D", "E"});
  saved.displayVideoList.emplace_back(saved.VideoList[2]);
  saved.displayVideoList[0].WatchThis();
  saved.EnsureCatalogueAfterLoad();
  EXPECT_EQ(saved.VideoList.size(), 5u);
  ASSERT_EQ(today(saved), (std::vector<std::string>{"C"}));
  EXPECT_TRUE(saved.displayVideoList[0].GetIsWatch());
}

// The game's own catalogue: enough videos, each of a known kind and level, every kind at every
// level, and a thumbnail for each, as well as the three quality badges.
TEST(VideoContent, TheCatalogueOffersEveryKindAtEveryLevelWithItsPictures) {
  engine::Log::startCapture();
  VideoCatalogue c;
  c.LoadVideoInfo();
  EXPECT_FALSE(engine::Log::contains("VideoCatalogue", engine::LogLevel::Warning));
  engine::Log::stopCapture();
  ASSERT_GE(c.VideoList.size(), static_cast<size_t>(VideoCatalogue::kTodayCount));
  const auto picture = [](const std::string& name) {
    return engine::Resources::resolve(name, {".svg", ".png", ".jpg"}).has_value();
  };
  std::set<std::string> names, kinds;
  for (const Video& v : c.VideoList) {
    SCOPED_TRACE(v.VideoName);
    EXPECT_FALSE(v.VideoName.empty());
    EXPECT_TRUE(names.insert(v.VideoName).second) << "a name given twice";
    const std::string kind = videoTypeName(v.videoType) + v.VideoLevel;
    kinds.insert(kind);
    EXPECT_TRUE(picture(BiliBiliVideo::kPictureFolder + kind));
  }
  EXPECT_EQ(kinds.size(), 18u);
  const Authored& a = Authored::get("Bilibili");
  for (const char* key : {"Level1Sprite", "Level2Sprite", "Level3Sprite"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(picture(a.getString(key, "")));
  }
}

}  // namespace
}  // namespace game
