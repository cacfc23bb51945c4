#pragma once
// A command target that is either a map position or a unit.

#include <BWAPI/Position.h>

namespace BWAPI
{
class UnitInterface;
typedef UnitInterface* Unit;

class PositionOrUnit
{
public:
  PositionOrUnit(Unit unit = nullptr);
  PositionOrUnit(Position pos);

  PositionOrUnit& operator=(Unit pUnit);
  PositionOrUnit& operator=(Position pos);

  // True when built from a unit, even a null one.
  bool isUnit() const;
  // The unit, or nullptr when this holds a position.
  Unit getUnit() const;
  bool isPosition() const;
  // The position held, or the target unit's current position
  // (Positions::None for a null unit).
  Position getPosition() const;

private:
  bool holdsUnit;
  Unit heldUnit;
  Position heldPosition;
};
} // namespace BWAPI
