#pragma once
// A record framed as earlier builds saved it: "CSAV", u32 1, u64 payload length, u32 CRC-32 of
// the payload, then cereal's binary form. Such files must still be read.
#include <cereal/archives/binary.hpp>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/Crc32.h"

namespace testing_support {

template <class T>
std::string firstLayoutFile(const T& record) {
  std::ostringstream out(std::ios::binary);
  {
    cereal::BinaryOutputArchive archive(out);
    archive(record);
  }
  const std::string payload = out.str();
  std::string file = "CSAV";
  const auto le = [&](uint64_t v, int n) {
    for (int i = 0; i < n; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  le(1, 4);
  le(payload.size(), 8);
  le(engine::crc32(payload.data(), payload.size()), 4);
  return file + payload;
}

}  // namespace testing_support
