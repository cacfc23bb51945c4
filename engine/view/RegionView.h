#pragma once
// A region as the views offer it: one per connected walkable area, so that
// Game::hasPath answers whether ground units can get from one place to the
// other. The last region stands for places no ground unit reaches.

#include "Connectivity.h"

#include <BWAPI/Region.h>
#include <BWAPI/Regionset.h>

namespace quorl::engine {

class RegionView final : public BWAPI::RegionInterface {
 public:
  // component -1 makes the inaccessible region.
  RegionView(const Connectivity& connectivity, int component, int id);

  int getID() const override;
  int getRegionGroupID() const override;
  BWAPI::Position getCenter() const override;
  bool isHigherGround() const override;
  int getDefensePriority() const override;
  bool isAccessible() const override;
  const BWAPI::Regionset& getNeighbors() const override;
  int getBoundsLeft() const override;
  int getBoundsTop() const override;
  int getBoundsRight() const override;
  int getBoundsBottom() const override;
  BWAPI::Region getClosestAccessibleRegion() const override;
  BWAPI::Region getClosestInaccessibleRegion() const override;

 private:
  Connectivity::Component bounds_;
  int component_;
  int id_;
  BWAPI::Regionset neighbours_;
};

}  // namespace quorl::engine
