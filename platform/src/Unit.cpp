/*
 * Derives unit facts from the basic state a unit reports: its box on the map, distances, nearby
 * units, and conditions read from timers and orders. Distances run between box edges, and the
 * searches rest on that: they ask the game for a rectangle that is wide enough, then narrow it
 * with getDistance. Weapon range also takes in the owning player's upgrades. Methods that need the
 * running game return an empty result, null or false without one.
 */
#include <BWAPI/Game.h>
#include <BWAPI/Player.h>
#include <BWAPI/Region.h>
#include <BWAPI/Unit.h>

#include <climits>
#include <cstdlib>

namespace BWAPI
{
namespace
{
// A pixel box, edges inclusive.
struct Box
{
  int left;
  int top;
  int right;
  int bottom;
};

// Gap between two boxes along one axis; 0 when they overlap.
int axisGap(int lowA, int highA, int lowB, int highB)
{
  if (lowA > highB)
    return lowA - highB;
  if (lowB > highA)
    return lowB - highA;
  return 0;
}
// getDistance counts the pixels between two boxes, so a unit at distance r
// starts r + 1 pixels beyond the edge; the search rectangle reaches that far.
const int searchMargin = 1;
} // namespace

TilePosition UnitInterface::getTilePosition() const
{
  const Position p = getPosition();
  const UnitType type = getType();
  // Steps back half the footprint from the center to the top left tile: x = 128 and width 4 give
  // (128 - 64) / 32 = 2. The absolute value keeps the result from going negative near the map
  // edge.
  return TilePosition(std::abs(p.x - type.tileWidth() * TILEPOSITION_SCALE / 2) / TILEPOSITION_SCALE,
                      std::abs(p.y - type.tileHeight() * TILEPOSITION_SCALE / 2) / TILEPOSITION_SCALE);
}

BWAPI::Region UnitInterface::getRegion() const
{
  const Position p = getPosition();
  // A position outside the map has no region, so the game is not asked for one.
  if (BroodwarPtr == nullptr || !p.isValid())
    return nullptr;
  return BroodwarPtr->getRegionAt(p);
}

int UnitInterface::getLeft() const
{
  return getPosition().x - getType().dimensionLeft();
}

int UnitInterface::getTop() const
{
  return getPosition().y - getType().dimensionUp();
}

int UnitInterface::getRight() const
{
  return getPosition().x + getType().dimensionRight();
}

int UnitInterface::getBottom() const
{
  return getPosition().y + getType().dimensionDown();
}

// Edge-to-edge, with the target's box (a point's 1-pixel box) widened by one
// pixel, so boxes that touch are 0 apart.
int UnitInterface::getDistance(PositionOrUnit target) const
{
  // INT_MAX stands for no meaningful distance, which also covers the unit itself, so such targets
  // fall outside ordinary range limits.
  if (!exists())
    return INT_MAX;
  Box other{};
  if (target.isUnit())
  {
    const Unit u = target.getUnit();
    if (u == nullptr || u == this || !u->exists())
      return INT_MAX;
    // If this box ends at 20 and the other starts at 21, widening gives 20 and a gap of 0. A start
    // at 25 becomes 24 and gives 4, the pixels 21 to 24 in between.
    other = Box{u->getLeft() - 1, u->getTop() - 1, u->getRight() + 1, u->getBottom() + 1};
  }
  else
  {
    const Position p = target.getPosition();
    if (!p.isValid())
      return INT_MAX;
    other = Box{p.x - 1, p.y - 1, p.x + 1, p.y + 1};
  }
  const int dx = axisGap(getLeft(), getRight(), other.left, other.right);
  const int dy = axisGap(getTop(), getBottom(), other.top, other.bottom);
  // The two gaps form a vector from the origin, so the game's approximate distance applies to
  // them. Overlapping boxes give (0, 0) and so 0.
  return Positions::Origin.getApproxDistance(Position(dx, dy));
}

bool UnitInterface::hasPath(PositionOrUnit target) const
{
  if (BroodwarPtr == nullptr)
    return false;
  // Clears an earlier error so that a failure reported afterwards belongs to this call.
  BroodwarPtr->setLastError();
  // The null test must precede the next one, which dereferences the unit.
  if (target.isUnit() && target.getUnit() == nullptr)
    return BroodwarPtr->setLastError(Errors::Invalid_Parameter);
  if (!exists() || (target.isUnit() && !target.getUnit()->exists()))
    return BroodwarPtr->setLastError(Errors::Unit_Not_Visible);
  // Flyers are not bound by terrain, so a path exists without asking the game.
  if (isFlying())
    return true;
  return BroodwarPtr->hasPath(getPosition(), target.getPosition());
}

int UnitInterface::getSpaceRemaining() const
{
  int space = getType().spaceProvided();
  for (Unit passenger : getLoadedUnits())
    space -= passenger->getType().spaceRequired();
  // Space for 8 with two passengers of size 2 leaves 4. The result is held at 0 if the passengers
  // add up to more than the type provides.
  return space > 0 ? space : 0;
}

Unitset UnitInterface::getUnitsInRadius(int radius, const UnitFilter& pred) const
{
  if (BroodwarPtr == nullptr || !exists())
    return Unitset();
  Unitset inRange;
  const int reach = radius + searchMargin;
  for (Unit u : BroodwarPtr->getUnitsInRectangle(getLeft() - reach, getTop() - reach, getRight() + reach,
                                                   getBottom() + reach))
  {
    // The rectangle reaches further at its corners than the radius does, so the distance is
    // measured again. The caller's filter runs last, on units already in range.
    if (u != this && getDistance(u) <= radius && (!pred.isValid() || pred(u)))
      inRange.insert(u);
  }
  return inRange;
}

// Units `weapon` could hit from here: within the player's upgraded range,
// beyond the minimum range, and of a kind (air or ground) the weapon targets.
Unitset UnitInterface::getUnitsInWeaponRange(WeaponType weapon, const UnitFilter& pred) const
{
  if (BroodwarPtr == nullptr || !exists() || getPlayer() == nullptr)
    return Unitset();
  const int maxRange = getPlayer()->weaponMaxRange(weapon);
  const int minRange = weapon.minRange();
  Unitset inRange;
  const int reach = maxRange + searchMargin;
  for (Unit u : BroodwarPtr->getUnitsInRectangle(getLeft() - reach, getTop() - reach, getRight() + reach,
                                                   getBottom() + reach))
  {
    if (u == this)
      continue;
    // Picks the matching capability by whether the target is in the air, counting lifted buildings
    // as flying.
    if (u->isFlying() ? !weapon.targetsAir() : !weapon.targetsGround())
      continue;
    const int distance = getDistance(u);
    if (distance < minRange || distance > maxRange)
      continue;
    if (!pred.isValid() || pred(u))
      inRange.insert(u);
  }
  return inRange;
}

Unit UnitInterface::getClosestUnit(const UnitFilter& pred, int radius) const
{
  if (BroodwarPtr == nullptr || !exists())
    return nullptr;
  const UnitInterface* self = this;
  // The rules go into the filter, so the game chooses among units that already qualify. The radius
  // is measured edge to edge, while the search is centered on this unit's position.
  const UnitFilter nearby = [self, pred, radius](Unit u) {
    return u != self && self->getDistance(u) <= radius && (!pred.isValid() || pred(u));
  };
  const int reach = radius + searchMargin;
  return BroodwarPtr->getClosestUnitInRectangle(getPosition(), nearby, getLeft() - reach, getTop() - reach,
                                                getRight() + reach, getBottom() + reach);
}

bool UnitInterface::isBeingConstructed() const
{
  // Comes before the completion test, so a morphing unit counts whatever isCompleted() says.
  if (isMorphing())
    return true;
  if (isCompleted())
    return false;
  // Zerg and Protoss buildings progress on their own. A Terran one needs its builder present, so a
  // half-finished building that was abandoned gives false.
  if (getType().getRace() != Races::Terran)
    return true;
  return getBuildUnit() != nullptr;
}

// Like the other checks for spell effects below, this reads a countdown: the effect lasts while
// the timer is not 0.
bool UnitInterface::isDefenseMatrixed() const
{
  return getDefenseMatrixTimer() != 0;
}

bool UnitInterface::isEnsnared() const
{
  return getEnsnareTimer() != 0;
}

bool UnitInterface::isFlying() const
{
  // Lifted Terran buildings fly although their type is not a flyer.
  return getType().isFlyer() || isLifted();
}

// This and the other order-based checks compare the current order alone, so they turn false as
// soon as the unit moves on to another order.
bool UnitInterface::isFollowing() const
{
  return getOrder() == Orders::Follow;
}

bool UnitInterface::isHoldingPosition() const
{
  return getOrder() == Orders::HoldPosition;
}

bool UnitInterface::isInWeaponRange(Unit target) const
{
  if (!exists() || target == nullptr || !target->exists() || target == this || getPlayer() == nullptr)
    return false;
  const UnitType type = getType();
  // The target decides the weapon, so a unit without an air weapon has nothing in range when the
  // target flies.
  const WeaponType weapon = target->isFlying() ? type.airWeapon() : type.groundWeapon();
  if (weapon == WeaponTypes::None)
    return false;
  const int minRange = weapon.minRange();
  const int maxRange = getPlayer()->weaponMaxRange(weapon);
  const int distance = getDistance(target);
  // The zero case stands apart because touching units are 0 apart, and 0 < 0 would wrongly rule
  // them out for weapons with no minimum range.
  return (minRange == 0 || minRange < distance) && distance <= maxRange;
}

bool UnitInterface::isIrradiated() const
{
  return getIrradiateTimer() != 0;
}

bool UnitInterface::isLoaded() const
{
  return getTransport() != nullptr;
}

bool UnitInterface::isLockedDown() const
{
  return getLockdownTimer() != 0;
}

bool UnitInterface::isMaelstrommed() const
{
  return getMaelstromTimer() != 0;
}

bool UnitInterface::isPatrolling() const
{
  return getOrder() == Orders::Patrol;
}

bool UnitInterface::isPlagued() const
{
  return getPlagueTimer() != 0;
}

bool UnitInterface::isRepairing() const
{
  return getOrder() == Orders::Repair;
}

bool UnitInterface::isResearching() const
{
  return getOrder() == Orders::ResearchTech;
}

bool UnitInterface::isSieged() const
{
  // Siege mode is a unit type of its own, so the type answers the question, with the hero tank
  // listed beside the ordinary one.
  const UnitType type = getType();
  return type == UnitTypes::Terran_Siege_Tank_Siege_Mode || type == UnitTypes::Hero_Edmund_Duke_Siege_Mode;
}

bool UnitInterface::isStasised() const
{
  return getStasisTimer() != 0;
}

bool UnitInterface::isStimmed() const
{
  return getStimTimer() != 0;
}

bool UnitInterface::isUpgrading() const
{
  return getOrder() == Orders::Upgrade;
}
} // namespace BWAPI
