/*
 * Copies a unit's live state into a record and derives from it what the unit is worth and whether
 * it is busy building or gathering. The live constructor and update both run readLiveFields and
 * then recomputeCurrentValue, which needs type, stockValue and totalHealth to be set already. The
 * job queries refresh the record first, then look the assigned resource up in the ledger they are
 * given. When the unit is gone they answer from the remembered fields.
 */
#include "knowledge/UnitRecord.h"

#include "map/ResourceLedger.h"

#include <algorithm>

using namespace BWAPI;

namespace
{
// The move-over projection weight: a stored double, 95/96, and its complement
// as computed in double precision.
constexpr double kProjectionWeight = 0.9895833333333334;
constexpr double kSmoothedWeight = 0.01041666666666663;

// BWAPI's extents leave out the centre pixel of each axis, so the 4 makes this 2 x (width +
// height): extents 8, 9, 8 and 9 give 2 x 34 + 4 = 72.
int perimeterOf(UnitType type)
{
  return 2 * (type.dimensionLeft() + type.dimensionUp() + type.dimensionRight() + type.dimensionDown()) + 4;
}

int maxHealthOf(UnitType type)
{
  return type.maxHitPoints() + type.maxShields();
}

int tileOf(int pixel)
{
  // Truncates toward zero, so -5 lies in tile 0.
  return pixel / 32;
}

// A build order older than this is no longer believed to be under way.
constexpr int kBuildJobFrames = 360;

bool isBuildingCommand(UnitCommandType type)
{
  return type == UnitCommandTypes::Build || type == UnitCommandTypes::Morph;
}

// Any one sign is enough, and a plain move is one of them, so isOnBuildJob also has to check the
// age of the command and the assigned resource.
bool isOnTheWayToBuild(const UnitRecord& record)
{
  return record.buildType.isBuilding() || record.order == Orders::Move || record.order == Orders::ZergBuildingMorph ||
         isBuildingCommand(record.lastCommand.getType());
}

bool outOfSight(const ResourceRecord& resource)
{
  // Validity is tested first, so the visibility query only gets tiles on the map; an invalid
  // position does not count as out of sight.
  return resource.position.isValid() && !Broodwar->isVisible(tileOf(resource.position.x), tileOf(resource.position.y));
}
} // namespace

int stockValueOf(UnitType type)
{
  int minerals = type.mineralPrice();
  int supply = type.supplyRequired();
  const int gas = type.gasPrice();
  if (type == UnitTypes::Terran_Bunker)
  {
    // A bunker is worth the marines it holds.
    minerals = 150;
    supply = 2;
  }
  // BWAPI counts supply in halves, so 25 a point is 50 per supply shown in the game. 100 gas, 100
  // minerals and 4 points give 125 + 100 + 100 = 325; 50 minerals and 1 point give 75, halved to
  // 37 for a two-per-egg type.
  int value = static_cast<int>(1.25 * gas + minerals + 25.0 * supply);
  if (type.isTwoUnitsInOneEgg())
    value /= 2;
  return value;
}

// The projected values stay 0, and the null unit makes refreshFromOwnUnit skip such a record.
UnitRecord::UnitRecord(UnitType priced)
  : type(priced)
  , hitPoints(priced.maxHitPoints())
  , shields(priced.maxShields())
  , totalHealth(priced.maxHitPoints() + priced.maxShields())
  , stockValue(stockValueOf(priced))
  , perimeter(perimeterOf(priced))
{
  currentValue = stockValue;
}

UnitRecord::UnitRecord(Unit live)
  : positionValid(true)
  , unitId(live->getID())
  , unit(live)
{
  type = live->getType();
  readLiveFields(live);
  stockValue = stockValueOf(type);
  projectedValue = stockValue;
  smoothedProjectedValue = stockValue;
  perimeter = perimeterOf(type);
  recomputeCurrentValue();
}

void UnitRecord::update(Unit live)
{
  positionValid = true;
  readLiveFields(live);
  const UnitType liveType = live->getType();
  if (liveType == type)
  {
    recomputeCurrentValue();
    // A projection of 200 with a smoothed value of 100 gives 197.92 + 1.04, truncated to 198. Each
    // update with an unchanged type takes one such step, including those the job queries trigger.
    smoothedProjectedValue =
      static_cast<int>(projectedValue * kProjectionWeight + smoothedProjectedValue * kSmoothedWeight);
    return;
  }
  type = liveType;
  stockValue = stockValueOf(type);
  projectedValue = stockValue;
  smoothedProjectedValue = stockValue;
  perimeter = perimeterOf(type);
  recomputeCurrentValue();
}

