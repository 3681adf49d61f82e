#pragma once
// The hub's record in "/intera.save", written whole by the day pass. The hub keeps this state
// for the phone and the characters: the contacts, the send-once chat scripts already
// delivered, the confessions, the video site's catalogue and today's videos, the ranked game,
// the goods and which of them are owned, the basketball rate, the make-up items she owns and
// the coding projects.
//
// Files of the layout before the goods and the projects (version 3) are still read
// (ReadInteractiveRecord): the fields they lack keep their starting values, and the goods are
// then read anew from the world's document.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "characters/CosmeticClass.h"
#include "engine/Files.h"
#include "engine/RecordCheck.h"
#include "engine/SaveFile.h"
#include "phone/Commodity.h"
#include "phone/VErivProject.h"
#include "phone/Video.h"

namespace game {

struct InteractiveManagerDateSaver {
  static constexpr uint32_t kSaveVersion = 5;
  // The last layout without the goods and the coding projects.
  static constexpr uint32_t kWithoutProjects = 3;
  std::vector<std::string> MailistName;                   // contacts, in list order
  std::vector<std::string> RecieveMailFirstSentenceList;  // send-once scripts delivered
  std::vector<std::string> CharacterThatHaveCompress;     // confessed to
  std::vector<Video> VideoList;                           // the video catalogue
  std::vector<DisplayVideo> displayvideoList;             // today's videos
  std::vector<Commodity> CommoditiseList;                 // the goods, owned or not
  std::vector<VErivProject> projectList;                  // the coding projects
  int 篮球赛胜率 = 40;
  int CurrentWinRate = 30;
  int CurrentWinPoint = 0;
  std::vector<CosmeticClass> MyCosmetics;  // the make-up items owned

  template <class A>
  void serialize(A& a) {
    fields(a, kSaveVersion);
  }
  // The fields as the layout of `version` holds them.
  template <class A>
  void fields(A& a, uint32_t version) {
    a(MailistName, RecieveMailFirstSentenceList, CharacterThatHaveCompress, VideoList,
      displayvideoList);
    if (version > kWithoutProjects) a(CommoditiseList, projectList);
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
    // One new project at a time, each taking days of work: a few dozen in a run.
    c.within("projectList.size", projectList.size(), size_t{0}, size_t{10000});
    for (const VErivProject& p : projectList) c.record("projectList", p);
  }
};

// The hub's record as a file of an earlier layout holds it.
template <uint32_t Version>
struct InteractiveManagerDateSaverOf {
  static constexpr uint32_t kSaveVersion = Version;
  InteractiveManagerDateSaver record;

  template <class A>
  void serialize(A& a) {
    record.fields(a, Version);
  }
  void checkRange(engine::RecordCheck& c) const { record.checkRange(c); }
};

// The hub's record from the file, of this layout or of the one before the coding projects
// (whose projects are then none). The layout the file names is tried first; should it fail
// (a load takes the kept copy of the last complete save, which may be of the other layout),
// the other one is tried.
inline std::optional<InteractiveManagerDateSaver> ReadInteractiveRecord(const std::string& path) {
  using Old = InteractiveManagerDateSaverOf<InteractiveManagerDateSaver::kWithoutProjects>;
  const std::optional<engine::SaveFile::Stamp> stamp = engine::SaveFile::stampOf(path);
  const bool oldFirst = stamp && stamp->version == Old::kSaveVersion;
  const auto readOld = [&]() -> std::optional<InteractiveManagerDateSaver> {
    if (std::optional<Old> old = engine::SaveFile::read<Old>(path)) return std::move(old->record);
    return std::nullopt;
  };
  const auto readNew = [&] { return engine::SaveFile::read<InteractiveManagerDateSaver>(path); };
  std::optional<InteractiveManagerDateSaver> record = oldFirst ? readOld() : readNew();
  if (!record && engine::Files::exists(path)) record = oldFirst ? readNew() : readOld();
  return record;
}

}  // namespace game
