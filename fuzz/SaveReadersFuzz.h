#pragma once
// One input for the readers of what the game finds on disk: the save records, the stored
// settings and the numbers of the scene data. The first byte chooses the reader, the rest is
// what it reads:
//   0-4  a whole save file of the game, player, characters, subjects or hub record (the hub
//        record in its present layout and in the one before the goods)
//   5-9  the same records' payloads alone (no frame), so that every field is reached without
//        first matching a checksum
//   10   the text of settings.ini
//   11   a world scene's file, whose map points then make trips
//   12   a whole achievement file; 13 its payload alone
// Every input must return without a crash, a leak or undefined behaviour. Used by the fuzzer
// (make fuzz) and replayed over its corpus and every input it crashed on by the tests.
#include <cstddef>
#include <cstdint>

namespace fuzzing {

int readOneInput(const uint8_t* data, size_t size);

}  // namespace fuzzing
