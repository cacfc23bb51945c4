/*
 * Advances construction, morphs, training, research, upgrades and larva spawning by one frame for
 * a unit. runProduction picks the step from the unit's order, then runs the timers that do not
 * depend on it. A worker's building order goes through runPlaceBuilding, which walks, checks the
 * site, pays and starts the building; later frames grow it in runConstruction until
 * finishBuilding. Progress is held in the remaining-time fields of UnitState, and buildType names
 * what a unit is turning into until it is done.
 */
#include "Production.h"

#include "World.h"
#include "rules/Movement.h"
#include "rules/Rules.h"

#include <BWAPI/Order.h>

#include <algorithm>
#include <cstdlib>

namespace quorl::engine {

using namespace BWAPI;

namespace {

// Half-axes in pixels of the ellipse a pylon powers.
constexpr int kPylonPowerX = 256;
constexpr int kPylonPowerY = 160;
constexpr int kSpawnSearchRadius = 6;

bool isZergHall(UnitType t) {
  return t == UnitTypes::Zerg_Hatchery || t == UnitTypes::Zerg_Lair || t == UnitTypes::Zerg_Hive;
}

UnitId geyserAt(const World& world, TilePosition tile) {
  for (const UnitState& u : world.units()) {
    if (!u.alive || u.type != UnitTypes::Resource_Vespene_Geyser) continue;
    // Turns the centre of a 4x2 geyser into its top left tile: a centre at (320, 192) gives 10 - 2
    // = 8 and 6 - 1 = 5.
    if (TilePosition(u.position.x / 32 - 2, u.position.y / 32 - 1) == tile) return u.id;
  }
  return kNoUnit;
}

// Starts with a tenth of the hit points and gains the rest over the build time.
void growConstruction(UnitState& unit) {
  const UnitType t = unit.buildType != UnitTypes::None ? unit.buildType : unit.type;
  const int build = std::max(1, t.buildTime());
  const int maxHp = t.maxHitPoints() * kPointFp8;
  // Added to the current value, so damage taken during construction is not undone. With a maxHp of
  // 256000 and 600 build frames the gain is 230400 / 600 = 384 a frame; the minimum of 1 covers
  // gains that would round to nothing.
  unit.hitPointsFp8 = std::min(maxHp, unit.hitPointsFp8 + std::max(1, maxHp * 9 / 10 / build));
  const int maxShields = t.maxShields() * kPointFp8;
  unit.shieldsFp8 = std::min(maxShields, unit.shieldsFp8 + std::max(0, maxShields * 9 / 10 / build));
}

void finishBuilding(World& world, UnitState& building) {
  building.completed = true;
  building.remainingBuildTime = 0;
  building.buildType = UnitTypes::None;
  building.order = Orders::Nothing;
  if (building.buildUnit != kNoUnit && world.validUnit(building.buildUnit)) {
    UnitState& scv = world.unit(building.buildUnit);
    // The worker is released only if it still points back at this building; by now it may have
    // been tied to another one.
    if (scv.alive && scv.buildUnit == building.id) {
      scv.buildUnit = kNoUnit;
      scv.order = Orders::PlayerGuard;
    }
  }
  building.buildUnit = kNoUnit;
  PlayerState& owner = world.player(building.owner);
  owner.buildingScore += building.type.buildScore();
}

Position freeSpotNear(const World& world, Position around) {
  const NavGrid& nav = world.rules().nav();
  // Ring 0 is the wanted spot itself. If nothing within 6 cells is passable, that spot is returned
  // although it is blocked, so callers get a position in either case.
  for (int r = 0; r <= kSpawnSearchRadius; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const Position p(around.x + dx * NavGrid::kCellPx, around.y + dy * NavGrid::kCellPx);
        if (p.x >= 0 && p.y >= 0 && nav.passableAt({p.x, p.y})) return p;
      }
    }
  }
  return around;
}

Position exitOf(const World& world, const UnitState& building, UnitType leaving) {
  // Just below the building: the unit's upper extent plus 2 px keeps the two boxes apart.
  return freeSpotNear(world, Position(building.position.x, building.bottom() + leaving.dimensionUp() + 2));
}

