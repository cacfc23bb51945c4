#pragma once
// Shared steps of the command checks: every check starts by clearing the
// last error (or by checking commandibility, which clears it) and ends by
// setting one on refusal.

#include <BWAPI/Error.h>
#include <BWAPI/Game.h>
#include <BWAPI/Unit.h>

namespace BWAPI
{
namespace CheckSupport
{
inline bool refuse(Error error)
{
  if (BroodwarPtr != nullptr)
    BroodwarPtr->setLastError(error);
  return false;
}

inline bool accept()
{
  if (BroodwarPtr != nullptr)
    BroodwarPtr->setLastError();
  return true;
}

// The opening step of a check: the unit must be commandable when asked for,
// otherwise only the last error is cleared.
inline bool begin(const UnitInterface& unit, bool checkCommandibility)
{
  if (BroodwarPtr == nullptr)
    return false;
  if (checkCommandibility)
    return unit.canCommand();
  return accept();
}

// Hatchery, Lair and Hive count as each other's predecessors, Spire as
// Greater Spire's: a successor can do what its predecessor does.
inline bool isSuccessorOf(UnitType type, UnitType predecessor)
{
  if (type == predecessor)
    return true;
  switch (predecessor.getID())
  {
  case UnitTypes::Enum::Zerg_Hatchery:
    return type == UnitTypes::Zerg_Lair || type == UnitTypes::Zerg_Hive;
  case UnitTypes::Enum::Zerg_Lair:
    return type == UnitTypes::Zerg_Hive;
  case UnitTypes::Enum::Zerg_Spire:
    return type == UnitTypes::Zerg_Greater_Spire;
  default:
    return false;
  }
}
} // namespace CheckSupport
} // namespace BWAPI
