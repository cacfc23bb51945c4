/*
 * Holds either a unit or a position, with a flag set at construction telling which; assignment
 * replaces the whole value.
 */
#include <BWAPI/PositionUnit.h>
#include <BWAPI/Unit.h>

namespace BWAPI
{
// The flag is set even for a null unit, so isUnit() does not promise that getUnit() is non-null.
PositionOrUnit::PositionOrUnit(Unit unit) : holdsUnit(true), heldUnit(unit), heldPosition(Positions::None) {}

PositionOrUnit::PositionOrUnit(Position pos) : holdsUnit(false), heldUnit(nullptr), heldPosition(pos) {}

PositionOrUnit& PositionOrUnit::operator=(Unit pUnit)
{
  return *this = PositionOrUnit(pUnit);
}

PositionOrUnit& PositionOrUnit::operator=(Position pos)
{
  return *this = PositionOrUnit(pos);
}

bool PositionOrUnit::isUnit() const
{
  return holdsUnit;
}

Unit PositionOrUnit::getUnit() const
{
  return holdsUnit ? heldUnit : nullptr;
}

bool PositionOrUnit::isPosition() const
{
  return !holdsUnit;
}

Position PositionOrUnit::getPosition() const
{
  if (!holdsUnit)
    return heldPosition;
  // Read from the unit at call time, so the result follows a moving unit.
  return heldUnit != nullptr ? heldUnit->getPosition() : Positions::None;
}
} // namespace BWAPI
