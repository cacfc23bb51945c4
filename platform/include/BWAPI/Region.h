#pragma once
// A walkable area of the map. Regions of one region group reach each other
// by ground.

#include <BWAPI/Filters.h>
#include <BWAPI/Interface.h>
#include <BWAPI/Position.h>

namespace BWAPI
{
class Regionset;
class Unitset;

class RegionInterface;
typedef RegionInterface* Region;

class RegionInterface : public Interface<RegionInterface>
{
protected:
  virtual ~RegionInterface() {}

public:
  virtual int getID() const = 0;
  virtual int getRegionGroupID() const = 0;
  virtual BWAPI::Position getCenter() const = 0;
  virtual bool isHigherGround() const = 0;
  virtual int getDefensePriority() const = 0;
  virtual bool isAccessible() const = 0;
  virtual const Regionset& getNeighbors() const = 0;
  virtual int getBoundsLeft() const = 0;
  virtual int getBoundsTop() const = 0;
  virtual int getBoundsRight() const = 0;
  virtual int getBoundsBottom() const = 0;
  virtual BWAPI::Region getClosestAccessibleRegion() const = 0;
  virtual BWAPI::Region getClosestInaccessibleRegion() const = 0;

  // Pixel distance between the two regions' centres.
  int getDistance(BWAPI::Region other) const;
  // Units inside this region's bounds whose position lies in this region.
  Unitset getUnits(const UnitFilter& pred = nullptr) const;
};
} // namespace BWAPI
