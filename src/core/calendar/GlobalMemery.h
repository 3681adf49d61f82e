#pragma once
// The game's memory of the current day: done-today markers, per-day use counters, running
// health conditions, the day's rolls of randomly shown place labels and the book in hand,
// plus a few totals of the run read at graduation.
//
// One static store for the life of the process, not a scene object, so it survives scene
// loads. The daily parts are cleared at every day pass, school-year start, new game and load;
// the run totals are never reset or saved. Only the health conditions are saved, inside the
// game manager's record.
#include <map>
#include <string>
#include <vector>

namespace game {

class GlobalMemery {
 public:
  GlobalMemery() = delete;

  // Done-today markers ("今日已学习", "吃过了" ...); callers append directly.
  static inline std::vector<std::string> OneDayMemeryStr;
  // Per-day use counters by a key of the caller's choice (see OneDayCountContains).
  static inline std::map<std::string, int> OneDayCount;
  // The title menu's splash shows once per process.
  static inline bool IsShowSplash = false;
  // Run totals of two kinds of talk.
  static inline int TalkWithXuezha = 0;
  static inline int TalkWithXueba = 0;
  // The book in hand; empty when none.
  static inline std::string CurrentSelectBook;
  // Health conditions: name → days left ("肌肉拉伤" for 3 days).
  static inline std::map<std::string, int> HealthBuffDic;
  // The day's roll of each randomly shown label group, by group name.
  static inline std::map<std::string, int> PlaceRandomValueList;
  // Right answers of the thesis defence (a run total).
  static inline int ThesisDenfenseRightTimes = 0;
  // The graduation score, set whole at graduation.
  static inline int GraduationPoint = 0;
  // Run totals of talks with two nameless people.
  static inline int 大叔对话次数 = 0;
  static inline int 小孩对话次数 = 0;
  // Per-day counts of particular activities, each tested by its activity against its limit.
  static inline int 大叔单日对话 = 0;
  static inline int 小孩单日对话 = 0;
  static inline int 苏珊单日对话 = 0;
  static inline int 皮皮单日对话 = 0;
  static inline int 学渣讨论游戏次数 = 0;
  static inline int 考研培训次数 = 0;

  // Whether the marker has been added today.
  static bool OneDayMemeryContains(const std::string& str);
  // May the thing happen once more today, at most Count times in all? Counts the use when it
  // may. A key without a counter starts at 1 and is allowed, even with Count 0.
  static bool OneDayCountContains(const std::string& str, int Count);
  static bool HealthBuffDicContainKey(const std::string& key);
  // Drops the book in hand (every trip to another place).
  static void ClearCurrentBook();

  // The daily reset: markers, health conditions counted down (removed at 0), label rolls,
  // per-day counts, counters.
  static void DayGone();
  // The reset at a new game or a load: as DayGone, but every health condition is removed.
  static void GameBeggin();
  static void ClearPlaceRandomValue();
  static void ClearOnedayIntDate();
};

}  // namespace game
