/*
 * Tracks, by absolute step numbers, when each unit of one side may act and how far its recovery
 * has been applied. start() builds two parallel arrays, actsAt and clocks, and every removal or
 * addition must change both in the same way as the unit list, since a shared index ties the three
 * together. actsAt holds one extra entry at its end, which each change of length has to restore.
 * During the run the units' own cooldown fields are not kept current; finish() writes them back.
 */
#include "knowledge/SideRoster.h"

#include "knowledge/GapClosing.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int zergRegeneration = 4;
constexpr int protossRecharge = 7;
constexpr int always = std::numeric_limits<int>::min();
constexpr int asleep = std::numeric_limits<int>::max();

void recover(SimUnit& unit, SimRecovery recovery, int steps)
{
  // Growing by the sum and then capping equals capping step by step.
  if (recovery == SimRecovery::health)
    unit.health = std::min(unit.health + zergRegeneration * steps, unit.maxHealth);
  else if (recovery == SimRecovery::shields)
    unit.shields = std::min(unit.shields + protossRecharge * steps, unit.maxShields);
}
} // namespace

SideRoster::Clock SideRoster::clockOf(const SimUnit& unit, int step) const
{
  Clock clock;
  // A cooldown of 5 at step 10 makes the unit ready at step 15. A negative cooldown is kept apart
  // as the resting value, so that finish() can restore it.
  clock.readyAt = step + std::max(unit.cooldownRemaining, 0);
  clock.restingCooldown = std::min(unit.cooldownRemaining, 0);
  clock.recoveredAt = step;
  const SimTraits traits = simTraitsOf(unit.unitType);
  clock.recovery = traits.recovery;
  clock.role = traits.role;
  clock.flying = unit.flying;
  const bool hitsAir = unit.airDamage != 0;
  const bool hitsGround = unit.groundDamage != 0;
  clock.weapons = static_cast<unsigned char>((hitsAir ? hitsAirBit : 0u) | (hitsGround ? hitsGroundBit : 0u));
  clock.minRange = (hitsAir && unit.airMinRange > 0) || (hitsGround && unit.groundMinRange > 0);
  return clock;
}

void SideRoster::start(const std::vector<SimUnit>& side, int step)
{
  actsAt.assign(1, always);
  clocks.clear();
  // A fresh copy of a simulation starts with empty lists: grow them once.
  actsAt.reserve(side.size() + 1);
  clocks.reserve(side.size());
  flyerCount = 0;
  groundCount = 0;
  sleeping = 0;
  medics = false;
  marked = false;
  bool recovering = false;
  for (const SimUnit& unit : side)
  {
    const Clock clock = clockOf(unit, step);
    push(clock);
    medics = medics || clock.role == SimRole::medic;
    marked = marked || unit.healedThisStep;
    recovering = recovering || clock.recovery != SimRecovery::none;
  }
  eager = medics && recovering;
}

void SideRoster::push(const Clock& clock)
{
  // Only attackers wait out a cooldown; suicide units and medics are offered in every step.
  const int acts = clock.role == SimRole::attacker ? clock.readyAt : always;
  // The closing entry becomes the new unit's own, and a fresh one is appended behind it.
  actsAt.back() = acts;
  actsAt.push_back(always);
  clocks.push_back(clock);
  ++(clock.flying ? flyerCount : groundCount);
}

void SideRoster::attacked(std::size_t index, int step, int cooldown)
{
  // The end of this step already takes one off a positive cooldown.
  Clock& clock = clocks[index];
  // An attack at step 10 with a cooldown of 15 lets the unit act again at step 25.
  clock.readyAt = step + std::max(cooldown, 0);
  clock.restingCooldown = std::min(cooldown, 0);
  actsAt[index] = clock.readyAt;
}

void SideRoster::sleep(std::size_t index)
{
  // To be called once per unit: the count goes up without a look at whether the unit already
  // sleeps.
  actsAt[index] = asleep;
  ++sleeping;
}

void SideRoster::bringUp(SimUnit& unit, std::size_t index, int step)
{
  Clock& clock = clocks[index];
  // On an eager side endStep has already applied the recovery, and adding it here would count it
  // twice. Otherwise a Zerg unit last brought up at step 10 gains 6 x 4 = 24 at step 16, up to its
  // maximum.
  if (!eager && step > clock.recoveredAt)
    recover(unit, clock.recovery, step - clock.recoveredAt);
  clock.recoveredAt = step;
}

void SideRoster::endStep(std::vector<SimUnit>& side, bool clearMarks)
{
  if (!eager && !clearMarks)
    return;
  for (std::size_t i = 0; i < side.size(); ++i)
  {
    if (clearMarks)
      side[i].healedThisStep = false;
    if (eager)
      recover(side[i], clocks[i].recovery, 1);
  }
  marked = marked && !clearMarks;
}

void SideRoster::finish(std::vector<SimUnit>& side, int step)
{
  for (std::size_t i = 0; i < side.size(); ++i)
  {
    const Clock& clock = clocks[i];
    // A unit ready at step 18 has 3 left at step 15; from step 18 on it shows its resting value.
    side[i].cooldownRemaining = step < clock.readyAt ? clock.readyAt - step : clock.restingCooldown;
    bringUp(side[i], i, step);
  }
}

void SideRoster::forget(std::size_t index)
{
  // Reads the unit's entries, so it must run before they are overwritten or moved.
  --(clocks[index].flying ? flyerCount : groundCount);
  sleeping -= actsAt[index] == asleep ? 1 : 0;
}

void SideRoster::removedBySwap(std::size_t index)
{
  forget(index);
  const std::size_t last = clocks.size() - 1;
  actsAt[index] = actsAt[last];
  clocks[index] = clocks[last];
  actsAt.pop_back();
  // After the pop the last entry is the one the moved unit left behind, and it takes over as the
  // closing entry.
  actsAt.back() = always;
  clocks.pop_back();
}

void SideRoster::erased(const std::vector<std::size_t>& gaps)
{
  // All gaps are forgotten before anything moves, while their indices still point at the removed
  // units.
  for (const std::size_t gap : gaps)
    forget(gap);
  const std::size_t left = closeGaps(clocks.data(), clocks.size(), gaps);
  // The count leaves out the closing entry, which is therefore written anew after the resize.
  closeGaps(actsAt.data(), clocks.size(), gaps);
  clocks.resize(left);
  actsAt.resize(left + 1);
  actsAt.back() = always;
}

void SideRoster::replacedByCopies(std::size_t index, const SimUnit& copy, int count, int step)
{
  // Taken by value, because removedBySwap overwrites or drops this slot.
  const Clock removed = clocks[index];
  removedBySwap(index);
  Clock clock = clockOf(copy, step);
  // The wait comes from the removed unit's clock, not from the copy's own cooldown field. Recovery
  // counts from this step, so the copy's health must already be up to date.
  clock.readyAt = removed.readyAt;
  clock.restingCooldown = removed.restingCooldown;
  for (int i = 0; i < count; ++i)
    push(clock);
}
