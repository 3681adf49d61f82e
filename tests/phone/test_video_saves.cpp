// Today's videos through the run: drawn at the new game, again at every day pass before the
// save and at every school-year start; kept whole with their watched flags by the hub's record;
// and a load that brings no catalogue, or a damaged one, leaves the site with videos all the same.
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/InteractiveSaver.h"
#include "core/run_world.h"
#include "engine/SaveFile.h"
#include "phone/VideoCatalogue.h"

namespace game::testing {
namespace {

class VideoSavesTest : public RunWorld {
 protected:
  // A world scene over the same data folder, loading what is saved there.
  void reopen() {
    MyComputerPanel::IsSelectCourSystemActive = false;
    rt.scenes().loadNow("world");
    GlobalMemery::GameBeggin();
    engine::Settings::SetInt(GameManager::kHasSaveKey, 1);
    build(MainCharacterName::Xiaohu);
    rt.step();
  }
  // A marker in place of today's videos, so that a draw shows.
  void markToday() {
    hub->videos.displayVideoList = {DisplayVideo(Video(VideoType::鬼畜, "昨天的", "2"))};
    hub->videos.displayVideoList[0].WatchThis();
  }
  static bool drawnAnew(const std::vector<DisplayVideo>& today) {
    if (today.size() != static_cast<size_t>(VideoCatalogue::kTodayCount)) return false;
    for (const DisplayVideo& d : today)
      if (d.GetIsWatch() || d.video.VideoName == "昨天的") return false;
    return true;
  }
  std::optional<InteractiveManagerDateSaver> savedHub() const {
    return engine::SaveFile::read<InteractiveManagerDateSaver>(path("/intera.save"));
  }
};

TEST_F(VideoSavesTest, ANewGameDayPassesAndYearStartsEachDrawFourUnwatchedVideos) {
  startNewGame(MainCharacterName::Xiaohu);
  EXPECT_FALSE(hub->videos.VideoList.empty());
  EXPECT_TRUE(drawnAnew(hub->videos.displayVideoList));

  // The day pass draws in its early hook, so the save that follows holds the new draw.
  markToday();
  timer->DayPass();
  EXPECT_TRUE(drawnAnew(hub->videos.displayVideoList));
  std::optional<InteractiveManagerDateSaver> saved = savedHub();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->displayvideoList.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(saved->displayvideoList[i].video.VideoName,
              hub->videos.displayVideoList[i].video.VideoName);
  EXPECT_EQ(saved->VideoList.size(), hub->videos.VideoList.size());

  markToday();
  gm->NextSchoolYear();
  EXPECT_TRUE(drawnAnew(hub->videos.displayVideoList));
}

TEST_F(VideoSavesTest, ALoadBringsBackTheCatalogueAndTodaysVideosWithTheirWatchedFlags) {
  startNewGame(MainCharacterName::Xiaohu);
  hub->videos.VideoList.resize(6);  // a catalogue the document would not give
  hub->videos.displayVideoList[2].WatchThis();
  const std::vector<DisplayVideo> today = hub->videos.displayVideoList;
  gm->SaveAllDate();

  reopen();
  EXPECT_EQ(hub->videos.VideoList.size(), 6u);
  ASSERT_EQ(hub->videos.displayVideoList.size(), today.size());
  for (size_t i = 0; i < today.size(); ++i) {
    SCOPED_TRACE(i);
    const Video& v = hub->videos.displayVideoList[i].video;
    EXPECT_EQ(v.VideoName, today[i].video.VideoName);
    EXPECT_EQ(v.videoType, today[i].video.videoType);
    EXPECT_EQ(v.VideoLevel, today[i].video.VideoLevel);
    EXPECT_EQ(hub->videos.displayVideoList[i].GetIsWatch(), i == 2);
  }
}

TEST_F(VideoSavesTest, ALoadWithoutAUsableCatalogueReadsItAnewAndDrawsTheDay) {
  const auto encode = [](const InteractiveManagerDateSaver& record) {
    std::ostringstream out(std::ios::binary);
    {
      cereal::BinaryOutputArchive archive(out);
      archive(record);
    }
    return out.str();
  };
  struct Case {
    const char* what;
    // Changes the saved hub file; false when the record must still be taken over.
    std::function<bool(const std::string& file)> damage;
  };
  const Case cases[] = {
      {"no hub file",
       [](const std::string& file) {
         std::filesystem::remove(file);
         return true;
       }},
      {"a video of no known kind",
       [&](const std::string& file) {
         const auto stamp = engine::SaveFile::stampOf(file);
         InteractiveManagerDateSaver r = *engine::SaveFile::read<InteractiveManagerDateSaver>(file);
         r.MailistName = {"某人"};
         r.VideoList[0].videoType = static_cast<VideoType>(7);
         std::ofstream(file, std::ios::binary | std::ios::trunc)
             << engine::SaveFile::encode(encode(r), stamp->version, stamp->saveNumber);
         return true;
       }},
      {"a record saved with no videos",
       [&](const std::string& file) {
         const auto stamp = engine::SaveFile::stampOf(file);
         InteractiveManagerDateSaver r = *engine::SaveFile::read<InteractiveManagerDateSaver>(file);
         r.VideoList.clear();
         r.displayvideoList.clear();
         r.CurrentWinPoint = 17;
         std::ofstream(file, std::ios::binary | std::ios::trunc)
             << engine::SaveFile::encode(encode(r), stamp->version, stamp->saveNumber);
         return false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt.scenes().loadNow("world");
    engine::Settings::SetInt(GameManager::kHasSaveKey, 0);
    startNewGame(MainCharacterName::Xiaohu);
    const size_t catalogue = hub->videos.VideoList.size();
    gm->SaveAllDate();
    const bool refused = c.damage(path("/intera.save"));
    reopen();
    EXPECT_EQ(hub->videos.VideoList.size(), catalogue);
    EXPECT_TRUE(drawnAnew(hub->videos.displayVideoList));
    // The rest of the record is taken over only when it could be read.
    EXPECT_EQ(hub->rankedGame.WinPoint, refused ? 0 : 17);
  }
  EXPECT_TRUE(engine::Log::contains("videoType is a kind", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace game::testing
