/*
 * Runs the worker gathering cycle as a state machine on the worker's order: move to a resource,
 * wait if it is taken, harvest, carry the load to a depot, and go back. Each call of
 * runGatherOrder advances one worker by one step. Workers share a ResourceSlot per resource,
 * holding one miner and a queue; the slot stores only ids, so it is checked against the workers'
 * actual orders before use. UnitRulesState remembers the resource and the load between trips.
 */
#include "Economy.h"

#include "World.h"
#include "rules/Movement.h"
#include "rules/Rules.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace quorl::engine {

using namespace BWAPI;

namespace {

// A worker this close (box to box) has reached its resource or depot; one
// that has come as near as the path allows is there too when within kNear.
constexpr int kReach = 6;
constexpr int kNear = 24;
constexpr int kFreeFieldSearchPx = 256;
constexpr int kNewFieldSearchPx = 384;

// Also does the moving: until the worker arrives, each call steers it on, so the order handlers
// call this every step and simply return while it is false.
bool reached(World& world, UnitState& worker, const UnitState& target) {
  const int d = unitDistance(worker, target);
  if (d <= kReach) {
    halt(world, worker);
    return true;
  }
  return steerTo(world, worker, target.position) == Steering::Arrived && unitDistance(worker, target) <= kNear;
}

bool aliveResource(const World& world, UnitId id) {
  return world.validUnit(id) && world.unit(id).alive && world.unit(id).type.isResourceContainer();
}

bool isOwnCompletedRefinery(const World& world, const UnitState& worker, UnitId id) {
  if (!world.validUnit(id)) return false;
  const UnitState& r = world.unit(id);
  return r.alive && r.type.isRefinery() && r.completed && r.owner == worker.owner;
}

// Writes the order's target and the general target as a pair so they can't disagree. orderTimer is
// left alone; orders that count time must set it themselves.
void setOrder(UnitState& worker, Order order, UnitId target, Position at) {
  worker.order = order;
  worker.orderTarget = target;
  worker.target = target;
  worker.orderTargetPosition = at;
  worker.targetPosition = at;
}

// carry is not cleared, so a worker that goes idle with a load keeps it.
void becomeIdle(World& world, UnitState& worker) {
  halt(world, worker);
  setOrder(worker, Orders::PlayerGuard, kNoUnit, Positions::None);
  worker.gathering = false;
}

// A miner's claim counts only while its own order and target still match. A worker that died or
// was sent elsewhere loses the slot without having to release it.
bool slotHeldBy(const World& world, UnitId miner, UnitId resource) {
  if (!world.validUnit(miner)) return false;
  const UnitState& u = world.unit(miner);
  return u.alive && u.orderTarget == resource &&
         (u.order == Orders::MiningMinerals || u.order == Orders::HarvestGas);
}

bool queuedFor(const World& world, UnitId waiter, UnitId resource) {
  if (!world.validUnit(waiter)) return false;
  const UnitState& u = world.unit(waiter);
  return u.alive && u.orderTarget == resource && (u.order == Orders::WaitForMinerals || u.order == Orders::WaitForGas);
}

// Drops miners and waiters that went elsewhere, so a patch never stays locked.
ResourceSlot& checkedSlot(World& world, UnitId resource) {
  ResourceSlot& slot = world.rules().slot(resource);
  if (slot.miner != kNoUnit && !slotHeldBy(world, slot.miner, resource)) slot.miner = kNoUnit;
  // remove_if keeps the order of those that stay, so waiters don't lose their place when someone
  // ahead leaves.
  slot.queue.erase(std::remove_if(slot.queue.begin(), slot.queue.end(),
                                  [&](UnitId w) { return !queuedFor(world, w, resource); }),
                   slot.queue.end());
  return slot;
}

// Finds a field with neither miner nor waiters inside a square around the given point, and picks
// the one nearest to the worker. Equal distances go to the lower id, so the result doesn't depend
// on the order in which fields are visited.
UnitId freeFieldNear(World& world, const UnitState& worker, Position around, int range, UnitId except) {
  UnitId best = kNoUnit;
  int bestDistance = INT_MAX;
  world.rules().forUnitsNear(around.x - range, around.y - range, around.x + range, around.y + range, [&](UnitId id) {
    if (id == except) return;
    const UnitState& m = world.unit(id);
    if (!m.alive || !m.type.isMineralField()) return;
    if (std::abs(m.position.x - around.x) > range || std::abs(m.position.y - around.y) > range) return;
    const ResourceSlot& slot = checkedSlot(world, id);
    if (slot.miner != kNoUnit || !slot.queue.empty()) return;
    const int d = unitDistance(worker, m);
    if (d < bestDistance || (d == bestDistance && id < best)) {
      bestDistance = d;
      best = id;
    }
  });
  return best;
}

// Unlike freeFieldNear, this accepts occupied fields, since it replaces a field that is gone and
// the worker can queue on arrival. The range is measured from the given point, but the choice
// among fields by distance from the worker.
UnitId anyFieldNear(World& world, const UnitState& worker, Position around) {
  UnitId best = kNoUnit;
  int bestDistance = INT_MAX;
  const int range = kNewFieldSearchPx;
  world.rules().forUnitsNear(around.x - range, around.y - range, around.x + range, around.y + range, [&](UnitId id) {
    const UnitState& m = world.unit(id);
    if (!m.alive || !m.type.isMineralField()) return;
    const int d = pointDistance(m, around);
    if (d > range) return;
    const int fromWorker = unitDistance(worker, m);
    if (fromWorker < bestDistance || (fromWorker == bestDistance && id < best)) {
      bestDistance = fromWorker;
      best = id;
    }
  });
  return best;
}

// The stored position outlives the resource: moveToResource searches around it when the field has
// vanished before the worker gets there.
void goMine(UnitState& worker, const UnitState& resource) {
  setOrder(worker, resource.type.isMineralField() ? Orders::MoveToMinerals : Orders::MoveToGas, resource.id,
           resource.position);
}

// carry must be set before this call because it selects the order. No depot is chosen yet;
// returnCargo looks for one on each step.
void startReturn(UnitState& worker) {
  setOrder(worker, worker.carry == Carry::Minerals ? Orders::ReturnMinerals : Orders::ReturnGas, kNoUnit,
           Positions::None);
  worker.orderTimer = 0;
}

// The caller must have found the slot free. The miner id and the worker's order and target have to
// be set together, or the next checkedSlot would drop the claim.
void startHarvest(World& world, UnitState& worker, const UnitState& resource, ResourceSlot& slot) {
  halt(world, worker);
  slot.miner = worker.id;
  const bool minerals = resource.type.isMineralField();
  setOrder(worker, minerals ? Orders::MiningMinerals : Orders::HarvestGas, resource.id, resource.position);
  worker.orderTimer = minerals ? kFacingFrames + kMiningFrames : kGasHarvestFrames;
  if (!minerals) world.moveUnit(worker.id, resource.position);
}

// Does nothing while the slot is occupied or nobody waits, so it can be called at any time. It may
// start a different worker from the one whose step called it.
void promoteNextInQueue(World& world, UnitId resource) {
  ResourceSlot& slot = checkedSlot(world, resource);
  if (slot.miner != kNoUnit || slot.queue.empty()) return;
  const UnitId next = slot.queue.front();
  slot.queue.pop_front();
  startHarvest(world, world.unit(next), world.unit(resource), slot);
}

void moveToResource(World& world, UnitState& worker) {
  const bool minerals = worker.order == Orders::MoveToMinerals;
  UnitId target = worker.orderTarget;
  if (minerals && !aliveResource(world, target)) {
    target = anyFieldNear(world, worker, worker.orderTargetPosition != Positions::None ? worker.orderTargetPosition
                                                                                       : worker.position);
    if (target == kNoUnit) return becomeIdle(world, worker);
    goMine(worker, world.unit(target));
  }
  // A gas worker doesn't look for another refinery; losing this one ends its gathering.
  if (!minerals && !isOwnCompletedRefinery(world, worker, target)) return becomeIdle(world, worker);

  UnitState& resource = world.unit(target);
  // Recorded before arrival, so that a worker which turns back with a load still knows where to
  // return afterwards.
  world.rules().unit(worker.id).resource = target;
  if (!reached(world, worker, resource)) return;

  // A worker that already carries minerals delivers them first instead of mining over its load.
  if (minerals && worker.carry == Carry::Minerals) return startReturn(worker);
  ResourceSlot& slot = checkedSlot(world, target);
  // The queue must be empty too, or a newcomer could slip in ahead of workers already waiting.
  if (slot.miner == kNoUnit && slot.queue.empty()) return startHarvest(world, worker, resource, slot);
  if (minerals) {
    const UnitId other = freeFieldNear(world, worker, worker.position, kFreeFieldSearchPx, target);
    if (other != kNoUnit) return goMine(worker, world.unit(other));
  }
  // The order has to accompany the queue entry: checkedSlot removes waiters whose order and target
  // don't match the resource.
  setOrder(worker, minerals ? Orders::WaitForMinerals : Orders::WaitForGas, target, resource.position);
  slot.queue.push_back(worker.id);
}

void waitForResource(World& world, UnitState& worker) {
  if (!aliveResource(world, worker.orderTarget)) {
    // Target and position are kept, so the next step runs moveToResource, which finds another
    // mineral field or lets the worker go idle.
    worker.order = worker.order == Orders::WaitForMinerals ? Orders::MoveToMinerals : Orders::MoveToGas;
    return;
  }
  promoteNextInQueue(world, worker.orderTarget);
}

void harvest(World& world, UnitState& worker) {
  const bool minerals = worker.order == Orders::MiningMinerals;
  const UnitId target = worker.orderTarget;
  if (!aliveResource(world, target) || (!minerals && !isOwnCompletedRefinery(world, worker, target))) {
    // Leaving the harvesting order also gives up the slot, because slotHeldBy no longer accepts
    // this worker.
    worker.order = minerals ? Orders::MoveToMinerals : Orders::MoveToGas;
    return;
  }
  // With the timer at N, the Nth call completes the harvest: a value of 1 drops to 0 and falls
  // through at once.
  if (--worker.orderTimer > 0) return;

  UnitState& resource = world.unit(target);
  const Trip trip = minerals ? mineralTrip(resource.resources) : gasTrip(resource.resources);
  resource.resources = trip.remaining;
  worker.carry = minerals ? Carry::Minerals : Carry::Gas;
  UnitRulesState& memory = world.rules().unit(worker.id);
  memory.resource = target;
  memory.cargo = trip.carried;
  world.rules().slot(target).miner = kNoUnit;
  startReturn(worker);
  // An emptied mineral field is removed along with its slot; its waiters notice on their next step
  // that the target is gone. A refinery stays at 0 and keeps serving its queue.
  if (minerals && trip.remaining == 0) {
    world.killUnit(target);
    world.rules().dropSlot(target);
  } else {
    promoteNextInQueue(world, target);
  }
}

// The depot is chosen afresh on each step, so a worker changes course if its depot is lost or
// another becomes nearer. With no depot it stands still, keeps its load and order, and tries again
// next time.
void returnCargo(World& world, UnitState& worker) {
  if (worker.carry == Carry::Nothing) return becomeIdle(world, worker);
  const UnitId depot = nearestActiveDepot(world, worker);
  if (depot == kNoUnit) {
    halt(world, worker);
    return;
  }
  worker.orderTarget = depot;
  worker.target = depot;
  const UnitState& station = world.unit(depot);
  if (!reached(world, worker, station)) return;

  PlayerState& owner = world.player(worker.owner);
  UnitRulesState& memory = world.rules().unit(worker.id);
  // A worker can carry something without a recorded amount; it is then credited with a standard
  // mineral trip, for gas as well.
  const int load = memory.cargo > 0 ? memory.cargo : kMineralTripAmount;
  memory.cargo = 0;
  if (worker.carry == Carry::Minerals) {
    owner.minerals += load;
    owner.gatheredMinerals += load;
  } else {
    owner.gas += load;
    owner.gatheredGas += load;
  }
  worker.carry = Carry::Nothing;

  const UnitId resource = memory.resource;
  // Read from the order because carry has just been cleared.
  const bool wasGas = worker.order == Orders::ReturnGas;
  if (wasGas && isOwnCompletedRefinery(world, worker, resource)) return goMine(worker, world.unit(resource));
  if (!wasGas) {
    // If the old field is gone, the search centres on the worker, which now stands at the depot.
    UnitId field = aliveResource(world, resource) ? resource : anyFieldNear(world, worker, worker.position);
    if (field != kNoUnit) return goMine(worker, world.unit(field));
  }
  becomeIdle(world, worker);
}

}  // namespace

