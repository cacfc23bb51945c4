/*
 * Works out how fast a unit moves and how far it can strike, given its owner's upgrades. Both
 * topSpeed overloads end in upgradedSpeed, which looks the type up in speedUpgradeOf. threatReach
 * adds the distance covered during a cooldown to the weapon range.
 */
#include "knowledge/UnitReach.h"

using namespace BWAPI;

namespace
{
UpgradeType speedUpgradeOf(UnitType type)
{
  if (type == UnitTypes::Zerg_Zergling)
    return UpgradeTypes::Metabolic_Boost;
  if (type == UnitTypes::Zerg_Overlord)
    return UpgradeTypes::Pneumatized_Carapace;
  if (type == UnitTypes::Zerg_Hydralisk)
    return UpgradeTypes::Muscular_Augments;
  if (type == UnitTypes::Zerg_Ultralisk)
    return UpgradeTypes::Anabolic_Synthesis;
  if (type == UnitTypes::Protoss_Scout)
    return UpgradeTypes::Gravitic_Thrusters;
  if (type == UnitTypes::Protoss_Zealot)
    return UpgradeTypes::Leg_Enhancements;
  return UpgradeTypes::None;
}

double upgradedSpeed(UnitType type, Player owner)
{
  const UpgradeType upgrade = speedUpgradeOf(type);
  // A null owner counts as having no upgrade, which leaves the base speed.
  const bool upgraded = upgrade != UpgradeTypes::None && owner != nullptr && owner->getUpgradeLevel(upgrade) > 0;
  return upgraded ? type.topSpeed() * 1.5 : type.topSpeed();
}
} // namespace

double topSpeed(Unit u)
{
  return upgradedSpeed(u->getType(), u->getPlayer());
}

double topSpeed(const UnitRecord& record, Player owner)
{
  return upgradedSpeed(record.type, owner);
}

int upgradedRange(Unit u)
{
  return upgradedRange(u->getPlayer(), u->getType());
}

int threatReach(Unit u, const UnitLedger& enemy)
{
  if (u->getType() == UnitTypes::Zerg_Lurker)
    return upgradedRange(u);
  // The cast drops the fraction before multiplying: speed 5.5 with cooldown 30 adds 150, not 165.
  return upgradedRange(u) + static_cast<int>(topSpeed(u)) * enemy.maxCooldown;
}
