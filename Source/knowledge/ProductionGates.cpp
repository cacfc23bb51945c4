/*
 * Gathers supply, value logarithms and census counts into one snapshot, which the production
 * model's gates then test.
 */
#include "knowledge/ProductionGates.h"

#include "core/QuorlAIModule.h"

#include <BWAPI.h>

using namespace BWAPI;

namespace
{
int finishedCount(UnitType type)
{
  // The census includes units still in production: 3 counted with 1 in production leaves 2
  // finished.
  return worldState.censusCount(type) - worldState.censusInProductionCount(type);
}
} // namespace

GateReadings readGateReadings()
{
  GateReadings readings;
  // Without a running game or an own player the default readings are returned and the world state
  // is not read.
  if (BroodwarPtr == nullptr || Broodwar->self() == nullptr)
    return readings;
  readings.supplyUsed = Broodwar->self()->supplyUsed();
  readings.fightingValueLog = worldState.fightingValueLog;
  readings.droneValueLog = worldState.droneValueLog;
  readings.finishedArmyTechBuildings =
    finishedCount(UnitTypes::Zerg_Spawning_Pool) + finishedCount(UnitTypes::Zerg_Hydralisk_Den) +
    finishedCount(UnitTypes::Zerg_Spire) + finishedCount(UnitTypes::Zerg_Ultralisk_Cavern);
  readings.mineralWorkers = worldState.mineralWorkers;
  readings.nearMineralFields = worldState.nearMineralFields;
  readings.droneCount = worldState.censusCount(UnitTypes::Zerg_Drone);
  return readings;
}
