/*
 * Fixes the slot order of the supply arrays; callers test for -1 before indexing.
 */
#include "PlayerState.h"

namespace quorl::engine {

int supplySlot(BWAPI::Race race) {
  if (race == BWAPI::Races::Zerg) return 0;
  if (race == BWAPI::Races::Terran) return 1;
  if (race == BWAPI::Races::Protoss) return 2;
  return -1;
}

}  // namespace quorl::engine
