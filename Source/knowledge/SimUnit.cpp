/*
 * Turns a remembered unit record and its owner's upgrade levels into the flat numbers the combat
 * simulation works with, and values what is left of a unit afterwards. buildSimUnit starts from
 * the type's plain figures, replaces those of units that fight through others, and then adds
 * upgrades and stim. Ranges come last and are stored squared. The result keeps a pointer to its
 * record, so the record must outlive it.
 */
#include "knowledge/SimUnit.h"

#include "knowledge/UnitRecord.h"

#include <algorithm>

using namespace BWAPI;

namespace
{
constexpr int carrierCooldown = 19;
constexpr int carrierRange = 256;
constexpr int bunkerRange = 160;
constexpr int upgradedBunkerRange = 192;

int cooldownPerHit(WeaponType weapon, int maxHits)
{
  // Spreads the cooldown over the hits of one attack: a cooldown of 22 with factor 1 and two hits
  // counts as one hit every 11 frames. A type without a weapon may give 0 hits, so the divisor
  // falls back to 1.
  const int hits = weapon.damageFactor() * maxHits;
  return weapon.damageCooldown() / (hits > 0 ? hits : 1);
}

// The weapons whose damage a special type deals, and whose upgrades it gets.
struct BaseWeapons
{
  WeaponType ground;
  WeaponType air;
};

BaseWeapons baseWeapons(UnitType type)
{
  if (type == UnitTypes::Protoss_Carrier)
    return {UnitTypes::Protoss_Interceptor.groundWeapon(), UnitTypes::Protoss_Interceptor.airWeapon()};
  if (type == UnitTypes::Terran_Bunker)
    return {UnitTypes::Terran_Marine.groundWeapon(), UnitTypes::Terran_Marine.airWeapon()};
  // Only the ground weapon is borrowed from the scarab; the air side stays the reaver's own.
  if (type == UnitTypes::Protoss_Reaver)
    return {UnitTypes::Protoss_Scarab.groundWeapon(), type.airWeapon()};
  return {type.groundWeapon(), type.airWeapon()};
}

void setSpecialDamage(SimUnit& unit)
{
  const UnitType type = unit.unitType;
  if (type == UnitTypes::Protoss_Carrier)
  {
    unit.groundDamage = unit.airDamage = UnitTypes::Protoss_Interceptor.groundWeapon().damageAmount();
    unit.groundCooldown = unit.airCooldown = carrierCooldown;
  }
  else if (type == UnitTypes::Terran_Bunker)
  {
    const WeaponType rifle = UnitTypes::Terran_Marine.groundWeapon();
    unit.groundDamage = unit.airDamage = rifle.damageAmount();
    // Integer division rounds down, so a rifle cooldown of 15 becomes 7.
    unit.groundCooldown = unit.airCooldown = rifle.damageCooldown() / 2;
  }
  else if (type == UnitTypes::Protoss_Reaver)
  {
    unit.groundDamage = UnitTypes::Protoss_Scarab.groundWeapon().damageAmount();
  }
}

void addDamageUpgrades(SimUnit& unit, const UpgradeLevels& levels)
{
  // Unarmed units stop here. Carriers, bunkers and reavers pass only because setSpecialDamage has
  // already given them damage.
  if (unit.groundDamage == 0 && unit.airDamage == 0)
    return;
  const BaseWeapons weapons = baseWeapons(unit.unitType);
  // The higher of the two weapons' upgrade levels counts for both: levels 1 and 3 add three times
  // each weapon's own bonus.
  const int level = std::max(upgradeLevel(levels, weapons.ground.upgradeType()),
                             upgradeLevel(levels, weapons.air.upgradeType()));
  unit.groundDamage += weapons.ground.damageBonus() * level;
  unit.airDamage += weapons.air.damageBonus() * level;
}

float speedFactor(UnitType type, const UpgradeLevels& levels)
{
  struct SpeedUpgrade
  {
    UnitType type;
    UpgradeType upgrade;
    float factor;
  };
  static const SpeedUpgrade speedUpgrades[] = {
    {UnitTypes::Zerg_Zergling, UpgradeTypes::Metabolic_Boost, 1.5f},
    {UnitTypes::Zerg_Hydralisk, UpgradeTypes::Muscular_Augments, 1.5f},
    {UnitTypes::Zerg_Ultralisk, UpgradeTypes::Anabolic_Synthesis, 1.5f},
    {UnitTypes::Terran_Vulture, UpgradeTypes::Ion_Thrusters, 1.5f},
    {UnitTypes::Protoss_Zealot, UpgradeTypes::Leg_Enhancements, 1.5f},
    {UnitTypes::Protoss_Observer, UpgradeTypes::Gravitic_Boosters, 1.5f},
    {UnitTypes::Zerg_Overlord, UpgradeTypes::Pneumatized_Carapace, 4.0f},
    {UnitTypes::Protoss_Scout, UpgradeTypes::Gravitic_Thrusters, 1.3333334f},
  };
  // A listed type without its upgrade gets the same factor of 1 as a type not listed.
  for (const SpeedUpgrade& entry : speedUpgrades)
    if (entry.type == type)
      return upgradeLevel(levels, entry.upgrade) > 0 ? entry.factor : 1.0f;
  return 1.0f;
}

// The upgrade that lengthens the type's weapons. A bunker's marines use the
// marines' upgrade.
UpgradeType rangeUpgrade(UnitType type)
{
  if (type == UnitTypes::Zerg_Hydralisk)
    return UpgradeTypes::Grooved_Spines;
  if (type == UnitTypes::Protoss_Dragoon)
    return UpgradeTypes::Singularity_Charge;
  if (type == UnitTypes::Terran_Marine || type == UnitTypes::Terran_Bunker)
    return UpgradeTypes::U_238_Shells;
  if (type == UnitTypes::Terran_Goliath)
    return UpgradeTypes::Charon_Boosters;
  return UpgradeTypes::None;
}

int rangeBonus(WeaponType weapon)
{
  // The bonus goes by weapon, not by unit, so an upgrade can lengthen just one of two weapons:
  // Charon Boosters add 96 to a Goliath's missiles and nothing to its ground gun.
  if (weapon == WeaponTypes::Gauss_Rifle || weapon == WeaponTypes::Needle_Spines)
    return 32;
  if (weapon == WeaponTypes::Phase_Disruptor)
    return 64;
  if (weapon == WeaponTypes::Hellfire_Missile_Pack)
    return 96;
  return 0;
}

void setRanges(SimUnit& unit, WeaponType ground, WeaponType air, const UpgradeLevels& levels)
{
  const UpgradeType upgrade = rangeUpgrade(unit.unitType);
  const bool upgraded = upgrade != UpgradeTypes::None && upgradeLevel(levels, upgrade) > 0;
  unit.groundMaxRange = ground.maxRange() + (upgraded ? rangeBonus(ground) : 0);
  unit.airMaxRange = air.maxRange() + (upgraded ? rangeBonus(air) : 0);
  unit.groundMinRange = ground.minRange();
  unit.airMinRange = air.minRange();
  // Overrides the ranges computed above, for these two types fight with borrowed weapons. A
  // bunker's upgrade is already contained in its larger constant.
  if (unit.unitType == UnitTypes::Terran_Bunker)
    unit.groundMaxRange = unit.airMaxRange = upgraded ? upgradedBunkerRange : bunkerRange;
  else if (unit.unitType == UnitTypes::Protoss_Carrier)
    unit.groundMaxRange = unit.airMaxRange = carrierRange;
  // Squaring must follow the bonus: a range of 128 with 32 added gives 160 x 160 = 25600. Squared
  // ranges can be compared with squared distances without taking a root.
  unit.groundMaxRange *= unit.groundMaxRange;
  unit.groundMinRange *= unit.groundMinRange;
  unit.airMaxRange *= unit.airMaxRange;
  unit.airMinRange *= unit.airMinRange;
}
} // namespace