// A field with less than a full trip gives what it has and ends at 0, the value on which harvest
// removes it. Negative amounts count as empty.
Trip mineralTrip(int held) {
  const int carried = std::min(std::max(held, 0), kMineralTripAmount);
  return {carried, std::max(held, 0) - carried};
}

// Below a full trip the load is the fixed depleted amount whatever is left, and the remainder
// drops to 0, so an exhausted refinery can still be worked.
Trip gasTrip(int held) {
  if (held >= kGasTripAmount) return {kGasTripAmount, held - kGasTripAmount};
  return {kDepletedGasTrip, 0};
}

// These must stay the same orders that runGatherOrder dispatches.
bool isGatherOrder(Order order) {
  switch (order.getID()) {
    case Orders::Enum::MoveToMinerals:
    case Orders::Enum::WaitForMinerals:
    case Orders::Enum::MiningMinerals:
    case Orders::Enum::ReturnMinerals:
    case Orders::Enum::MoveToGas:
    case Orders::Enum::WaitForGas:
    case Orders::Enum::HarvestGas:
    case Orders::Enum::ReturnGas:
      return true;
    default:
      return false;
  }
}

// Returns kNoUnit if the owner has no completed depot on the ground. On equal distances the first
// in depots() wins.
UnitId nearestActiveDepot(const World& world, const UnitState& worker) {
  UnitId best = kNoUnit;
  int bestDistance = INT_MAX;
  for (const UnitId id : world.rules().depots()) {
    const UnitState& u = world.unit(id);
    if (!u.alive || u.owner != worker.owner) continue;
    // A hatchery morphing into a lair keeps the game's completed flag.
    if (!u.completed || u.lifted) continue;
    const int d = unitDistance(worker, u);
    if (d < bestDistance) {
      bestDistance = d;
      best = u.id;
    }
  }
  return best;
}

void runGatherOrder(World& world, UnitState& worker) {
  // Set before the dispatch because a handler may end in becomeIdle, which clears it again.
  worker.gathering = true;
  switch (worker.order.getID()) {
    case Orders::Enum::MoveToMinerals:
    case Orders::Enum::MoveToGas:
      moveToResource(world, worker);
      return;
    case Orders::Enum::WaitForMinerals:
    case Orders::Enum::WaitForGas:
      waitForResource(world, worker);
      return;
    case Orders::Enum::MiningMinerals:
    case Orders::Enum::HarvestGas:
      harvest(world, worker);
      return;
    case Orders::Enum::ReturnMinerals:
    case Orders::Enum::ReturnGas:
      returnCargo(world, worker);
      return;
    default:
      return;
  }
}

}  // namespace quorl::engine
