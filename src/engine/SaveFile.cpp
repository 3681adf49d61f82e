#include "engine/SaveFile.h"

#include <cstring>

#include "engine/Crc32.h"
#include "engine/Files.h"

namespace engine {

namespace {

void putLe(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint64_t getLe(std::string_view in, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) {
    v |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  }
  return v;
}

}  // namespace

std::string SaveFile::encode(std::string_view payload, uint32_t version) {
  std::string out(kMagic, sizeof kMagic);
  putLe(out, version, 4);
  putLe(out, payload.size(), 8);
  putLe(out, crc32(payload.data(), payload.size()), 4);
  out += payload;
  return out;
}

bool SaveFile::writePayload(const std::string& path, std::string_view payload, uint32_t version) {
  if (payload.size() > kMaxPayload) {
    Log::error("cannot save " + path + ": " + std::to_string(payload.size()) +
               " bytes is over the limit of " + std::to_string(kMaxPayload));
    return false;
  }
  return Files::writeAtomic(path, encode(payload, version));
}

std::optional<std::string> SaveFile::readPayload(const std::string& path, uint32_t version) {
  if (!Files::exists(path)) {
    Log::info("no saved file " + path);
    return std::nullopt;
  }
  const auto refuse = [&](const std::string& why) {
    Log::warning("cannot load " + path + ": " + why);
    return std::nullopt;
  };
  // One byte over the largest valid file, so an oversized file is recognised as such.
  std::optional<std::string> file = Files::readAll(path, kHeaderSize + kMaxPayload + 1);
  if (!file) return refuse("the file cannot be read");
  if (file->size() < kHeaderSize) return refuse("the file is truncated (no complete header)");
  if (std::memcmp(file->data(), kMagic, sizeof kMagic) != 0) {
    return refuse("not a save file (wrong magic)");
  }
  const auto fileVersion = static_cast<uint32_t>(getLe(*file, 4, 4));
  if (fileVersion != version) {
    return refuse("format version " + std::to_string(fileVersion) + ", expected " +
                  std::to_string(version));
  }
  const uint64_t length = getLe(*file, 8, 8);
  if (length > kMaxPayload) {
    return refuse("payload length " + std::to_string(length) + " is over the limit");
  }
  if (length != file->size() - kHeaderSize) {
    return refuse("payload length " + std::to_string(length) + " but the file holds " +
                  std::to_string(file->size() - kHeaderSize) + " bytes");
  }
  const auto crc = static_cast<uint32_t>(getLe(*file, 16, 4));
  if (crc32(file->data() + kHeaderSize, length) != crc) return refuse("checksum mismatch");
  file->erase(0, kHeaderSize);
  return file;
}

}  // namespace engine
