// Continue over a save whose files were damaged in the worst ways found: each case times the
// whole load of the first world (GameManager::LoadAllDate: the five records read from one save
// and taken over by their managers). The damaged file carries the right save number and a valid
// checksum, so the damage reaches the record reader. Every case should stay far under 50 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/scenes/Game.h"
#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SaveFile.h"
#include "engine/Settings.h"

namespace {

using engine::SaveFile;

std::string u64(uint64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
std::string i32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

struct Damage {
  const char* file;
  // The payload of the damaged file, from the intact one.
  std::function<std::string(const std::string&)> payload;
  bool framed = true;  // false: the file's bytes are damaged after framing
};

const Damage kDamage[] = {
    // 0: nothing damaged
    {nullptr, nullptr},
    // 1: the game record of 52 bytes whose list claims two thousand million entries
    {"/gamesave.save", [](const std::string&) { return u64(1u << 31) + std::string(36, '\0'); }},
    // 2: one running condition whose name claims 2 GB
    {"/gamesave.save",
     [](const std::string&) { return u64(1) + u64(1u << 31) + std::string(28, '\0'); }},
    // 3: the hub's contact list as long as a file may be, every name empty (a valid record)
    {"/intera.save",
     [](const std::string&) {
       const uint64_t n = (SaveFile::kMaxPayload - 3 * 8 - 12) / 8;
       std::string p = u64(n) + std::string(n * 8, '\0') + u64(0) + u64(0);
       return p + i32(40) + i32(30) + i32(0);
     }},
    // 4: the game record with as many running conditions as fit (a valid record)
    {"/gamesave.save",
     [](const std::string& intact) {
       const uint64_t n = (SaveFile::kMaxPayload - intact.size()) / 12;
       std::string p = u64(n);
       for (uint64_t i = 0; i < n; ++i) p += u64(0) + i32(1);
       return p + intact.substr(8);
     }},
    // 5: the player's record with one byte flipped
    {"/player.save", nullptr, false},
};

void BM_ContinueOverADamagedSave(benchmark::State& state) {
  const Damage& damage = kDamage[state.range(0)];
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("campus-bench-damaged-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Files::setDataFolder(dir);
  engine::Settings::reload();
  engine::Settings::SetInt(game::GameManager::kHasSaveKey, 2);  // neither start: the bench loads
  engine::Log::setQuiet(true);
  {
    // The first world as the game builds it from its scene file.
    engine::Runtime rt;
    game::registerScenes(rt.scenes());
    rt.scenes().loadNow("01-PipiWorld");
    rt.step();
    game::GameManager* gm = game::GameManager::Instance.get();
    gm->SaveAllDate();
    if (damage.file) {
      const std::string path = engine::Files::persistentPath() + damage.file;
      std::optional<std::string> file = engine::Files::readAll(path);
      const SaveFile::Stamp stamp = *SaveFile::stampOf(path);
      std::string bytes;
      if (damage.framed) {
        bytes = SaveFile::encode(damage.payload(file->substr(SaveFile::kHeaderSize)), stamp.version,
                                 stamp.saveNumber);
      } else {
        bytes = *file;
        bytes[bytes.size() / 2] ^= 0x40;
      }
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
      state.counters["file_bytes"] = static_cast<double>(bytes.size());
    }
    for (auto _ : state) gm->LoadAllDate();
  }
  engine::Files::setDataFolder({});
  engine::Settings::reload();
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_ContinueOverADamagedSave)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
