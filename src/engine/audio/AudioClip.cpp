/*
 * Turns resource paths into shared clips and finds a WAV file's length by walking its chunk
 * headers, without decoding sound. load() looks in the cache first, which is emptied whenever
 * Resources::generation() has changed, then finds the file and asks readWavInfo() for the length.
 * Files of other types, and WAV files that cannot be read, still give a clip, with length 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A header with more chunks than this before the sound data is not one we trust.
constexpr int kMaxChunks = 64;
// Reaching this drops the whole cache. Clips held elsewhere live on, but loading their path again
// then makes a second object.
constexpr size_t kMaxCachedClips = 4096;

// WAV numbers are little-endian; putting them together byte by byte works on any host. Bytes 0x44
// 0xAC give 0xAC44 = 44100.
uint16_t u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool readAt(std::ifstream& in, uint64_t offset, unsigned char* out, size_t n) {
  // An earlier short read leaves the stream's fail bits set, and the seek would fail with them.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount()) == n;
}

struct ClipCache {
  uint64_t generation = 0;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

ClipCache& cache() {
  static ClipCache c;
  return c;
}

}  // namespace

AudioClip::AudioClip(std::string path, fs::path file, float length)
    : path_(std::move(path)), file_(std::move(file)), length_(length < 0 ? 0 : length) {}

std::string AudioClip::name() const {
  const size_t slash = path_.find_last_of("/\\");
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::optional<AudioClip::WavInfo> AudioClip::readWavInfo(const fs::path& file) {
  std::error_code ec;
  const uint64_t size = fs::file_size(file, ec);
  if (ec || size < 12) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;

  unsigned char riff[12];
  if (!readAt(in, 0, riff, 12)) return std::nullopt;
  if (std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
    return std::nullopt;

  WavInfo info;
  bool haveFormat = false;
  bool haveData = false;
  uint16_t blockAlign = 0;
  uint32_t bytesPerSecond = 0;
  std::optional<uint32_t> factFrames;
  uint64_t offset = 12;
  // Ends once both needed chunks are found, in either order. offset + 8 <= size keeps `available`
  // below from wrapping under zero, and each pass moves on by at least 8 bytes.
  for (int i = 0; i < kMaxChunks && offset + 8 <= size && !(haveFormat && haveData); ++i) {
    unsigned char head[8];
    if (!readAt(in, offset, head, 8)) break;
    const std::string_view id(reinterpret_cast<char*>(head), 4);
    const uint64_t chunkSize = u32(head + 4);
    const uint64_t body = offset + 8;
    const uint64_t available = size - body;
    if (id == "fmt ") {
      // Both the declared size and the bytes really left must cover the 16 that are read.
      if (chunkSize < 16 || available < 16) return std::nullopt;
      unsigned char fmt[16];
      if (!readAt(in, body, fmt, 16)) return std::nullopt;
      info.format = u16(fmt);
      info.channels = u16(fmt + 2);
      info.sampleRate = u32(fmt + 4);
      bytesPerSecond = u32(fmt + 8);
      blockAlign = u16(fmt + 12);
      info.bitsPerSample = u16(fmt + 14);
      haveFormat = true;
    } else if (id == "fact" && chunkSize >= 4 && available >= 4) {
      unsigned char fact[4];
      if (readAt(in, body, fact, 4)) factFrames = u32(fact);
    } else if (id == "data") {
      // A truncated file, or one written while streaming (size left at 0xFFFFFFFF), holds
      // only what is really there.
      info.dataBytes = std::min(chunkSize, available);
      haveData = true;
    }
    // A chunk of 5 bytes moves the offset by 8 + 5 + 1 = 14. The sum is 64-bit, so even a size of
    // 0xFFFFFFFF only leads past the end of the file and stops the loop.
    offset = body + chunkSize + (chunkSize & 1);  // chunks are padded to an even size
  }
  if (!haveFormat || !haveData) return std::nullopt;
  if (info.channels == 0 || info.sampleRate == 0 || info.sampleRate > 1'000'000)
    return std::nullopt;

  const bool linear = info.format == 1 || info.format == 3 || info.format == 0xFFFE;
  if (linear && blockAlign > 0) {
    // Integer division drops an incomplete last block: 176402 bytes in blocks of 4 are 44100
    // frames, one second at 44100 Hz. Other formats use the frame count from the fact chunk, or
    // failing that the byte rate.
    info.seconds = static_cast<double>(info.dataBytes / blockAlign) / info.sampleRate;
  } else if (factFrames) {
    info.seconds = static_cast<double>(*factFrames) / info.sampleRate;
  } else if (bytesPerSecond > 0) {
    info.seconds = static_cast<double>(info.dataBytes) / bytesPerSecond;
  } else {
    return std::nullopt;
  }
  return info;
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view resourcePath) {
  ClipCache& c = cache();
  if (c.generation != Resources::generation()) {
    c.clips.clear();
    c.generation = Resources::generation();
  }
  const std::string key(resourcePath);
  // The hit may be a null pointer: missing clips are cached too, so a path is looked up and logged
  // once until the cache is emptied.
  if (auto it = c.clips.find(key); it != c.clips.end()) return it->second;

  std::shared_ptr<AudioClip> clip;
  if (auto file = Resources::findClip(resourcePath)) {  // logs a missing clip
    float length = 0;
    std::string ext = file->extension().string();
    // Lets ".WAV" match as well. The cast to unsigned char is needed because tolower is undefined
    // for negative values.
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".wav") {
      if (auto info = readWavInfo(*file)) {
        length = static_cast<float>(info->seconds);
      } else {
        Log::warning("not a WAV file it can read, length unknown: " + file->string());
      }
    }
    clip = std::make_shared<AudioClip>(key, *file, length);
  }
  // Tested before inserting, so the map holds at most kMaxCachedClips entries, null ones included.
  if (c.clips.size() >= kMaxCachedClips) c.clips.clear();
  c.clips.emplace(key, clip);
  return clip;
}

// Only the cache's references go; a clip still in use stays valid.
void AudioClip::clearCache() { cache().clips.clear(); }

}  // namespace engine
