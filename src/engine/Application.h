#pragma once
// Process-level services for the game: quitting, opening a web page in the user's browser and
// a stable id for this machine.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
 public:
  // The main loop polls quitRequested() and ends the frame loop when it is set.
  static void quit();
  static bool quitRequested();
  static void resetQuit();

  // Opens an http or https URL in the desktop's browser through "xdg-open", without a shell
  // and without waiting for it. Other schemes, control characters, white space and malformed
  // text are refused. False (logged) when refused or when the opener fails.
  static bool openURL(const std::string& url);
  static bool isOpenableURL(const std::string& url);

  // Runs an argument vector (argv[0] is looked up on PATH) and reports whether it started.
  using Opener = std::function<bool(const std::vector<std::string>& argv)>;
  // Replaces how openURL starts the program; tests use it so no browser opens. An empty
  // function restores the default, spawnDetached.
  static void setOpener(Opener opener);
  // The default opener: posix_spawnp, not waited for. Finished children are reaped on later
  // calls.
  static bool spawnDetached(const std::vector<std::string>& argv);

  // A stable identifier of this machine for this game: 16 hex digits hashed from
  // /etc/machine-id (the id itself is never exposed) or, without one, a random id made once
  // and kept in Settings under "engine.deviceId".
  static std::string deviceUniqueIdentifier();
  // Where the machine id is read from; tests point it elsewhere. An empty path restores
  // /etc/machine-id. Clears the cached identifier.
  static void setMachineIdFile(const std::filesystem::path& path);

  // The game sends no telemetry; these only record the request.
  static void setAnalyticsEnabled(bool enabled);
  static void setPerformanceReportingEnabled(bool enabled);
};

}  // namespace engine
