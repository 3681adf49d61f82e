/*
 * Reads a picture's own size from its file, choosing the reader by extension. pictureSize() has
 * Resources find the file, then takes the size from an SVG's root element or from the first bytes
 * of a PNG. The readers return nullopt for anything they cannot use, and the warning is logged in
 * one place at the end.
 */
#include "engine/PictureSize.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// A length of the drawing's root: a positive finite number, "px" or no unit.
std::optional<float> length(const char* text) {
  // "120px" gives 120. "50%" is refused because stof stops before the "%", and a missing attribute
  // arrives as empty text.
  std::string s = text;
  if (s.size() > 2 && s.ends_with("px")) s.resize(s.size() - 2);
  if (s.empty()) return std::nullopt;
  size_t used = 0;
  float v = 0;
  try {
    v = std::stof(s, &used);
  } catch (...) {
    return std::nullopt;
  }
  // stof also accepts "inf" and "nan", hence the finite test.
  if (used != s.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

std::optional<Vec2> drawingSize(const std::filesystem::path& file) {
  pugi::xml_document doc;
  if (!doc.load_file(file.c_str())) return std::nullopt;
  const pugi::xml_node svg = doc.child("svg");
  if (!svg) return std::nullopt;
  const std::optional<float> w = length(svg.attribute("width").value());
  const std::optional<float> h = length(svg.attribute("height").value());
  // Both are needed: with only one usable, the viewBox supplies the two together, so "0 0 64 32"
  // gives 64 x 32.
  if (w && h) return Vec2{*w, *h};
  std::istringstream box(svg.attribute("viewBox").value());
  float x = 0, y = 0, bw = 0, bh = 0;
  if (box >> x >> y >> bw >> bh && std::isfinite(bw) && std::isfinite(bh) && bw > 0 && bh > 0)
    return Vec2{bw, bh};
  return std::nullopt;
}

std::optional<Vec2> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != kSignature[i]) return std::nullopt;
  // PNG stores numbers with the high byte first: 00 00 01 80 is 256 + 128 = 384. Widening before
  // the shift keeps a high top byte out of the sign bit of an int.
  const auto be32 = [&](int at) {
    return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 |
           uint32_t{head[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

std::optional<Vec2> pictureSize(std::string_view sprite) {
  const std::optional<std::filesystem::path> file = Resources::findSprite(sprite);
  // No warning here, as findSprite() logs a missing image itself.
  if (!file) return std::nullopt;
  const std::string ext = file->extension().string();
  std::optional<Vec2> size;
  // The match is exact and in lower case; other formats that findSprite() can return, such as
  // .jpg, end in the warning.
  if (ext == ".svg")
    size = drawingSize(*file);
  else if (ext == ".png")
    size = pngSize(*file);
  if (!size) Log::warning("The size of the picture " + std::string(sprite) + " cannot be read");
  return size;
}

}  // namespace engine
