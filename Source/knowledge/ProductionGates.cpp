#include "knowledge/ProductionGates.h"

#include "core/QuorlAIModule.h"
#include "knowledge/LedgerQueries.h"
#include "knowledge/UnitLedger.h"

#include <BWAPI.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace BWAPI;

namespace
{
// Natural logarithm, 0 for values that are not positive.
double logOrZero(double x)
{
  return x > 0.0 ? std::log(x) : 0.0;
}

int finishedCount(UnitType type, const UnitLedger& own)
{
  return countOfType(type, own) - countInProduction(type, own);
}

int countMineralWorkers(Player self)
{
  int count = 0;
  for (Unit unit : self->getUnits())
  {
    if (unit->exists() && unit->getType().isWorker() && (unit->isGatheringMinerals() || unit->isCarryingMinerals()))
      ++count;
  }
  return count;
}

bool isOwnBase(const UnitRecord& record)
{
  const UnitType type = record.type;
  return record.positionValid && (type == UnitTypes::Zerg_Lair || type == UnitTypes::Zerg_Hive ||
                                  (type == UnitTypes::Zerg_Hatchery && record.unit != nullptr &&
                                   record.unit->isCompleted()));
}

// Mineral fields of the map within 320 pixels of a finished own base.
int countNearMineralFields(const UnitLedger& own)
{
  constexpr std::int64_t kNear = 320;
  std::vector<Position> bases;
  for (const UnitRecord& record : own)
  {
    if (isOwnBase(record))
      bases.push_back(record.position);
  }
  int count = 0;
  for (Unit mineral : Broodwar->getStaticMinerals())
  {
    const Position at = mineral->getInitialPosition();
    const auto near = [at](Position base) {
      const std::int64_t dx = at.x - base.x;
      const std::int64_t dy = at.y - base.y;
      return dx * dx + dy * dy <= kNear * kNear;
    };
    if (std::any_of(bases.begin(), bases.end(), near))
      ++count;
  }
  return count;
}
} // namespace

GateReadings readGateReadings()
{
  GateReadings readings;
  if (BroodwarPtr == nullptr || Broodwar->self() == nullptr)
    return readings;
  const Player self = Broodwar->self();
  const UnitLedger& own = selfProfile.units;
  const int drones = countOfType(UnitTypes::Zerg_Drone, own);
  readings.supplyUsed = self->supplyUsed();
  readings.fightingValueLog = logOrZero(own.fightingValue);
  readings.droneValueLog = logOrZero(drones * static_cast<double>(stockValueOf(UnitTypes::Zerg_Drone)));
  readings.finishedArmyTechBuildings =
    finishedCount(UnitTypes::Zerg_Spawning_Pool, own) + finishedCount(UnitTypes::Zerg_Hydralisk_Den, own) +
    finishedCount(UnitTypes::Zerg_Spire, own) + finishedCount(UnitTypes::Zerg_Ultralisk_Cavern, own);
  readings.mineralWorkers = countMineralWorkers(self);
  readings.nearMineralFields = countNearMineralFields(own);
  readings.droneCount = drones;
  return readings;
}
