/*
 * Turns the two setting documents into achievement and ending records, and guards the one save
 * file that holds them. The document readers take the elements in order and drop, with a log line,
 * those without a name or a known owner. Read sorts the state of the file into readable, absent or
 * blocked, and its caller must look at the blocked flag before calling Write, which does not test
 * it.
 */
#include "studies/AchivementRecord.h"

#include <filesystem>
#include <pugixml.hpp>

#include "core/hub/InteractiveManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "engine/Xml.h"

namespace game {

// Gives the check the permitted range of each saved value. Text limits count bytes, so 100000
// holds about 33000 Chinese characters in UTF-8.
void AchivementSaver::checkRange(engine::RecordCheck& c) const {
  constexpr size_t kMaxEntries = 1000, kMaxText = 100000;
  c.within("AchivementList.size", AchivementList.size(), size_t{0}, kMaxEntries);
  c.within("EnddingList.size", EnddingList.size(), size_t{0}, kMaxEntries);
  c.within("HightestScore", HightestScore, 0, 2000000000);
  c.within("HightestScoreXiaohu", HightestScoreXiaohu, 0, 2000000000);
  for (const Achivement& a : AchivementList) {
    // Compared as a number, because a value read from a file may match none of the three
    // protagonists.
    c.within("AchivementBelongTo", static_cast<int>(a.AchivementBelongTo), 0, 2);
    c.within("AchivementName.size", a.AchivementName.size(), size_t{0}, kMaxText);
    c.within("AchivementStr.size", a.AchivementStr.size(), size_t{0}, kMaxText);
  }
  for (const Endding& e : EnddingList) {
    c.within("EnddingBelongTo", static_cast<int>(e.EnddingBelongTo), 0, 2);
    c.within("EnddingName.size", e.EnddingName.size(), size_t{0}, kMaxText);
    c.within("SingleEnddingContent.size", e.SingleEnddingContent.size(), size_t{0}, kMaxText);
    c.within("GirlFriendEnddingContent.size", e.GirlFriendEnddingContent.size(), size_t{0},
             kMaxText);
    c.within("EnddingRequirment.size", e.EnddingRequirment.size(), size_t{0}, kMaxText);
  }
}

namespace achivement_record {

// Compares the key with that of each protagonist; out stays untouched when none matches. A
// protagonist added to the enum must join this list too, or their achievements and endings are
// left out.
bool ParseOwner(const std::string& key, MainCharacterName& out) {
  for (MainCharacterName n :
       {MainCharacterName::Pipi, MainCharacterName::Xiaohu, MainCharacterName::Feifei}) {
    if (mainCharacterKey(n) == key) {
      out = n;
      return true;
    }
  }
  return false;
}

namespace {

std::string Child(pugi::xml_node node, const char* name) {
  return engine::xml::innerText(node.child(name));
}

// The owner of an element, or false after logging why it is left out.
bool OwnerOf(pugi::xml_node node, const std::string& what, MainCharacterName& out) {
  // The owner stands in the element's "Name" attribute, while the title of the achievement or
  // ending is a child element.
  const std::string key = engine::xml::attr(node, "Name");
  if (ParseOwner(key, out)) return true;
  engine::Log::error("SomethingWrong: " + what + " belongs to no protagonist (Name=\"" + key +
                     "\"); it is left out");
  return false;
}

}  // namespace

std::vector<Achivement> ReadAchivements(pugi::xml_node document) {
  std::vector<Achivement> out;
  for (const pugi::xpath_node& n : engine::xml::select(document, "//Achivement")) {
    Achivement a;
    a.AchivementName = Child(n.node(), "AchivementName");
    a.AchivementStr = Child(n.node(), "AchivementStr");
    // Tested before the owner, because the owner's error message uses the name to say which
    // element is left out.
    if (a.AchivementName.empty()) {
      engine::Log::error("SomethingWrong: an achievement without a name is left out");
      continue;
    }
    if (!OwnerOf(n.node(), "the achievement " + a.AchivementName, a.AchivementBelongTo)) continue;
    out.push_back(std::move(a));
  }
  return out;
}

std::vector<Endding> ReadEndings(pugi::xml_node document) {
  std::vector<Endding> out;
  for (const pugi::xpath_node& n : engine::xml::select(document, "//Endding")) {
    Endding e;
    e.EnddingName = Child(n.node(), "EnddingName");
    // The next two child elements carry the ending's text for a single player and for one with a
    // partner; their Chinese names must match the document exactly.
    e.SingleEnddingContent = Child(n.node(), "单身");
    e.GirlFriendEnddingContent = Child(n.node(), "脱单");
    e.EnddingRequirment = Child(n.node(), "EnddingRequirment");
    if (e.EnddingName.empty()) {
      engine::Log::error("SomethingWrong: an ending without a name is left out");
      continue;
    }
    if (!OwnerOf(n.node(), "the ending " + e.EnddingName, e.EnddingBelongTo)) continue;
    out.push_back(std::move(e));
  }
  return out;
}

// The records hold their own copies of the text, so they stay valid when the document is freed on
// return.
std::vector<Achivement> LoadAchivementDocument() {
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml(kAchivementDocument);
  return doc ? ReadAchivements(*doc) : std::vector<Achivement>{};
}

std::vector<Endding> LoadEndingDocument() {
  std::unique_ptr<pugi::xml_document> doc = InteractiveManager::LoadXml(kEndingDocument);
  return doc ? ReadEndings(*doc) : std::vector<Endding>{};
}

// kSaveFile brings its own leading slash.
std::string Path() { return engine::Files::persistentPath() + kSaveFile; }

// Gives one of three results: a record; neither record nor block, when there is no file or the bad
// one was moved aside; or blocked, when the bad file is still in place. The second lets the caller
// begin a new record, the third forbids writing.
Stored Read() {
  Stored out;
  const std::string path = Path();
  // Tested first, so a first start is not taken for a damaged file and logs nothing.
  if (!engine::Files::exists(path)) return out;
  out.record = engine::SaveFile::read<AchivementSaver>(path);
  if (out.record) return out;
  // Achievements and endings of every earlier run may be in it: kept, never written over.
  if (std::optional<std::filesystem::path> aside = engine::Files::moveAside(path)) {
    engine::Log::warning("achievements: " + path + " could not be read; it is kept as " +
                         aside->string() + " and a new record is begun");
  } else {
    engine::Log::error("achievements: " + path +
                       " could not be read nor moved aside; it is left as it is and the "
                       "achievements are not saved");
    out.blocked = true;
  }
  return out;
}

bool Write(const AchivementSaver& record) { return engine::SaveFile::write(Path(), record); }

}  // namespace achivement_record

}  // namespace game
