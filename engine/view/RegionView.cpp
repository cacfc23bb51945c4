/*
 * Presents one component of the connectivity map as a BWAPI region, from a copy of the component's
 * data taken at construction; a negative component gives the inaccessible region.
 */
#include "view/RegionView.h"

namespace quorl::engine {

namespace {
// Group of the inaccessible region: no walkable component has it.
constexpr int kInaccessibleGroup = -1;
}  // namespace

// A negative component must not be looked up, so that region gets a default Component instead.
RegionView::RegionView(const Connectivity& connectivity, int component, int id)
    : bounds_(component >= 0 ? connectivity.component(component) : Connectivity::Component{}),
      component_(component),
      id_(id) {}

int RegionView::getID() const { return id_; }
int RegionView::getRegionGroupID() const { return component_ >= 0 ? component_ : kInaccessibleGroup; }

BWAPI::Position RegionView::getCenter() const {
  // The centre is the mean of the summed coordinates: a sum of 96 over 2 tiles gives 48. Without
  // tiles the division would be by zero.
  if (bounds_.tiles == 0) return BWAPI::Positions::None;
  return BWAPI::Position(static_cast<int>(bounds_.sumX / bounds_.tiles), static_cast<int>(bounds_.sumY / bounds_.tiles));
}

bool RegionView::isHigherGround() const { return false; }
int RegionView::getDefensePriority() const { return 0; }
bool RegionView::isAccessible() const { return component_ >= 0; }
const BWAPI::Regionset& RegionView::getNeighbors() const { return neighbours_; }
int RegionView::getBoundsLeft() const { return bounds_.left; }
int RegionView::getBoundsTop() const { return bounds_.top; }
int RegionView::getBoundsRight() const { return bounds_.right; }
int RegionView::getBoundsBottom() const { return bounds_.bottom; }
BWAPI::Region RegionView::getClosestAccessibleRegion() const { return nullptr; }
BWAPI::Region RegionView::getClosestInaccessibleRegion() const { return nullptr; }

}  // namespace quorl::engine
