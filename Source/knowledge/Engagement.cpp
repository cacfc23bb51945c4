/*
 * Answers who can hit whom from unit types and detection, and sums the ledgers' summarized values
 * by layer. canTypeHit is the base rule: both checks between a record and a unit ask it before
 * they look at detection, while the value functions read ledger sums and so depend on the last
 * summary.
 */
#include "knowledge/Engagement.h"

using namespace BWAPI;

namespace
{
int hitsAgainst(const UnitLedger& fielding, const UnitLedger& shooting)
{
  const bool ground = fielding.fightingGroundValue > 0;
  const bool air = fielding.fightingAirValue > 0;
  int value = 0;
  // Value that hits both layers sits in both sums, so it leaves the ground share when air is added
  // too: ground 10, air 7 and both 4 give 10 - 4 + 7 = 13.
  if (ground)
    value += shooting.hitsGroundValue - (air ? shooting.hitsBothValue : 0);
  if (air)
    value += shooting.hitsAirValue;
  return value;
}

bool isCritter(UnitType type)
{
  return type == UnitTypes::Critter_Rhynadon || type == UnitTypes::Critter_Bengalaas ||
         type == UnitTypes::Critter_Scantid || type == UnitTypes::Critter_Kakaru ||
         type == UnitTypes::Critter_Ragnasaur || type == UnitTypes::Critter_Ursadon;
}
} // namespace

bool canTypeHit(UnitType attacker, UnitType target)
{
  // Their damage comes from passengers, interceptors or scarabs, so the type's own weapon entries
  // would say they hit nothing.
  if (attacker == UnitTypes::Terran_Bunker || attacker == UnitTypes::Protoss_Carrier ||
      attacker == UnitTypes::Protoss_Reaver)
    return true;
  const WeaponType weapon = target.isFlyer() ? attacker.airWeapon() : attacker.groundWeapon();
  return weapon != WeaponTypes::None;
}

bool isIneligibleForEngagement(UnitType type)
{
  const bool specialBuilding = type.isBuilding() && type.whatBuilds().first == UnitTypes::None &&
                               type != UnitTypes::Zerg_Infested_Command_Center;
  return specialBuilding || isCritter(type);
}

bool canBeHitBy(const UnitRecord& record, Unit u)
{
  if (!canTypeHit(u->getType(), record.type))
    return false;
  // Without a live unit there is no detection to ask about, so the type rule alone decides.
  return record.unit == nullptr || !record.unit->exists() || record.unit->isDetected();
}

bool canHit(const UnitRecord& record, Unit u)
{
  if (!canTypeHit(record.type, u->getType()))
    return false;
  return !u->exists() || u->isDetected();
}

int targetValueFor(Unit u, const UnitLedger& ledger)
{
  const UnitType type = u->getType();
  int value = 0;
  if (type.groundWeapon() != WeaponTypes::None)
    value += ledger.nonFightingGroundValue + ledger.fightingGroundValue;
  if (type.airWeapon() != WeaponTypes::None)
    value += ledger.nonFightingAirValue + ledger.fightingAirValue;
  return value;
}

int threatValueFor(Unit u, const UnitLedger& ledger)
{
  return u->getType().isFlyer() ? ledger.hitsAirValue : ledger.hitsGroundValue;
}

std::pair<int, int> engageableValues(const UnitLedger& a, const UnitLedger& b)
{
  return {hitsAgainst(a, b), hitsAgainst(b, a)};
}
