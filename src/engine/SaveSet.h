#pragma once
// Several save files that together hold one save, written at once and never loaded mixed.
//
// A kill during a save of several files can leave some of them new and some old; a load that
// took them as they stand would combine two different days. So every member file written in a
// save is stamped with the save's number (SaveFile's frame), and before a member is replaced
// its copy of the last complete save is kept beside it as "<file>.prev". Only when every member
// has been written is the save recorded as complete, in the set's own record file. A load takes
// each member's copy with the number of the last complete save (the new file or the kept one),
// so a save cut short loads the day before it, whole, and says so in the log.
//
// A new run has no complete save until its first save is whole: startNewRun() makes sure a save
// of an earlier run is never offered to a load in its place.
//
// Saves and loads are scopes: SaveFile consults the open one for member files; outside them
// member files are read and written as plain files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SaveSet {
 public:
  // The set's record file and its member files, by name inside the data folder.
  static void define(std::string recordName, std::vector<std::string> memberNames);

  // One save. Opening it takes the next save number.
  class Saving {
   public:
    Saving();
    ~Saving();
    Saving(const Saving&) = delete;
    Saving& operator=(const Saving&) = delete;
    // Records the save as complete if every member was written in it; otherwise false (logged),
    // and a load still takes the last complete save.
    bool commit();
    uint64_t number() const;
  };

  // One load. Opening it chooses the save to load.
  class Loading {
   public:
    Loading();
    ~Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    // The save being loaded, or nullopt when none is complete: members then read as damaged
    // and their parts keep the values they have.
    std::optional<uint64_t> number() const;
  };

  // The run starting now has no complete save yet. False (logged) when that could not be
  // recorded.
  static bool startNewRun();
  // Whether a load would find a complete save.
  static bool hasCompleteSave();

  // ---- for SaveFile ----
  static bool isMember(const std::filesystem::path& path);
  // Before a member is replaced inside an open save: keeps its copy of the last complete save
  // and gives the number to stamp it with. nullopt when that copy could not be kept (the
  // write must not go on); 0 outside a save or for a file that is not a member.
  static std::optional<uint64_t> beforeWrite(const std::filesystem::path& path);
  static void afterWrite(const std::filesystem::path& path, bool ok);
  // Which copy to read for a member inside an open load.
  struct Choice {
    enum Kind { Plain, Copy, None } kind = Plain;
    std::filesystem::path path;   // for Copy
    uint64_t number = 0;          // the save being loaded, for Copy and None
    bool noCompleteSave = false;  // for None
  };
  static Choice toRead(const std::filesystem::path& path);

  static std::filesystem::path keptCopyOf(const std::filesystem::path& member);
  static std::filesystem::path recordPath();
};

}  // namespace engine
