/*
 * Computes a ledger's counters in a deliberately simple way, to compare with those the ledger
 * holds itself. One walk adds up what varies by record and handles each unit type once, at its
 * first record, using helpers for the type's count and value. The results go into a second ledger
 * that serves only as a holder, and both ledgers are flattened in the same order so that they
 * compare index by index.
 */
#include "SummaryReference.h"

#include <algorithm>

using namespace BWAPI;

std::vector<int> countersOf(const UnitLedger& l)
{
  return {l.fightingAirValue,       l.fightingGroundValue,    l.hitsBothValue,
          l.hitsAirValue,           l.hitsGroundValue,        l.fightingValue,
          l.nonFightingGroundValue, l.nonFightingAirValue,    l.totalValue,
          l.fullHealthValue,        l.maxRange,               l.maxCooldown,
          l.workerCount,            l.groundFootprint,        l.detectorCount,
          l.cloakedCount,           l.resourceDepotCount,     l.projectedFightingValue,
          l.smoothedProjectedFightingValue, l.coolingDownCount, l.attackingCount,
          l.retreatingCount};
}

std::vector<int> referenceCounters(const UnitLedger& ledger)
{
  UnitLedger r;
  std::vector<UnitType> seen;
  for (const UnitRecord& record : ledger)
  {
    // These sums depend on the single record, so they must come before the skip of types already
    // seen.
    if (isFightingUnit(record))
    {
      r.projectedFightingValue += record.projectedValue;
      r.smoothedProjectedFightingValue += record.smoothedProjectedValue;
    }
    if (record.airCooldown != 0)
      ++r.coolingDownCount;
    if (record.phase == "Attacking")
      ++r.attackingCount;
    if (record.phase == "Retreating")
      ++r.retreatingCount;
    // With three Hydralisks, the code below runs for the first only and multiplies by n = 3 or
    // uses the type's whole value.
    if (std::find(seen.begin(), seen.end(), record.type) != seen.end())
      continue;
    seen.push_back(record.type);
    const UnitType type = record.type;
    const int n = countOfType(type, ledger);
    const int v = valueOfType(type, ledger);
    const bool flyer = type.isFlyer();
    if (isFightingUnit(record))
    {
      if (flyer)
        r.fightingAirValue += v;
      else
        r.fightingGroundValue += v;
      // A Bunker has no weapon of its own, so it is named here to count against both air and
      // ground.
      const bool air = type.airWeapon() != WeaponTypes::None || type == UnitTypes::Terran_Bunker;
      const bool ground = type.groundWeapon() != WeaponTypes::None || type == UnitTypes::Terran_Bunker;
      if (air)
        r.hitsAirValue += v;
      if (ground)
        r.hitsGroundValue += v;
      if (air && ground)
        r.hitsBothValue += v;
      if (type.isCloakable() || type.hasPermanentCloak() || type == UnitTypes::Zerg_Lurker)
        r.cloakedCount += n;
      if (type.isDetector())
        r.detectorCount += n;
      r.maxCooldown = std::max({r.maxCooldown, type.groundWeapon().damageCooldown(), type.airWeapon().damageCooldown()});
      // A record without a unit handle is taken as the enemy's, whose upgrades then set the range.
      const Player owner = record.unit != nullptr ? record.unit->getPlayer() : Broodwar->enemy();
      r.maxRange = std::max(r.maxRange, upgradedRange(owner, type));
    }
    else
    {
      if (type.isResourceDepot())
        r.resourceDepotCount += n;
      if (flyer)
        r.nonFightingAirValue += v;
      else
        r.nonFightingGroundValue += v;
    }
    r.fullHealthValue += record.stockValue * n;
    // The dimensions leave out the centre pixel, hence the + 1: 8 left and 8 right make 17 pixels.
    if (!flyer)
      r.groundFootprint += (type.dimensionLeft() + 1 + type.dimensionRight()) *
                           (type.dimensionUp() + 1 + type.dimensionDown()) * n;
  }
  r.workerCount = countOfType(UnitTypes::Terran_SCV, ledger) + countOfType(UnitTypes::Protoss_Probe, ledger) +
                  countOfType(UnitTypes::Zerg_Drone, ledger);
  r.fightingValue = r.fightingAirValue + r.fightingGroundValue;
  r.totalValue = r.fightingAirValue + r.fightingGroundValue + r.nonFightingAirValue + r.nonFightingGroundValue;
  return countersOf(r);
}
