/*
 * Plays one frame of the unit rules in a fixed order: terrain first, then the search buckets, then
 * the orders of living units, and last creep growth and the end check. Orders are passed on to the
 * movement, gathering, combat and production code, while RulesState remembers per unit what was
 * registered with the navigation grid and the creep map, so that a later frame can withdraw
 * exactly that. The grids are built on the first call, before any terrain is synced.
 */
#include "rules/Rules.h"

#include "World.h"
#include "rules/Combat.h"
#include "rules/Economy.h"
#include "rules/GameEnd.h"
#include "rules/Movement.h"
#include "rules/Production.h"

#include <BWAPI/Order.h>

#include <algorithm>

namespace quorl::engine {

using namespace BWAPI;

namespace {

constexpr int kStartingLarvae = 2;
constexpr int kFollowDistance = 32;

// An unfinished building holds creep under its footprint in syncTerrain but does not spread it.
bool spreadsCreep(const UnitState& u) {
  const UnitType t = u.type;
  return u.completed && (t == UnitTypes::Zerg_Hatchery || t == UnitTypes::Zerg_Lair || t == UnitTypes::Zerg_Hive ||
                         t == UnitTypes::Zerg_Creep_Colony || t == UnitTypes::Zerg_Sunken_Colony ||
                         t == UnitTypes::Zerg_Spore_Colony);
}

bool blocksGround(const UnitState& u) {
  return u.alive && !u.lifted && u.transport == kNoUnit && !u.type.isFlyer() &&
         (u.type.isBuilding() || u.type.isResourceContainer());
}

// Keeps the navigation grid's blockers and the creep holders in step with
// the units, whatever created, moved, morphed or killed them.
void syncTerrain(World& world, UnitState& u) {
  RulesState& rules = world.rules();
  UnitRulesState& r = rules.unit(u.id);
  const bool block = blocksGround(u);
  // The stored rectangle, not the current one, is removed, so the removal matches the earlier add.
  // A building that moved passes through both branches in one call: old blocker out, new one in.
  if (r.blocking && (!block || r.blockLeft != u.left() || r.blockTop != u.top() || r.blockRight != u.right() ||
                     r.blockBottom != u.bottom())) {
    rules.nav().removeBlocker(r.blockLeft, r.blockTop, r.blockRight, r.blockBottom);
    r.blocking = false;
  }
  if (block && !r.blocking) {
    r.blockLeft = u.left();
    r.blockTop = u.top();
    r.blockRight = u.right();
    r.blockBottom = u.bottom();
    rules.nav().addBlocker(r.blockLeft, r.blockTop, r.blockRight, r.blockBottom);
    r.blocking = true;
  }

  CreepMap& creep = world.creep();
  const bool zergBuilding = u.alive && u.type.isBuilding() && u.type.getRace() == Races::Zerg;
  if (r.holdsCreep && !zergBuilding) {
    creep.releaseFootprint(r.holdTileX, r.holdTileY, r.holdTileW, r.holdTileH);
    r.holdsCreep = false;
  }
  if (zergBuilding && !r.holdsCreep) {
    r.holdTileW = u.type.tileWidth();
    r.holdTileH = u.type.tileHeight();
    // The position is the centre, so half the footprint (16 px per tile) is taken off to get the
    // top-left tile: 4 by 3 tiles centred at (320, 240) give tile (8, 6).
    r.holdTileX = (u.position.x - r.holdTileW * 16) / 32;
    r.holdTileY = (u.position.y - r.holdTileH * 16) / 32;
    creep.holdFootprint(r.holdTileX, r.holdTileY, r.holdTileW, r.holdTileH);
    r.holdsCreep = true;
  }
  const bool spreads = u.alive && spreadsCreep(u);
  if (r.creepSpreader >= 0 && !spreads) {
    creep.removeSpreader(r.creepSpreader);
    r.creepSpreader = -1;
  }
  if (spreads && r.creepSpreader < 0) r.creepSpreader = creep.addSpreader(u.position.x, u.position.y);

  // Runs once per unit, and after the spreader was added above, because filling needs its index.
  if (!r.seen && u.alive) {
    r.seen = true;
    // A hatchery the game starts with has its creep and two larvae at once.
    if (world.frame() <= 1 && u.type == UnitTypes::Zerg_Hatchery && u.completed && r.creepSpreader >= 0) {
      creep.fillSpreader(r.creepSpreader);
      while (static_cast<int>(u.larvae.size()) < kStartingLarvae) spawnLarva(world, u);
    }
  }
}

// A Move ends on arrival, or at once without a target, and becomes PlayerGuard. Follow does not
// end on arrival: the unit halts within 32 px and sets off again when the leader draws away.
void runMove(World& world, UnitState& unit) {
  if (unit.order == Orders::Move) {
    if (unit.orderTargetPosition == Positions::None || steerTo(world, unit, unit.orderTargetPosition) == Steering::Arrived) {
      unit.order = Orders::PlayerGuard;
      unit.orderTargetPosition = Positions::None;
      unit.targetPosition = Positions::None;
    }
    return;
  }
  if (unit.order == Orders::Follow) {
    if (!world.validUnit(unit.orderTarget) || !world.unit(unit.orderTarget).alive) {
      halt(world, unit);
      unit.order = Orders::PlayerGuard;
      return;
    }
    const UnitState& leader = world.unit(unit.orderTarget);
    if (unitDistance(unit, leader) > kFollowDistance)
      steerTo(world, unit, leader.position);
    else
      halt(world, unit);
  }
}

// A larva whose hatchery is gone lives only while it has creep under it.
bool larvaStranded(World& world, const UnitState& unit) {
  if (unit.type != UnitTypes::Zerg_Larva) return false;
  UnitRulesState& r = world.rules().unit(unit.id);
  // Latched, so a larva that never had a hatchery is not taken for one that lost it.
  if (unit.hatchery != kNoUnit) r.hadHatchery = true;
  return r.hadHatchery && unit.hatchery == kNoUnit &&
         !world.creep().hasCreep(unit.position.x / 32, unit.position.y / 32);
}

void runUnit(World& world, UnitState& unit) {
  if (larvaStranded(world, unit)) {
    world.killUnit(unit.id);
    return;
  }
  runUpkeep(world, unit);
  if (isGatherOrder(unit.order)) {
    runGatherOrder(world, unit);
  } else {
    unit.gathering = false;
    if (unit.order == Orders::Move || unit.order == Orders::Follow) runMove(world, unit);
    else if (isCombatOrder(unit.order) || unit.type == UnitTypes::Terran_Medic) runCombatOrder(world, unit);
  }
  // An order may have killed the unit, so alive is tested again before production and before
  // halting.
  if (unit.alive) runProduction(world, unit);
  // A unit no order moved this frame stands still, whatever stopped it.
  if (unit.alive && world.rules().unit(unit.id).movedFrame != world.frame() && (unit.moving || unit.velocityX != 0 ||
                                                                               unit.velocityY != 0))
    halt(world, unit);
}

}  // namespace

RulesState::RulesState() = default;
RulesState::~RulesState() = default;

void RulesState::start(const World& world) {
  const MapData& map = world.map();
  nav_ = std::make_unique<NavGrid>(map.walkWidth(), map.walkHeight(), map.walkable);
  paths_ = std::make_unique<PathFinder>(*nav_);
  // Rounded up so that a partly filled last bucket exists: 66 tiles are 2112 px, which gives 17
  // buckets, not 16.
  bucketsWide_ = (map.width * 32 + kBucketPx - 1) / kBucketPx;
  bucketsHigh_ = (map.height * 32 + kBucketPx - 1) / kBucketPx;
  buckets_.assign(static_cast<std::size_t>(bucketsWide_) * bucketsHigh_, {});
}

UnitRulesState& RulesState::unit(UnitId id) {
  // Grows on demand, so a new unit gets a default record at its first lookup; ids must not be
  // negative.
  if (static_cast<std::size_t>(id) >= units_.size()) units_.resize(static_cast<std::size_t>(id) + 1);
  return units_[static_cast<std::size_t>(id)];
}

void RulesState::markHadBuildings(int player) {
  if (static_cast<std::size_t>(player) >= hadBuildings_.size()) hadBuildings_.resize(static_cast<std::size_t>(player) + 1);
  hadBuildings_[static_cast<std::size_t>(player)] = true;
}

bool RulesState::hadBuildings(int player) const {
  // A player never marked may lie beyond the vector's end and reads as false.
  return static_cast<std::size_t>(player) < hadBuildings_.size() && hadBuildings_[static_cast<std::size_t>(player)];
}

void RulesState::rebuildBuckets(const World& world) {
  for (auto& bucket : buckets_) bucket.clear();
  depots_.clear();
  for (const UnitState& u : world.units()) {
    if (!u.alive) continue;
    if (u.type.isResourceDepot()) depots_.push_back(u.id);
    // A unit is filed once, by its centre; clamping puts one outside the map into an edge bucket.
    // Position (300, 500) goes to column 2, row 3.
    const int bx = std::clamp(u.position.x / kBucketPx, 0, bucketsWide_ - 1);
    const int by = std::clamp(u.position.y / kBucketPx, 0, bucketsHigh_ - 1);
    buckets_[static_cast<std::size_t>(by) * bucketsWide_ + bx].push_back(u.id);
  }
}

void runRules(World& world) {
  RulesState& rules = world.rules();
  if (!rules.started()) rules.start(world);
  const UnitId count = static_cast<UnitId>(world.units().size());
  for (UnitId id = 0; id < count; ++id) {
    UnitState& unit = world.unit(id);
    const UnitRulesState& r = rules.unit(id);
    // A dead unit is still synced while it holds a blocker, creep or a spreader, so that these are
    // given back.
    if (unit.alive || r.blocking || r.holdsCreep || r.creepSpreader >= 0) syncTerrain(world, unit);
  }
  // Built after the sync, which can add starting larvae, and not refreshed while units move in the
  // pass below.
  rules.rebuildBuckets(world);
  // Units made during the pass (larvae, trained units, the second zergling)
  // act from the next frame on.
  for (UnitId id = 0; id < count; ++id) {
    UnitState& unit = world.unit(id);
    if (unit.alive) runUnit(world, unit);
  }
  world.creep().step(world.frame(), [&world](unsigned n) { return static_cast<unsigned>(world.random()() % n); });
  checkMeleeEnd(world);
}

}  // namespace quorl::engine
