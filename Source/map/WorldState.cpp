/*
 * Condenses the unit and resource ledgers and the player's bank into a few numbers per frame.
 * updateEveryFrame takes a census of the own unit types, then derives the drone value, supply
 * headroom and hatchery count from it, while bank, supply and worker counts come straight from
 * BWAPI. gasShare and supplyRatio combine the stored logarithms on demand, so they are as fresh as
 * the last update. fieldDistance stands apart and reads only the home distance field.
 */
#include "map/WorldState.h"

#include "knowledge/LedgerQueries.h"
#include "knowledge/UnitLedger.h"
#include "knowledge/UnitRecord.h"
#include "map/ResourceLedger.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>

using namespace BWAPI;

namespace
{
// The Zerg unit types from Zergling to Scourge, by identifier: the ones whose
// supply counts as headroom. Hatcheries are left out on purpose.
constexpr int kFirstSupplyTypeId = 37;
constexpr int kLastSupplyTypeId = 47;

double logOrZero(double x)
{
  // Guards against minus infinity at 0 and NaN below it. An input of 1 also gives 0, so a result
  // of 0 does not prove that there was nothing.
  return x > 0.0 ? std::log(x) : 0.0;
}

template <class Read>
double readSelf(Read read)
{
  const Player self = Broodwar->self();
  // Without an own player the reading is 0, which logOrZero then passes on as 0.
  return self != nullptr ? static_cast<double>(read(self)) : 0.0;
}

template <class Counted>
int countOwnWorkers(Counted counted)
{
  const Player self = Broodwar->self();
  if (self == nullptr)
    return 0;
  int count = 0;
  for (Unit unit : self->getUnits())
  {
    // The predicate is asked only about existing workers, so callers need not test for either.
    if (unit->exists() && unit->getType().isWorker() && counted(unit))
      ++count;
  }
  return count;
}

template <class Values>
int censusEntry(const std::vector<UnitType>& types, const Values& values, UnitType type)
{
  const auto it = std::find(types.begin(), types.end(), type);
  // The position in types is used as an index into values, which is why the census lists must keep
  // equal length.
  return it != types.end() ? values[static_cast<std::size_t>(std::distance(types.begin(), it))] : 0;
}
} // namespace

int cellAt(const MapGrid& grid, Position position)
{
  // Pixel (100, 45) reads cell [12][5]. Division truncates toward zero, so -7 to -1 still land in
  // cell 0; only -8 and below are caught as negative.
  const int x = position.x / 8;
  const int y = position.y / 8;
  if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= grid.size())
    return 0;
  const std::vector<int>& column = grid[static_cast<std::size_t>(x)];
  // Checked against this column's own length, so columns of unequal length are handled.
  return static_cast<std::size_t>(y) < column.size() ? column[static_cast<std::size_t>(y)] : 0;
}

void WorldState::takeCensus(const UnitLedger& own)
{
  std::vector<UnitType> types;
  std::vector<int> counts;
  std::vector<int> inProduction;
  for (const UnitRecord& record : own)
  {
    // The first record of a type counts the whole ledger for it, and later ones are skipped:
    // drone, drone, overlord gives two entries. The cost grows with distinct types times units.
    if (std::find(types.begin(), types.end(), record.type) != types.end())
      continue;
    types.push_back(record.type);
    counts.push_back(countOfType(record.type, own));
    inProduction.push_back(countInProduction(record.type, own));
  }
  // The lists are built aside and moved in together, so the members change only once all three are
  // complete.
  censusTypes = std::move(types);
  censusCounts = std::move(counts);
  censusInProduction = std::move(inProduction);
}

void WorldState::updateFightingValueLog(const UnitLedger& own)
{
  fightingValueLog = logOrZero(own.fightingValue);
}

void WorldState::updateDroneValueLog()
{
  // A record made from the type alone supplies the value of one drone; the number of drones comes
  // from the census, which must be current.
  const double droneValue = UnitRecord(UnitTypes::Zerg_Drone).stockValue;
  droneValueLog = logOrZero(censusCount(UnitTypes::Zerg_Drone) * droneValue);
}

