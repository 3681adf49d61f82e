#include "engine/SaveSet.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The set's own record: the number of the last complete save, whether the run has one, and
// the highest number given so far.
struct SaveSetRecord {
  static constexpr uint32_t kSaveVersion = 1;
  uint64_t Complete = 0;
  bool HasComplete = false;
  uint64_t Highest = 0;

  template <class A>
  void serialize(A& a) {
    a(Complete, HasComplete, Highest);
  }
  void checkRange(RecordCheck& c) const { c.within("Complete", Complete, uint64_t{0}, Highest); }
};

struct State {
  std::string recordName = "saveset.save";
  std::vector<std::string> members;
  enum class Open { None, Saving, Loading } open = Open::None;
  uint64_t number = 0;               // the save being written or loaded
  std::optional<uint64_t> complete;  // while saving: the last complete save
  std::optional<uint64_t> loading;   // while loading: the save taken
  bool failed = false;               // while saving: something could not be written
  std::set<std::string> written;     // while saving: members written
};

State& state() {
  static State s;
  return s;
}

fs::path memberPath(const std::string& name) { return Files::dataFolder() / name; }

std::optional<uint64_t> numberOf(const fs::path& p) {
  std::optional<SaveFile::Stamp> s = SaveFile::stampOf(p.string());
  if (!s) return std::nullopt;
  return s->saveNumber;
}

// What the members' frames say when the set's record cannot be read (files of an earlier
// build, or a damaged record): the newest save that every member with a readable copy holds.
struct Scan {
  std::optional<uint64_t> complete;
  uint64_t highest = 0;
};

Scan scanMembers() {
  Scan scan;
  std::vector<std::set<uint64_t>> copies;
  std::set<uint64_t> candidates;
  for (const std::string& name : state().members) {
    std::set<uint64_t> numbers;
    const fs::path main = memberPath(name);
    for (const fs::path& p : {main, SaveSet::keptCopyOf(main)})
      if (std::optional<uint64_t> n = numberOf(p)) numbers.insert(*n);
    for (uint64_t n : numbers) {
      candidates.insert(n);
      scan.highest = std::max(scan.highest, n);
    }
    if (!numbers.empty()) copies.push_back(std::move(numbers));
  }
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    if (std::all_of(copies.begin(), copies.end(),
                    [&](const std::set<uint64_t>& c) { return c.count(*it) > 0; })) {
      scan.complete = *it;
      break;
    }
  }
  return scan;
}

struct Known {
  std::optional<uint64_t> complete;
  uint64_t highest = 0;
  bool fromRecord = false;
};

Known known() {
  Known k;
  const fs::path record = SaveSet::recordPath();
  if (Files::exists(record)) {
    if (std::optional<SaveSetRecord> r = SaveFile::read<SaveSetRecord>(record.string())) {
      k.fromRecord = true;
      if (r->HasComplete) k.complete = r->Complete;
      k.highest = r->Highest;
      return k;
    }
    Log::warning("the save set's record is damaged; the saves are told apart by their files");
  }
  Scan scan = scanMembers();
  k.complete = scan.complete;
  k.highest = scan.highest;
  return k;
}

bool writeRecord(std::optional<uint64_t> complete, uint64_t highest) {
  SaveSetRecord r;
  r.Complete = complete.value_or(0);
  r.HasComplete = complete.has_value();
  r.Highest = highest;
  return SaveFile::write(SaveSet::recordPath().string(), r);
}

