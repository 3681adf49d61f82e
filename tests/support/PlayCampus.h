#pragma once
// Plays the real game headless from a script in its own process, with a data folder of the
// test's, and gives back how it ended and what it printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace testing_support {

struct PlayResult {
  int exitCode = -1;
  std::string output;
};

inline PlayResult playCampus(const std::string& script, const std::string& dataDir, int seed = 11) {
  const std::string path = dataDir + "/script.txt";
  std::ofstream(path) << script;
  const std::string cmd = std::string(CAMPUS_BINARY) + " --headless --seed " +
                          std::to_string(seed) + " --data-dir '" + dataDir + "' --script '" + path +
                          "' 2>&1";
  PlayResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace testing_support