void hatch(World& world, UnitState& egg) {
  // Copied first, because buildType is cleared below while the new type is still needed for the
  // score and the twin.
  const UnitType into = egg.buildType;
  world.changeType(egg.id, into);
  egg.hitPointsFp8 = into.maxHitPoints() * kPointFp8;
  egg.shieldsFp8 = into.maxShields() * kPointFp8;
  egg.completed = true;
  egg.buildType = UnitTypes::None;
  egg.remainingBuildTime = 0;
  egg.order = Orders::PlayerGuard;
  PlayerState& owner = world.player(egg.owner);
  owner.unitScore += into.buildScore();
  if (into.isTwoUnitsInOneEgg()) {
    // One unit's width plus 2 px to the right, so the pair does not overlap. The twin adds its own
    // build score.
    const Position beside(egg.position.x + into.dimensionRight() + into.dimensionLeft() + 2, egg.position.y);
    world.createUnit(egg.owner, into, beside, true);
    owner.unitScore += into.buildScore();
  }
}

void runEgg(World& world, UnitState& egg) {
  if (egg.remainingBuildTime > 0) --egg.remainingBuildTime;
  if (egg.remainingBuildTime == 0) hatch(world, egg);
}

void runBuildingMorph(World& world, UnitState& building) {
  if (building.remainingBuildTime > 0) --building.remainingBuildTime;
  if (building.remainingBuildTime > 0) return;
  // Hit points and the completed flag are left as they are; the morph changes the type and clears
  // the order.
  world.changeType(building.id, building.buildType);
  building.buildType = UnitTypes::None;
  building.order = Orders::Nothing;
}

// A Terran building needs its worker alive, linked to it from both sides and still on the
// construction order. Buildings of other races go on by themselves.
bool builderPresent(const World& world, const UnitState& building) {
  if (building.type.getRace() != Races::Terran) return true;
  if (!world.validUnit(building.buildUnit)) return false;
  const UnitState& scv = world.unit(building.buildUnit);
  return scv.alive && scv.buildUnit == building.id && scv.order == Orders::ConstructingBuilding;
}

void runConstruction(World& world, UnitState& building) {
  // Without the builder neither the hit points nor the timer advance, so the work resumes where it
  // stopped.
  if (!builderPresent(world, building)) return;
  growConstruction(building);
  if (building.remainingBuildTime > 0) --building.remainingBuildTime;
  if (building.remainingBuildTime == 0) finishBuilding(world, building);
}

void stopBuilding(World& world, UnitState& worker) {
  halt(world, worker);
  worker.order = Orders::PlayerGuard;
  worker.buildType = UnitTypes::None;
  worker.orderTargetPosition = Positions::None;
}

bool payFor(World& world, PlayerIndex player, UnitType type) {
  PlayerState& owner = world.player(player);
  // Both prices are tested before either is taken, so a refusal leaves the player's account
  // untouched.
  if (!owner.canAfford(type.mineralPrice(), type.gasPrice())) return false;
  owner.minerals -= type.mineralPrice();
  owner.gas -= type.gasPrice();
  owner.spentMinerals += type.mineralPrice();
  owner.spentGas += type.gasPrice();
  return true;
}

