// The per-frame map and production work on a mid-game economy: 400 own
// units, four bases and 64 resources in sight. The resource ledger's refresh,
// the world state's update and the reserve's reconciliation run every frame.
#include "Scenario.h"

#include "knowledge/UnitLedger.h"
#include "map/ResourceLedger.h"
#include "map/WorldState.h"
#include "production/SpendingReserve.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace BWAPI;

namespace
{
// The units stand in a kSide by kSide grid, so 20 gives the 400 units; changing it scales the load
// with its square.
constexpr int kSide = 20;
constexpr int kSpacing = 48;
constexpr int kBases = 4;
constexpr int kFieldsPerBase = 16;

// One economy per benchmark, built before the timed loop starts, so that setup cost stays out of
// the figures. It plays both parts of a frame's caller: it fills the ledgers and then hands them
// to the code being timed.
class EconomyGame
{
public:
  EconomyGame()
  {
    quorl::engine::Scenario scenario(quorl::engine::Scenario::flatMap(64, 64));
    owner = scenario.player("Owner", Races::Zerg);
    scenario.player("Other", Races::Terran);
    const std::array<UnitType, 6> types = {UnitTypes::Zerg_Drone,    UnitTypes::Zerg_Zergling,
                                           UnitTypes::Zerg_Hydralisk, UnitTypes::Zerg_Drone,
                                           UnitTypes::Zerg_Overlord,  UnitTypes::Zerg_Mutalisk};
    for (int y = 0; y < kSide; ++y)
    {
      // Types repeat along the diagonals, and Zerg_Drone stands twice in the table. Unit (3, 0)
      // and unit (2, 1) both take entry 3, a drone.
      for (int x = 0; x < kSide; ++x)
        scenario.unit(owner, types[static_cast<std::size_t>((x + y) % 6)],
                      Position(100 + kSpacing * x, 100 + kSpacing * y));
    }
    std::array<int, kBases * kFieldsPerBase> fields{};
    for (int base = 0; base < kBases; ++base)
    {
      // Bases sit on a 2 by 2 grid: base 3 gets 300 + 500 * 1 on both axes, so (800, 800).
      const Position centre(300 + 500 * (base % 2), 300 + 500 * (base / 2));
      scenario.unit(owner, UnitTypes::Zerg_Hatchery, centre);
      for (int i = 0; i < kFieldsPerBase; ++i)
        fields[static_cast<std::size_t>(base * kFieldsPerBase + i)] = scenario.resource(
          UnitTypes::Resource_Mineral_Field, Position(centre.x - 160 + 20 * i, centre.y - 120), 1500);
    }
    run = scenario.start();
    // Set before the ledgers are filled, because the next line already asks Broodwar for the
    // owner's units.
    BroodwarPtr = &run->view(owner);
    own.addOrRefresh(Broodwar->self()->getUnits());
    for (int field : fields)
    {
      // The scenario's handle is turned into a unit id first, then into the owner's view of that
      // unit.
      const Unit unit = run->view(owner).unitView(run->unitId(field));
      resources.insert(unit, ResourceRecord(unit));
    }
    reserve.addPlan(UnitTypes::Zerg_Spawning_Pool, TilePosition(30, 30));
    reserve.addPlan(UnitTypes::Zerg_Extractor, TilePosition(40, 40));
  }

  // Owns the game that BroodwarPtr points into, so it has to live as long as the ledgers are in
  // use.
  std::unique_ptr<quorl::engine::ScenarioRun> run;
  int owner = 0;
  UnitLedger own;
  // Stays empty: refresh is timed without enemy units.
  UnitLedger enemy;
  ResourceLedger resources;
  WorldState world;
  SpendingReserve reserve;
};

void BM_ResourceRefresh(benchmark::State& state)
{
  EconomyGame game;
  for (auto _ : state)
  {
    game.resources.refresh(game.own, game.enemy);
    benchmark::DoNotOptimize(game.resources.ownRefineryCount);
  }
}
BENCHMARK(BM_ResourceRefresh);

void BM_WorldStateUpdate(benchmark::State& state)
{
  EconomyGame game;
  for (auto _ : state)
  {
    game.world.updateEveryFrame(game.own, game.resources);
    benchmark::DoNotOptimize(game.world.hatcheryCount);
  }
}
BENCHMARK(BM_WorldStateUpdate);

void BM_ReserveReconcile(benchmark::State& state)
{
  EconomyGame game;
  for (auto _ : state)
  {
    // No unit heads for the sites, so the plans are made again each time.
    game.reserve.addPlan(UnitTypes::Zerg_Spawning_Pool, TilePosition(30, 30));
    // The measured time covers addPlan as well as reconcile.
    game.reserve.reconcile(game.own);
    benchmark::DoNotOptimize(game.reserve.reservedMinerals);
  }
}
BENCHMARK(BM_ReserveReconcile);
} // namespace
