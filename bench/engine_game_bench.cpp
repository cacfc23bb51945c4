// Frames per second of the headless engine: a whole game between two
// scripted opponents, and two armies of about 100 supply each (plus the
// workers) that meet in the middle of a real map.

#include "Scenario.h"
#include "map/MapFile.h"
#include "opponents/Opponents.h"

#include <benchmark/benchmark.h>

#include <string>

namespace quorl::engine {
namespace {

using namespace BWAPI;

MapData benchMap() {
  MapLoadResult loaded = loadMap(std::string(QUORL_BENCH_MAPS_DIR) + "/fighting-spirit.qmap");
  if (!loaded) throw std::runtime_error(loaded.error);
  return *loaded.map;
}

void WholeGameMarinesAgainstZealots(benchmark::State& state) {
  const MapData map = benchMap();
  long long frames = 0;
  for (auto _ : state) {
    Scenario scenario(map);
    scenario.seed(3).frameLimit(43200).meleeStart();
    scenario.player("marine-medic", Races::Terran, builtInOpponent("marine-medic"));
    scenario.player("zealot-dragoon", Races::Protoss, builtInOpponent("zealot-dragoon"));
    auto run = scenario.start();
    frames += run->runToEnd().frames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeGameMarinesAgainstZealots)->Unit(benchmark::kMillisecond);

// 80 marines and 20 medics against 25 zealots and 25 dragoons, each beside
// its own base with the usual start, for a fixed stretch of play.
void ArmiesOfHundredSupply(benchmark::State& state) {
  const MapData map = benchMap();
  const int frames = static_cast<int>(state.range(0));
  long long played = 0;
  for (auto _ : state) {
    Scenario scenario(map);
    scenario.seed(5).frameLimit(frames).meleeStart();
    const int terran = scenario.player("marine-medic", Races::Terran, builtInOpponent("marine-medic"));
    const int protoss = scenario.player("zealot-dragoon", Races::Protoss, builtInOpponent("zealot-dragoon"));
    const BuildTile t = map.startLocations[0];
    const BuildTile p = map.startLocations[1];
    for (int i = 0; i < 100; ++i) {
      const Position at(t.x * 32 + 64 + (i % 10 - 5) * 20, t.y * 32 + 160 + (i / 10) * 20);
      scenario.unit(terran, i < 80 ? UnitTypes::Terran_Marine : UnitTypes::Terran_Medic, at);
    }
    for (int i = 0; i < 50; ++i) {
      const Position at(p.x * 32 + 64 + (i % 10 - 5) * 30, p.y * 32 + 160 + (i / 10) * 30);
      scenario.unit(protoss, i < 25 ? UnitTypes::Protoss_Zealot : UnitTypes::Protoss_Dragoon, at);
    }
    auto run = scenario.start();
    played += run->runToEnd().frames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
BENCHMARK(ArmiesOfHundredSupply)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorl::engine
