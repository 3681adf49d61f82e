// The libFuzzer entry point over the readers (make fuzz).
#include "SaveReadersFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzing::readOneInput(data, size);
}
