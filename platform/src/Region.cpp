/*
 * Finds the units inside map regions and measures between region centers. A set of regions merges
 * the results of its members.
 */
#include <BWAPI/Game.h>
#include <BWAPI/Region.h>
#include <BWAPI/Regionset.h>
#include <BWAPI/Unit.h>

namespace BWAPI
{
int RegionInterface::getDistance(BWAPI::Region other) const
{
  return getCenter().getApproxDistance(other->getCenter());
}

Unitset RegionInterface::getUnits(const UnitFilter& pred) const
{
  if (BroodwarPtr == nullptr)
    return Unitset();
  const RegionInterface* self = this;
  const UnitFilter insideThis = [self, pred](Unit u) {
    // The bounding box can take in parts of neighbouring regions, so each unit's own region is
    // compared as well. An unset filter accepts every unit.
    return BroodwarPtr->getRegionAt(u->getPosition()) == self && (!pred.isValid() || pred(u));
  };
  return BroodwarPtr->getUnitsInRectangle(getBoundsLeft(), getBoundsTop(), getBoundsRight(), getBoundsBottom(),
                                          insideThis);
}

Position Regionset::getCenter() const
{
  Position sum(0, 0);
  // Returning early avoids dividing by zero. Otherwise the result is the plain mean of the
  // centers, not weighted by region size.
  if (empty())
    return sum;
  for (Region r : *this)
    sum += r->getCenter();
  return sum / static_cast<int>(size());
}

Unitset Regionset::getUnits(const UnitFilter& pred) const
{
  Unitset units;
  for (Region r : *this)
  {
    const Unitset inside = r->getUnits(pred);
    units.insert(inside.begin(), inside.end());
  }
  return units;
}
} // namespace BWAPI
