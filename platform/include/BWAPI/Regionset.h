#pragma once
// A hashed set of region handles.

#include <BWAPI/Filters.h>
#include <BWAPI/Position.h>
#include <BWAPI/SetContainer.h>

#include <functional>

namespace BWAPI
{
class RegionInterface;
typedef RegionInterface* Region;
class Unitset;

class Regionset : public SetContainer<BWAPI::Region, std::hash<void*>>
{
public:
  // Mean of the members' centres; Positions::Origin for an empty set.
  Position getCenter() const;
  Unitset getUnits(const UnitFilter& pred = nullptr) const;
};
} // namespace BWAPI
