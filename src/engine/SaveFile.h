#pragma once
// Binary save records. A record is any type cereal can serialize; on disk it is a small
// header followed by cereal's binary form:
//   "CSAV"  magic, 4 bytes
//   u32     format version
//   u64     payload length in bytes
//   u32     CRC-32 of the payload
//   payload
// all little-endian. The header lets a damaged, foreign or outdated file be refused cleanly
// instead of being decoded into nonsense.
#include <cereal/archives/binary.hpp>
#include <cstdint>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {

inline constexpr uint32_t kSaveFormatVersion = 1;

class SaveFile {
 public:
  static constexpr char kMagic[4] = {'C', 'S', 'A', 'V'};
  static constexpr size_t kHeaderSize = 20;
  // Payloads above this are refused on reading and writing.
  static constexpr uint64_t kMaxPayload = uint64_t{16} << 20;

  // Serializes `record` and replaces the file atomically. False (logged) on failure; the old
  // file is then untouched.
  template <class T>
  static bool write(const std::string& path, const T& record,
                    uint32_t version = kSaveFormatVersion) {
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
    return writePayload(path, payload, version);
  }

  // Reads a record back. nullopt when the file is missing (logged as info) or when it is
  // truncated, damaged, of another format version or does not decode as T (logged as a
  // warning with the reason).
  template <class T>
  static std::optional<T> read(const std::string& path, uint32_t version = kSaveFormatVersion) {
    std::optional<std::string> payload = readPayload(path, version);
    if (!payload) return std::nullopt;
    try {
      std::istringstream in(std::move(*payload), std::ios::binary);
      T record{};
      {
        cereal::BinaryInputArchive archive(in);
        archive(record);
      }
      // Bytes left over mean the record type no longer matches what was saved.
      if (in.peek() != std::char_traits<char>::eof()) {
        Log::warning("cannot load " + path + ": the saved data is longer than the record");
        return std::nullopt;
      }
      return record;
    } catch (const std::exception& e) {
      Log::warning("cannot load " + path + ": decoding failed: " + e.what());
    } catch (...) {
      Log::warning("cannot load " + path + ": decoding failed");
    }
    return std::nullopt;
  }

  // The framing alone, for data that is not a cereal record.
  static bool writePayload(const std::string& path, std::string_view payload,
                           uint32_t version = kSaveFormatVersion);
  static std::optional<std::string> readPayload(const std::string& path,
                                                uint32_t version = kSaveFormatVersion);
  // Header plus payload exactly as writePayload stores them.
  static std::string encode(std::string_view payload, uint32_t version = kSaveFormatVersion);
};

}  // namespace engine
