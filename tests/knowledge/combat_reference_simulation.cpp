/*
 * Plays a fight between two lists of SimUnit step by step, with plain scans of the lists. In a
 * step side A acts unit by unit, then side B: units look for the nearest target, walk, hit, heal
 * or blow themselves up. Hits and deaths take effect at once, so the order in the lists matters.
 * Cooldowns, healing marks and regeneration are settled after both sides have acted. The shared
 * changed flag tells the run when to stop. Distances and ranges are squared, health and shields
 * are 256ths of a point.
 */
#include "combat_reference_simulation.h"

#include <BWAPI.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace BWAPI;

namespace
{
using Side = std::vector<SimUnit>;

// Zero damage means no weapon against that kind of target. Only the minimum range is checked: a
// target beyond the maximum still qualifies, so that attack can walk toward it.
bool canTarget(const SimUnit& unit, const SimUnit& target, std::int64_t distance)
{
  if (target.flying)
    return unit.airDamage != 0 && distance >= unit.airMinRange;
  return unit.groundDamage != 0 && distance >= unit.groundMinRange;
}

std::int64_t squaredDistance(const SimUnit& a, const SimUnit& b)
{
  const std::int64_t dx = b.x - a.x;
  const std::int64_t dy = b.y - a.y;
  return dx * dx + dy * dy;
}

// The strict comparison keeps the earlier of two equally distant targets. distance is written only
// when a target is found, so callers must ignore it when the result is -1.
int findTarget(const SimUnit& unit, const Side& enemy, std::int64_t& distance)
{
  int found = -1;
  for (std::size_t i = 0; i < enemy.size(); ++i)
  {
    const std::int64_t d = squaredDistance(unit, enemy[i]);
    if (canTarget(unit, enemy[i], d) && (found < 0 || d < distance))
    {
      found = static_cast<int>(i);
      distance = d;
    }
  }
  return found;
}

// distance has to be above zero, since its root is the divisor; both callers step only when the
// squared speed is below it. Each axis is cut toward zero: speed 5.49 toward a point 30 right and
// 40 down gives 3.29 and 4.39, so 3 and 4.
void stepToward(SimUnit& unit, const SimUnit& target, std::int64_t distance)
{
  const double length = std::sqrt(static_cast<double>(distance));
  unit.x += static_cast<int>((target.x - unit.x) * static_cast<double>(unit.speed) / length);
  unit.y += static_cast<int>((target.y - unit.y) * static_cast<double>(unit.speed) / length);
}

void damage(SimUnit& target, int amount, DamageType type)
{
  int d = amount * 256;
  if (target.shields + target.shieldArmor * 256 - d >= 1)
  {
    target.shields = target.shields + target.shieldArmor * 256 - d;
    return;
  }
  if (target.shields != 0)
  {
    d -= target.shields + target.shieldArmor * 256;
    target.shields = 0;
  }
  // A hit that exactly empties the shields ends here; going on would charge the minimum of half a
  // point below.
  if (d == 0)
    return;
  // Armor comes off before the size factor and may push d below zero; the floor of 128 catches
  // that. 12 explosive against a medium unit with armor 4 leaves 8, then 6 points.
  d -= target.armor * 256;
  if (type == DamageTypes::Concussive && target.unitSize == UnitSizeTypes::Large)
    d = d / 4;
  else if (type == DamageTypes::Concussive && target.unitSize == UnitSizeTypes::Medium)
    d = d / 2;
  else if (type == DamageTypes::Explosive && target.unitSize == UnitSizeTypes::Small)
    d = d / 2;
  else if (type == DamageTypes::Explosive && target.unitSize == UnitSizeTypes::Medium)
    d = d * 3 / 4;
  target.health -= std::max(128, d);
}

void damageFrom(const SimUnit& unit, SimUnit& target)
{
  if (target.flying)
    damage(target, unit.airDamage, unit.airDamageType);
  else
    damage(target, unit.groundDamage, unit.groundDamageType);
}

// Moves the last unit into the gap, so index names another unit afterwards. The dead unit is
// copied first because its slot is overwritten and its marines are built from it.
void removeUnit(Side& side, int index)
{
  const SimUnit dead = side[static_cast<std::size_t>(index)];
  side[static_cast<std::size_t>(index)] = side.back();
  side.pop_back();
  if (dead.unitType != UnitTypes::Terran_Bunker)
    return;
  for (int i = 0; i < dead.bunkerMarines; ++i)
  {
    SimUnit marine = dead;
    marine.unitType = UnitTypes::Terran_Marine;
    if (marine.groundMaxRange == 160 * 160)
      marine.groundMaxRange = 128 * 128;
    else if (marine.groundMaxRange == 192 * 192)
      marine.groundMaxRange = 160 * 160;
    marine.airMaxRange = marine.groundMaxRange;
    marine.groundCooldown *= 4;
    marine.airCooldown *= 4;
    marine.armor = 0;
    marine.health = 40 * 256;
    marine.maxHealth = 40 * 256;
    side.push_back(marine);
  }
}

void attack(SimUnit& unit, Side& enemy, bool& changed)
{
  // Waiting out a cooldown counts as a change, or the run would stop while a unit is merely
  // reloading.
  if (unit.cooldownRemaining > 0)
  {
    changed = true;
    return;
  }
  if (unit.groundDamage == 0 && unit.airDamage == 0)
    return;
  std::int64_t d = 0;
  const int index = findTarget(unit, enemy, d);
  if (index < 0)
    return;
  SimUnit& target = enemy[static_cast<std::size_t>(index)];
  if (static_cast<double>(unit.speedSquared) >= static_cast<double>(d))
  {
    if (unit.x != target.x || unit.y != target.y)
    {
      unit.x = target.x;
      unit.y = target.y;
      changed = true;
    }
    d = 0;
  }
  const int range = target.flying ? unit.airMaxRange : unit.groundMaxRange;
  if (range < d)
  {
    if (static_cast<double>(unit.speedSquared) < static_cast<double>(d) && unit.speed >= 1.0f)
    {
      stepToward(unit, target, d);
      changed = true;
    }
    return;
  }
  damageFrom(unit, target);
  if (target.flying)
    unit.cooldownRemaining = unit.airCooldown;
  else if (unit.elevation < target.elevation && unit.elevation != -1 && target.elevation != -1)
    unit.cooldownRemaining = unit.groundCooldown * 2;
  else
    unit.cooldownRemaining = unit.groundCooldown;
  // target must not be used after this: its slot is refilled, and released marines may make the
  // vector reallocate.
  if (target.health < 1)
    removeUnit(enemy, index);
  changed = true;
}

bool suicide(SimUnit& unit, Side& enemy, bool& changed)
{
  std::int64_t d = 0;
  const int index = findTarget(unit, enemy, d);
  if (index < 0)
    return false;
  SimUnit& target = enemy[static_cast<std::size_t>(index)];
  if (static_cast<double>(unit.speedSquared) >= static_cast<double>(d))
  {
    damageFrom(unit, target);
    if (target.health < 1)
      removeUnit(enemy, index);
    changed = true;
    return true;
  }
  stepToward(unit, target, d);
  changed = true;
  return false;
}

// Picks the nearest wounded organic unit not yet healed this step and jumps to it however far it
// is. The mark limits a patient to one heal of 150/256 of a point until finish clears it.
void heal(SimUnit& medic, Side& own, bool& changed)
{
  int found = -1;
  std::int64_t best = 0;
  for (std::size_t i = 0; i < own.size(); ++i)
  {
    const SimUnit& candidate = own[i];
    if (!candidate.isOrganic || candidate.health >= candidate.maxHealth || candidate.healedThisStep)
      continue;
    const std::int64_t d = squaredDistance(medic, candidate);
    if (found < 0 || d < best)
    {
      found = static_cast<int>(i);
      best = d;
    }
  }
  if (found < 0)
    return;
  SimUnit& patient = own[static_cast<std::size_t>(found)];
  medic.x = patient.x;
  medic.y = patient.y;
  patient.health = std::min(patient.health + 150, patient.maxHealth);
  patient.healedThisStep = true;
  changed = true;
}

void play(Side& own, Side& enemy, bool& changed)
{
  std::size_t i = 0;
  while (i < own.size())
  {
    SimUnit& unit = own[i];
    const UnitType type = unit.unitType;
    if (type == UnitTypes::Zerg_Scourge || type == UnitTypes::Terran_Vulture_Spider_Mine ||
        type == UnitTypes::Zerg_Infested_Terran || type == UnitTypes::Protoss_Scarab)
    {
      // erase keeps the order of the units behind, and i stays where it is, so the next unit, now
      // at i, still gets its turn.
      if (suicide(unit, enemy, changed))
      {
        own.erase(own.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    else if (type == UnitTypes::Terran_Medic)
      heal(unit, own, changed);
    else
      attack(unit, enemy, changed);
    ++i;
  }
}

// Regeneration doesn't touch changed, so it can't keep a run going by itself.
void finish(Side& side)
{
  for (SimUnit& unit : side)
  {
    if (unit.cooldownRemaining > 0)
      unit.cooldownRemaining -= 1;
    unit.healedThisStep = false;
    const UnitType type = unit.unitType;
    if (type.getRace() == Races::Zerg && type != UnitTypes::Zerg_Egg && type != UnitTypes::Zerg_Lurker_Egg &&
        type != UnitTypes::Zerg_Larva)
      unit.health = std::min(unit.health + 4, unit.maxHealth);
    if (type.getRace() == Races::Protoss)
      unit.shields = std::min(unit.shields + 7, unit.maxShields);
  }
}
} // namespace

void referenceStep(CombatSimulation& simulation)
{
  play(simulation.sideA, simulation.sideB, simulation.changed);
  play(simulation.sideB, simulation.sideA, simulation.changed);
  finish(simulation.sideA);
  finish(simulation.sideB);
}

// changed is cleared before each step because a step only sets it. With a side empty from the
// start the run returns before that, and the flag keeps the value it had.
void referenceRun(CombatSimulation& simulation)
{
  for (int count = 0; count < 96; ++count)
  {
    if (simulation.sideA.empty() || simulation.sideB.empty())
      return;
    simulation.changed = false;
    referenceStep(simulation);
    if (!simulation.changed)
      return;
  }
}
