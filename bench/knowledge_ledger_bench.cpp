// The per-frame ledger work on a ledger of 400 records: summaries, radius
// selections, closest searches and the refresh from memory. The units live
// in a small engine game so that every record describes a real unit.
#include "Scenario.h"
#include "SummaryReference.h"

#include "knowledge/LedgerQueries.h"
#include "knowledge/PlayerProfile.h"
#include "knowledge/UnitLedger.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace BWAPI;

namespace
{
constexpr int kSide = 20;
// In pixels. The last row and column lie at 100 + 19 * 48 = 1012, well inside the 2048 pixels of a
// 64-tile map.
constexpr int kSpacing = 48;

// 400 units of one player on a 20 x 20 lattice, types mixed the way a
// mid-game army and economy are; the other player watches from the middle.
class LedgerGame
{
public:
  // Sets up the game, then fills each ledger through the view of the player it belongs to.
  // Broodwar answers for whichever view is current, so the pointer must be switched before each
  // fill.
  LedgerGame()
  {
    quorl::engine::Scenario scenario(quorl::engine::Scenario::flatMap(64, 64));
    owner = scenario.player("Owner", Races::Zerg);
    watcher = scenario.player("Watcher", Races::Terran);
    const std::array<UnitType, 8> types = {UnitTypes::Zerg_Zergling, UnitTypes::Zerg_Hydralisk,
                                           UnitTypes::Zerg_Drone,    UnitTypes::Zerg_Mutalisk,
                                           UnitTypes::Zerg_Overlord, UnitTypes::Zerg_Lurker,
                                           UnitTypes::Zerg_Zergling, UnitTypes::Zerg_Ultralisk};
    for (int y = 0; y < kSide; ++y)
    {
      // Types run along the diagonals of the lattice. Zerglings hold two of the eight places, so
      // they make up about a quarter of the units.
      for (int x = 0; x < kSide; ++x)
        scenario.unit(owner, types[static_cast<std::size_t>((x + y) % 8)],
                      Position(100 + kSpacing * x, 100 + kSpacing * y));
    }
    scenario.unit(watcher, UnitTypes::Terran_Science_Vessel, Position(560, 560));
    run = scenario.start();
    BroodwarPtr = &run->view(owner);
    // Under the owner's view self() is the owner, so this collects the 400 lattice units along
    // with any others the owner has.
    own.addOrRefresh(Broodwar->self()->getUnits());
    BroodwarPtr = &run->view(watcher);
    for (Unit unit : Broodwar->enemy()->getUnits())
      seen.insert(UnitRecord(unit));
    // The constructor leaves the watcher's view selected, so a benchmark that needs the owner's
    // must ask for it.
    seen.summarize();
  }

  // The pointer is global and keeps its value from one benchmark to the next, so each benchmark
  // selects its view before touching a ledger.
  void watchAsOwner() { BroodwarPtr = &run->view(owner); }
  void watchAsWatcher() { BroodwarPtr = &run->view(watcher); }

  // Owns the running game. BroodwarPtr is aimed at views obtained from it, so it has to live as
  // long as the benchmarks do.
  std::unique_ptr<quorl::engine::ScenarioRun> run;
  int owner = 0;
  int watcher = 0;
  UnitLedger own;
  // The owner's units as the watcher remembers them.
  UnitLedger seen;
};

// The game is built on the first call and then shared. Benchmarks call this before their timed
// loop, which keeps the setup out of the measurement.
LedgerGame& game()
{
  static LedgerGame instance;
  return instance;
}

void BM_Summarize(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsOwner();
  // Summarizing writes into the ledger, so a copy is used and the shared one stays as it was for
  // the other benchmarks.
  UnitLedger ledger = g.own;
  for (auto _ : state)
  {
    ledger.summarize();
    benchmark::DoNotOptimize(ledger.fightingValue);
  }
  state.counters["records"] = static_cast<double>(ledger.size());
}
BENCHMARK(BM_Summarize);

// The plain summary, a full walk per distinct type, for comparison.
void BM_SummarizeReference(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsOwner();
  for (auto _ : state)
    benchmark::DoNotOptimize(referenceCounters(g.own));
}
BENCHMARK(BM_SummarizeReference);

void BM_UnitsInRadius(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsOwner();
  const int radius = static_cast<int>(state.range(0));
  std::size_t selected = 0;
  for (auto _ : state)
  {
    // A new ledger is built on every pass, so the time covers its construction and destruction as
    // well as the search.
    UnitLedger near = unitsInRadius(g.own, Position(560, 560), radius);
    selected = near.size();
    benchmark::DoNotOptimize(near);
  }
  state.counters["selected"] = static_cast<double>(selected);
}
// The farthest lattice corner is about 651 pixels from (560, 560), so 750 spans the whole lattice
// while 250 takes only its middle.
BENCHMARK(BM_UnitsInRadius)->Arg(250)->Arg(750);

void BM_UnitsInRadiusSummarized(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsOwner();
  for (auto _ : state)
  {
    // Selection and summary are timed together; comparing with BM_UnitsInRadius at 750 shows what
    // the summary adds.
    UnitLedger near = unitsInRadius(g.own, Position(560, 560), 750);
    near.summarize();
    benchmark::DoNotOptimize(near.fightingValue);
  }
}
BENCHMARK(BM_UnitsInRadiusSummarized);

void BM_ClosestOfType(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsOwner();
  // The limit far exceeds the size of the map, so distance rules out no unit.
  for (auto _ : state)
    benchmark::DoNotOptimize(closestOfType(g.own, UnitTypes::Zerg_Hydralisk, Position(560, 560), 999999));
}
BENCHMARK(BM_ClosestOfType);

void BM_ClosestEngageableByType(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsOwner();
  for (auto _ : state)
    benchmark::DoNotOptimize(closestEngageableByType(g.own, UnitTypes::Zerg_Drone, Position(560, 560), 750));
}
BENCHMARK(BM_ClosestEngageableByType);

void BM_RefreshFromMemory(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsWatcher();
  // Refreshing alters the records, so it works on a copy. The copy is not renewed between
  // iterations: each pass refreshes the outcome of the one before.
  UnitLedger ledger = g.seen;
  // Seen from the watcher, the enemy is the owner of the remembered units. This must be read after
  // the view is switched.
  const Player owner = Broodwar->enemy();
  for (auto _ : state)
  {
    ledger.refreshFromMemory(owner);
    benchmark::DoNotOptimize(ledger);
  }
}
BENCHMARK(BM_RefreshFromMemory);

void BM_OwnProfileUpdate(benchmark::State& state)
{
  LedgerGame& g = game();
  g.watchAsOwner();
  // The profile persists through the loop, so only the first iteration updates a new one. The
  // enemy profile stays in its default state throughout.
  PlayerProfile self;
  const PlayerProfile enemy;
  for (auto _ : state)
  {
    self.updateSelf(enemy);
    benchmark::DoNotOptimize(self.model.armyMarginal);
  }
}
BENCHMARK(BM_OwnProfileUpdate);
} // namespace
