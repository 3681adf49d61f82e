#include "engine/SaveFile.h"

#include <cstring>

#include "engine/Crc32.h"
#include "engine/Files.h"
#include "engine/SaveSet.h"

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

std::string SaveFile::encode(std::string_view payload, uint32_t version, uint64_t saveNumber) {
  std::string out(kMagic, sizeof kMagic);
  putLe(out, kFrameLayout, 4);
  putLe(out, version, 4);
  putLe(out, saveNumber, 8);
  putLe(out, payload.size(), 8);
  const uint32_t crc = crc32(payload.data(), payload.size(), crc32(out.data(), out.size()));
  putLe(out, crc, 4);
  out += payload;
  return out;
}

std::optional<SaveFile::Frame> SaveFile::parseFrame(std::string_view file, std::string* why) {
  const auto refuse = [&](std::string reason) -> std::optional<Frame> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (file.size() < 8) return refuse("the file is truncated (no complete header)");
  if (std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) {
    return refuse("not a save file (wrong magic)");
  }
  const auto layout = static_cast<uint32_t>(getLe(file, 4, 4));
  Frame frame;
  size_t header = 0;
  uint64_t length = 0;
  uint32_t crc = 0;
  uint32_t expected = 0;
  if (layout == 1) {
    // The first layout: its one version field was the version of every record, always 1.
    header = kFirstLayoutHeaderSize;
    if (file.size() < header) return refuse("the file is truncated (no complete header)");
    frame.stamp = {1, 0};
    length = getLe(file, 8, 8);
    crc = static_cast<uint32_t>(getLe(file, 16, 4));
  } else if (layout == kFrameLayout) {
    header = kHeaderSize;
    if (file.size() < header) return refuse("the file is truncated (no complete header)");
    frame.stamp = {static_cast<uint32_t>(getLe(file, 8, 4)), getLe(file, 12, 8)};
    length = getLe(file, 20, 8);
    crc = static_cast<uint32_t>(getLe(file, 28, 4));
  } else {
    return refuse("unknown frame layout " + std::to_string(layout));
  }
  if (length > kMaxPayload) {
    return refuse("payload length " + std::to_string(length) + " is over the limit");
  }
  if (length != file.size() - header) {
    return refuse("payload length " + std::to_string(length) + " but the file holds " +
                  std::to_string(file.size() - header) + " bytes");
  }
  const std::string_view payload = file.substr(header);
  expected = layout == 1 ? crc32(payload.data(), payload.size())
                         : crc32(payload.data(), payload.size(), crc32(file.data(), 28));
  if (expected != crc) return refuse("checksum mismatch");
  frame.payload = payload;
  return frame;
}

std::string SaveFile::versionMismatch(uint32_t found, uint32_t expected) {
  return "record version " + std::to_string(found) + ", expected " + std::to_string(expected);
}

bool SaveFile::writePayload(const std::string& path, std::string_view payload, uint32_t version) {
  if (payload.size() > kMaxPayload) {
    Log::error("cannot save " + path + ": " + std::to_string(payload.size()) +
               " bytes is over the limit of " + std::to_string(kMaxPayload));
    SaveSet::afterWrite(path, false);
    return false;
  }
  const std::optional<uint64_t> number = SaveSet::beforeWrite(path);
  if (!number) {
    SaveSet::afterWrite(path, false);
    return false;
  }
  const bool ok = Files::writeAtomic(path, encode(payload, version, *number));
  SaveSet::afterWrite(path, ok);
  return ok;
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
  const SaveSet::Choice choice = SaveSet::toRead(path);
  if (choice.kind == SaveSet::Choice::None) {
    return refuse(choice.noCompleteSave
                      ? std::string("no save is complete")
                      : "it holds no copy of save " + std::to_string(choice.number));
  }
  const std::string source = choice.kind == SaveSet::Choice::Copy ? choice.path.string() : path;
  if (source != path) Log::info("loading " + path + " from the copy " + source);
  // One byte over the largest valid file, so an oversized file is recognised as such.
  Files::ReadResult file = Files::read(source, kHeaderSize + kMaxPayload + 1);
  if (file.status == Files::ReadStatus::TooLarge) return refuse("the file is over the limit");
  if (!file.ok()) return refuse("the file cannot be read: " + file.reason);
  std::string why;
  std::optional<Frame> frame = parseFrame(file.bytes, &why);
  if (!frame) return refuse(why);
  if (frame->stamp.version != version) return refuse(versionMismatch(frame->stamp.version, version));
  return std::string(frame->payload);
}

std::optional<SaveFile::Stamp> SaveFile::stampOf(const std::string& path) {
  Files::ReadResult file = Files::read(path, kHeaderSize + kMaxPayload);
  if (!file.ok()) return std::nullopt;
  std::optional<Frame> frame = parseFrame(file.bytes);
  if (!frame) return std::nullopt;
  return frame->stamp;
}

}  // namespace engine