void startZergBuilding(World& world, UnitState& drone, UnitType type, TilePosition tile) {
  drone.carry = Carry::Nothing;
  drone.gathering = false;
  halt(world, drone);
  if (type.isRefinery()) {
    const UnitId geyserId = geyserAt(world, tile);
    // On a geyser the drone is used up and the geyser becomes the building. The drone's owner is
    // read after this, so killUnit has to leave its record readable.
    world.killUnit(drone.id);
    UnitState& site = world.unit(geyserId);
    world.changeOwner(geyserId, drone.owner);
    world.changeType(geyserId, type);
    site.completed = false;
    site.hitPointsFp8 = std::max(kPointFp8, type.maxHitPoints() * kPointFp8 / 10);
    site.remainingBuildTime = type.buildTime();
    // growConstruction reads buildType, and finishBuilding clears it.
    site.buildType = type;
    site.order = Order(Orders::Enum::IncompleteMorphing);
    return;
  }
  // Elsewhere the drone itself turns into the building and keeps its id. It is moved because it
  // stopped within reach of the site, not at its centre.
  world.changeType(drone.id, type);
  world.moveUnit(drone.id, buildingCentre(type, tile));
  drone.completed = false;
  drone.hitPointsFp8 = std::max(kPointFp8, type.maxHitPoints() * kPointFp8 / 10);
  drone.remainingBuildTime = type.buildTime();
  drone.buildType = type;
  drone.order = Order(Orders::Enum::IncompleteMorphing);
}

void startOtherBuilding(World& world, UnitState& worker, UnitType type, TilePosition tile) {
  UnitId building = kNoUnit;
  if (type.isRefinery()) {
    // Used without a test for kNoUnit: runPlaceBuilding has just had canPlaceAt find a geyser on
    // this tile, and that must stay so.
    building = geyserAt(world, tile);
    world.changeOwner(building, worker.owner);
    world.changeType(building, type);
    UnitState& site = world.unit(building);
    site.completed = false;
    site.hitPointsFp8 = std::max(kPointFp8, type.maxHitPoints() * kPointFp8 / 10);
    site.shieldsFp8 = type.maxShields() * kPointFp8 / 10;
    site.remainingBuildTime = type.buildTime();
    site.buildType = type;
    site.order = Orders::IncompleteBuilding;
  } else {
    building = world.createUnit(worker.owner, type, buildingCentre(type, tile), false);
    world.unit(building).shieldsFp8 = type.maxShields() * kPointFp8 / 10;
  }
  halt(world, worker);
  worker.buildType = UnitTypes::None;
  if (type.getRace() == Races::Terran) {
    // Both links and the order are needed, since builderPresent checks all three. The worker is
    // then put outside the building's box. Workers of the other race are free at once.
    world.unit(building).buildUnit = worker.id;
    worker.buildUnit = building;
    worker.order = Orders::ConstructingBuilding;
    world.moveUnit(worker.id, exitOf(world, world.unit(building), worker.type));
  } else {
    worker.order = Orders::PlayerGuard;
  }
}

void runPlaceBuilding(World& world, UnitState& worker) {
  const UnitType type = worker.buildType;
  if (!type.isBuilding()) return stopBuilding(world, worker);
  const Position centre = worker.orderTargetPosition;
  // The inverse of buildingCentre: a 4x3 building centred at (384, 208) gives (384 - 64) / 32 = 10
  // and (208 - 48) / 32 = 5.
  const TilePosition tile((centre.x - type.tileWidth() * 16) / 32, (centre.y - type.tileHeight() * 16) / 32);
  const int reach = std::max(type.tileWidth(), type.tileHeight()) * 16;
  // Half the longer side is near enough, 64 px for a 4x3 building. Within it steerTo is not
  // called. Arrived also counts, for sites whose centre cannot be walked to.
  const bool there = pointDistance(worker, centre) <= reach ||
                     steerTo(world, worker, centre) == Steering::Arrived;
  if (!there) return;
  // Checked on arrival because the site and the money may have changed on the way. Payment comes
  // last, so a refused site costs nothing and stopBuilding has nothing to refund.
  if (!canPlaceAt(world, type, tile, worker) || !payFor(world, worker.owner, type)) return stopBuilding(world, worker);
  if (type.getRace() == Races::Zerg)
    startZergBuilding(world, worker, type, tile);
  else
    startOtherBuilding(world, worker, type, tile);
}

void runResearch(World& world, UnitState& unit) {
  if (unit.tech == TechTypes::None) return;
  if (unit.remainingResearchTime > 0) --unit.remainingResearchTime;
  if (unit.remainingResearchTime > 0) return;
  world.player(unit.owner).researched[static_cast<std::size_t>(unit.tech.getID())] = true;
  // Clearing the field makes the result count once. The order is reset only if it is still the
  // research order, so a different one survives.
  unit.tech = TechTypes::None;
  if (unit.order == Orders::ResearchTech) unit.order = Orders::Nothing;
}

