#pragma once
// The hub's record in "/intera.save", written whole by the day pass. The hub keeps this state
// for the phone and the characters: the contacts, the send-once chat scripts already
// delivered, the confessions, the ranked game, the basketball rate. The lists of videos,
// goods, coding projects and make-up items join the record, in their places after the
// confessions and after the win points, with the apps that own them.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/RecordCheck.h"

namespace game {

struct InteractiveManagerDateSaver {
  static constexpr uint32_t kSaveVersion = 1;
  std::vector<std::string> MailistName;                   // contacts, in list order
  std::vector<std::string> RecieveMailFirstSentenceList;  // send-once scripts delivered
  std::vector<std::string> CharacterThatHaveCompress;     // confessed to
  int 篮球赛胜率 = 40;
  int CurrentWinRate = 30;
  int CurrentWinPoint = 0;

  template <class A>
  void serialize(A& a) {
    a(MailistName, RecieveMailFirstSentenceList, CharacterThatHaveCompress, 篮球赛胜率,
      CurrentWinRate, CurrentWinPoint);
  }
  // The rates have no upper bound in play; all three stay far from overflowing their sums. The
  // lists hold the campus's people and the chats of a few years: tens to hundreds of entries.
  void checkRange(engine::RecordCheck& c) const {
    constexpr size_t kEntries = 100000;
    c.within("MailistName.size", MailistName.size(), size_t{0}, kEntries);
    c.within("RecieveMailFirstSentenceList.size", RecieveMailFirstSentenceList.size(), size_t{0},
             kEntries);
    c.within("CharacterThatHaveCompress.size", CharacterThatHaveCompress.size(), size_t{0},
             kEntries);
    constexpr int kLimit = 1000000000;
    c.within("篮球赛胜率", 篮球赛胜率, -kLimit, kLimit);
    c.within("CurrentWinRate", CurrentWinRate, -kLimit, kLimit);
    c.within("CurrentWinPoint", CurrentWinPoint, -kLimit, kLimit);
  }
};

}  // namespace game
