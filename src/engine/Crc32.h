#pragma once
// CRC-32 as used by zlib, PNG and zip (IEEE polynomial, reflected), for checking that saved
// data comes back unchanged.
#include <cstddef>
#include <cstdint>

namespace engine {

// Checksum of `n` bytes. Pass the previous result as `seed` to continue over more data:
// crc32(b, nb, crc32(a, na)) equals the checksum of a followed by b.
uint32_t crc32(const void* data, size_t n, uint32_t seed = 0);

}  // namespace engine
