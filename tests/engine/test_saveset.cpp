// A save of several files: never loaded as a mix of two saves, whatever point a save stopped at.
#include <gtest/gtest.h>

#include <cereal/types/string.hpp>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "engine/SaveSet.h"
#include "support/FirstLayoutFrame.h"
#include "support/TempDataFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Day {
  static constexpr uint32_t kSaveVersion = 1;
  int day = 0;
  std::string who;
  template <class A>
  void serialize(A& a) {
    a(day, who);
  }
};

const std::vector<std::string> kMembers = {"a.save", "b.save", "c.save"};

class SaveSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveSet::define("set.save", kMembers);
    Log::startCapture();
  }
  void TearDown() override { Log::stopCapture(); }

  std::string path(const std::string& name) const { return (folder_.path() / name).string(); }

  // One save of every member, or of the first `upTo` members only (a save cut short there).
  bool save(int day, const std::string& who, size_t upTo = 99) {
    SaveSet::Saving s;
    for (size_t i = 0; i < kMembers.size() && i < upTo; ++i)
      SaveFile::write(path(kMembers[i]), Day{day, who});
    return upTo >= kMembers.size() && s.commit();
  }

  // What a load takes of each member: its day and run, or "-" when nothing.
  std::vector<std::string> load() {
    SaveSet::Loading l;
    std::vector<std::string> out;
    for (const std::string& m : kMembers) {
      std::optional<Day> d = SaveFile::read<Day>(path(m));
      out.push_back(d ? d->who + std::to_string(d->day) : "-");
    }
    return out;
  }

  testing_support::TempDataFolder folder_;
};

using Loaded = std::vector<std::string>;

TEST_F(SaveSetTest, ASaveCutShortAtAnyFileLoadsTheDayBeforeWhole) {
  ASSERT_TRUE(save(1, "run"));
  ASSERT_TRUE(save(2, "run"));
  for (size_t cut = 0; cut < kMembers.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(save(3, "run", cut));
    EXPECT_EQ(load(), (Loaded{"run2", "run2", "run2"}));
    EXPECT_TRUE(SaveSet::hasCompleteSave());
  }
  EXPECT_TRUE(Log::contains("was cut short; the last complete day", LogLevel::Warning));
  // Saves cut short twice in a row still leave the last complete one.
  EXPECT_FALSE(save(3, "run", 2));
  EXPECT_FALSE(save(4, "run", 1));
  EXPECT_EQ(load(), (Loaded{"run2", "run2", "run2"}));
  // The next whole save is taken.
  ASSERT_TRUE(save(5, "run"));
  EXPECT_EQ(load(), (Loaded{"run5", "run5", "run5"}));
  Log::startCapture();
  load();
  EXPECT_FALSE(Log::contains("cut short"));
}

TEST_F(SaveSetTest, ANewRunIsNeverCompletedByTheSaveOfAnEarlierOne) {
  ASSERT_TRUE(save(7, "old"));
  ASSERT_TRUE(SaveSet::startNewRun());
  EXPECT_FALSE(SaveSet::hasCompleteSave());
  EXPECT_EQ(load(), (Loaded{"-", "-", "-"}));
  EXPECT_TRUE(Log::contains("no save is complete", LogLevel::Warning));
  // The new run's first save, cut short after one file: neither run's day is offered.
  EXPECT_FALSE(save(1, "new", 1));
  EXPECT_EQ(load(), (Loaded{"-", "-", "-"}));
  ASSERT_TRUE(save(1, "new"));
  EXPECT_EQ(load(), (Loaded{"new1", "new1", "new1"}));
}

TEST_F(SaveSetTest, AFileThatCannotBeWrittenLeavesTheLastCompleteSave) {
  ASSERT_TRUE(save(1, "run"));
  // A folder where b's temporary file would go: b cannot be replaced, a and c are.
  fs::create_directory(path("b.save.tmp"));
  EXPECT_FALSE(save(2, "run"));
  EXPECT_TRUE(Log::contains("save 2 is not complete (not written: b.save)", LogLevel::Error));
  EXPECT_TRUE(SaveSet::hasCompleteSave());
  EXPECT_EQ(load(), (Loaded{"run1", "run1", "run1"}));
}

TEST_F(SaveSetTest, WithoutItsRecordTheNewestSaveEveryFileHoldsIsTaken) {
  ASSERT_TRUE(save(1, "run"));
  ASSERT_TRUE(save(2, "run"));
  EXPECT_FALSE(save(3, "run", 1));
  for (const char* damage : {"missing", "damaged"}) {
    SCOPED_TRACE(damage);
    fs::remove(SaveSet::recordPath());
    if (std::string(damage) == "damaged") std::ofstream(SaveSet::recordPath()) << "CSAV?";
    EXPECT_EQ(load(), (Loaded{"run2", "run2", "run2"}));
  }
}

TEST_F(SaveSetTest, FilesOfAnEarlierBuildLoadAsOneSaveAndAreKeptByTheFirstNewOne) {
  // Frames of the first layout carry no save number: all read as save 0.
  for (const std::string& m : kMembers)
    std::ofstream(path(m), std::ios::binary) << testing_support::firstLayoutFile(Day{9, "old"});
  EXPECT_EQ(load(), (Loaded{"old9", "old9", "old9"}));
  EXPECT_FALSE(save(10, "run", 2));
  EXPECT_EQ(load(), (Loaded{"old9", "old9", "old9"}));
}

TEST_F(SaveSetTest, ADamagedFileIsSkippedAloneAndFilesOutsideTheSetAreUntouched) {
  ASSERT_TRUE(save(1, "run"));
  ASSERT_TRUE(save(2, "run"));
  std::ofstream(path("c.save"), std::ios::binary) << "garbage";
  // The kept copy holds day 1: taking it would mix two days.
  EXPECT_EQ(load(), (Loaded{"run2", "run2", "-"}));
  EXPECT_TRUE(Log::contains("nor its kept copy is of save 2", LogLevel::Warning));

  // A file that is not a member is read and written as it stands, in a save or not.
  {
    SaveSet::Saving s;
    ASSERT_TRUE(SaveFile::write(path("other.save"), Day{3, "x"}));
  }
  EXPECT_EQ(SaveFile::stampOf(path("other.save"))->saveNumber, 0u);
  EXPECT_FALSE(fs::exists(SaveSet::keptCopyOf(path("other.save"))));
  SaveSet::Loading l;
  EXPECT_EQ(SaveFile::read<Day>(path("other.save"))->day, 3);
}

}  // namespace
