#pragma once
// The hub's record in "/intera.save", written whole by the day pass. The hub keeps this state
// for the phone and the characters: the contacts, the send-once chat scripts already
// delivered, the confessions, the ranked game, the basketball rate and the make-up items she
// owns. The lists of videos, goods and coding projects join the record, in their places after
// the confessions, with the apps that own them.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/CosmeticClass.h"
#include "engine/RecordCheck.h"

namespace game {

struct InteractiveManagerDateSaver {
  static constexpr uint32_t kSaveVersion = 2;
  std::vector<std::string> MailistName;                   // contacts, in list order
  std::vector<std::string> RecieveMailFirstSentenceList;  // send-once scripts delivered
  std::vector<std::string> CharacterThatHaveCompress;     // confessed to
  int 篮球赛胜率 = 40;
  int CurrentWinRate = 30;
  int CurrentWinPoint = 0;
  std::vector<CosmeticClass> MyCosmetics;  // the make-up items owned

  template <class A>
  void serialize(A& a) {
    a(MailistName, RecieveMailFirstSentenceList, CharacterThatHaveCompress, 篮球赛胜率,
      CurrentWinRate, CurrentWinPoint, MyCosmetics);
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
    // One item of each type in play; a long list is damage.
    c.within("MyCosmetics.size", MyCosmetics.size(), size_t{0}, size_t{1000});
    for (const CosmeticClass& item : MyCosmetics) c.record("MyCosmetics", item);
  }
};

}  // namespace game