void runUpgrade(World& world, UnitState& unit) {
  if (unit.upgrade == UpgradeTypes::None) return;
  if (unit.remainingUpgradeTime > 0) --unit.remainingUpgradeTime;
  if (unit.remainingUpgradeTime > 0) return;
  ++world.player(unit.owner).upgradeLevel[static_cast<std::size_t>(unit.upgrade.getID())];
  unit.upgrade = UpgradeTypes::None;
  if (unit.order == Orders::Upgrade) unit.order = Orders::Nothing;
}

void runTraining(World& world, UnitState& building) {
  if (building.trainingQueue.empty() || !building.completed) return;
  // Training pauses without power and goes on from the same remaining time.
  if (building.type.requiresPsi() && !hasPower(world, building.owner, building.position)) return;
  if (building.remainingTrainTime > 0) --building.remainingTrainTime;
  // A timer at 0 with a filled queue delivers at once, so whoever fills an empty queue must also
  // set remainingTrainTime.
  if (building.remainingTrainTime > 0) return;
  const UnitType trained = building.trainingQueue.front();
  building.trainingQueue.erase(building.trainingQueue.begin());
  const UnitId id = world.createUnit(building.owner, trained, exitOf(world, building, trained), true);
  world.player(building.owner).unitScore += trained.buildScore();
  if (building.rallyPosition != Positions::None && building.rallyPosition != Positions::Unknown) {
    UnitState& fresh = world.unit(id);
    fresh.order = Orders::Move;
    fresh.orderTargetPosition = building.rallyPosition;
    fresh.targetPosition = building.rallyPosition;
  }
  // Loads the time of the next unit in the queue, as the timer belongs to the front entry alone.
  building.remainingTrainTime = building.trainingQueue.empty() ? 0 : building.trainingQueue.front().buildTime();
}

}  // namespace

Position buildingCentre(UnitType type, TilePosition tile) {
  return Position(tile.x * 32 + type.tileWidth() * 16, tile.y * 32 + type.tileHeight() * 16);
}

bool hasPower(const World& world, PlayerIndex player, Position centre) {
  for (const UnitState& u : world.units()) {
    if (!u.alive || u.owner != player || u.type != UnitTypes::Protoss_Pylon || !u.completed) continue;
    const long long dx = centre.x - u.position.x;
    const long long dy = centre.y - u.position.y;
    // The ellipse test multiplied out to avoid division. An offset of (256, 0) lies exactly on the
    // edge and counts; (200, 100) gives 1679360000 against 1677721600 and is just outside. An
    // offset of 300 would already overflow 32 bits, hence long long.
    if (dx * dx * kPylonPowerY * kPylonPowerY + dy * dy * kPylonPowerX * kPylonPowerX <=
        static_cast<long long>(kPylonPowerX) * kPylonPowerX * kPylonPowerY * kPylonPowerY)
      return true;
  }
  return false;
}

