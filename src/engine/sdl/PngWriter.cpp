/*
 * Builds a whole PNG in memory and then writes it to disk in one go. Pixels become filtered
 * scanlines, these are wrapped in a zlib stream, and that goes into a single IDAT chunk between
 * IHDR and IEND. encodePng trusts its sizes, so writePng checks them first.
 */
#include "engine/sdl/PngWriter.h"

#include <array>
#include <fstream>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// Built on the first call and shared afterwards; each entry is the CRC-32 remainder of one byte
// value, lowest bit first.
const std::array<uint32_t, 256>& crcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

uint32_t crc(const std::string& bytes, size_t from) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i)
    c = crcTable()[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void put32(std::string& out, uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

// The length counts the data alone, while the CRC covers the type and the data.
void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::string body = type;
  body += data;
  out += body;
  put32(out, crc(body, 0));
}

}  // namespace

std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  // Raw scanlines, each led by filter type 0 (none).
  const size_t row = static_cast<size_t>(width) * 4;
  std::string raw;
  raw.reserve((row + 1) * height);
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(rgba.data()) + y * row, row);
  }

  // zlib stream: header, stored blocks of at most 65535 bytes, Adler-32 of the raw data.
  std::string z = "\x78\x01";
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    // 70000 raw bytes make two blocks, 65535 and then 4465 with the last flag set. 4465 is 0x1171,
    // so its length is stored as 71 11 and the complement as 8E EE, low byte first.
    const bool last = pos + n == raw.size();
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  // Read as unsigned, since a negative char would spoil the sums.
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, (b << 16) | a);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string ihdr;
  put32(ihdr, static_cast<uint32_t>(width));
  put32(ihdr, static_cast<uint32_t>(height));
  ihdr += '\x08';                // bit depth
  ihdr += '\x06';                // colour type: RGBA
  ihdr += std::string(3, '\0');  // deflate, adaptive filtering, no interlace
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  return png;
}

bool writePng(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgba) {
  // The signs are tested before the cast to size_t, and the exact size keeps encodePng from
  // reading past the end of rgba.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::error("screenshot: picture size does not match its pixels");
    return false;
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) {
    Log::error("screenshot: cannot write " + path.string());
    return false;
  }
  const std::string png = encodePng(width, height, rgba);
  f.write(png.data(), static_cast<std::streamsize>(png.size()));
  // Closing flushes what is still buffered, so the test after it also catches a failure at that
  // point.
  f.close();
  if (!f) {
    Log::error("screenshot: writing " + path.string() + " failed");
    return false;
  }
  return true;
}

}  // namespace engine::sdl
