/*
 * Plays a scripted side by polling. Every fourth frame it takes a snapshot of its own units, drops
 * build orders that are settled, sends idle workers to mine and lets the subclass spend in
 * produce(); once readyToAttack() has been true it also steers the army. The snapshot, its
 * per-type counts and the list of pending builds are shared by the spending helpers, which update
 * them as orders are accepted so that one step neither overspends nor orders twice. Enemy
 * buildings are gathered separately, from the unit events.
 */
#include "ScriptedOpponent.h"

#include <algorithm>
#include <climits>

namespace quorl::engine {

using namespace BWAPI;

namespace {

constexpr int kStepFrames = 4;
constexpr int kBuildTimeoutFrames = 1500;
// In pixels: 12 build tiles of 32.
constexpr int kHomeMineralRange = 12 * 32;
constexpr int kSweepSpacingTiles = 12;
// Must stay a multiple of kStepFrames, because attack() runs only on those frames; with 24 and 4,
// support moves on every sixth step.
constexpr int kSupportFollowFrames = 24;

// A Unitset has no dependable order. Sorting by id makes "first match" choices and ties
// repeatable.
std::vector<Unit> sortedById(const Unitset& units) {
  std::vector<Unit> sorted(units.begin(), units.end());
  std::sort(sorted.begin(), sorted.end(), [](Unit a, Unit b) { return a->getID() < b->getID(); });
  return sorted;
}

// True while a worker is still on its way to a site or placing the building; dropSettledBuilds
// takes any other order as the end of the attempt.
bool isBuildOrder(Order order) {
  return order == Orders::PlaceBuilding || order == Order(Orders::Enum::DroneStartBuild) || order == Order(Orders::Enum::DroneBuild) ||
         order == Orders::CreateProtossBuilding || order == Orders::BuildingLand;
}

// Position(tile) is the top-left corner, and 16 pixels is half a tile. A 4 by 3 tile hatchery adds
// (64, 48).
Position tileCentre(TilePosition tile, UnitType type) {
  return Position(tile) + Position(type.tileWidth() * 16, type.tileHeight() * 16);
}

}  // namespace

void ScriptedOpponent::onStart() {
  home_ = self()->getStartLocation();
  std::vector<TilePosition> starts(Broodwar->getStartLocations().begin(), Broodwar->getStartLocations().end());
  starts.erase(std::remove(starts.begin(), starts.end(), home_), starts.end());
  const Position homePos(home_);
  // Nearest to home first. Equal distances fall back to x and then y, so the order does not depend
  // on how the game lists the starts.
  std::sort(starts.begin(), starts.end(), [&](TilePosition a, TilePosition b) {
    const int da = homePos.getApproxDistance(Position(a));
    const int db = homePos.getApproxDistance(Position(b));
    return da != db ? da < db : (a.x != b.x ? a.x < b.x : a.y < b.y);
  });
  unscoutedStarts_ = starts;
  // Lays a grid of search points 12 tiles apart, beginning at tile 6; a side of 128 tiles gets 11
  // of them, from 6 to 126. Points on unwalkable ground are left out.
  for (int y = kSweepSpacingTiles / 2; y < Broodwar->mapHeight(); y += kSweepSpacingTiles)
    for (int x = kSweepSpacingTiles / 2; x < Broodwar->mapWidth(); x += kSweepSpacingTiles)
      if (Broodwar->isWalkable(WalkPosition(TilePosition(x, y)))) sweepPoints_.push_back(Position(TilePosition(x, y)));
}

void ScriptedOpponent::onFrame() {
  if (Broodwar->getFrameCount() % kStepFrames != 0) return;
  // Has to come first: the steps below work from this snapshot and its counts.
  countOwnUnits();
  dropSettledBuilds();
  keepWorkersMining();
  produce();
  // Not reset here, so later losses do not call off the attack.
  if (!attacking_ && readyToAttack()) attacking_ = true;
  if (attacking_) attack();
}

void ScriptedOpponent::onUnitDiscover(Unit unit) { rememberIfEnemyBuilding(unit); }
void ScriptedOpponent::onUnitShow(Unit unit) { rememberIfEnemyBuilding(unit); }
void ScriptedOpponent::onUnitMorph(Unit unit) { rememberIfEnemyBuilding(unit); }
void ScriptedOpponent::onUnitRenegade(Unit unit) { rememberIfEnemyBuilding(unit); }
// Erasing an id that was never recorded does nothing, so own units and neutrals need no filter.
void ScriptedOpponent::onUnitDestroy(Unit unit) { enemyBuildings_.erase(unit->getID()); }

bool ScriptedOpponent::isSupportUnit(UnitType) const { return false; }

Player ScriptedOpponent::self() const { return Broodwar->self(); }


void ScriptedOpponent::countOwnUnits() {
  ownUnits_ = sortedById(self()->getUnits());
  counts_.clear();
  for (Unit u : ownUnits_) {
    const UnitType t = u->getType();
    ++counts_[t.getID()];
    // An egg counts as an egg and also as what it will become, so morphs under way are not ordered
    // again. An egg with zerglings adds 2.
    if (t == UnitTypes::Zerg_Egg) counts_[u->getBuildType().getID()] += u->getBuildType().isTwoUnitsInOneEgg() ? 2 : 1;
  }
}

int ScriptedOpponent::armyCount() const {
  int army = 0;
  for (Unit u : self()->getUnits()) {
    const UnitType t = u->getType();
    if (!t.isWorker() && !t.isBuilding() && (t.canAttack() || isSupportUnit(t)) && u->isCompleted()) ++army;
  }
  return army;
}

// Includes unfinished units and build orders not yet settled: one standing barracks and one
// pending give 2. Use completed() where the unit must be ready for use.
int ScriptedOpponent::count(UnitType type) const {
  int pending = 0;
  for (const PendingBuild& p : pendingBuilds_) pending += p.type == type ? 1 : 0;
  const auto counted = counts_.find(type.getID());
  return pending + (counted == counts_.end() ? 0 : counted->second);
}

int ScriptedOpponent::completed(UnitType type) const { return self()->completedUnitCount(type); }

// The game charges for a building only when it is placed, so the price of each pending one is held
// back. The result can be negative.
int ScriptedOpponent::freeMinerals() const {
  int promised = 0;
  for (const PendingBuild& p : pendingBuilds_) promised += p.type.mineralPrice();
  return self()->minerals() - promised;
}

int ScriptedOpponent::freeGas() const {
  int promised = 0;
  for (const PendingBuild& p : pendingBuilds_) promised += p.type.gasPrice();
  return self()->gas() - promised;
}

// True means the order was accepted, not that the building stands. The entry in pendingBuilds_
// then reserves its price and its worker until dropSettledBuilds removes it.
bool ScriptedOpponent::build(UnitType type) {
  if (freeMinerals() < type.mineralPrice() || freeGas() < type.gasPrice()) return false;
  Unit builder = pickBuilder();
  if (!builder) return false;
  TilePosition site = TilePositions::None;
  if (type.isRefinery()) {
    int best = INT_MAX;
    // Picks the geyser nearest home; on a tie the lower id wins. With no geyser the site stays
    // None and the validity check below returns false.
    for (Unit geyser : sortedById(Broodwar->getGeysers())) {
      const int d = geyser->getDistance(Position(home_));
      if (d < best) {
        best = d;
        site = geyser->getTilePosition();
      }
    }
  } else {
    site = Broodwar->getBuildLocation(type, home_, 64, type.getRace() == Races::Zerg);
  }
  if (!site.isValid() || !builder->build(type, site)) return false;
  pendingBuilds_.push_back({type, builder->getID(), Broodwar->getFrameCount()});
  return true;
}

void ScriptedOpponent::keepSupply(UnitType provider, int margin) {
  // BWAPI counts supply in halves, so 400 is the 200 shown to players, and more providers would
  // add nothing.
  if (self()->supplyTotal() >= 400) return;
  if (self()->supplyTotal() - self()->supplyUsed() >= margin) return;
  // One provider at a time: count() includes those ordered or unfinished, so a difference means
  // one is already coming.
  if (count(provider) > completed(provider)) return;
  // Overlords come from larvae, not from a builder. A limit of one above the present count allows
  // exactly one morph.
  if (provider == UnitTypes::Zerg_Overlord)
    morphLarvae(provider, count(provider) + 1);
  else
    build(provider);
}

// The limit is the total wanted of the type, not a number per producer.
void ScriptedOpponent::trainFromAll(UnitType producer, UnitType type, int limit) {
  for (Unit u : ownUnits()) {
    if (count(type) >= limit) return;
    if (u->getType() != producer || !u->isCompleted() || u->isTraining()) continue;
    if (freeMinerals() < type.mineralPrice() || freeGas() < type.gasPrice()) return;
    // The snapshot is not retaken within a step, so the count is raised by hand. With 17 of 18
    // workers and two idle centres, the second then sees 18 and stops.
    if (u->train(type)) ++counts_[type.getID()];
  }
}

void ScriptedOpponent::morphLarvae(UnitType type, int limit) {
  for (Unit u : ownUnits()) {
    if (count(type) >= limit) return;
    if (u->getType() != UnitTypes::Zerg_Larva) continue;
    if (freeMinerals() < type.mineralPrice() || freeGas() < type.gasPrice()) return;
    // A pair from one egg can pass the limit by one: with 6 zerglings and a limit of 7, the morph
    // gives 8.
    if (u->morph(type)) counts_[type.getID()] += type.isTwoUnitsInOneEgg() ? 2 : 1;
  }
}

// Only adds workers; a refinery with more than perRefinery keeps them.
void ScriptedOpponent::staffRefineries(int perRefinery) {
  for (Unit refinery : ownUnits()) {
    if (!refinery->getType().isRefinery() || !refinery->isCompleted()) continue;
    int staff = 0;
    for (Unit w : self()->getUnits())
      if (w->getType().isWorker() && (w->getTarget() == refinery || w->getOrderTarget() == refinery)) ++staff;
    if (staff >= perRefinery) continue;
    for (Unit w : ownUnits()) {
      if (staff >= perRefinery) break;
      // Workers carrying minerals are passed over, so they deliver their load first.
      if (!w->getType().isWorker() || !w->isGatheringMinerals() || w->isCarryingMinerals()) continue;
      if (w->gather(refinery)) ++staff;
    }
  }
}

void ScriptedOpponent::rememberIfEnemyBuilding(Unit unit) {
  if (!unit->exists() || !self()->isEnemy(unit->getPlayer())) return;
  if (!unit->getType().isBuilding()) return;
  // Keyed by id, so a new sighting replaces the old position of the same building.
  enemyBuildings_[unit->getID()] = {unit->getPosition(), unit};
}

void ScriptedOpponent::dropSettledBuilds() {
  const int now = Broodwar->getFrameCount();
  const int latency = Broodwar->getLatencyFrames();
  pendingBuilds_.erase(std::remove_if(pendingBuilds_.begin(), pendingBuilds_.end(),
                                      [&](const PendingBuild& p) {
                                        // An order takes the latency to show on the worker, so a
                                        // fresh entry must not be judged yet. With a latency of 3
                                        // frames, it is kept up to age 4.
                                        if (now - p.issuedFrame <= latency + 1) return false;
                                        // Frees the reserved money and worker even if the worker
                                        // still seems to be trying.
                                        if (now - p.issuedFrame > kBuildTimeoutFrames) return true;
                                        Unit builder = Broodwar->getUnit(p.builderId);
                                        // A drone that became its building is no longer a worker,
                                        // so this also settles successful Zerg builds.
                                        return !builder || !builder->exists() || !builder->getType().isWorker() ||
                                               !isBuildOrder(builder->getOrder());
                                      }),
                       pendingBuilds_.end());
}

Unit ScriptedOpponent::pickBuilder() const {
  Unit fallback = nullptr;
  for (Unit w : ownUnits()) {
    if (!w->getType().isWorker() || !w->isCompleted() || w->isConstructing()) continue;
    const bool busy = std::any_of(pendingBuilds_.begin(), pendingBuilds_.end(),
                                  [&](const PendingBuild& p) { return p.builderId == w->getID(); });
    if (busy) continue;
    // A miner with empty hands is the best choice and ends the search. Otherwise the first idle or
    // loaded miner found is used, and null means nobody is free.
    if (w->isGatheringMinerals() && !w->isCarryingMinerals()) return w;
    if (!fallback && (w->isIdle() || w->isGatheringMinerals())) fallback = w;
  }
  return fallback;
}

Unit ScriptedOpponent::mineralFor(Unit worker) const {
  std::map<int, int> miners;
  for (Unit w : self()->getUnits()) {
    if (!w->getType().isWorker()) continue;
    Unit t = w->getTarget() ? w->getTarget() : w->getOrderTarget();
    if (t && t->getType().isMineralField()) ++miners[t->getID()];
  }
  const Position homePos = tileCentre(home_, UnitTypes::Zerg_Hatchery);
  Unit best = nullptr;
  int bestScore = INT_MAX;
  for (Unit m : sortedById(Broodwar->getMinerals())) {
    const int fromHome = m->getDistance(homePos);
    const int far = fromHome > kHomeMineralRange ? 1 : 0;
    // The weights rank near before far, then fewer miners, then distance. A near field with one
    // miner at 90 pixels scores 10090 and loses to an empty one at 200, which scores 200. Far
    // fields use their distance from home, so workers gather at the same nearby spot.
    const int score = far * 1000000 + miners[m->getID()] * 10000 + (far ? fromHome : worker->getDistance(m));
    if (score < bestScore) {
      bestScore = score;
      best = m;
    }
  }
  return best;
}

void ScriptedOpponent::keepWorkersMining() {
  for (Unit w : ownUnits()) {
    if (!w->getType().isWorker() || !w->isCompleted() || !w->isIdle()) continue;
    const bool building = std::any_of(pendingBuilds_.begin(), pendingBuilds_.end(),
                                      [&](const PendingBuild& p) { return p.builderId == w->getID(); });
    // A builder can look idle before its order takes effect; a gather order now would replace the
    // build.
    if (building) continue;
    if (w->isCarryingMinerals() || w->isCarryingGas()) {
      w->returnCargo();
      continue;
    }
    if (Unit m = mineralFor(w)) w->gather(m);
  }
}

void ScriptedOpponent::forgetEmptySightings() {
  for (auto it = enemyBuildings_.begin(); it != enemyBuildings_.end();) {
    const KnownBuilding& b = it->second;
    const bool seen = Broodwar->isVisible(TilePosition(b.position));
    // A sighting is dropped only when its place is in view and the building is gone or no longer
    // hostile. Out of view, its absence proves nothing, so it stays a target.
    if (seen && (!b.unit->exists() || !b.unit->getType().isBuilding() || !self()->isEnemy(b.unit->getPlayer())))
      it = enemyBuildings_.erase(it);
    else
      ++it;
  }
}

// Chooses the nearest remembered enemy building, else the nearest unseen start location, else the
// nearest sweep point not yet seen.
Position ScriptedOpponent::attackTarget(Position armyCentre) {
  forgetEmptySightings();
  if (!enemyBuildings_.empty()) {
    const KnownBuilding* nearest = nullptr;
    int best = INT_MAX;
    for (const auto& [id, b] : enemyBuildings_) {
      const int d = armyCentre.getApproxDistance(b.position);
      if (d < best) {
        best = d;
        nearest = &b;
      }
    }
    // Not null: the map has an entry, and the first distance is below INT_MAX.
    return nearest->position;
  }
  while (!unscoutedStarts_.empty()) {
    const TilePosition start = unscoutedStarts_.front();
    // The offset (2, 1) tests a tile inside the main building's footprint rather than its corner.
    // A start seen once is removed for good.
    if (!Broodwar->isVisible(start + TilePosition(2, 1))) return tileCentre(start, UnitTypes::Zerg_Hatchery);
    unscoutedStarts_.erase(unscoutedStarts_.begin());
  }
  sweepPoints_.erase(std::remove_if(sweepPoints_.begin(), sweepPoints_.end(),
                                    [](Position p) { return Broodwar->isVisible(TilePosition(p)); }),
                     sweepPoints_.end());
  // Nothing is left to search, so the army gathers at its own centre.
  if (sweepPoints_.empty()) return armyCentre;
  return *std::min_element(sweepPoints_.begin(), sweepPoints_.end(), [&](Position a, Position b) {
    return armyCentre.getApproxDistance(a) < armyCentre.getApproxDistance(b);
  });
}

void ScriptedOpponent::attack() {
  std::vector<Unit> fighters;
  std::vector<Unit> support;
  Position sum(0, 0);
  for (Unit u : ownUnits()) {
    const UnitType t = u->getType();
    if (t.isWorker() || t.isBuilding() || !u->isCompleted()) continue;
    if (isSupportUnit(t)) {
      support.push_back(u);
    } else if (t.canAttack()) {
      fighters.push_back(u);
      sum += u->getPosition();
    }
  }
  // Prevents a division by zero below and ensures that lead is set before the support units use
  // it.
  if (fighters.empty()) return;
  const Position centre(sum.x / static_cast<int>(fighters.size()), sum.y / static_cast<int>(fighters.size()));
  const Position target = attackTarget(centre);

  // The fighter closest to the target, which support units follow.
  Unit lead = nullptr;
  int leadDistance = INT_MAX;
  for (Unit u : fighters) {
    const int d = u->getDistance(target);
    if (d < leadDistance) {
      leadDistance = d;
      lead = u;
    }
    const UnitCommand last = u->getLastCommand();
    // Repeating the same attack-move each step would keep interrupting the unit, so it is sent
    // again only if the target changed or the unit went idle.
    const bool sameOrder = last.getType() == UnitCommandTypes::Attack_Move && last.getTargetPosition() == target;
    if (u->isIdle() || !sameOrder) u->attack(target);
  }
  if (Broodwar->getFrameCount() % kSupportFollowFrames != 0) return;
  // Support units within 64 pixels of the lead, or busy healing, are left alone.
  for (Unit s : support)
    if (s->getDistance(lead) > 64 && s->getOrder() != Orders::MedicHeal) s->move(lead->getPosition());
}

}  // namespace quorl::engine
