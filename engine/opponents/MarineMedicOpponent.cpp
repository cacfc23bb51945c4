/*
 * Supplies the Terran plan to ScriptedOpponent: what to build and train, when to march, and which
 * units follow the fighters. The order of calls in produce() is its priority, since each accepted
 * order leaves less money for the later ones.
 */
#include "opponents/MarineMedicOpponent.h"

namespace quorl::engine {

using namespace BWAPI;

namespace {
constexpr int kWorkers = 18;
constexpr int kBarracks = 3;
constexpr int kMarinesPerMedic = 4;
constexpr int kAttackMarines = 16;
constexpr int kAttackMedics = 3;
constexpr int kArmyLimit = 400;
}  // namespace

void MarineMedicOpponent::produce() {
  const int barracks = count(UnitTypes::Terran_Barracks);
  // The margin grows with the barracks, from 6 with none to 24 with three, because more producers
  // use up supply faster.
  keepSupply(UnitTypes::Terran_Supply_Depot, 6 + 6 * barracks);
  if (barracks == 0 && self()->supplyUsed() >= 20) build(UnitTypes::Terran_Barracks);
  if (barracks >= 1 && count(UnitTypes::Terran_Refinery) == 0) build(UnitTypes::Terran_Refinery);
  if (completed(UnitTypes::Terran_Barracks) >= 1 && count(UnitTypes::Terran_Academy) == 0)
    build(UnitTypes::Terran_Academy);
  // The second and third barracks wait until an academy is at least ordered.
  if (barracks >= 1 && barracks < kBarracks && count(UnitTypes::Terran_Academy) >= 1)
    build(UnitTypes::Terran_Barracks);
  staffRefineries(3);

  trainFromAll(UnitTypes::Terran_Command_Center, UnitTypes::Terran_SCV, kWorkers);
  const int marines = count(UnitTypes::Terran_Marine);
  // Medics go before marines so that they get first call on idle barracks. With 8 marines, one
  // medic asks for more (4 < 8) but two do not (8 < 8 is false).
  if (completed(UnitTypes::Terran_Academy) >= 1 && count(UnitTypes::Terran_Medic) * kMarinesPerMedic < marines)
    trainFromAll(UnitTypes::Terran_Barracks, UnitTypes::Terran_Medic, kArmyLimit);
  trainFromAll(UnitTypes::Terran_Barracks, UnitTypes::Terran_Marine, kArmyLimit);
}

bool MarineMedicOpponent::readyToAttack() const {
  return completed(UnitTypes::Terran_Marine) >= kAttackMarines && completed(UnitTypes::Terran_Medic) >= kAttackMedics;
}

bool MarineMedicOpponent::isSupportUnit(UnitType type) const { return type == UnitTypes::Terran_Medic; }

}  // namespace quorl::engine
