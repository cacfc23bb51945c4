/*
 * Works out unit and weapon figures as they stand for one player once upgrades are counted, and
 * answers a few questions about what that player owns. The lookup functions at the top map a unit
 * or weapon type to the upgrade that changes it, with None where there is none. hasLevel then asks
 * the player whether that upgrade has been taken, and the PlayerInterface methods start from the
 * type's base value and adjust it. Nothing is cached here, so a result holds for the upgrade
 * levels at the time of the call.
 */
#include <BWAPI/Color.h>
#include <BWAPI/Player.h>

#include <algorithm>

namespace BWAPI
{
namespace
{
// The upgrade that adds 50 to a caster's energy cap.
UpgradeType energyUpgradeOf(UnitType unit)
{
  switch (unit.getID())
  {
  case UnitTypes::Enum::Terran_Ghost:
    return UpgradeTypes::Moebius_Reactor;
  case UnitTypes::Enum::Terran_Wraith:
    return UpgradeTypes::Apollo_Reactor;
  case UnitTypes::Enum::Terran_Science_Vessel:
    return UpgradeTypes::Titan_Reactor;
  case UnitTypes::Enum::Terran_Battlecruiser:
    return UpgradeTypes::Colossus_Reactor;
  case UnitTypes::Enum::Terran_Medic:
    return UpgradeTypes::Caduceus_Reactor;
  case UnitTypes::Enum::Zerg_Queen:
    return UpgradeTypes::Gamete_Meiosis;
  case UnitTypes::Enum::Zerg_Defiler:
    return UpgradeTypes::Metasynaptic_Node;
  case UnitTypes::Enum::Protoss_High_Templar:
    return UpgradeTypes::Khaydarin_Amulet;
  case UnitTypes::Enum::Protoss_Corsair:
    return UpgradeTypes::Argus_Jewel;
  case UnitTypes::Enum::Protoss_Dark_Archon:
    return UpgradeTypes::Argus_Talisman;
  case UnitTypes::Enum::Protoss_Arbiter:
    return UpgradeTypes::Khaydarin_Core;
  default:
    return UpgradeTypes::None;
  }
}

UpgradeType speedUpgradeOf(UnitType unit)
{
  switch (unit.getID())
  {
  case UnitTypes::Enum::Terran_Vulture:
    return UpgradeTypes::Ion_Thrusters;
  case UnitTypes::Enum::Zerg_Overlord:
    return UpgradeTypes::Pneumatized_Carapace;
  case UnitTypes::Enum::Zerg_Zergling:
    return UpgradeTypes::Metabolic_Boost;
  case UnitTypes::Enum::Zerg_Hydralisk:
    return UpgradeTypes::Muscular_Augments;
  case UnitTypes::Enum::Zerg_Ultralisk:
    return UpgradeTypes::Anabolic_Synthesis;
  case UnitTypes::Enum::Protoss_Zealot:
    return UpgradeTypes::Leg_Enhancements;
  case UnitTypes::Enum::Protoss_Shuttle:
    return UpgradeTypes::Gravitic_Drive;
  case UnitTypes::Enum::Protoss_Observer:
    return UpgradeTypes::Gravitic_Boosters;
  case UnitTypes::Enum::Protoss_Scout:
    return UpgradeTypes::Gravitic_Thrusters;
  default:
    return UpgradeTypes::None;
  }
}

UpgradeType sightUpgradeOf(UnitType unit)
{
  switch (unit.getID())
  {
  case UnitTypes::Enum::Terran_Ghost:
    return UpgradeTypes::Ocular_Implants;
  case UnitTypes::Enum::Zerg_Overlord:
    return UpgradeTypes::Antennae;
  case UnitTypes::Enum::Protoss_Observer:
    return UpgradeTypes::Sensor_Array;
  case UnitTypes::Enum::Protoss_Scout:
    return UpgradeTypes::Apial_Sensors;
  default:
    return UpgradeTypes::None;
  }
}

// Pairs an upgrade with the range it adds in pixels, at 32 pixels to a tile. For weapons without
// an entry the pair is None and 0.
struct RangeUpgrade
{
  UpgradeType upgrade;
  int bonus;
};

RangeUpgrade rangeUpgradeOf(WeaponType weapon)
{
  switch (weapon.getID())
  {
  case WeaponTypes::Enum::Gauss_Rifle:
    return {UpgradeTypes::U_238_Shells, 1 * 32};
  case WeaponTypes::Enum::Needle_Spines:
    return {UpgradeTypes::Grooved_Spines, 1 * 32};
  case WeaponTypes::Enum::Phase_Disruptor:
    return {UpgradeTypes::Singularity_Charge, 2 * 32};
  case WeaponTypes::Enum::Hellfire_Missile_Pack:
    return {UpgradeTypes::Charon_Boosters, 3 * 32};
  default:
    return {UpgradeTypes::None, 0};
  }
}

// Testing for None first means the player is not asked about the placeholder that the lookups
// return for types without an upgrade, so callers can pass a lookup result straight in.
bool hasLevel(const PlayerInterface& player, UpgradeType upgrade)
{
  return upgrade != UpgradeTypes::None && player.getUpgradeLevel(upgrade) > 0;
}

// Upgraded speed is 1.5 times the base, but never below this (px/frame).
const double minimumUpgradedSpeed = 853.0 / 256.0;
// Attacks never come faster than this many frames apart.
const int minimumCooldown = 5;
// A total in pixels, 11 * 32 = 352, and not a bonus: sightRange returns it in place of the type's
// own range.
const int sightUpgradeRange = 11 * 32;
const int energyUpgradeBonus = 50;
const int chitinousPlatingArmor = 2;
} // namespace

int PlayerInterface::incompleteUnitCount(UnitType unit) const
{
  return allUnitCount(unit) - completedUnitCount(unit);
}

char PlayerInterface::getTextColor() const
{
  struct Shade
  {
    const Color& color;
    Text::Enum text;
  };
  const Shade shades[] = {{Colors::Red, Text::BrightRed},      {Colors::Blue, Text::Blue},
                          {Colors::Teal, Text::Teal},          {Colors::Purple, Text::Purple},
                          {Colors::Orange, Text::Orange},      {Colors::Brown, Text::Brown},
                          {Colors::White, Text::PlayerWhite},  {Colors::Yellow, Text::PlayerYellow},
                          {Colors::Green, Text::DarkGreen},    {Colors::Cyan, Text::Cyan},
                          {Colors::Grey, Text::Grey}};
  // A linear search by colour value. A player colour that is not in the table falls through to the
  // default text colour.
  const Color own = getColor();
  for (const Shade& shade : shades)
  {
    if (own == shade.color)
      return static_cast<char>(shade.text);
  }
  return static_cast<char>(Text::Default);
}

int PlayerInterface::maxEnergy(UnitType unit) const
{
  const int base = unit.maxEnergy();
  return hasLevel(*this, energyUpgradeOf(unit)) ? base + energyUpgradeBonus : base;
}

double PlayerInterface::topSpeed(UnitType unit) const
{
  const double base = unit.topSpeed();
  if (!hasLevel(*this, speedUpgradeOf(unit)))
    return base;
  // The floor matters for slow units: a base of 2 gives 3.0 and is raised to about 3.33, while a
  // base of 4 gives 6.0 and stays.
  return std::max(base * 1.5, minimumUpgradedSpeed);
}

int PlayerInterface::weaponMaxRange(WeaponType weapon) const
{
  const RangeUpgrade range = rangeUpgradeOf(weapon);
  // For a weapon without an upgrade hasLevel is false, so the base range comes back unchanged. A
  // base of 128 with a one-tile bonus gives 160.
  return weapon.maxRange() + (hasLevel(*this, range.upgrade) ? range.bonus : 0);
}

int PlayerInterface::sightRange(UnitType unit) const
{
  return hasLevel(*this, sightUpgradeOf(unit)) ? sightUpgradeRange : unit.sightRange();
}

int PlayerInterface::weaponDamageCooldown(UnitType unit) const
{
  const int base = unit.groundWeapon().damageCooldown();
  // Integer halving comes before the floor, so a base of 8 becomes 4 and is then raised to 5.
  if (unit == UnitTypes::Zerg_Zergling && hasLevel(*this, UpgradeTypes::Adrenal_Glands))
    return std::max(base / 2, minimumCooldown);
  return base;
}

int PlayerInterface::armor(UnitType unit) const
{
  // Adds one point per level of the type's armor upgrade. The Ultralisk's extra upgrade stacks on
  // top: base 1, level 3 and the plating give 1 + 3 + 2 = 6.
  int value = unit.armor() + getUpgradeLevel(unit.armorUpgrade());
  if (unit == UnitTypes::Zerg_Ultralisk && hasLevel(*this, UpgradeTypes::Chitinous_Plating))
    value += chitinousPlatingArmor;
  return value;
}

int PlayerInterface::damage(WeaponType wpn) const
{
  int amount = wpn.damageAmount();
  if (wpn.upgradeType() != UpgradeTypes::None)
    amount += wpn.damageBonus() * getUpgradeLevel(wpn.upgradeType());
  // The factor multiplies the upgraded amount, so bonuses are scaled too: amount 10, bonus 1,
  // level 3 and factor 2 give (10 + 3) * 2 = 26.
  return amount * wpn.damageFactor();
}

bool PlayerInterface::hasUnitTypeRequirement(UnitType unit, int amount) const
{
  // No requirement is met whatever the amount, so callers can pass a type's required unit without
  // testing for None.
  if (unit == UnitTypes::None)
    return true;
  int count = completedUnitCount(unit);
  // A building morphed further still stands in for its earlier form. The later forms count even
  // while unfinished, so a requirement is not lost during the morph. With one finished Hatchery
  // and one Lair in progress, a request for 2 Hatcheries sees 1 + 1 and passes.
  switch (unit.getID())
  {
  case UnitTypes::Enum::Zerg_Hatchery:
    count += allUnitCount(UnitTypes::Zerg_Lair) + allUnitCount(UnitTypes::Zerg_Hive);
    break;
  case UnitTypes::Enum::Zerg_Lair:
    count += allUnitCount(UnitTypes::Zerg_Hive);
    break;
  case UnitTypes::Enum::Zerg_Spire:
    count += allUnitCount(UnitTypes::Zerg_Greater_Spire);
    break;
  default:
    break;
  }
  return count >= amount;
}
} // namespace BWAPI
