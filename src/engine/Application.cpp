/*
 * Keeps the quit flag, opens web pages through an external program and derives the device id, all
 * on one state object shared by the static methods. An address is checked first, then handed as an
 * argument vector to the opener that was set, or else to spawnDetached, which keeps the child's
 * pid so that a later spawn can reap it. The id is worked out on the first request and cached
 * until the machine id file is set again.
 */
#include "engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Text.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* kDeviceIdKey = "engine.deviceId";
constexpr const char* kDefaultMachineIdFile = "/etc/machine-id";
constexpr size_t kMaxUrlBytes = 8192;

struct AppState {
  bool quit = false;
  Application::Opener opener;
  std::vector<pid_t> children;  // spawned and not yet reaped
  std::filesystem::path machineIdFile = kDefaultMachineIdFile;
  std::string deviceId;  // cached
};

AppState& state() {
  static AppState s;
  return s;
}

// WNOHANG makes waitpid return 0 for a child still running, so the game never blocks here and that
// pid stays listed. ECHILD means there is nothing left to wait for, so the pid is dropped as well.
void reapChildren() {
  auto& children = state().children;
  std::erase_if(children, [](pid_t pid) {
    const pid_t r = ::waitpid(pid, nullptr, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

// 64-bit FNV-1a, relying on unsigned wrap-around. The bytes are read as unsigned char because a
// negative char would sign-extend and change the hash. Device ids depend on this result, so
// changing it changes them.
uint64_t fnv1a64(std::string_view s) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

// Fills from the last digit backwards and keeps leading zeros: hex(0x1a, 4) gives 001a. Higher
// digits that do not fit are dropped.
std::string hex(uint64_t v, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, v >>= 4) out[static_cast<size_t>(i)] = kDigits[v & 0xF];
  return out;
}

// Accepts just the form hex() writes for 16 digits, so a damaged or upper-case stored id is
// replaced by a new one.
bool isHexId(std::string_view s) {
  if (s.size() != 16) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool isUnicodeSpace(char32_t c) {
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

// Only raises the flag, so the calling code runs on; repeated requests are not logged again.
void Application::quit() {
  if (!state().quit) Log::info("quit requested");
  state().quit = true;
}

bool Application::quitRequested() { return state().quit; }
void Application::resetQuit() { state().quit = false; }

bool Application::isOpenableURL(const std::string& url) {
  if (url.empty() || url.size() > kMaxUrlBytes) return false;
  std::string lowered;
  for (size_t i = 0; i < url.size() && i < 8; ++i) {
    const char c = url[i];
    lowered += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  size_t rest;
  if (lowered.starts_with("https://")) {
    rest = 8;
  } else if (lowered.starts_with("http://")) {
    rest = 7;
  } else {
    return false;
  }
  // A host must follow the scheme.
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') {
    return false;
  }
  for (char32_t c : decodeUtf8(url)) {
    if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0xFFFD || isUnicodeSpace(c)) {
      return false;  // control, white space or invalid UTF-8
    }
  }
  return true;
}

bool Application::openURL(const std::string& url) {
  if (!isOpenableURL(url)) {
    Log::warning("refused to open \"" + url + "\": only plain http and https addresses open");
    return false;
  }
  const std::vector<std::string> argv = {"xdg-open", url};
  const Opener& opener = state().opener;
  // True from the default opener means that the program started, not that a page was shown.
  const bool ok = opener ? opener(argv) : spawnDetached(argv);
  if (!ok) Log::error("could not open " + url);
  return ok;
}

void Application::setOpener(Opener opener) { state().opener = std::move(opener); }

bool Application::spawnDetached(const std::vector<std::string>& argv) {
  // Reaping happens only at the next spawn, so a finished child can stay a zombie until then.
  reapChildren();
  if (argv.empty() || argv[0].empty()) {
    Log::error("spawn: no program given");
    return false;
  }
  // These pointers borrow the strings in argv, which outlive the call; the list must end with a
  // null pointer.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp reports a missing program as an error instead of a failed child.
  const int err = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (err != 0) {
    Log::error("cannot start " + argv[0] + ": " + std::strerror(err));
    return false;
  }
  state().children.push_back(pid);
  return true;
}

std::string Application::deviceUniqueIdentifier() {
  AppState& s = state();
  if (!s.deviceId.empty()) return s.deviceId;
  auto machineId = Files::readAll(s.machineIdFile, 4096);
  // Older systems keep the id only where D-Bus put it.
  if (!machineId && s.machineIdFile == kDefaultMachineIdFile) {
    // Tried for the default path only, so a file chosen through setMachineIdFile is not bypassed
    // when it cannot be read.
    machineId = Files::readAll("/var/lib/dbus/machine-id", 4096);
  }
  // A blank file trims to an empty string and counts as no machine id.
  const std::string id = machineId ? trim(*machineId) : std::string();
  if (!id.empty()) {
    // Salted so the value is ours alone and cannot be matched with other programs' ids.
    s.deviceId = hex(fnv1a64("campus-device:" + id), 16);
    return s.deviceId;
  }
  std::string stored = Settings::GetString(kDeviceIdKey);
  if (!isHexId(stored)) {
    std::random_device rd;
    // Two 32-bit draws form the high and low halves of the 64-bit id.
    const uint64_t r = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    stored = hex(r, 16);
    Settings::SetString(kDeviceIdKey, stored);
    Log::info("no machine id; made a device id and stored it in the settings");
  }
  s.deviceId = stored;
  return s.deviceId;
}

void Application::setMachineIdFile(const std::filesystem::path& path) {
  AppState& s = state();
  s.machineIdFile = path.empty() ? std::filesystem::path(kDefaultMachineIdFile) : path;
  // Without this the next request would still return the id derived from the previous file.
  s.deviceId.clear();
}

void Application::setAnalyticsEnabled(bool enabled) {
  Log::debug(std::string("analytics ") + (enabled ? "enabled" : "disabled") +
             " (the game sends none)");
}

void Application::setPerformanceReportingEnabled(bool enabled) {
  Log::debug(std::string("performance reporting ") + (enabled ? "enabled" : "disabled") +
             " (the game sends none)");
}

}  // namespace engine
