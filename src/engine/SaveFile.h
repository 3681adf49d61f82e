#pragma once
// Binary save records. A record is any type cereal can serialize that names the version of its
// own layout (`static constexpr uint32_t kSaveVersion`, raised whenever its fields change); on
// disk it is a small frame followed by cereal's binary form:
//   "CSAV"  magic, 4 bytes
//   u32     frame layout, 2
//   u32     the record's version
//   u64     save number: which save of a save set the file belongs to (0 outside a set)
//   u64     payload length in bytes
//   u32     CRC-32 of the 28 bytes before it, continued over the payload
//   payload
// all little-endian. Files of the first frame layout ("CSAV", u32 1, u64 length, u32 CRC-32 of
// the payload, payload) are still read, as version 1 of their record with save number 0.
//
// Nothing read is trusted: the frame is checked whole, then the payload is decoded by
// SaveReader (every length inside it checked against the bytes left), and then the record's own
// ranges are checked when it states them (`void checkRange(RecordCheck&) const`). A file that
// fails any of these is refused whole, with the reason logged.
#include <cereal/archives/binary.hpp>
#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/RecordCheck.h"
#include "engine/SaveReader.h"

namespace engine {

template <class T>
concept SaveRecord = requires {
  { T::kSaveVersion } -> std::convertible_to<uint32_t>;
};

class SaveFile {
 public:
  static constexpr char kMagic[4] = {'C', 'S', 'A', 'V'};
  static constexpr uint32_t kFrameLayout = 2;
  static constexpr size_t kHeaderSize = 32;
  static constexpr size_t kFirstLayoutHeaderSize = 20;
  // Payloads above this are refused on reading and writing. A day's records are a few
  // kilobytes; the limit keeps reading any damaged file within a few milliseconds.
  static constexpr uint64_t kMaxPayload = uint64_t{1} << 20;

  // What a file's frame says of it.
  struct Stamp {
    uint32_t version = 0;
    uint64_t saveNumber = 0;
  };
  struct Frame {
    Stamp stamp;
    std::string_view payload;
  };

  // Serializes `record` and replaces the file atomically. False (logged) on failure; the old
  // file is then untouched. Inside an open save of a SaveSet, a member file is stamped with
  // the save's number and its copy of the last complete save is kept.
  template <SaveRecord T>
  static bool write(const std::string& path, const T& record) {
    std::string payload;
    try {
      std::ostringstream out(std::ios::binary);
      {
        cereal::BinaryOutputArchive archive(out);
        archive(record);
      }
      payload = std::move(out).str();
    } catch (const std::exception& e) {
      Log::error("cannot save " + path + ": encoding failed: " + e.what());
      return false;
    }
    return writePayload(path, payload, T::kSaveVersion);
  }

  // Reads a record back. nullopt when the file is missing (logged as info) or when it is
  // truncated, damaged, of another version, out of its ranges or does not decode as T (logged
  // as a warning with the reason). Inside an open load of a SaveSet, a member file is read
  // from its copy of the save being loaded.
  template <SaveRecord T>
  static std::optional<T> read(const std::string& path) {
    std::optional<std::string> payload = readPayload(path, T::kSaveVersion);
    if (!payload) return std::nullopt;
    return decodePayload<T>(*payload, path);
  }

  // Reads a record saved in its present layout or in the one before it. `Earlier` is the
  // earlier layout's record, with its own kSaveVersion; `upgrade` turns a decoded Earlier into
  // a T. Every check of read() holds for either layout.
  template <SaveRecord T, SaveRecord Earlier, class Upgrade>
  static std::optional<T> readUpgrading(const std::string& path, Upgrade upgrade) {
    std::optional<Versioned> found = readPayloadOf(path, {T::kSaveVersion, Earlier::kSaveVersion});
    if (!found) return std::nullopt;
    if (found->version == T::kSaveVersion) return decodePayload<T>(found->payload, path);
    std::optional<Earlier> earlier = decodePayload<Earlier>(found->payload, path);
    if (!earlier) return std::nullopt;
    Log::info("loading " + path + " saved as record version " + std::to_string(found->version));
    return T(upgrade(std::move(*earlier)));
  }

  // The whole reading of one file's bytes, in memory: frame, version, decoding and ranges.
  template <SaveRecord T>
  static std::optional<T> decode(std::string_view file, const std::string& nameForLog) {
    std::string why;
    std::optional<Frame> frame = parseFrame(file, &why);
    if (!frame) {
      Log::warning("cannot load " + nameForLog + ": " + why);
      return std::nullopt;
    }
    if (frame->stamp.version != T::kSaveVersion) {
      Log::warning("cannot load " + nameForLog + ": " +
                   versionMismatch(frame->stamp.version, T::kSaveVersion));
      return std::nullopt;
    }
    return decodePayload<T>(frame->payload, nameForLog);
  }

  // The payload alone, decoded and range-checked.
  template <class T>
  static std::optional<T> decodePayload(std::string_view payload, const std::string& nameForLog) {
    try {
      T record{};
      SaveReader archive(payload);
      archive(record);
      // Bytes left over mean the record type no longer matches what was saved.
      if (archive.left() != 0) {
        Log::warning("cannot load " + nameForLog + ": the saved data is longer than the record");
        return std::nullopt;
      }
      if constexpr (requires(RecordCheck & c) { record.checkRange(c); }) {
        RecordCheck check;
        record.checkRange(check);
        if (!check.ok()) {
          Log::warning("cannot load " + nameForLog + ": damaged record: " + check.problem());
          return std::nullopt;
        }
      }
      return record;
    } catch (const std::exception& e) {
      Log::warning("cannot load " + nameForLog + ": decoding failed: " + e.what());
    } catch (...) {
      Log::warning("cannot load " + nameForLog + ": decoding failed");
    }
    return std::nullopt;
  }

  // The framing alone, for data that is not a cereal record.
  static bool writePayload(const std::string& path, std::string_view payload, uint32_t version);
  static std::optional<std::string> readPayload(const std::string& path, uint32_t version);
  // The same for a file that may hold any of `versions`, with the version it holds.
  struct Versioned {
    uint32_t version = 0;
    std::string payload;
  };
  static std::optional<Versioned> readPayloadOf(const std::string& path,
                                                std::initializer_list<uint32_t> versions);
  // Header plus payload exactly as writePayload stores them.
  static std::string encode(std::string_view payload, uint32_t version, uint64_t saveNumber = 0);
  // The frame of a whole file, checked (magic, layout, length, checksum); nullopt with the
  // reason in `why` when it does not hold.
  static std::optional<Frame> parseFrame(std::string_view file, std::string* why = nullptr);
  // What a file's header says of it, read from the header alone; nullopt when the file is
  // missing or has no header of a save file. Whether the rest of the file holds is checked
  // only when it is read. Logs nothing.
  static std::optional<Stamp> stampOf(const std::string& path);

 private:
  static std::string versionMismatch(uint32_t found, uint32_t expected);
};

}  // namespace engine