bool canPlaceAt(const World& world, UnitType type, TilePosition tile, const UnitState& builder) {
  // A refinery needs nothing but a geyser on exactly this tile; the terrain, creep and unit tests
  // below do not apply to it.
  if (type.isRefinery()) return geyserAt(world, tile) != kNoUnit;
  const MapData& map = world.map();
  const CreepMap& creep = world.creep();
  const bool zerg = type.getRace() == Races::Zerg;
  for (int y = tile.y; y < tile.y + type.tileHeight(); ++y) {
    for (int x = tile.x; x < tile.x + type.tileWidth(); ++x) {
      if (!map.validTile(x, y) || !map.isBuildable(x, y)) return false;
      if (type.requiresCreep() && !creep.hasCreep(x, y)) return false;
      // Other races may not build on creep. A Zerg type that does not require creep passes either
      // way.
      if (!zerg && creep.hasCreep(x, y)) return false;
    }
  }
  const int left = tile.x * 32;
  const int top = tile.y * 32;
  const int right = left + type.tileWidth() * 32 - 1;
  const int bottom = top + type.tileHeight() * 32 - 1;
  bool blocked = false;
  // The query is 64 px wider than the site, and the box test below makes the exact choice. The
  // builder, flyers and units inside a transport do not block. A return here ends one visit, not
  // the search, so the result goes through blocked.
  world.rules().forUnitsNear(left - 64, top - 64, right + 64, bottom + 64, [&](UnitId id) {
    const UnitState& u = world.unit(id);
    if (blocked || !u.alive || u.id == builder.id || u.isFlying() || u.transport != kNoUnit) return;
    if (u.right() < left || u.left() > right || u.bottom() < top || u.top() > bottom) return;
    blocked = true;
  });
  if (blocked) return false;
  if (type.requiresPsi() && !hasPower(world, builder.owner, buildingCentre(type, tile))) return false;
  return true;
}

UnitId spawnLarva(World& world, UnitState& hatchery) {
  const int slot = static_cast<int>(hatchery.larvae.size());
  // Three places below the hatchery, at -32, 0 and 32 px from its centre, picked by the number of
  // larvae: with none the offset is -32, with two it is 32.
  const Position at(hatchery.position.x - 32 + 32 * (slot % 3), hatchery.bottom() + 10);
  const UnitId larva = world.createUnit(hatchery.owner, UnitTypes::Zerg_Larva, at, true);
  world.setHatchery(larva, hatchery.id);
  world.rules().unit(larva).hadHatchery = true;
  return larva;
}

void runLarvaSpawning(World& world, UnitState& hatchery) {
  UnitRulesState& rules = world.rules().unit(hatchery.id);
  // Frames left before the next tick, from kLarvaTickFrames - 1 on a tick down to 0 just before
  // the next one. Adding the id spreads the ticks of different hatcheries over different frames.
  const int untilTick = (kLarvaTickFrames - 1) - (world.frame() + hatchery.id) % kLarvaTickFrames;
  const bool full = static_cast<int>(hatchery.larvae.size()) >= kMaxLarvae;
  hatchery.remainingTrainTime = full ? 0 : rules.larvaTimer * kLarvaTickFrames + untilTick;
  // While the hatchery is full larvaTimer stands still, so the count goes on from the same value
  // once a larva is used.
  if (full || untilTick != kLarvaTickFrames - 1) return;
  // The timer counts ticks, not frames. After a spawn it takes kLarvaTimerTicks ticks to reach 0,
  // and the tick after that spawns the next larva.
  if (rules.larvaTimer > 0) {
    --rules.larvaTimer;
    return;
  }
  spawnLarva(world, hatchery);
  rules.larvaTimer = kLarvaTimerTicks;
}

void runProduction(World& world, UnitState& unit) {
  switch (unit.order.getID()) {
    case Orders::Enum::PlaceBuilding:
    case Orders::Enum::DroneStartBuild:
      runPlaceBuilding(world, unit);
      break;
    case Orders::Enum::ZergUnitMorph:
      if (unit.isEggLike()) runEgg(world, unit);
      break;
    case Orders::Enum::ZergBuildingMorph:
      runBuildingMorph(world, unit);
      break;
    case Orders::Enum::IncompleteMorphing:
    case Orders::Enum::IncompleteBuilding:
      runConstruction(world, unit);
      break;
    default:
      break;
  }
  // A drone that has just started a refinery is dead by now and must not run the timers below.
  if (!unit.alive) return;
  runResearch(world, unit);
  runUpgrade(world, unit);
  runTraining(world, unit);
  // Comes after runTraining because it overwrites remainingTrainTime with the larva countdown. The
  // type is read after the switch, so a hall finished in this frame starts right away.
  if (unit.type.producesLarva() && unit.completed && isZergHall(unit.type)) runLarvaSpawning(world, unit);
}

}  // namespace quorl::engine