ResourceRecord* UnitRecord::findResource(ResourceLedger& resources) const
{
  return assignedResource != nullptr ? resources.find(assignedResource) : nullptr;
}

void UnitRecord::releaseResource(ResourceLedger& resources)
{
  if (ResourceRecord* resource = findResource(resources))
    resource->assignedWorkers = std::max(0, resource->assignedWorkers - 1);
  // Cleared last because findResource needs it; a second call then finds nothing and cannot lower
  // the count twice.
  assignedResource = nullptr;
}

bool UnitRecord::isOnBlockerMineral(ResourceLedger& resources) const
{
  const ResourceRecord* resource = findResource(resources);
  return resource != nullptr && isBlockerMineral(*resource);
}

bool UnitRecord::isOnMinerals(ResourceLedger& resources) const
{
  const ResourceRecord* resource = findResource(resources);
  return resource != nullptr && resource->initialAmount >= kBlockerMineralAmount && isMineralFieldType(resource->type);
}

bool UnitRecord::isOnGas(ResourceLedger& resources) const
{
  const ResourceRecord* resource = findResource(resources);
  return resource != nullptr && isGasBuildingType(resource->type);
}

bool UnitRecord::isOnResource(ResourceLedger& resources) const
{
  return isOnMinerals(resources) || isOnGas(resources);
}

bool UnitRecord::isOnBuildJob(ResourceLedger& resources)
{
  refreshFromOwnUnit();
  if (!isOnTheWayToBuild(*this) || framesSinceCommand >= kBuildJobFrames)
    return false;
  if (assignedResource == nullptr)
    return true;
  // An assigned resource the ledger does not know leaves this true, so it does not cancel the
  // build job.
  return !isOnResource(resources);
}

bool UnitRecord::needsGatherReissue(ResourceLedger& resources)
{
  // A new gather order cannot target a resource out of sight: the worker is
  // left on its way.
  if (isResourceOutOfSight(resources))
    return false;
  // A record without a unit also answers true, and the test keeps the next line from dereferencing
  // null.
  if (assignedResource == nullptr || unit == nullptr)
    return true;
  const Unit target = unit->getOrderTarget();
  return target == nullptr || target != assignedResource;
}

bool UnitRecord::isResourceOutOfSight(ResourceLedger& resources)
{
  refreshFromOwnUnit();
  const ResourceRecord* resource = findResource(resources);
  return unit != nullptr && resource != nullptr && outOfSight(*resource);
}

void UnitRecord::refreshFromOwnUnit()
{
  // A gone unit would hand back nothing but placeholders.
  if (unit != nullptr && unit->exists())
    update(unit);
}

// Leaves type alone, so that update can still compare the remembered type with the live one and
// notice a morph.
void UnitRecord::readLiveFields(Unit live)
{
  position = live->getPosition();
  buildType = live->getBuildType();
  shields = live->getShields();
  hitPoints = live->getHitPoints();
  totalHealth = hitPoints + shields;
  // The cast drops the fraction, so movement slower than one pixel per frame on an axis is stored
  // as 0.
  velocityX = static_cast<int>(live->getVelocityX());
  velocityY = static_cast<int>(live->getVelocityY());
  order = live->getOrder();
  lastCommand = live->getLastCommand();
  framesSinceCommand = Broodwar->getFrameCount() - live->getLastCommandFrame();
  isFlying = live->isFlying();
  // Uses the position read above, so it has to come after it.
  groundHeight = Broodwar->getGroundHeight(tileOf(position.x), tileOf(position.y));
  airCooldown = live->getAirWeaponCooldown();
  isStimmed = live->getStimTimer() != 0;
}

void UnitRecord::recomputeCurrentValue()
{
  const int maxHealth = maxHealthOf(type);
  // A type without hit points or shields would otherwise divide by zero.
  if (maxHealth == 0)
  {
    currentValue = 0;
    return;
  }
  // Scales the stock value by remaining health: 100 at 35 of 40 gives 87.5, stored as 87.
  currentValue = static_cast<int>(static_cast<double>(stockValue * totalHealth) / maxHealth);
}

bool isFightingUnit(const UnitRecord& record)
{
  return record.positionValid && isFightingType(record.type);
}

bool isFightingType(UnitType type)
{
  // Excluded up front because workers can attack and overlords detect, so both would pass the test
  // below. Armed or detecting buildings do pass, as nothing here asks whether the type can move.
  if (type.isWorker() || type == UnitTypes::Zerg_Larva || type == UnitTypes::Zerg_Overlord)
    return false;
  return type.canAttack() || type.isSpellcaster() || type.isDetector() || type == UnitTypes::Terran_Bunker ||
         (type.isFlyer() && type.spaceProvided() > 0);
}
