/*
 * Wraps a payload in a checksummed header and moves it to and from disk, with SaveSet deciding
 * which save a file belongs to. A write goes from the size limit through SaveSet::beforeWrite,
 * encode and an atomic replacement to SaveSet::afterWrite. A read goes from SaveSet::toRead
 * through a bounded file read and parseFrame to the version check. encode and parseHeader rely on
 * the same byte offsets, so a header change has to be made in both.
 */
#include "engine/SaveFile.h"

#include <algorithm>
#include <cstring>

#include "engine/Crc32.h"
#include "engine/Files.h"
#include "engine/SaveSet.h"

namespace engine {

namespace {

// Shifting makes the bytes independent of the host's own order: 0x0102 in 4 bytes goes out as 02
// 01 00 00. Bits above `bytes` are dropped without notice.
void putLe(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Does no bounds check: the caller must know that at + bytes lies within `in`, which is why
// parseHeader tests the size first.
uint64_t getLe(std::string_view in, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) {
    // Without the unsigned char step a byte such as 0xFF could sign-extend and set every higher
    // bit. Widening comes before the shift, which reaches 56.
    v |= static_cast<uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  }
  return v;
}

}  // namespace

std::string SaveFile::encode(std::string_view payload, uint32_t version, uint64_t saveNumber) {
  // The magic has no terminating zero, so its length has to be passed.
  std::string out(kMagic, sizeof kMagic);
  putLe(out, kFrameLayout, 4);
  putLe(out, version, 4);
  putLe(out, saveNumber, 8);
  putLe(out, payload.size(), 8);
  // Taken before the checksum field is appended, while `out` holds exactly 4+4+4+8+8 = 28 bytes,
  // so a damaged version or save number is caught too.
  const uint32_t crc = crc32(payload.data(), payload.size(), crc32(out.data(), out.size()));
  putLe(out, crc, 4);
  out += payload;
  return out;
}

namespace {

// The header's fields, not yet checked against the payload.
struct Header {
  SaveFile::Stamp stamp;
  size_t size = 0;  // of the header itself
  uint64_t length = 0;
  uint32_t crc = 0;
  uint32_t layout = 0;
};

std::optional<Header> parseHeader(std::string_view file, std::string* why) {
  const auto refuse = [&](std::string reason) -> std::optional<Header> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Eight bytes cover the magic and the layout, which then tells how long the rest of the header
  // must be.
  if (file.size() < 8) return refuse("the file is truncated (no complete header)");
  if (std::memcmp(file.data(), SaveFile::kMagic, sizeof SaveFile::kMagic) != 0) {
    return refuse("not a save file (wrong magic)");
  }
  Header h;
  h.layout = static_cast<uint32_t>(getLe(file, 4, 4));
  if (h.layout == 1) {
    // The first layout: its one version field was the version of every record, always 1.
    h.size = SaveFile::kFirstLayoutHeaderSize;
    if (file.size() < h.size) return refuse("the file is truncated (no complete header)");
    h.stamp = {1, 0};
    h.length = getLe(file, 8, 8);
    h.crc = static_cast<uint32_t>(getLe(file, 16, 4));
  } else if (h.layout == SaveFile::kFrameLayout) {
    h.size = SaveFile::kHeaderSize;
    if (file.size() < h.size) return refuse("the file is truncated (no complete header)");
    h.stamp = {static_cast<uint32_t>(getLe(file, 8, 4)), getLe(file, 12, 8)};
    h.length = getLe(file, 20, 8);
    h.crc = static_cast<uint32_t>(getLe(file, 28, 4));
  } else {
    return refuse("unknown frame layout " + std::to_string(h.layout));
  }
  return h;
}

}  // namespace

// The returned payload is a view into `file`, so it is valid only as long as those bytes are.
std::optional<SaveFile::Frame> SaveFile::parseFrame(std::string_view file, std::string* why) {
  std::optional<Header> h = parseHeader(file, why);
  if (!h) return std::nullopt;
  const auto refuse = [&](std::string reason) -> std::optional<Frame> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Still needed after a bounded read: the first layout's header is 12 bytes shorter, leaving room
  // for a payload slightly over the limit.
  if (h->length > kMaxPayload) {
    return refuse("payload length " + std::to_string(h->length) + " is over the limit");
  }
  // Must match exactly, so both a cut file and trailing bytes are refused: 132 bytes with a
  // 32-byte header must state 100. The subtraction cannot wrap, since parseHeader found the header
  // complete.
  if (h->length != file.size() - h->size) {
    return refuse("payload length " + std::to_string(h->length) + " but the file holds " +
                  std::to_string(file.size() - h->size) + " bytes");
  }
  const std::string_view payload = file.substr(h->size);
  const uint32_t expected = h->layout == 1
                                ? crc32(payload.data(), payload.size())
                                : crc32(payload.data(), payload.size(), crc32(file.data(), 28));
  if (expected != h->crc) return refuse("checksum mismatch");
  return Frame{h->stamp, payload};
}

std::string SaveFile::versionMismatch(uint32_t found, uint32_t expected) {
  return "record version " + std::to_string(found) + ", expected " + std::to_string(expected);
}

bool SaveFile::writePayload(const std::string& path, std::string_view payload, uint32_t version) {
  if (payload.size() > kMaxPayload) {
    Log::error("cannot save " + path + ": " + std::to_string(payload.size()) +
               " bytes is over the limit of " + std::to_string(kMaxPayload));
    // Marks an open save as failed, so its commit() will not record it as complete.
    SaveSet::afterWrite(path, false);
    return false;
  }
  // Has to come before the replacement, while the member's old content is still there to be kept.
  // A number of 0 is valid; only an empty optional stops the write.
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
  std::optional<Versioned> found = readPayloadOf(path, {version});
  if (!found) return std::nullopt;
  return std::move(found->payload);
}

std::optional<SaveFile::Versioned> SaveFile::readPayloadOf(
    const std::string& path, std::initializer_list<uint32_t> versions) {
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
                      : "neither it nor its kept copy is of save " + std::to_string(choice.number) +
                            " (damaged, or of another save)");
  }
  // Copy can also name the member itself, when that already holds the wanted save.
  const std::string source = choice.kind == SaveSet::Choice::Copy ? choice.path.string() : path;
  if (source != path) Log::info("loading " + path + " from the copy " + source);
  // One byte over the largest valid file, so an oversized file is recognised as such.
  Files::ReadResult file = Files::read(source, kHeaderSize + kMaxPayload + 1);
  if (file.status == Files::ReadStatus::TooLarge) return refuse("the file is over the limit");
  if (!file.ok()) return refuse("the file cannot be read: " + file.reason);
  std::string why;
  std::optional<Frame> frame = parseFrame(file.bytes, &why);
  if (!frame) return refuse(why);
  // `versions` must not be empty, and its first entry is the one named as expected in the log.
  if (std::find(versions.begin(), versions.end(), frame->stamp.version) == versions.end())
    return refuse(versionMismatch(frame->stamp.version, *versions.begin()));
  // The copy was chosen by its header alone; the file may have changed since.
  if (choice.kind == SaveSet::Choice::Copy && frame->stamp.saveNumber != choice.number)
    return refuse("it changed while it was read");
  // The payload is copied out because the frame only points into `file`, which ends with this
  // call.
  return Versioned{frame->stamp.version, std::string(frame->payload)};
}

std::optional<SaveFile::Stamp> SaveFile::stampOf(const std::string& path) {
  // The header alone: whether the rest holds is checked when the file is read.
  Files::ReadResult file = Files::read(path, kHeaderSize);
  // TooLarge is the usual result here, as any file with a payload exceeds the header-sized limit.
  if (file.status != Files::ReadStatus::Ok && file.status != Files::ReadStatus::TooLarge)
    return std::nullopt;
  std::optional<Header> h = parseHeader(file.bytes, nullptr);
  if (!h) return std::nullopt;
  return h->stamp;
}

}  // namespace engine
