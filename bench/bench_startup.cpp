// The game's start-up as a player meets it: the whole process, from being started to its first
// frame shown and quitting (`frames 1`, `quit`), and the same with 601 frames of the menu, whose
// difference is the cost of a frame. The window goes to the display in the environment
// (DISPLAY), or offscreen without one; the sound device is whatever the machine has.
//
// Counters: CPU seconds (user and system) and peak memory of the process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  double wall = 0, cpu = 0;
  long peakKiB = 0;
  int status = -1;
};

// Runs the game once on a script, its output thrown away.
Run runGame(const fs::path& script, const fs::path& data) {
  const std::string bin = CAMPUS_BINARY;
  std::vector<std::string> args = {bin, "--script", script.string(), "--data-dir", data.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  Run r;
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, bin.c_str(), &io, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) == pid) {
      r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      r.cpu = use.ru_utime.tv_sec + use.ru_utime.tv_usec / 1e6 + use.ru_stime.tv_sec +
              use.ru_stime.tv_usec / 1e6;
      r.peakKiB = use.ru_maxrss;
      r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
  }
  posix_spawn_file_actions_destroy(&io);
  return r;
}

struct Workspace {
  fs::path dir;
  Workspace() {
    char tmpl[] = "/tmp/campus-bench-start-XXXXXX";
    if (const char* made = mkdtemp(tmpl)) dir = made;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  ~Workspace() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  fs::path script(int frames) const {
    const fs::path p = dir / ("frames" + std::to_string(frames));
    std::ofstream(p) << "frames " << frames << "\nquit\n";
    return p;
  }
};

void BM_ProcessStartToFirstFrameAndQuit(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  Workspace w;
  if (w.dir.empty()) return state.SkipWithError("no temporary folder");
  const fs::path script = w.script(frames), data = w.dir / "data";
  runGame(script, data);  // the data folder's first start, and the files in the page cache
  double cpu = 0;
  long peak = 0;
  for (auto _ : state) {
    const Run r = runGame(script, data);
    if (r.status != 0) return state.SkipWithError("the game did not run to its end");
    state.SetIterationTime(r.wall);
    cpu += r.cpu;
    peak = std::max(peak, r.peakKiB);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_ProcessStartToFirstFrameAndQuit)
    ->Arg(1)
    ->Arg(601)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
