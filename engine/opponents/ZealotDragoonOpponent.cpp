/*
 * Derives the build order afresh from unit counts at every step, so a lost building is simply
 * ordered again. Buildings are asked for before training.
 */
#include "opponents/ZealotDragoonOpponent.h"

namespace quorl::engine {

using namespace BWAPI;

namespace {
constexpr int kWorkers = 18;
constexpr int kGateways = 3;
constexpr int kAttackArmy = 12;
constexpr int kArmyLimit = 400;
}  // namespace

void ZealotDragoonOpponent::produce() {
  const int gateways = count(UnitTypes::Protoss_Gateway);
  // Counted in doubled supply, the margin grows with production: 8 with no gateway, 8 + 6 * 3 = 26
  // with three, which is 13 supply.
  keepSupply(UnitTypes::Protoss_Pylon, 8 + 6 * gateways);
  if (completed(UnitTypes::Protoss_Pylon) >= 1 && gateways == 0) build(UnitTypes::Protoss_Gateway);
  if (gateways >= 1 && count(UnitTypes::Protoss_Assimilator) == 0) build(UnitTypes::Protoss_Assimilator);
  if (completed(UnitTypes::Protoss_Gateway) >= 1 && count(UnitTypes::Protoss_Cybernetics_Core) == 0)
    build(UnitTypes::Protoss_Cybernetics_Core);
  if (gateways >= 1 && gateways < kGateways && count(UnitTypes::Protoss_Cybernetics_Core) >= 1)
    build(UnitTypes::Protoss_Gateway);
  staffRefineries(3);

  trainFromAll(UnitTypes::Protoss_Nexus, UnitTypes::Protoss_Probe, kWorkers);
  const bool dragoons = completed(UnitTypes::Protoss_Cybernetics_Core) >= 1;
  // Compared once per step: at 4 of each, all the idle gateways may take dragoons. Zealots get the
  // gateways still idle after that.
  if (dragoons && count(UnitTypes::Protoss_Dragoon) <= count(UnitTypes::Protoss_Zealot))
    trainFromAll(UnitTypes::Protoss_Gateway, UnitTypes::Protoss_Dragoon, kArmyLimit);
  trainFromAll(UnitTypes::Protoss_Gateway, UnitTypes::Protoss_Zealot, kArmyLimit);
}

bool ZealotDragoonOpponent::readyToAttack() const { return armyCount() >= kAttackArmy; }

}  // namespace quorl::engine
