#pragma once
// One side's bookkeeping while the combat simulation runs, kept beside its
// list of units and told of every change to it: the step from which each
// unit may act again, and the step its health and shields were last brought
// up to date. A step then touches only the units that act; waiting and
// recovering are worked out when they matter, and finish() writes them back
// into the units.

#include "knowledge/SimTraits.h"
#include "knowledge/SimUnit.h"

#include <cstddef>
#include <vector>

// The layers a unit's weapons hit, as bits.
constexpr unsigned hitsAirBit = 1;
constexpr unsigned hitsGroundBit = 2;
constexpr unsigned weaponKinds = 4;

class SideRoster
{
public:
  SideRoster() = default;
  // Only derived data, made afresh by start(): copying a simulation never
  // copies it.
  SideRoster(const SideRoster&) {}
  SideRoster& operator=(const SideRoster&) { return *this; }

  // Takes the side as it stands at the start of the step.
  void start(const std::vector<SimUnit>& side, int step);

  // The first unit from `from` (at most the count of units) on that acts in
  // the step, or the count when none does. The units passed over wait out a
  // cooldown, or sleep.
  std::size_t nextActing(std::size_t from, int step) const
  {
    std::size_t index = from;
    while (actsAt[index] > step)
      ++index;
    return index;
  }

  // The unit can never act again in the run: it hits no layer the other
  // side still holds, and a layer never fills again once empty. Passing over
  // it is no wait.
  void sleep(std::size_t index);
  int sleepingCount() const { return sleeping; }

  // The unit attacked in the step and waits the cooldown from the next one.
  void attacked(std::size_t index, int step, int cooldown);
  // Brings the unit's health and shields up to the step before they are read
  // or changed.
  void bringUp(SimUnit& unit, std::size_t index, int step);
  // End of a step: recovery of the side's units that cannot be deferred, and
  // the marks of healed units cleared when asked; for a side that
  // endsStepsWithWork.
  void endStep(std::vector<SimUnit>& side, bool clearMarks);
  // Writes cooldowns, health and shields as they stand at the step.
  void finish(std::vector<SimUnit>& side, int step);

  // The unit at index was removed and the last one moved into its place.
  void removedBySwap(std::size_t index);
  // The units at `gaps`, ascending places, were removed together and the
  // following ones moved up.
  void erased(const std::vector<std::size_t>& gaps);
  // As removedBySwap, and then `count` copies of `copy` were appended in the
  // step, each waiting out the removed unit's cooldown.
  void replacedByCopies(std::size_t index, const SimUnit& copy, int count, int step);

  bool hasMedics() const { return medics; }
  // Whether the end of a step has work: medics heal, or units came in marked
  // as healed.
  bool endsStepsWithWork() const { return medics || marked; }
  // Whether endStep changes the health or shields of the side's units.
  bool recoversEveryStep() const { return eager; }
  SimRole roleOf(std::size_t index) const { return clocks[index].role; }
  // The layers the unit's weapons hit, as hitsAirBit and hitsGroundBit; a
  // unit's weapons never change within a run, so they are worked out once.
  unsigned weaponsOf(std::size_t index) const { return clocks[index].weapons; }
  // Whether a weapon of the unit has a minimum range above 0.
  bool hasMinRange(std::size_t index) const { return clocks[index].minRange; }
  // Live units of the layer.
  int layerCount(bool flying) const { return flying ? flyerCount : groundCount; }

private:
  struct Clock
  {
    // The cooldown at step t is readyAt - t before readyAt, resting after.
    int readyAt = 0;
    int restingCooldown = 0;
    int recoveredAt = 0;
    SimRecovery recovery = SimRecovery::none;
    SimRole role = SimRole::attacker;
    bool flying = false;
    unsigned char weapons = 0;
    bool minRange = false;
  };

  // Per unit: the step from which it acts; the lowest int for units that act
  // whatever their cooldown, the highest for sleeping ones. A last entry
  // beyond the units always acts: it ends every walk, which then needs no
  // bound.
  std::vector<int> actsAt;
  std::vector<Clock> clocks;
  bool medics = false;
  // Some unit may still carry a mark it came in with.
  bool marked = false;
  // Recovery is applied step by step on a side whose medics read health.
  bool eager = false;
  int flyerCount = 0;
  int groundCount = 0;
  int sleeping = 0;

  Clock clockOf(const SimUnit& unit, int step) const;
  void push(const Clock& clock);
  void forget(std::size_t index);
};
