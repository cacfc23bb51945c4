// The combat simulation's run against the plain scan, on mixed armies of
// 10, 50 and 200 units a side, and the whole simulation work of one frame.

#include "combat_armies.h"
#include "combat_battles.h"
#include "combat_reference_simulation.h"

#include "knowledge/CombatSimulation.h"
#include "knowledge/UnitLedger.h"
#include "production/UnitChoice.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace BWAPI;

namespace
{
// The run to be measured is a template argument, so both benchmarks share the same setup, copying
// and counting, and differ only in the function called.
template <void (*Run)(CombatSimulation&)>
void runBattle(benchmark::State& state)
{
  const int matchup = static_cast<int>(state.range(0));
  const int perSide = static_cast<int>(state.range(1));
  const int shape = static_cast<int>(state.range(2));
  // The battle is built once, outside the timed loop, so generating the armies does not count.
  const Battle battle(matchup, perSide, shape);
  state.SetLabel(std::string(matchupName(matchup)) + " " + shapeName(shape));
  std::size_t survivors = 0;
  for (auto _ : state)
  {
    // Running changes the simulation, so each iteration needs a new copy. The copy is timed too,
    // equally for both runs.
    CombatSimulation simulation = battle.simulation;
    Run(simulation);
    survivors = simulation.sideA.size() + simulation.sideB.size();
    benchmark::DoNotOptimize(survivors);
  }
  // The count comes from the last iteration. Fast and reference runs of the same case can be
  // compared by it as well as by time.
  state.counters["survivors"] = static_cast<double>(survivors);
}

void fastRun(CombatSimulation& simulation)
{
  simulation.run();
}

void BM_RunFast(benchmark::State& state)
{
  runBattle<fastRun>(state);
}

void BM_RunReference(benchmark::State& state)
{
  runBattle<referenceRun>(state);
}

// Gives two arguments per case, nine cases in all. This suits the frame benchmarks, which read no
// shape; runBattle also reads a third argument and needs battleShapes.
void battleSizes(benchmark::internal::Benchmark* benchmark)
{
  for (int matchup : {zergVersusBio, zergVersusGateway, zergVersusAir})
    for (int perSide : {10, 50, 200})
      benchmark->Args({matchup, perSide});
  benchmark->Unit(benchmark::kMicrosecond);
}

void battleShapes(benchmark::internal::Benchmark* benchmark)
{
  // Three shapes, three matchups and three sizes make 27 cases for each benchmark.
  for (int shape : {facing, engaged, distant})
    for (int matchup : {zergVersusBio, zergVersusGateway, zergVersusAir})
      for (int perSide : {10, 50, 200})
        benchmark->Args({matchup, perSide, shape});
  benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RunFast)->Apply(battleShapes);
BENCHMARK(BM_RunReference)->Apply(battleShapes);

// Ledgers keyed by stand-in unit handles that are never dereferenced.
struct FrameLedgers
{
  // Both armies take their handles from this one array, so there is room for 512 units a side; the
  // largest case here uses 400 handles in total.
  static constexpr int maxUnits = 1024;
  // Each element supplies a distinct, well-aligned address. The ledgers hold pointers into this
  // array, so a copy of the whole struct would still refer to the handles of the original.
  std::max_align_t handles[maxUnits];
  UnitLedger own;
  UnitLedger enemy;
  UpgradeLevels levels;

