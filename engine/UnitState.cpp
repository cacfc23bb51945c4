/*
 * Decides from type, order and completion flag whether a Zerg unit is mid-change, which
 * isReportedCompleted() builds on.
 */
#include "UnitState.h"

namespace quorl::engine {

bool UnitState::isEggLike() const {
  return type == BWAPI::UnitTypes::Zerg_Egg || type == BWAPI::UnitTypes::Zerg_Lurker_Egg ||
         type == BWAPI::UnitTypes::Zerg_Cocoon;
}

bool UnitState::isMorphing() const {
  if (!alive || type.getRace() != BWAPI::Races::Zerg) return false;
  if (isEggLike()) return true;
  if (order == BWAPI::Orders::ZergBuildingMorph || order == kIncompleteMorphing ||
      order == BWAPI::Orders::ZergUnitMorph)
    return true;
  // Covers a new building under construction, whatever its order.
  return type.isBuilding() && !completed;
}

}  // namespace quorl::engine