int upgradeLevel(const UpgradeLevels& levels, UpgradeType upgrade)
{
  const auto found = levels.find(upgrade);
  // An upgrade absent from the map counts as level 0.
  return found == levels.end() ? 0 : found->second;
}

SimUnit buildSimUnit(const UnitRecord& record, Position position, const UpgradeLevels& levels)
{
  const UnitType type = record.type;
  const WeaponType ground = type.groundWeapon();
  const WeaponType air = type.airWeapon();

  SimUnit unit;
  unit.x = position.x;
  unit.y = position.y;
  unit.unitType = type;
  // Current and maximum values share one scale, so that caps and the quotient in survivingValue
  // hold.
  unit.health = record.hitPoints * simHealthScale;
  unit.shields = record.shields * simHealthScale;
  unit.maxHealth = type.maxHitPoints() * simHealthScale;
  unit.maxShields = type.maxShields() * simHealthScale;
  unit.flying = record.isFlying;
  unit.elevation = record.groundHeight;
  unit.unitSize = type.size();
  unit.isOrganic = type.isOrganic();

  unit.groundDamage = ground.damageAmount();
  unit.groundCooldown = cooldownPerHit(ground, type.maxGroundHits());
  unit.groundDamageType = ground.damageType();
  unit.airDamage = air.damageAmount();
  unit.airCooldown = cooldownPerHit(air, type.maxAirHits());
  unit.airDamageType = air.damageType();
  unit.speed = static_cast<float>(type.topSpeed());

  unit.bunkerMarines = 2;
  // Must come after the plain damage is set, which it overwrites, and before addDamageUpgrades,
  // which skips units without damage.
  setSpecialDamage(unit);

  unit.armor = type.armor() + upgradeLevel(levels, type.armorUpgrade());
  if (type == UnitTypes::Zerg_Ultralisk && upgradeLevel(levels, UpgradeTypes::Chitinous_Plating) > 0)
    unit.armor += 2;
  addDamageUpgrades(unit, levels);
  // A unit recorded with no shields left gets no shield armor, whatever the upgrade level.
  unit.shieldArmor = record.shields != 0 ? upgradeLevel(levels, UpgradeTypes::Protoss_Plasma_Shields) : 0;
  unit.speed *= speedFactor(type, levels);
  unit.speedSquared = unit.speed * unit.speed;

  unit.cooldownRemaining = record.airCooldown;

  if (record.isStimmed)
  {
    // Halving rounds down, so 15 becomes 7. The speed gain multiplies with that of a speed
    // upgrade, and speedSquared has to be worked out again to match.
    unit.groundCooldown >>= 1;
    unit.airCooldown >>= 1;
    unit.speed *= 1.5f;
    unit.speedSquared = unit.speed * unit.speed;
  }

  // Receives the type's own weapons, not the borrowed ones.
  setRanges(unit, ground, air, levels);

  // The result pass writes projections back through this pointer into the
  // ledger the record was read from.
  unit.record = const_cast<UnitRecord*>(&record);
  unit.stockValue = record.stockValue;
  return unit;
}

int survivingValue(const SimUnit& unit)
{
  const int fullHealth = unit.maxHealth + unit.maxShields;
  // Guards the division below for types with neither health nor shields, and the read through the
  // record pointer.
  if (fullHealth == 0 || unit.record == nullptr)
    return 0;
  // Scaled health times value may exceed an int, so the product is formed in 64 bits. With 75 of
  // 100 points left and a value of 50 the result is 37.5, cut to 37.
  const long long product = static_cast<long long>(unit.health + unit.shields) * unit.record->stockValue;
  return static_cast<int>(static_cast<double>(product) / fullHealth);
}
