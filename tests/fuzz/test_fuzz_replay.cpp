// Every input of the readers' fuzzer, the seeds and each one it ever crashed on, read again:
// each must come back without a crash, and a damaged save must never be taken as a record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SaveReadersFuzz.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const char* folder) {
  std::vector<fs::path> out;
  const fs::path dir = fs::path(CAMPUS_FUZZ_DIR) / folder;
  if (fs::is_directory(dir))
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file() && e.path().filename().string()[0] != '.') out.push_back(e.path());
  return out;
}

void replay(const std::vector<fs::path>& inputs) {
  for (const fs::path& p : inputs) {
    SCOPED_TRACE(p.filename().string());
    std::ifstream in(p, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(fuzzing::readOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              0);
  }
}

TEST(FuzzReplay, TheSeedCorpusReadsBack) {
  const std::vector<fs::path> seeds = inputsIn("corpus");
  ASSERT_FALSE(seeds.empty());
  replay(seeds);
}

TEST(FuzzReplay, EveryInputTheFuzzerCrashedOnReadsBack) { replay(inputsIn("crashes")); }

}  // namespace
