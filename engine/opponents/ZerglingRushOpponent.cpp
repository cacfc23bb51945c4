/*
 * Puts drones and the pool before all else, then lets zerglings have larvae ahead of further
 * drones.
 */
#include "opponents/ZerglingRushOpponent.h"

namespace quorl::engine {

using namespace BWAPI;

namespace {
constexpr int kPoolDrones = 9;
constexpr int kLateDrones = 12;
constexpr int kSpareMinerals = 250;
constexpr int kAttackLings = 6;
constexpr int kArmyLimit = 400;
}  // namespace

void ZerglingRushOpponent::produce() {
  const bool pool = count(UnitTypes::Zerg_Spawning_Pool) > 0;
  // The early return holds back overlords and zerglings until a pool is standing or on its way.
  if (!pool) {
    if (count(UnitTypes::Zerg_Drone) >= kPoolDrones) {
      build(UnitTypes::Zerg_Spawning_Pool);
    } else {
      morphLarvae(UnitTypes::Zerg_Drone, kPoolDrones);
    }
    return;
  }
  keepSupply(UnitTypes::Zerg_Overlord, 4);
  if (completed(UnitTypes::Zerg_Spawning_Pool) > 0) morphLarvae(UnitTypes::Zerg_Zergling, kArmyLimit);
  // A surplus alone pays for more drones: 250 free minerals give none, 251 allow them up to 12.
  if (freeMinerals() > kSpareMinerals) morphLarvae(UnitTypes::Zerg_Drone, kLateDrones);
}

bool ZerglingRushOpponent::readyToAttack() const { return completed(UnitTypes::Zerg_Zergling) >= kAttackLings; }

}  // namespace quorl::engine
