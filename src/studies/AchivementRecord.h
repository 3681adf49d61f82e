#pragma once
// What the world's achievement registry and the menu's gallery share about their one file:
// reading the two setting documents into records, and reading and writing "/achivement.save".
// The file outlives runs, so one that cannot be read (damaged, of another version) is never
// written over: it is moved aside under another name and logged, and a new one is begun; when
// it cannot even be moved aside it is left alone and nothing is written there.
#include <optional>
#include <string>
#include <vector>

#include "studies/Endding.h"

namespace pugi {
class xml_node;
}

namespace game {

namespace achivement_record {

inline constexpr const char* kSaveFile = "/achivement.save";
inline constexpr const char* kAchivementDocument = "AchivementSetting";
inline constexpr const char* kEndingDocument = "EndingStr";

// Every "Achivement" / "Endding" element of the document, in document order, flags false. An
// element whose owner is not a protagonist's key, or whose name is empty, is logged and left
// out.
std::vector<Achivement> ReadAchivements(pugi::xml_node document);
std::vector<Endding> ReadEndings(pugi::xml_node document);
// The same from the game's own documents; empty (logged) when one cannot be loaded.
std::vector<Achivement> LoadAchivementDocument();
std::vector<Endding> LoadEndingDocument();

// The protagonist of a key ("Pipi", "Xiaohu", "Feifei"), false for anything else.
bool ParseOwner(const std::string& key, MainCharacterName& out);

struct Stored {
  std::optional<AchivementSaver> record;  // none when there is no readable file
  bool blocked = false;                   // an unreadable file is still there: do not write over it
};
Stored Read();
// Replaces the file; false (logged) when it could not be written.
bool Write(const AchivementSaver& record);
std::string Path();

}  // namespace achivement_record

}  // namespace game
