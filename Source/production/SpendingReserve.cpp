/*
 * Keeps two totals in step with a map of planned buildings and answers spending questions from
 * them. Adding or removing a plan shifts the totals by its type's price, while reconcile
 * recomputes them from the plans that survive. Current minerals and gas are read afresh on each
 * call.
 */
#include "production/SpendingReserve.h"

#include "knowledge/UnitLedger.h"
#include "knowledge/UnitRecord.h"

#include <algorithm>

using namespace BWAPI;

namespace
{
int ownMinerals()
{
  const Player self = Broodwar->self();
  return self != nullptr ? self->minerals() : 0;
}

int ownGas()
{
  const Player self = Broodwar->self();
  return self != nullptr ? self->gas() : 0;
}

// Build, Land and Place_COP carry tiles; every other command carries pixels.
TilePosition targetTileOf(const UnitCommand& command)
{
  const UnitCommandType type = command.getType();
  if (type == UnitCommandTypes::Build || type == UnitCommandTypes::Land || type == UnitCommandTypes::Place_COP)
    return TilePosition(command.x, command.y);
  // Whole-number division turns pixels into tiles: pixel (1000, 500) lies in tile (31, 15).
  return TilePosition(command.x / 32, command.y / 32);
}

// The kind of command does not matter, so a unit merely moving to a pixel inside the tile also
// keeps a plan alive.
bool someUnitAimsAt(const UnitLedger& own, TilePosition tile)
{
  return std::any_of(own.begin(), own.end(), [tile](const UnitRecord& record) {
    return record.unit != nullptr && targetTileOf(record.unit->getLastCommand()) == tile;
  });
}
} // namespace

bool SpendingReserve::addPlan(UnitType type, TilePosition tile)
{
  if (!plannedBuildings.emplace(type, tile).second)
    return false;
  reservedMinerals += type.mineralPrice();
  reservedGas += type.gasPrice();
  lastPlanFrame = Broodwar->getFrameCount();
  return true;
}

void SpendingReserve::removePlan(UnitType type)
{
  // Leaving early for an unplanned type keeps its price from being subtracted without ever having
  // been added.
  if (plannedBuildings.erase(type) == 0)
    return;
  reservedMinerals -= type.mineralPrice();
  reservedGas -= type.gasPrice();
}

int SpendingReserve::unreservedGas() const
{
  return std::max(0, ownGas() - reservedGas);
}

bool SpendingReserve::canAffordUnit(UnitType type) const
{
  // With 150 gas and 50 of it reserved, a price of 100 fails, because 100 is not greater than 100.
  const bool gasCovered = type.gasPrice() == 0 || ownGas() - reservedGas > type.gasPrice();
  const bool mineralsCovered = type.mineralPrice() == 0 || ownMinerals() > type.mineralPrice();
  return gasCovered && mineralsCovered;
}

bool SpendingReserve::canPlanBuilding(UnitType type) const
{
  return ownMinerals() - reservedMinerals >= type.mineralPrice() && ownGas() - reservedGas >= type.gasPrice() &&
         plannedBuildings.count(type) == 0;
}

void SpendingReserve::reconcile(const UnitLedger& own)
{
  reservedMinerals = 0;
  reservedGas = 0;
  for (auto it = plannedBuildings.begin(); it != plannedBuildings.end();)
  {
    if (someUnitAimsAt(own, it->second))
      ++it;
    else
      it = plannedBuildings.erase(it);
  }
  for (const auto& plan : plannedBuildings)
  {
    reservedMinerals += plan.first.mineralPrice();
    reservedGas += plan.first.gasPrice();
  }
  // One clock serves all plans: if the last was added at frame 1000, they are cleared from frame
  // 1721 on, and a newer plan extends the life of older ones.
  if (!plannedBuildings.empty() && lastPlanFrame < Broodwar->getFrameCount() - planStaleFrames)
  {
    plannedBuildings.clear();
    reservedMinerals = 0;
    reservedGas = 0;
  }
}
