#include <BWAPI/PositionUnit.h>
#include <BWAPI/Unit.h>

namespace BWAPI
{
PositionOrUnit::PositionOrUnit(Unit unit) : holdsUnit(true), unit(unit), position(Positions::None) {}

PositionOrUnit::PositionOrUnit(Position pos) : holdsUnit(false), unit(nullptr), position(pos) {}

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
  return holdsUnit ? unit : nullptr;
}

bool PositionOrUnit::isPosition() const
{
  return !holdsUnit;
}

Position PositionOrUnit::getPosition() const
{
  if (!holdsUnit)
    return position;
  return unit != nullptr ? unit->getPosition() : Positions::None;
}
} // namespace BWAPI
