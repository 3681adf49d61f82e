#pragma once
// The hub's record in "/intera.save", written whole by the day pass. The hub keeps this state
// for the phone and the characters: the contacts, the send-once chat scripts already
// delivered, the confessions, the video site's catalogue and today's videos, the ranked game,
// the goods and which of them are owned, the basketball rate and the make-up items she owns.
// The list of coding projects joins the record, in its place after the goods, with the app that
// owns it. Files of the layout before the goods (version 3) still load: the goods are then read
// anew from the world's document.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/CosmeticClass.h"
#include "engine/RecordCheck.h"
#include "phone/Commodity.h"
#include "phone/Video.h"

namespace game {

struct InteractiveManagerDateSaver {
  static constexpr uint32_t kSaveVersion = 4;
  std::vector<std::string> MailistName;                   // contacts, in list order
  std::vector<std::string> RecieveMailFirstSentenceList;  // send-once scripts delivered
  std::vector<std::string> CharacterThatHaveCompress;     // confessed to
  std::vector<Video> VideoList;                           // the video catalogue
  std::vector<DisplayVideo> displayvideoList;             // today's videos
  std::vector<Commodity> CommoditiseList;                 // the goods, owned or not
  int 篮球赛胜率 = 40;
  int CurrentWinRate = 30;
  int CurrentWinPoint = 0;
  std::vector<CosmeticClass> MyCosmetics;  // the make-up items owned

  template <class A>
  void serialize(A& a) {
    serializeFields(a, true);
  }
  // The fields in their order; the layout before the goods lacks them.
  template <class A>
  void serializeFields(A& a, bool withGoods) {
    a(MailistName, RecieveMailFirstSentenceList, CharacterThatHaveCompress, VideoList,
      displayvideoList);
    if (withGoods) a(CommoditiseList);
    a(篮球赛胜率, CurrentWinRate, CurrentWinPoint, MyCosmetics);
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
    // A world's shop holds a few dozen goods.
    c.within("CommoditiseList.size", CommoditiseList.size(), size_t{0}, size_t{10000});
    for (const Commodity& g : CommoditiseList) c.record("CommoditiseList", g);
    constexpr int kLimit = 1000000000;
    c.within("篮球赛胜率", 篮球赛胜率, -kLimit, kLimit);
    c.within("CurrentWinRate", CurrentWinRate, -kLimit, kLimit);
    c.within("CurrentWinPoint", CurrentWinPoint, -kLimit, kLimit);
    // One item of each type in play; a long list is damage.
    c.within("MyCosmetics.size", MyCosmetics.size(), size_t{0}, size_t{1000});
    for (const CosmeticClass& item : MyCosmetics) c.record("MyCosmetics", item);
  }
};

// The hub's record as version 3 wrote it, before the goods: read only, to keep older saves.
struct InteractiveManagerDateSaverBeforeGoods {
  static constexpr uint32_t kSaveVersion = 3;
  InteractiveManagerDateSaver record;

  template <class A>
  void serialize(A& a) {
    record.serializeFields(a, false);
  }
  void checkRange(engine::RecordCheck& c) const { record.checkRange(c); }
};

}  // namespace game
