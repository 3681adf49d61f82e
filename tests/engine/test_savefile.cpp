/*
 * Tests saving from the bottom up: the checksum, reading and atomically replacing files, and the
 * framed records built on both. Most tests get a data folder of their own, write a file through
 * the real code, damage or replace it with plain streams, and then expect either the complete
 * record or nothing plus a log message. Records are small structs whose serialize method fixes the
 * byte layout and whose version constant is stored in the frame. The SaveReaderTest cases skip the
 * frame and hand raw payloads to the decoder, since a matching checksum says nothing about whether
 * the values inside make sense.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/Crc32.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveFile.h"
#include "support/FirstLayoutFrame.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh data folder per test, removed afterwards.
class TempDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/campus-test-XXXXXX";
    // A fatal failure in SetUp keeps the test body from running, which matters because every path
    // in the tests hangs off this folder.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Files::setDataFolder(dir_);
    Log::startCapture();
  }
  void TearDown() override {
    Log::stopCapture();
    // Clears the override so that later code in this process does not resolve to the folder
    // deleted below.
    Files::setDataFolder({});
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // Reads through a plain stream instead of Files, so an error in Files cannot hide by affecting
  // both the write and the check.
  static std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Writes in place with no temporary and no checks, which is how the tests lay down cut, damaged
  // or foreign bytes.
  static void spit(const std::string& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path dir_;
};

TEST(Crc32Test, MatchesTheStandardCheckValues) {
  const auto crc = [](std::string_view s, uint32_t seed = 0) {
    return crc32(s.data(), s.size(), seed);
  };
  EXPECT_EQ(crc("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  EXPECT_EQ(crc(""), 0u);
  // The length must be given: a view made from the literal alone would stop at the NUL and repeat
  // the empty case.
  EXPECT_EQ(crc(std::string_view("\0", 1)), 0xD202EF8Du);
  // Continuing from an earlier result gives the checksum of the whole.
  EXPECT_EQ(crc("6789", crc("12345")), 0xCBF43926u);
  // With a null pointer the size is ignored and the seed comes back unchanged: 7 in, 7 out.
  EXPECT_EQ(crc32(nullptr, 10, 7), 7u);
}

using FilesTest = TempDataFolder;

TEST_F(FilesTest, DataFolderFollowsOverrideThenEnvironmentThenXdg) {
  struct SavedEnv {
    const char* name;
    std::optional<std::string> value;
  };
  // Values are copied because the setenv calls below may invalidate the pointers from getenv. An
  // empty optional records that a variable was not set, so the end of the test can unset it again
  // instead of leaving it blank.
  std::vector<SavedEnv> saved;
  for (const char* name : {"CAMPUS_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
    const char* v = getenv(name);
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }

  EXPECT_EQ(Files::dataFolder(), dir_);
  Files::setDataFolder(dir_ / "over/ride/");
  EXPECT_EQ(Files::persistentPath(), (dir_ / "over/ride").string());  // no trailing slash
  EXPECT_TRUE(fs::is_directory(dir_ / "over/ride"));

  // Clearing the override only forgets the folder; the environment is read at the next
  // dataFolder() call. That is why the variables may be changed after this line and still take
  // effect.
  Files::setDataFolder({});
  setenv("CAMPUS_DATA_DIR", (dir_ / "env").c_str(), 1);
  EXPECT_EQ(Files::dataFolder(), dir_ / "env");

  Files::setDataFolder({});  // re-resolve
  unsetenv("CAMPUS_DATA_DIR");
  setenv("XDG_DATA_HOME", (dir_ / "xdg").c_str(), 1);
  EXPECT_EQ(Files::dataFolder(), dir_ / "xdg/campus-life/campus");
  EXPECT_TRUE(fs::is_directory(dir_ / "xdg/campus-life/campus"));

  Files::setAppName("other-org", "other");
  // No setDataFolder({}) comes in between, so setAppName itself has to drop the folder resolved
  // under the old names.
  EXPECT_EQ(Files::dataFolder(), dir_ / "xdg/other-org/other");
  Files::setAppName("campus-life", "campus");

  setenv("XDG_DATA_HOME", "relative/path", 1);  // ignored, as the XDG rules say
  // With XDG_DATA_HOME relative, the folder falls back to .local/share under HOME. The case below,
  // with the variable unset, must end in the same place.
  setenv("HOME", (dir_ / "home").c_str(), 1);
  Files::setDataFolder({});
  EXPECT_EQ(Files::dataFolder(), dir_ / "home/.local/share/campus-life/campus");
  unsetenv("XDG_DATA_HOME");
  Files::setDataFolder({});
  EXPECT_EQ(Files::persistentPath() + "/player.save",
            (dir_ / "home/.local/share/campus-life/campus/player.save").string());

  for (const SavedEnv& e : saved) {
    if (e.value) {
      setenv(e.name, e.value->c_str(), 1);
    } else {
      unsetenv(e.name);
    }
  }
}

TEST_F(FilesTest, ReadAllIsBoundedAndQuietAboutMissingFiles) {
  EXPECT_EQ(Files::readAll(path("missing")), std::nullopt);
  // Asking for a file that does not exist yet is normal, for instance before the first save, so it
  // must not produce a warning.
  EXPECT_FALSE(Log::contains("missing", LogLevel::Warning));
  EXPECT_FALSE(Files::exists(path("missing")));

  // Six bytes: a, NUL, b and three for the Chinese character. The explicit length carries the NUL
  // along, and the limits below sit on either side of it: 6 reads everything, 5 yields nothing
  // instead of a shortened text.
  const std::string bytes("a\0b中", 6);
  spit(path("f"), bytes);
  EXPECT_TRUE(Files::exists(path("f")));
  EXPECT_EQ(Files::readAll(path("f")), bytes);
  EXPECT_EQ(Files::readAll(path("f"), 6), bytes);
  EXPECT_EQ(Files::readAll(path("f"), 5), std::nullopt);
  EXPECT_TRUE(Log::contains("over the limit", LogLevel::Warning));
  spit(path("empty"), "");
  EXPECT_EQ(Files::readAll(path("empty")), "");
  EXPECT_EQ(Files::readAll(dir_), std::nullopt);  // a folder is not a file
}

TEST_F(FilesTest, WriteAtomicReplacesAndLeavesNoTemporary) {
  const std::string p = path("sub/dir/a.save");  // missing folders are created
  ASSERT_TRUE(Files::writeAtomic(p, "first"));
  EXPECT_EQ(slurp(p), "first");
  ASSERT_TRUE(Files::writeAtomic(p, std::string(100000, 'x')));
  EXPECT_EQ(slurp(p), std::string(100000, 'x'));
  ASSERT_TRUE(Files::writeAtomic(p, ""));
  EXPECT_EQ(slurp(p), "");
  EXPECT_FALSE(fs::exists(p + ".tmp"));

  // A stale temporary from an interrupted save is simply overwritten.
  spit(p + ".tmp", "stale");
  ASSERT_TRUE(Files::writeAtomic(p, "second"));
  EXPECT_EQ(slurp(p), "second");
  EXPECT_FALSE(fs::exists(p + ".tmp"));

  EXPECT_TRUE(Files::remove(p));
  EXPECT_FALSE(Files::exists(p));
  // Success means the file is not there afterwards, so removing it twice succeeds twice.
  EXPECT_TRUE(Files::remove(p));  // already gone
}

TEST_F(FilesTest, WriteAtomicFailureKeepsTheOldFile) {
  // The target is a folder: the rename fails after the temporary was written.
  fs::create_directory(path("folder"));
  EXPECT_FALSE(Files::writeAtomic(path("folder"), "data"));
  EXPECT_TRUE(fs::is_directory(path("folder")));
  // A failed save removes the temporary it made itself, unlike the next case, where a folder that
  // was already there keeps its place.
  EXPECT_FALSE(fs::exists(path("folder.tmp")));
  EXPECT_TRUE(Log::contains("folder", LogLevel::Error));

  // The temporary name is taken by a folder: nothing can be written; the old file survives
  // and the folder that is not ours stays.
  spit(path("old.save"), "old");
  fs::create_directory(path("old.save.tmp"));
  EXPECT_FALSE(Files::writeAtomic(path("old.save"), "new"));
  EXPECT_EQ(slurp(path("old.save")), "old");
  EXPECT_TRUE(fs::is_directory(path("old.save.tmp")));

  // The parent is a file.
  spit(path("plain"), "x");
  // The missing-folder step cannot create "plain" as a folder because a file has that name, and
  // that file must stay as it was.
  EXPECT_FALSE(Files::writeAtomic(path("plain/child"), "data"));
  EXPECT_EQ(slurp(path("plain")), "x");
}

// A one-byte type with a negative value and a gap, so a round trip shows whether sign and value
// survive rather than just a small positive index.
enum class Mood : int8_t { Calm, Tired = 7, Excited = -3 };

struct Course {
  static constexpr uint32_t kSaveVersion = 1;
  std::string name;
  float score = 0;
  template <class A>
  void serialize(A& ar) {
    // The same method saves and loads, so the order here is the order of the bytes. Reordering
    // fields or changing their types makes existing files unreadable or misread unless
    // kSaveVersion changes too.
    ar(name, score);
  }
  bool operator==(const Course&) const = default;
};

// Mixes the kinds of field a save may hold: text, wide integer, floating point, enum, list, map
// and nested records. The defaulted comparison covers all of them, so a field that was added but
// left out of serialize shows up as a failed round trip once the sample gives it a value other
// than its default.
struct PlayerRecord {
  static constexpr uint32_t kSaveVersion = 1;
  std::string name;
  int64_t money = 0;
  double hours = 0;
  Mood mood = Mood::Calm;
  std::vector<std::string> friends;
  std::map<std::string, int> flags;
  std::vector<Course> courses;
  template <class A>
  void serialize(A& ar) {
    ar(name, money, hours, mood, friends, flags, courses);
  }
  bool operator==(const PlayerRecord&) const = default;
};

// Shares its version and first field with WiderRecord, so the version check lets each through as
// the other and only the amount of payload tells them apart.
struct SmallRecord {
  static constexpr uint32_t kSaveVersion = 1;
  std::string name;
  template <class A>
  void serialize(A& ar) {
    ar(name);
  }
};

struct WiderRecord {
  static constexpr uint32_t kSaveVersion = 1;
  std::string name;
  std::vector<std::string> more;
  std::string tail;
  template <class A>
  void serialize(A& ar) {
    ar(name, more, tail);
  }
};

PlayerRecord samplePlayer() {
  PlayerRecord r;
  // Ten bytes: six for the two characters, then tab, newline, NUL and x. Without the length the
  // string would end at the NUL and the test would lose its hardest part.
  r.name = std::string("李明\t\n\0x", 10);
  // Does not fit in 32 bits, so a narrowed field would be noticed.
  r.money = -1234567890123;
  // This sum is not exactly 0.3 in binary, so any rounding on the way through the file breaks the
  // equality.
  r.hours = 0.1 + 0.2;
  r.mood = Mood::Excited;
  r.friends = {"王芳", "", "张伟"};
  r.flags = {{"有存档3.0", 1}, {"社团", -5}};
  r.courses = {{"高等数学", 91.5f}, {"英语", 0.3f}};
  return r;
}

using SaveFileTest = TempDataFolder;

TEST_F(SaveFileTest, RoundTripsARecord) {
  const std::string p = Files::persistentPath() + "/player.save";
  const PlayerRecord r = samplePlayer();
  ASSERT_TRUE(SaveFile::write(p, r));
  // Compares an optional with a record; a refused file gives an empty optional, which equals no
  // record, so one check covers both success and content.
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), r);
  EXPECT_EQ(slurp(p).substr(0, 4), "CSAV");

  ASSERT_TRUE(SaveFile::write(p, PlayerRecord{}));  // overwrite with an empty record
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), PlayerRecord{});
  EXPECT_FALSE(Log::contains("", LogLevel::Warning));
}

TEST_F(SaveFileTest, MissingFileIsInfoNotWarning) {
  EXPECT_EQ(SaveFile::read<PlayerRecord>(path("none.save")), std::nullopt);
  EXPECT_TRUE(Log::contains("none.save", LogLevel::Info));
  EXPECT_FALSE(Log::contains("none.save", LogLevel::Warning));
}

TEST_F(SaveFileTest, EveryTruncationIsRefused) {
  const std::string p = path("t.save");
  ASSERT_TRUE(SaveFile::write(p, samplePlayer()));
  const std::string full = slurp(p);
  // Cuts at every length from 0 to one byte short of the full file, so header and payload are both
  // covered. Even the file of no bytes must warn, whereas a missing file is only logged as
  // information.
  for (size_t n = 0; n < full.size(); ++n) {
    spit(p, std::string_view(full).substr(0, n));
    Log::startCapture();
    EXPECT_EQ(SaveFile::read<PlayerRecord>(p), std::nullopt) << "cut at " << n;
    EXPECT_TRUE(Log::contains("t.save", LogLevel::Warning)) << "cut at " << n;
  }
}

TEST_F(SaveFileTest, EveryFlippedByteIsRefused) {
  const std::string p = path("f.save");
  ASSERT_TRUE(SaveFile::write(p, samplePlayer()));
  const std::string full = slurp(p);
  for (size_t i = 0; i < full.size(); ++i) {
    // Lowest bit, highest bit and all bits of each byte in turn. Header bytes are included, so a
    // changed version, length or save number has to be noticed as surely as a changed payload.
    for (unsigned char mask : {0x01, 0x80, 0xFF}) {
      std::string damaged = full;
      damaged[i] = static_cast<char>(damaged[i] ^ mask);
      spit(p, damaged);
      EXPECT_EQ(SaveFile::read<PlayerRecord>(p), std::nullopt) << "byte " << i;
    }
  }
  // Extra bytes after the payload are refused too.
  spit(p, full + "x");
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), std::nullopt);
  EXPECT_TRUE(Log::contains("file holds", LogLevel::Warning));
}

// The same fields in a later layout of the record.
struct PlayerRecordV2 : PlayerRecord {
  // Hides the constant of the base while serialize is inherited, so both types write identical
  // payloads and only the stored version can separate them.
  static constexpr uint32_t kSaveVersion = 2;
};

TEST_F(SaveFileTest, EachRecordIsReadOnlyAtItsOwnVersion) {
  const std::string p = path("v.save");
  ASSERT_TRUE(SaveFile::write(p, PlayerRecordV2{samplePlayer()}));
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), std::nullopt);
  EXPECT_TRUE(Log::contains("record version 2, expected 1", LogLevel::Warning));
  EXPECT_EQ(SaveFile::read<PlayerRecordV2>(p), PlayerRecordV2{samplePlayer()});
  // The stamp gives the stored version without naming a record type, so a caller can learn what a
  // file is before choosing how to read it.
  EXPECT_EQ(SaveFile::stampOf(p)->version, 2u);
}

TEST_F(SaveFileTest, FilesOfTheFirstFrameLayoutAreStillRead) {
  std::string file = testing_support::firstLayoutFile(samplePlayer());
  const std::string p = path("old.save");
  spit(p, file);
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), samplePlayer());
  // The first layout carries no save number, and such files report 0.
  EXPECT_EQ(SaveFile::stampOf(p)->saveNumber, 0u);
  EXPECT_EQ(SaveFile::read<PlayerRecordV2>(p), std::nullopt);  // it was version 1
  // One changed bit must still be caught by the checksum, so accepting the older layout does not
  // mean checking it less.
  file[20] = static_cast<char>(file[20] ^ 1);
  spit(p, file);
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), std::nullopt);
  EXPECT_TRUE(Log::contains("checksum", LogLevel::Warning));
}

TEST_F(SaveFileTest, LeftoverTemporaryDoesNotAffectTheSave) {
  const std::string p = path("c.save");
  ASSERT_TRUE(SaveFile::write(p, samplePlayer()));
  // A crash during the next save leaves a half-written temporary beside the good file.
  spit(p + ".tmp", SaveFile::encode("half", 1).substr(0, 10));
  // Reading looks only at the real name, so half a file at the temporary name changes nothing, and
  // the next save below replaces it.
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), samplePlayer());
  PlayerRecord next = samplePlayer();
  next.money = 1;
  ASSERT_TRUE(SaveFile::write(p, next));
  EXPECT_EQ(SaveFile::read<PlayerRecord>(p), next);
  EXPECT_FALSE(fs::exists(p + ".tmp"));
}

TEST_F(SaveFileTest, HugeLengthFieldIsRefusedWithoutAllocating) {
  const std::string p = path("h.save");
  // One past the limit, a huge value, and the largest 64-bit value, where adding even a small
  // header size would wrap round to a small number.
  for (uint64_t length : {SaveFile::kMaxPayload + 1, uint64_t{1} << 62, ~uint64_t{0}}) {
    std::string file = SaveFile::encode("abc", 1);
    // The length field takes bytes 20 to 27 of the frame, lowest byte first. The expected message
    // is about the limit, so the field must be judged before it is compared with the file size or
    // used to reserve memory.
    for (int i = 0; i < 8; ++i) file[20 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    spit(p, file);
    Log::startCapture();
    EXPECT_EQ(SaveFile::readPayload(p, 1), std::nullopt);
    EXPECT_TRUE(Log::contains("over the limit", LogLevel::Warning)) << length;
  }
  // Writing keeps the same limit, so no file is produced that reading would then refuse.
  EXPECT_FALSE(SaveFile::writePayload(p, std::string(SaveFile::kMaxPayload + 1, 'x'), 1));
}

TEST_F(SaveFileTest, RecordOfAnotherShapeIsRefused) {
  const std::string p = path("s.save");
  ASSERT_TRUE(SaveFile::write(p, SmallRecord{"小"}));
  // The payload is 11 bytes, a length of 8 and a character of 3. The name uses them all, and
  // nothing is left for the count that starts the next field.
  EXPECT_EQ(SaveFile::read<WiderRecord>(p), std::nullopt);  // runs out of data
  EXPECT_TRUE(Log::contains("decoding failed", LogLevel::Warning));

  ASSERT_TRUE(SaveFile::write(p, WiderRecord{"大", {"a"}, "b"}));
  // The name decodes without trouble, but the list and the tail remain unread. Leftover bytes
  // count as a mismatch, because otherwise fields would be dropped silently.
  EXPECT_EQ(SaveFile::read<SmallRecord>(p), std::nullopt);  // data left over
  EXPECT_TRUE(Log::contains("longer than the record", LogLevel::Warning));

  // A valid frame whose payload claims an absurd string length.
  ASSERT_TRUE(SaveFile::writePayload(p, std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8), 1));
  // The frame and its checksum are valid, so the refusal has to come from the decoder: the length
  // read is 2^63 - 1 and no bytes follow it.
  EXPECT_EQ(SaveFile::read<SmallRecord>(p), std::nullopt);
}

TEST_F(SaveFileTest, WriteFailureIsReported) {
  fs::create_directory(path("taken"));
  EXPECT_FALSE(SaveFile::write(path("taken"), samplePlayer()));
  EXPECT_TRUE(Log::contains("taken", LogLevel::Error));
}

}  // namespace

namespace {

// Holds the kinds of field whose stored form can claim something untrue: a bool that is neither 0
// nor 1, a string length, and element counts for strings and for plain numbers.
struct Flags {
  static constexpr uint32_t kSaveVersion = 1;
  bool single = true;
  std::vector<std::string> names;
  std::vector<int> counts;
  template <class A>
  void serialize(A& ar) {
    ar(single, names, counts);
  }
};

// The payload as cereal writes it, with one field's bytes replaced.
std::string flagsPayload() {
  std::ostringstream out(std::ios::binary);
  {
    // Writes with the archive directly, so the result has no header or checksum and the tests can
    // change any byte without an earlier check stepping in.
    cereal::BinaryOutputArchive archive(out);
    archive(Flags{true, {"小明", "阿成"}, {1, 2, 3}});
  }
  return out.str();
}

// Takes the string by value, so the good payload stays intact for the next case. The total size
// does not change, and the bytes go lowest first, as the binary archive stores them on a
// little-endian machine; at + 8 must not pass the end.
std::string withU64At(std::string s, size_t at, uint64_t v) {
  for (int i = 0; i < 8; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

TEST(SaveReaderTest, NoStoredLengthOrFlagIsTrusted) {
  const std::string good = flagsPayload();
  // Shows that the untouched payload decodes, so each refusal below is due to the bytes that were
  // changed.
  ASSERT_TRUE(SaveFile::decodePayload<Flags>(good, "good"));
  // Layout: bool (1), count of names (8), "小明" length (8) + 6 bytes, "阿成" length (8) + 6,
  // count of counts (8), three ints.
  struct Case {
    const char* what;
    std::string payload;
    const char* reason;
  };
  // The offsets follow from the layout: the names count is at 1, the first name's length at 9, the
  // second's at 23, the counts' length at 37 and the ints at 45 to 56. Eight ints would need 32
  // bytes where 12 remain. With three names claimed, the 3 at offset 37 is taken for a name
  // length, bytes 45 to 47 for that name, and the next eight for an enormous count.
  const Case cases[] = {
      {"a bool of 2", std::string(1, '\x02') + good.substr(1), "a bool stored as 2"},
      {"a bool of 255", std::string(1, '\xff') + good.substr(1), "a bool stored as 255"},
      {"two thousand million names", withU64At(good, 1, uint64_t{1} << 31),
       "a length of 2147483648"},
      {"a name of two thousand million bytes", withU64At(good, 9, uint64_t{1} << 31),
       "a length of 2147483648"},
      {"the largest count", withU64At(good, 1, ~uint64_t{0}), "a length of"},
      {"more ints than bytes", withU64At(good, 37, 8), "a vector longer than what is left"},
      {"one name too many", withU64At(good, 1, 3), "decoding failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log::startCapture();
    EXPECT_EQ(SaveFile::decodePayload<Flags>(c.payload, "x.save"), std::nullopt);
    EXPECT_TRUE(Log::contains(c.reason, LogLevel::Warning)) << Log::captured().back();
    Log::stopCapture();
  }
}

// Any bytes of the right size decode into these two fields, so only the range check can tell a
// damaged record from a good one.
struct Ranged {
  static constexpr uint32_t kSaveVersion = 1;
  int day = 1;
  float share = 0;
  template <class A>
  void serialize(A& ar) {
    ar(day, share);
  }
  // Optional: a record without this method, such as Flags, is decoded with no range check. The
  // name passed to within appears in the log message, as in "day = 11".
  void checkRange(RecordCheck& c) const {
    c.within("day", day, 1, 10);
    c.within("share", share, 0.0f, 1.0f);
  }
};

TEST(SaveReaderTest, AValueOutsideItsRangeIsADamagedRecord) {
  const auto payload = [](Ranged r) {
    std::ostringstream out(std::ios::binary);
    {
      cereal::BinaryOutputArchive archive(out);
      archive(r);
    }
    return out.str();
  };
  // Both values sit on their upper bound, which shows that the bounds themselves are allowed.
  EXPECT_TRUE(SaveFile::decodePayload<Ranged>(payload({10, 1.0f}), "r"));
  // NaN needs its own case because every ordered comparison with it is false: a check that only
  // asks "below the minimum or above the maximum" would let it pass.
  const std::pair<Ranged, const char*> cases[] = {
      {{-2030043134, 0}, "day = -2030043134 is outside 1 .. 10"},
      {{11, 0}, "day = 11"},
      {{5, std::numeric_limits<float>::quiet_NaN()}, "share = nan"},
      {{5, INFINITY}, "share = inf"},
      {{5, -0.5f}, "share = -0.5"},
  };
  for (const auto& [r, reason] : cases) {
    SCOPED_TRACE(reason);
    Log::startCapture();
    EXPECT_EQ(SaveFile::decodePayload<Ranged>(payload(r), "r.save"), std::nullopt);
    EXPECT_TRUE(Log::contains(std::string("damaged record: ") + reason, LogLevel::Warning));
    Log::stopCapture();
  }
}

}  // namespace

namespace {

using FilesSafetyTest = TempDataFolder;

TEST_F(FilesSafetyTest, NothingButARegularFileIsEverOpenedForReading) {
  const std::string fifo = path("pipe.save");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A pipe with no writer would block an ordinary open for ever.
  EXPECT_EQ(Files::read(fifo).status, Files::ReadStatus::NotRegular);
  EXPECT_EQ(Files::readAll(fifo), std::nullopt);
  // The save reader goes through the same refusal, so a pipe in place of a save cannot hang
  // loading.
  EXPECT_EQ(SaveFile::readPayload(fifo, 1), std::nullopt);
  EXPECT_TRUE(Log::contains("not a regular file", LogLevel::Warning));
  EXPECT_EQ(Files::read(dir_).status, Files::ReadStatus::NotRegular);
  EXPECT_EQ(Files::read(path("none")).status, Files::ReadStatus::Missing);

  spit(path("big"), std::string(100, 'x'));
  // Unlike readAll, which gives nothing for a file over the limit, read reports TooLarge and still
  // hands over the first 40 bytes, so callers must look at the status before treating bytes as the
  // whole file.
  Files::ReadResult r = Files::read(path("big"), 40);
  EXPECT_EQ(r.status, Files::ReadStatus::TooLarge);
  EXPECT_EQ(r.bytes, std::string(40, 'x'));  // what fits, for a reader that can use a part
}

TEST_F(FilesSafetyTest, TheTemporaryFileIsAlwaysCreatedAnew) {
  const std::string p = path("x.save");
  const std::string elsewhere = path("elsewhere");
  spit(elsewhere, "someone else's");
  // A link planted at the temporary name is replaced, never written through.
  fs::create_symlink(elsewhere, p + ".tmp");
  ASSERT_TRUE(Files::writeAtomic(p, "mine"));
  // Opening the existing name for writing would have followed the link and changed this file
  // instead.
  EXPECT_EQ(slurp(elsewhere), "someone else's");
  EXPECT_EQ(slurp(p), "mine");
  // So is a pipe, which an ordinary open would block on.
  ASSERT_EQ(mkfifo((p + ".tmp").c_str(), 0600), 0);
  ASSERT_TRUE(Files::writeAtomic(p, "again"));
  EXPECT_EQ(slurp(p), "again");
  // symlink_status looks at the name itself; a plain exists would follow a link and miss one that
  // points nowhere.
  EXPECT_FALSE(fs::exists(fs::symlink_status(p + ".tmp")));
  // Only the user may read what is saved.
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// The name chosen depends on what is already there: .damaged first, then .damaged-2 because the
// first is taken. Earlier damaged saves therefore stay available, and a file that is not there
// gives no path and an error in the log.
TEST_F(FilesSafetyTest, AFileMovedAsideNeverReplacesAnother) {
  spit(path("a.save"), "first");
  EXPECT_EQ(Files::moveAside(path("a.save")), fs::path(path("a.save.damaged")));
  spit(path("a.save"), "second");
  EXPECT_EQ(Files::moveAside(path("a.save")), fs::path(path("a.save.damaged-2")));
  EXPECT_EQ(slurp(path("a.save.damaged")), "first");
  EXPECT_EQ(slurp(path("a.save.damaged-2")), "second");
  EXPECT_FALSE(fs::exists(path("a.save")));
  EXPECT_EQ(Files::moveAside(path("a.save")), std::nullopt);
  EXPECT_TRUE(Log::contains("cannot move", LogLevel::Error));
}

TEST_F(FilesSafetyTest, TheFolderWithoutAHomeIsPrivateToTheUser) {
  const char* oldTmp = getenv("TMPDIR");
  const std::optional<std::string> saved =
      oldTmp ? std::optional<std::string>(oldTmp) : std::nullopt;
  // Sends the shared temporary folder into this test's own folder, so the name expected below
  // cannot clash with a real one on the machine.
  setenv("TMPDIR", dir_.c_str(), 1);
  // The user id in the name gives each user of a shared temporary folder a different path.
  const fs::path expected = dir_ / ("campus-life-" + std::to_string(getuid()));
  const auto mode = [](const fs::path& p) {
    // Reads the entry itself rather than what a link points to, so a link cannot pass with the
    // permissions of its target.
    return fs::symlink_status(p).permissions() & fs::perms::all;
  };

  EXPECT_EQ(Files::privateTempFolder("campus-life"), expected);
  EXPECT_EQ(mode(expected), fs::perms::owner_all);
  // One of ours left open to others is closed again.
  fs::permissions(expected, fs::perms::all);
  EXPECT_EQ(Files::privateTempFolder("campus-life"), expected);
  EXPECT_EQ(mode(expected), fs::perms::owner_all);
  // A link someone put in its place, or a folder of another user, is not used.
  fs::remove(expected);
  fs::create_directory(dir_ / "theirs");
  fs::create_directory_symlink(dir_ / "theirs", expected);
  fs::path fresh = Files::privateTempFolder("campus-life");
  EXPECT_NE(fresh, expected);
  // Another name is used when the usual one is taken by something unsuitable, and it must be a
  // real folder, not a link to one.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(fresh)));
  EXPECT_EQ(mode(fresh), fs::perms::owner_all);
  // Giving a folder to another user needs root, so the foreign-owner case runs only there.
  if (getuid() == 0) {
    fs::remove(expected);
    fs::create_directory(expected);
    ASSERT_EQ(chown(expected.c_str(), 65534, 65534), 0);
    EXPECT_NE(Files::privateTempFolder("campus-life"), expected);
  }
  if (saved)
    setenv("TMPDIR", saved->c_str(), 1);
  else
    unsetenv("TMPDIR");
}

}  // namespace