void WorldState::updateSupplyHeadroomLog()
{
  int provided = 0;
  for (int id = kFirstSupplyTypeId; id <= kLastSupplyTypeId; ++id)
  {
    const UnitType type(id);
    provided += type.supplyProvided() * censusCount(type);
  }
  const double used = readSelf([](Player self) { return self->supplyUsed(Races::None); });
  // BWAPI counts supply in half units, so an overlord provides 16. Three overlords with 40 used
  // leave 48 - 40 = 8 and a log of about 2.08. When only hatcheries cover the supply in use, the
  // difference is negative and the log 0.
  supplyHeadroomLog = logOrZero(provided - used);
}

void WorldState::updateSupplyTotalLog()
{
  supplyTotalLog = logOrZero(readSelf([](Player self) { return self->supplyTotal(Races::None); }));
}

void WorldState::updateGasLog()
{
  gasLog = logOrZero(readSelf([](Player self) { return self->gas(); }));
}

void WorldState::updateMineralLog()
{
  mineralLog = logOrZero(readSelf([](Player self) { return self->minerals(); }));
}

void WorldState::countGasWorkers()
{
  // A worker sent to gas while still carrying minerals satisfies this test and the mineral one, so
  // the two counts may overlap.
  gasWorkers = countOwnWorkers([](Unit unit) { return unit->isGatheringGas() || unit->isCarryingGas(); });
}

void WorldState::countMineralWorkers()
{
  mineralWorkers =
    countOwnWorkers([](Unit unit) { return unit->isGatheringMinerals() || unit->isCarryingMinerals(); });
}

void WorldState::countNearMineralFields(const ResourceLedger& resources)
{
  nearMineralFields = static_cast<int>(std::count_if(resources.begin(), resources.end(), [](const auto& entry) {
    // nearOwnBase is what the ledger's last refresh stored, so a field out of sight counts by its
    // last known state.
    return isMineralFieldType(entry.second.type) && entry.second.nearOwnBase;
  }));
}

void WorldState::countHatcheries()
{
  hatcheryCount = censusCount(UnitTypes::Zerg_Hatchery) + censusCount(UnitTypes::Zerg_Lair) +
                  censusCount(UnitTypes::Zerg_Hive);
}

void WorldState::countBlockerMiners(const UnitLedger& own, const ResourceLedger& resources)
{
  blockerMiners = static_cast<int>(std::count_if(own.begin(), own.end(), [&resources](const UnitRecord& record) {
    const ResourceRecord* resource =
      record.assignedResource != nullptr ? resources.find(record.assignedResource) : nullptr;
    return resource != nullptr && isBlockerMineral(*resource);
  }));
}

void WorldState::updateEveryFrame(const UnitLedger& own, const ResourceLedger& resources)
{
  takeCensus(own);
  updateFightingValueLog(own);
  updateDroneValueLog();
  updateSupplyHeadroomLog();
  updateSupplyTotalLog();
  updateGasLog();
  updateMineralLog();
  countGasWorkers();
  countMineralWorkers();
  countNearMineralFields(resources);
  countHatcheries();
  countBlockerMiners(own, resources);
}

int WorldState::censusCount(UnitType type) const
{
  return censusEntry(censusTypes, censusCounts, type);
}

int WorldState::censusInProductionCount(UnitType type) const
{
  return censusEntry(censusTypes, censusInProduction, type);
}

double WorldState::gasShare() const
{
  // At least one positive log keeps the divisor above 0. With 100 gas and 1000 minerals the share
  // is 2/5 = 0.4, much more than the raw ratio of about 0.09. The fallback lies far outside the
  // range 0 to 1 of real shares.
  if (mineralLog > 0.0 || gasLog > 0.0)
    return gasLog / (gasLog + mineralLog);
  return 99999.0;
}

double WorldState::supplyRatio() const
{
  // A total of 64 with a headroom of 8 gives 3 ln 2 over 6 ln 2, or 0.5.
  return supplyTotalLog > 0.0 ? supplyHeadroomLog / supplyTotalLog : 0.0;
}

int WorldState::fieldDistance(Position a, Position b) const
{
  if (homeField.empty() || !a.isValid() || !b.isValid())
    return kUnreachableDistance;
  const int fromA = cellAt(homeField, a);
  const int fromB = cellAt(homeField, b);
  // cellAt answers 0 where the grid has no cell, so that case ends here as well.
  if (fromA <= 1 || fromB <= 1)
    return kUnreachableDistance;
  // Compares distances from home, not the path between the points: cells of 130 and 100 give 30,
  // but two places equally far from home on opposite sides give 0.
  return std::abs(fromA - fromB);
}
