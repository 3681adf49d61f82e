/*
 * Keeps the reading counts and what follows from them, plus two chances that activities raise.
 * ReadABook is the path that keeps title and progress in step with the counts, so code that
 * changes a count directly leaves both stale. The raising methods change their value first and
 * announce afterwards, and without a message manager only the announcement is lost.
 */
#include "characters/LibraryRecord.h"

#include "core/interface/MessageManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

std::string readingTitleName(ReadingTitle title) {
  switch (title) {
    case ReadingTitle::无:
      return "无";
    case ReadingTitle::小有所学:
      return "小有所学";
    case ReadingTitle::识字知书:
      return "识字知书";
    case ReadingTitle::博闻强识:
      return "博闻强识";
    case ReadingTitle::学富五车:
      return "学富五车";
    case ReadingTitle::博古通今:
      return "博古通今";
  }
  return "无";
}

namespace {

void Announce(const std::string& line) {
  if (MessageManager* mm = MessageManager::Instance.get()) mm->PushMessageInStack(line);
}

}  // namespace

BookLevel LibraryRecord::FindBooks() const {
  const float r = engine::Random::value();
  // One draw is split at 1/6 and 1/2, so 0.1 gives 很好, 0.4 gives 好 and 0.5 gives 一般.
  if (r < 1.0f / 6.0f) return BookLevel::很好;
  if (r < 0.5f) return BookLevel::好;
  return BookLevel::一般;
}

int LibraryRecord::PercentThousandths(int total) {
  if (total <= 0) return 0;
  // Widened before multiplying so that a large total cannot overflow an int. For 74 books, 74000 /
  // 75 is 986 with rest 50; twice the rest, 100, exceeds 75, so the result is 987. All 75 books
  // give 1000, held at 999.
  const long long num = static_cast<long long>(total) * 1000;
  long long q = num / BooksForFullProgress;
  const long long twiceRest = 2 * (num % BooksForFullProgress);
  if (twiceRest > BooksForFullProgress || (twiceRest == BooksForFullProgress && q % 2 == 1)) ++q;
  return q > 999 ? 999 : static_cast<int>(q);
}

ReadingTitle LibraryRecord::TitleFor(int total) {
  // Tested from the highest threshold down, so the first match is the best title earned: 29 books
  // give 识字知书.
  if (total >= 75) return ReadingTitle::博古通今;
  if (total >= 50) return ReadingTitle::学富五车;
  if (total >= 30) return ReadingTitle::博闻强识;
  if (total >= 15) return ReadingTitle::识字知书;
  if (total >= 5) return ReadingTitle::小有所学;
  return ReadingTitle::无;
}

void LibraryRecord::ReadABook(BookType kind) {
  switch (kind) {
    case BookType::科普读物:
      ++borrowHistory.PopularScienceBorrowNum;
      break;
    case BookType::文学艺术:
      ++borrowHistory.ArtsBorrowNum;
      break;
    case BookType::古籍经典:
      ++borrowHistory.ClassicsBorrowNum;
      break;
    default:
      engine::Log::error("SomethingWrong: a borrowed book of no known kind");
      break;
  }
  const int total = borrowHistory.GetTotalBorrowNum();
  Percent = static_cast<float>(PercentThousandths(total)) / 1000.0f;
  readingTitle = TitleFor(total);
}

void LibraryRecord::FindGoodBookRateIncreaseAndTalk(int n) {
  FindGoodBookRateIncrease(n);
  Announce("找到好书概率+" + std::to_string(n) + "%");
}

void LibraryRecord::FindGoodBookRateIncrease(int n) {
  FindGoodBookRate += n;
  // Only the top is held: 95 raised by 10 becomes 100, while a negative n could take the rate
  // below zero.
  if (FindGoodBookRate > MaxFindGoodBookRate) FindGoodBookRate = MaxFindGoodBookRate;
}

void LibraryRecord::胜率提高(int value) {
  篮球赛胜率 += value;
  Announce("篮球技巧提高了。");
}

void LibraryRecord::胜率提高AndDontTalk(int value) { 篮球赛胜率 += value; }

}  // namespace game
