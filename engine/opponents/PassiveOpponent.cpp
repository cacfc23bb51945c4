#include "opponents/PassiveModule.h"

namespace quorl::engine {

using namespace BWAPI;

namespace {
// Two workers per mineral field of a main base.
constexpr int kWorkers = 16;
constexpr int kSupplyMargin = 4;
}  // namespace

void PassiveOpponent::produce() {
  const Race race = self()->getRace();
  if (race == Races::Zerg) {
    keepSupply(UnitTypes::Zerg_Overlord, kSupplyMargin);
    morphLarvae(UnitTypes::Zerg_Drone, kWorkers);
    return;
  }
  keepSupply(race.getSupplyProvider(), kSupplyMargin);
  trainFromAll(race.getCenter(), race.getWorker(), kWorkers);
}

}  // namespace quorl::engine
