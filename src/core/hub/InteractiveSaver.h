#pragma once
// The hub's record in "/intera.save", written whole by the day pass. The hub keeps this state
// for the phone and the characters: the contacts, the send-once chat scripts already
// delivered, the confessions, the video site's catalogue and today's videos, the ranked game,
// the basketball rate and the make-up items she owns. The lists of goods and coding projects
// join the record, in their places after today's videos, with the apps that own them.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/CosmeticClass.h"
#include "engine/RecordCheck.h"
#include "phone/Video.h"

namespace game {

struct InteractiveManagerDateSaver {
  static constexpr uint32_t kSaveVersion = 3;
  std::vector<std::string> MailistName;                   // contacts, in list order
  std::vector<std::string> RecieveMailFirstSentenceList;  // send-once scripts delivered
  std::vector<std::string> CharacterThatHaveCompress;     // confessed to
  std::vector<Video> VideoList;                           // the video catalogue
  std::vector<DisplayVideo> displayvideoList;             // today's videos
  int 篮球赛胜率 = 40;
  int CurrentWinRate = 30;
  int CurrentWinPoint = 0;
  std::vector<CosmeticClass> MyCosmetics;  // the make-up items owned

  template <class A>
  void serialize(A& a) {
    a(MailistName, RecieveMailFirstSentenceList, CharacterThatHaveCompress, VideoList,
      displayvideoList, 篮球赛胜率, CurrentWinRate, CurrentWinPoint, MyCosmetics);
  }
  // The rates have no upper bound in play; all three stay far from overflowing their sums. The
  // lists hold the campus's people and the chats of a few years: tens to hundreds of entries;
  // the catalogue a few dozen videos and today's list the four of a day. Each video is of one
  // of the six kinds.
  void checkRange(engine::RecordCheck& c) const {
    constexpr size_t kEntries = 100000;
    c.within("MailistName.size", MailistName.size(), size_t{0}, kEntries);
    c.within("RecieveMailFirstSentenceList.size", RecieveMailFirstSentenceList.size(), size_t{0},
             kEntries);
    c.within("CharacterThatHaveCompress.size", CharacterThatHaveCompress.size(), size_t{0},
             kEntries);
    c.within("VideoList.size", VideoList.size(), size_t{0}, kEntries);
    c.within("displayvideoList.size", displayvideoList.size(), size_t{0}, kEntries);
    for (const Video& v : VideoList) c.record("VideoList", v);
    for (const DisplayVideo& v : displayvideoList) c.record("displayvideoList", v);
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