  FrameLedgers(int matchup, int perSide)
  {
    std::mt19937 random(7u + static_cast<unsigned>(perSide));
    RecordStore store;
    // addArmy also produces simulation units, but only the records it puts in the store are wanted
    // here.
    std::vector<SimUnit> ignored;
    // With 50 units a side the spread is 138, which puts the enemy's centre at x = 1500 + 276 +
    // 200 = 1976.
    const int spread = 40 + static_cast<int>(14.0 * std::sqrt(perSide));
    addArmy(ignored, store, zergArmyTypes(), perSide, {Position(1500, 1500), spread, true}, random);
    addArmy(ignored, store, enemyTypes(matchup), perSide, {Position(1500 + 2 * spread + 200, 1600), spread, true},
            random);
    // The records are split by position: the first perSide go to the own ledger and the rest to
    // the enemy's. This depends on the own army having been added first.
    for (std::size_t i = 0; i < store.size(); ++i)
    {
      // The handle must be set before the insert, because the ledger would otherwise receive a
      // record without its own key.
      store[i].unit = reinterpret_cast<Unit>(&handles[i]);
      (i < static_cast<std::size_t>(perSide) ? own : enemy).insert(store[i]);
    }
    // Every upgrade id from 0 to 62 gets an explicit level of zero, and both sides use this same
    // table.
    for (int id = 0; id <= 62; ++id)
      levels[UpgradeType(id)] = 0;
  }
};

// What one frame asks of the simulation: the refill and run of step 4 and
// the own profile's two simulated choices.
void BM_FrameFast(benchmark::State& state)
{
  const int matchup = static_cast<int>(state.range(0));
  const int perSide = static_cast<int>(state.range(1));
  // The ledgers live across iterations, so each refresh works on what the previous one left in
  // them.
  FrameLedgers ledgers(matchup, perSide);
  state.SetLabel(matchupName(matchup));
  CombatSimulation combat;
  // This simulation is passed to the choices explicitly, so the benchmark does not depend on the
  // module-wide one.
  CombatSimulation still;
  const std::set<UnitType> colonies = {UnitTypes::Zerg_Sunken_Colony, UnitTypes::Zerg_Spore_Colony};
  const std::set<UnitType> airOrLurker = {UnitTypes::Zerg_Guardian, UnitTypes::Zerg_Lurker};
  for (auto _ : state)
  {
    refreshSimulations(combat, still, ledgers.own, ledgers.levels, ledgers.enemy, ledgers.levels);
    benchmark::DoNotOptimize(pickUnitBySimulation(still, colonies, ledgers.levels));
    benchmark::DoNotOptimize(pickUnitBySimulation(still, airOrLurker, ledgers.levels));
  }
}

// The same work with the plain run.
void BM_FrameReference(benchmark::State& state)
{
  const int matchup = static_cast<int>(state.range(0));
  const int perSide = static_cast<int>(state.range(1));
  FrameLedgers ledgers(matchup, perSide);
  state.SetLabel(matchupName(matchup));
  CombatSimulation combat;
  CombatSimulation still;
  // These are the four types of the two sets in BM_FrameFast, so both benchmarks run the same
  // number of trial fights.
  const UnitType candidates[] = {UnitTypes::Zerg_Sunken_Colony, UnitTypes::Zerg_Spore_Colony,
                                 UnitTypes::Zerg_Guardian, UnitTypes::Zerg_Lurker};
  for (auto _ : state)
  {
    // Both simulations are reused between iterations and must be emptied first, or the armies
    // would pile up.
    combat.clear();
    still.clear();
    combat.addJittered(ledgers.enemy, false, ledgers.levels);
    still.addAtSpawn(ledgers.enemy, false, ledgers.levels);
    combat.addJittered(ledgers.own, true, ledgers.levels);
    still.addAtSpawn(ledgers.own, true, ledgers.levels);
    referenceRun(combat);
    // Results go back by side: sideA was filled from the own ledger and sideB from the enemy's.
    CombatSimulation::applyResults(ledgers.own, combat.sideA);
    CombatSimulation::applyResults(ledgers.enemy, combat.sideB);
    for (const UnitType candidate : candidates)
    {
      CombatSimulation trial = still;
      // One record is enough, since none of these four types comes two to an egg.
      const UnitRecord record(candidate);
      trial.sideA.push_back(buildSimUnit(record, CombatSimulation::spawnPoint(true), ledgers.levels));
      referenceRun(trial);
      // Only the score is computed; no best candidate is kept, which leaves out a few comparisons
      // that the fast version makes.
      benchmark::DoNotOptimize(simulationScore(trial));
    }
  }
}

BENCHMARK(BM_FrameFast)->Apply(battleSizes);
BENCHMARK(BM_FrameReference)->Apply(battleSizes);
} // namespace
