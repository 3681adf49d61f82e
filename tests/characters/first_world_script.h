#pragma once
// Pieces of the scripts that play the first world through the real game run headless.
#include <string>

#include "support/PlayCampus.h"

namespace game::testing {

// A tap on the status line: it goes on with speech and pop-ups, and the world stays still.
inline std::string Taps(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "tap 640 660\nframes 90\n";
  return s;
}

// Past the new game's intro texts and the first-day line, course selection opened, the first
// day's messages read, away from the desk.
inline std::string NewGameOfTheFirstWorld() {
  std::string s = "frames 240\nclick 新的开始\nframes 60\nclick 开始入学\nframes 200\n";
  for (int i = 0; i < 6; ++i) s += "tap 640 660\nframes 60\n";
  s += "frames 60\ntap 640 660\nframes 150\ntap 640 660\nframes 30\n";
  return s + "click 电脑\nframes 40\nclick 选课系统\nframes 30\nclick 关闭\nframes 30\n" +
         testing_support::readChats() + "click 离开书桌\nframes 60\n";
}

inline std::string TravelTo(const std::string& place) {
  return "tap 640 660\nframes 30\ntap 640 660\nframes 30\nclick 地图\nframes 40\nclick " + place + "\nframes 10\nclick 出发\nframes 120\n" +
         "expect-text PlaceName " + place + "\n";
}

// Walks up to the label, taps it and hears what is said of it (or by it); then the option.
inline std::string Use(const std::string& label, const std::string& option) {
  return "click " + label + "\nframes 150\nclick " + label + "\nframes 100\n" + Taps(2) + "click " +
         option + "\nframes 130\n";
}

// Home, to bed and through the night, to the next day's desk, its messages read, and away
// from it.
inline std::string SleepAndLeaveTheDesk() {
  return TravelTo("宿舍") +
         "click MyBed\nframes 240\nclick MyBed\nframes 40\nclick 睡觉\nframes 60\n"
         "tap 640 660\nframes 120\n" +
         testing_support::readChats() + "click 离开书桌\nframes 60\n";
}

}  // namespace game::testing
