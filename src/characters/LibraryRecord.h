#pragma once
// Two small pieces of state that the activities share: the library record (books borrowed by
// kind, the reading title and progress they earn, the chance of finding a good book) and the
// basketball win rate. The hub keeps one for the world. Only the basketball rate is saved (with
// the hub's record); the library record starts afresh with every world scene, a load included.
#include <string>

namespace game {

enum class BookType { 科普读物 = 0, 文学艺术 = 1, 古籍经典 = 2 };
enum class BookLevel { 一般 = 0, 好 = 1, 很好 = 2 };
// The title the books read earn; the value is the charm bonus the record window shows.
enum class ReadingTitle {
  无 = 0,
  小有所学 = 10,
  识字知书 = 25,
  博闻强识 = 50,
  学富五车 = 75,
  博古通今 = 100,
};
std::string readingTitleName(ReadingTitle title);

struct BorrowHistory {
  int PopularScienceBorrowNum = 0;
  int ClassicsBorrowNum = 0;
  int ArtsBorrowNum = 0;
  int GetTotalBorrowNum() const {
    return PopularScienceBorrowNum + ClassicsBorrowNum + ArtsBorrowNum;
  }
};

class LibraryRecord {
 public:
  static constexpr int Starting篮球赛胜率 = 40;
  static constexpr int MaxFindGoodBookRate = 100;
  // The books that make the whole progress bar.
  static constexpr int BooksForFullProgress = 75;
  static constexpr float MaxPercent = 0.999f;

  // The library record's starting values, the same for every world scene.
  int FindGoodBookRate = 0;
  ReadingTitle readingTitle = ReadingTitle::无;
  float Percent = 0;
  BorrowHistory borrowHistory;

  int 篮球赛胜率 = Starting篮球赛胜率;

  // The level of a book found on a shelf: very good 1 in 6, good 2 in 6, ordinary the rest.
  // The good-book chance does not enter the draw.
  BookLevel FindBooks() const;
  // Counts one borrowing of that kind, then the title and progress anew.
  void ReadABook(BookType kind);
  // The good-book chance raised, at most to 100; announced with the raise asked for.
  void FindGoodBookRateIncreaseAndTalk(int n);
  void FindGoodBookRateIncrease(int n);
  // The basketball rate raised without a cap, announced "篮球技巧提高了。".
  void 胜率提高(int value);
  // The same, silent (the bond effect "篮球胜率" and goods).
  void 胜率提高AndDontTalk(int value);
  int Get篮球赛胜率() const { return 篮球赛胜率; }

  // The progress `total` books give, in thousandths (halves to the even neighbour), at most 999.
  static int PercentThousandths(int total);
  static ReadingTitle TitleFor(int total);
};

}  // namespace game
