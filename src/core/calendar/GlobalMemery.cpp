/*
 * Answers questions about the day's markers and counters and clears them at a day pass or a new
 * start. The state is static, so every caller shares it.
 */
#include "core/calendar/GlobalMemery.h"

#include <algorithm>

namespace game {

bool GlobalMemery::OneDayMemeryContains(const std::string& str) {
  return std::find(OneDayMemeryStr.begin(), OneDayMemeryStr.end(), str) != OneDayMemeryStr.end();
}

// With Count 2, the first call stores 1, the second raises it to 2, and the third returns false
// without counting.
bool GlobalMemery::OneDayCountContains(const std::string& str, int Count) {
  auto it = OneDayCount.find(str);
  if (it == OneDayCount.end()) {
    OneDayCount.emplace(str, 1);
    return true;
  }
  if (it->second < Count) {
    ++it->second;
    return true;
  }
  return false;
}

bool GlobalMemery::HealthBuffDicContainKey(const std::string& key) {
  return HealthBuffDic.count(key) != 0;
}

void GlobalMemery::ClearCurrentBook() { CurrentSelectBook.clear(); }

void GlobalMemery::DayGone() {
  OneDayMemeryStr.clear();
  for (auto it = HealthBuffDic.begin(); it != HealthBuffDic.end();) {
    // A condition stored with 3 survives two day passes and goes at the third. erase returns the
    // next entry, so only the other branch advances.
    if (--it->second <= 0)
      it = HealthBuffDic.erase(it);
    else
      ++it;
  }
  ClearPlaceRandomValue();
  ClearOnedayIntDate();
  OneDayCount.clear();
}

void GlobalMemery::GameBeggin() {
  OneDayMemeryStr.clear();
  HealthBuffDic.clear();
  ClearPlaceRandomValue();
  ClearOnedayIntDate();
  OneDayCount.clear();
}

void GlobalMemery::ClearPlaceRandomValue() { PlaceRandomValueList.clear(); }

// The run totals with similar names are not touched here.
void GlobalMemery::ClearOnedayIntDate() {
  大叔单日对话 = 0;
  小孩单日对话 = 0;
  学渣讨论游戏次数 = 0;
  苏珊单日对话 = 0;
  皮皮单日对话 = 0;
  考研培训次数 = 0;
}

}  // namespace game
