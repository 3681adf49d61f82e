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

// Script lines that read every one of today's conversations (up to `most`) as a player does:
// the phone from its button, the chat app from its icon, the first unread conversation opened
// and left (leaving settles what it gives), again and again, and the phone put away.
inline std::string readChats(int most = 5) {
  std::string s = "frames 60\ntap 640 660\nframes 30\nclick 手机\nframes 60\n";
  for (int i = 0; i < most; ++i)
    s += "click-if WechatIcon\nframes 30\nclick-if MessageIsNotCheckedImage\nframes 60\n"
         "click-if CloseApp\nframes 30\n";
  return s + "click-if PullBackButton\nframes 60\n";
}

}  // namespace testing_support
