#pragma once
// A tiny PNG writer for screenshots: 8-bit RGBA, uncompressed ("stored") deflate blocks, so it
// needs no compression library. Files are large but any viewer opens them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

// The PNG file for `width` x `height` pixels given row by row, top row first, 4 bytes a pixel
// (R, G, B, A).
std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba);
// Writes it; false (logged) when the size does not match or the file cannot be written.
bool writePng(const std::filesystem::path& path, int width, int height,
              const std::vector<uint8_t>& rgba);

}  // namespace engine::sdl