// Keeps `main` as its kept copy: a second name for the same file, so nothing is copied, and
// the kept copy is replaced in one step.
bool keepCopy(const fs::path& main) {
  const fs::path kept = SaveSet::keptCopyOf(main);
  fs::path temp = kept;
  temp += ".tmp";
  ::unlink(temp.c_str());
  if (::link(main.c_str(), temp.c_str()) != 0) {
    // A file system without hard links: a copy of the bytes does as well.
    std::optional<std::string> bytes =
        Files::readAll(main, SaveFile::kHeaderSize + SaveFile::kMaxPayload);
    return bytes && Files::writeAtomic(kept, *bytes);
  }
  if (::rename(temp.c_str(), kept.c_str()) != 0) {
    Log::error("cannot keep " + kept.string() + ": " + std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

void SaveSet::define(std::string recordName, std::vector<std::string> memberNames) {
  State& s = state();
  s.recordName = std::move(recordName);
  s.members = std::move(memberNames);
}

fs::path SaveSet::recordPath() { return memberPath(state().recordName); }

fs::path SaveSet::keptCopyOf(const fs::path& member) {
  fs::path p = member;
  p += ".prev";
  return p;
}

bool SaveSet::isMember(const fs::path& path) {
  const State& s = state();
  if (s.members.empty() || path.parent_path() != Files::dataFolder()) return false;
  const std::string name = path.filename().string();
  return std::find(s.members.begin(), s.members.end(), name) != s.members.end();
}

SaveSet::Saving::Saving() {
  State& s = state();
  if (s.open != State::Open::None) Log::error("SaveSet: a save opened inside another save or load");
  const Known k = known();
  s.open = State::Open::Saving;
  s.complete = k.complete;
  // Above every number a member holds too, so that the members of a save cut short keep a
  // number no later save uses.
  s.number = std::max(k.highest, scanMembers().highest) + 1;
  s.failed = false;
  s.written.clear();
}

SaveSet::Saving::~Saving() {
  State& s = state();
  s.open = State::Open::None;
  s.written.clear();
}

uint64_t SaveSet::Saving::number() const { return state().number; }

bool SaveSet::Saving::commit() {
  State& s = state();
  std::vector<std::string> missing;
  for (const std::string& m : s.members)
    if (!s.written.count(m)) missing.push_back(m);
  if (s.failed || !missing.empty()) {
    std::string names;
    for (const std::string& m : missing) names += (names.empty() ? "" : ", ") + m;
    Log::error("SaveSet: save " + std::to_string(s.number) + " is not complete" +
               (names.empty() ? std::string() : " (not written: " + names + ")") +
               "; a load takes " +
               (s.complete ? "save " + std::to_string(*s.complete) : std::string("nothing")));
    return false;
  }
  if (!writeRecord(s.number, s.number)) {
    Log::error("SaveSet: save " + std::to_string(s.number) + " could not be recorded as complete");
    return false;
  }
  s.complete = s.number;
  Log::info("SaveSet: save " + std::to_string(s.number) + " is complete");
  return true;
}

SaveSet::Loading::Loading() {
  State& s = state();
  if (s.open != State::Open::None) Log::error("SaveSet: a load opened inside another save or load");
  s.open = State::Open::Loading;
  const Known k = known();
  s.loading = k.complete;
  if (!s.loading) {
    Log::warning("SaveSet: no save is complete; nothing of the save files is loaded");
    return;
  }
  // A member newer than the save taken shows that a later save was cut short.
  uint64_t newest = *s.loading;
  for (const std::string& m : s.members)
    if (std::optional<uint64_t> n = numberOf(memberPath(m))) newest = std::max(newest, *n);
  if (newest > *s.loading)
    Log::warning("SaveSet: save " + std::to_string(newest) +
                 " was cut short; the last complete day, save " + std::to_string(*s.loading) +
                 ", is loaded");
  else
    Log::info("SaveSet: loading save " + std::to_string(*s.loading));
}

SaveSet::Loading::~Loading() {
  State& s = state();
  s.open = State::Open::None;
  s.loading.reset();
}

std::optional<uint64_t> SaveSet::Loading::number() const { return state().loading; }

bool SaveSet::startNewRun() {
  const Known k = known();
  if (!k.complete && k.fromRecord) return true;  // already recorded
  if (writeRecord(std::nullopt, k.highest)) return true;
  Log::error("SaveSet: the start of a new run could not be recorded");
  return false;
}

bool SaveSet::hasCompleteSave() { return known().complete.has_value(); }

std::optional<uint64_t> SaveSet::beforeWrite(const fs::path& path) {
  State& s = state();
  if (s.open != State::Open::Saving || !isMember(path)) return 0;
  // The copy of the last complete save is kept before the member is replaced. A member that
  // holds another save (one cut short) is not kept: its kept copy is the one to keep.
  if (s.complete && Files::exists(path) && numberOf(path) == s.complete && !keepCopy(path)) {
    Log::error("SaveSet: the last complete copy of " + path.string() +
               " could not be kept; it is not replaced");
    return std::nullopt;
  }
  return s.number;
}

void SaveSet::afterWrite(const fs::path& path, bool ok) {
  State& s = state();
  if (s.open != State::Open::Saving || !isMember(path)) return;
  if (ok)
    s.written.insert(path.filename().string());
  else
    s.failed = true;
}

SaveSet::Choice SaveSet::toRead(const fs::path& path) {
  const State& s = state();
  Choice c;
  if (s.open != State::Open::Loading || !isMember(path)) return c;
  if (!s.loading) {
    c.kind = Choice::None;
    c.noCompleteSave = true;
    return c;
  }
  c.number = *s.loading;
  if (numberOf(path) == s.loading) {
    c.kind = Choice::Copy;
    c.path = path;
    return c;
  }
  if (const fs::path kept = keptCopyOf(path); numberOf(kept) == s.loading) {
    c.kind = Choice::Copy;
    c.path = kept;
    return c;
  }
  c.kind = Choice::None;
  return c;
}

}  // namespace engine
