// Loading a tournament map, and the host's working-directory switch that
// wraps every callback of a shared-library module.
#include "host/PlayerDataFolder.h"
#include "map/MapFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

const fs::path kFightingSpirit = fs::path(QUORL_BENCH_MAPS_DIR) / "fighting-spirit.qmap";

void loadTournamentMap(benchmark::State& state) {
  for (auto _ : state) {
    quorl::engine::MapLoadResult loaded = quorl::engine::loadMap(kFightingSpirit);
    if (!loaded) throw std::runtime_error(loaded.error);
    benchmark::DoNotOptimize(loaded.map->walkable.data());
  }
}
BENCHMARK(loadTournamentMap)->Unit(benchmark::kMillisecond);

void formatTournamentMap(benchmark::State& state) {
  const quorl::engine::MapLoadResult loaded = quorl::engine::loadMap(kFightingSpirit);
  if (!loaded) throw std::runtime_error(loaded.error);
  for (auto _ : state) benchmark::DoNotOptimize(quorl::engine::formatMap(*loaded.map));
}
BENCHMARK(formatTournamentMap)->Unit(benchmark::kMillisecond);

// One enter and leave: what a module's callback costs on top of itself.
void switchWorkingDirectory(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / "quorl_map_host_bench";
  std::string error;
  const std::optional<quorl::engine::PlayerDataFolder> data = quorl::engine::PlayerDataFolder::prepare(root, error);
  if (!data) throw std::runtime_error(error);
  quorl::engine::WorkingDirectoryScope scope(data->workingDir());
  for (auto _ : state) {
    scope.enter();
    scope.leave();
  }
  fs::remove_all(root);
}
BENCHMARK(switchWorkingDirectory);

}  // namespace
