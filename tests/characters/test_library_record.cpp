// The library record: books counted by kind, the progress and title they earn, the good-book
// chance; and the basketball rate.
#include <gtest/gtest.h>

#include <map>

#include "characters/LibraryRecord.h"
#include "core/run_world.h"

namespace game::testing {
namespace {

TEST(LibraryRecord, ProgressAndTitleFollowTheTotalOfBooksRead) {
  struct Case {
    int total;
    int thousandths;
    ReadingTitle title;
  };
  // The thousandths fit total / 75 rounded to three places: 5 books give 0.0667, so 67 and not 66.
  // 75 books would give 1.000 but are held at 0.999, and 200 stay there. The pairs 4/5, 14/15 and
  // 74/75 stand on both sides of a title's border.
  const Case cases[] = {
      {0, 0, ReadingTitle::无},           {1, 13, ReadingTitle::无},
      {4, 53, ReadingTitle::无},          {5, 67, ReadingTitle::小有所学},
      {14, 187, ReadingTitle::小有所学},  {15, 200, ReadingTitle::识字知书},
      {30, 400, ReadingTitle::博闻强识},  {50, 667, ReadingTitle::学富五车},
      {74, 987, ReadingTitle::学富五车},  {75, 999, ReadingTitle::博古通今},
      {200, 999, ReadingTitle::博古通今},
  };
  for (const Case& c : cases) {
    LibraryRecord r;
    // Cycling through the three kinds shows that the sum decides, not one column. With a total of
    // 0 nothing is read, so that row checks a new record.
    for (int i = 0; i < c.total; ++i) r.ReadABook(static_cast<BookType>(i % 3));
    EXPECT_EQ(r.borrowHistory.GetTotalBorrowNum(), c.total);
    EXPECT_FLOAT_EQ(r.Percent, c.thousandths / 1000.0f) << c.total;
    EXPECT_EQ(r.readingTitle, c.title) << c.total;
  }
}

TEST(LibraryRecord, EachKindIsCountedInItsOwnColumnAndAnUnknownOneInNone) {
  LibraryRecord r;
  r.ReadABook(BookType::科普读物);
  r.ReadABook(BookType::文学艺术);
  r.ReadABook(BookType::文学艺术);
  r.ReadABook(BookType::古籍经典);
  engine::Log::startCapture();
  r.ReadABook(static_cast<BookType>(7));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
  engine::Log::stopCapture();
  EXPECT_EQ(r.borrowHistory.PopularScienceBorrowNum, 1);
  EXPECT_EQ(r.borrowHistory.ArtsBorrowNum, 2);
  EXPECT_EQ(r.borrowHistory.ClassicsBorrowNum, 1);
  // 4 / 75 is 0.053; had the unknown kind been counted as a fifth book, this would be 0.067.
  EXPECT_FLOAT_EQ(r.Percent, 0.053f) << "recomputed all the same";
}

TEST(LibraryRecord, FindingABookIsVeryGoodOneTimeInSixAndGoodTwo) {
  // A fixed seed makes the draws the same in each run, so the counts below cannot fail now and
  // then.
  engine::Random::seed(7);
  LibraryRecord r;
  r.FindGoodBookRate = 100;  // shown only: it does not enter the draw
  std::map<BookLevel, int> found;
  const int n = 6000;
  for (int i = 0; i < n; ++i) ++found[r.FindBooks()];
  // The margins are about four standard deviations: for 1000 expected in 6000 draws one deviation
  // is about 29.
  EXPECT_NEAR(found[BookLevel::很好], 1000, 120);
  EXPECT_NEAR(found[BookLevel::好], 2000, 150);
  EXPECT_NEAR(found[BookLevel::一般], 3000, 150);
}

class LibraryRatesTest : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame(MainCharacterName::Pipi);
    // The tests compare the whole message stack, so anything left by starting the game has to go
    // first.
    messages->MessageStack.clear();
  }
};

TEST_F(LibraryRatesTest, TheGoodBookChanceStopsAt100ButNamesTheRaiseAskedFor) {
  hub->library.FindGoodBookRate = 95;
  // 95 + 10 is cut to 100, a gain of 5, yet the message still says 10.
  hub->FindGoodBookRateIncreaseAndTalk(10);
  EXPECT_EQ(hub->library.FindGoodBookRate, 100);
  EXPECT_EQ(messages->MessageStack, std::vector<std::string>{"找到好书概率+10%"});
  hub->FindGoodBookRateIncrease(5);
  EXPECT_EQ(hub->library.FindGoodBookRate, 100);
  EXPECT_EQ(messages->MessageStack.size(), 1u);
}

TEST_F(LibraryRatesTest, TheBasketballRateStartsAt40KeepsRisingPast100AndIsSaved) {
  EXPECT_EQ(hub->Get篮球赛胜率(), 40);
  hub->胜率提高(50);
  EXPECT_EQ(messages->MessageStack, std::vector<std::string>{"篮球技巧提高了。"});
  hub->胜率提高AndDontTalk(20);
  EXPECT_EQ(hub->Get篮球赛胜率(), 110);
  EXPECT_EQ(messages->MessageStack.size(), 1u);
  ASSERT_TRUE(hub->SaveDate());
  // Wiping the live value means that the 110 below can come from the saved record alone.
  hub->library.篮球赛胜率 = 0;
  hub->LoadGame();
  EXPECT_EQ(hub->Get篮球赛胜率(), 110);
}

}  // namespace
}  // namespace game::testing
