/*
 * Holds the game's state and advances it one frame at a time. Players are added first, then
 * start() appends the neutral player and places the map's units, and only then does createUnit()
 * work. Units sit in one deque and are marked dead, not removed, so an id is its position there
 * and references survive new units. In step() the recount and the vision update come last, so they
 * see what commands, rules and the hook changed. A larva link is stored on both sides, and the
 * methods here update the two together.
 */
#include "World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quorl::engine {

namespace {

constexpr int kStartingEnergy = 50;
// Buildings start their construction with a tenth of their hit points.
constexpr int kConstructionStartHitPointsPercent = 10;

// Critters are tested before the neutral check, which would otherwise leave a neutral critter with
// Nothing.
BWAPI::Order idleOrderFor(BWAPI::UnitType type, bool neutral) {
  using namespace BWAPI;
  if (type == UnitTypes::Zerg_Larva) return Orders::Larva;
  if (type == UnitTypes::Zerg_Egg || type == UnitTypes::Zerg_Lurker_Egg || type == UnitTypes::Zerg_Cocoon)
    return Orders::ZergUnitMorph;
  if (type.isCritter()) return Orders::Critter;
  if (neutral || type.isBuilding()) return Orders::Nothing;
  return Orders::PlayerGuard;
}

// The tile is the top left one. A 4x2 footprint at tile (10, 5) is centred at (320 + 64, 160 + 32)
// = (384, 192).
BWAPI::Position footprintCentre(const NeutralUnit& neutral) {
  return BWAPI::Position(neutral.tile.x * 32 + neutral.tileWidth * 16, neutral.tile.y * 32 + neutral.tileHeight * 16);
}

// An egg costs what will hatch, twice for a pair: Zerglings need 1 each in doubled units, so their
// egg counts 2. Elsewhere only the front of the training queue counts; units queued behind it hold
// no supply yet.
int supplyRequiredBy(const UnitState& unit) {
  if (unit.isEggLike()) {
    const BWAPI::UnitType hatching = unit.buildType;
    return hatching.supplyRequired() * (hatching.isTwoUnitsInOneEgg() ? 2 : 1);
  }
  int supply = unit.type.supplyRequired();
  if (!unit.trainingQueue.empty()) supply += unit.trainingQueue.front().supplyRequired();
  return supply;
}

}  // namespace

namespace {
// Validates inside the initializer list, so connectivity_ and creep_, declared after map_, are
// built only from a map that passed.
MapData checked(MapData map) {
  const std::string broken = validateMap(map);
  if (!broken.empty()) throw std::invalid_argument("broken map \"" + map.fileName + "\": " + broken);
  return map;
}
}  // namespace

World::World(MapData map, std::uint32_t seed)
    : map_(checked(std::move(map))),
      seed_(seed),
      random_(seed),
      connectivity_(map_),
      creep_(map_.width, map_.height, map_.buildable) {}

PlayerIndex World::addPlayer(const std::string& name, BWAPI::Race race, BWAPI::TilePosition startLocation) {
  if (started_) throw std::logic_error("players must be added before the game starts");
  PlayerState player;
  player.index = static_cast<PlayerIndex>(players_.size());
  player.bwapiId = player.index;
  player.name = name;
  player.race = race;
  player.startLocation = startLocation;
  players_.push_back(player);
  return player.index;
}

void World::start() {
  if (started_) return;
  // At most 10 players pass, with BWAPI ids 0 to 9, so none collides with the neutral player's 11.
  if (players_.size() >= kNeutralPlayerId) throw std::logic_error("too many players");
  PlayerState neutralPlayer;
  neutralPlayer.index = static_cast<PlayerIndex>(players_.size());
  neutralPlayer.bwapiId = kNeutralPlayerId;
  neutralPlayer.name = "Neutral";
  neutralPlayer.race = BWAPI::Races::None;
  neutralPlayer.neutral = true;
  players_.push_back(neutralPlayer);
  neutral_ = neutralPlayer.index;
  vision_.reset(map_.width, map_.height, static_cast<int>(players_.size()));
  // Must be set before the loop below, because createUnit() throws until the game has started.
  started_ = true;

  for (const NeutralUnit& placed : map_.neutrals) {
    const UnitId id = createUnit(neutral_, BWAPI::UnitType(placed.type), footprintCentre(placed));
    UnitState& unit = this->unit(id);
    unit.resources = placed.resources;
    unit.initialResources = placed.resources;
    unit.isStatic = true;
  }
  refresh();
}

void World::refresh() {
  recountPlayers();
  vision_.update(*this, true);
}

UnitId World::createUnit(PlayerIndex owner, BWAPI::UnitType type, BWAPI::Position centre, bool completed) {
  if (!started_) throw std::logic_error("units are created once the game has started");
  if (owner < 0 || owner >= static_cast<PlayerIndex>(players_.size()))
    throw std::invalid_argument("no such player");
  UnitState unit;
  unit.id = static_cast<UnitId>(units_.size());
  unit.owner = owner;
  unit.type = type;
  unit.position = centre;
  unit.createdFrame = frame_;
  unit.hitPointsFp8 = type.maxHitPoints() * kPointFp8;
  unit.shieldsFp8 = type.maxShields() * kPointFp8;
  // The smaller value wins, so a type without energy starts at 0 and not at 50.
  unit.energyFp8 = std::min(kStartingEnergy, type.maxEnergy()) * kPointFp8;
  unit.order = idleOrderFor(type, players_[static_cast<std::size_t>(owner)].neutral);
  if (type.producesLarva()) unit.secondaryOrder = BWAPI::Orders::SpawningLarva;

  if (!completed) {
    unit.completed = false;
    if (type.isBuilding()) {
      // A building with 500 hit points starts at 500 * 256 * 10 / 100 = 12800, which is 50 points.
      // The lower bound is one whole point.
      unit.hitPointsFp8 = std::max(kPointFp8, unit.hitPointsFp8 * kConstructionStartHitPointsPercent / 100);
      unit.remainingBuildTime = type.buildTime();
      unit.buildType = type;
      unit.order = type.getRace() == BWAPI::Races::Zerg ? kIncompleteMorphing
                                                         : BWAPI::Orders::IncompleteBuilding;
    } else if (type.getRace() == BWAPI::Races::Zerg) {
      // The egg replaces the requested type, which lives on in buildType and sets the build time.
      unit.type = BWAPI::UnitTypes::Zerg_Egg;
      unit.hitPointsFp8 = unit.type.maxHitPoints() * kPointFp8;
      unit.buildType = type;
      unit.remainingBuildTime = type.buildTime();
      unit.order = BWAPI::Orders::ZergUnitMorph;
    } else {
      // Keeps its own type, full hit points and idle order; only the flag and the timer mark it as
      // unfinished.
      unit.remainingBuildTime = type.buildTime();
    }
  }

  // Taken after the incomplete case, so an egg is recorded as an egg and a construction with its
  // reduced hit points.
  unit.initialType = unit.type;
  unit.initialPosition = centre;
  unit.initialHitPoints = unit.hitPoints();
  units_.push_back(std::move(unit));
  return units_.back().id;
}

void World::killUnit(UnitId id) {
  UnitState& dying = unit(id);
  // A second kill changes nothing, so diedFrame keeps the first death.
  if (!dying.alive) return;
  dying.alive = false;
  dying.diedFrame = frame_;
  if (dying.hatchery != kNoUnit) {
    auto& siblings = unit(dying.hatchery).larvae;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    dying.hatchery = kNoUnit;
  }
  // Larvae outlive their hatchery here and are left unattached.
  for (const UnitId larva : dying.larvae) unit(larva).hatchery = kNoUnit;
  dying.larvae.clear();
}

void World::changeType(UnitId id, BWAPI::UnitType type) {
  UnitState& changing = unit(id);
  // Shifts hit points by the difference of the maxima, so damage taken is kept: 1000 of 1250
  // turned into a type with 1800 gives 1550. A shrinking maximum leaves at least one point.
  const int gainedFp8 = (type.maxHitPoints() - changing.type.maxHitPoints()) * kPointFp8;
  changing.hitPointsFp8 = std::max(kPointFp8, changing.hitPointsFp8 + gainedFp8);
  changing.shieldsFp8 = std::min(changing.shieldsFp8, type.maxShields() * kPointFp8);
  // A larva that changes type leaves its hatchery's list. This has to come before the new type is
  // stored, since it tests the old one.
  if (changing.type == BWAPI::UnitTypes::Zerg_Larva && changing.hatchery != kNoUnit) {
    auto& siblings = unit(changing.hatchery).larvae;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    changing.hatchery = kNoUnit;
  }
  changing.type = type;
}

void World::changeOwner(UnitId id, PlayerIndex owner) { unit(id).owner = owner; }

void World::moveUnit(UnitId id, BWAPI::Position centre) { unit(id).position = centre; }

// Leaves the old hatchery first, so a larva is not listed twice; kNoUnit just detaches it. The
// insertion keeps id order: 7 goes between 4 and 9.
void World::setHatchery(UnitId larva, UnitId hatchery) {
  UnitState& child = unit(larva);
  if (child.hatchery != kNoUnit) {
    auto& siblings = unit(child.hatchery).larvae;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), larva), siblings.end());
  }
  child.hatchery = hatchery;
  if (hatchery == kNoUnit) return;
  auto& larvae = unit(hatchery).larvae;
  larvae.insert(std::upper_bound(larvae.begin(), larvae.end(), larva), larva);
}

void World::step(const FrameHook& hook) {
  // Counted up first, so a command with applyFrame 5 takes effect in the step that makes the frame
  // 5.
  ++frame_;
  applyDueCommands();
  runRules(*this);
  if (hook) hook(*this);
  recountPlayers();
  vision_.update(*this, frame_ % kVisionRefreshFrames == 0);
}

// Halving turns ground heights 0 to 5 into levels 0, 0, 1, 1, 2, 2.
int World::heightLevel(int tileX, int tileY) const { return map_.getGroundHeight(tileX, tileY) / 2; }

void World::applyDueCommands() {
  // Stops at the first command not yet due, so a due one behind it waits too; issue order is kept
  // even then.
  while (!pending_.empty() && pending_.front().applyFrame <= frame_) {
    // Copied because pop_front() destroys the queue's element. It is off the queue before it is
    // applied.
    const WorldCommand command = pending_.front();
    pending_.pop_front();
    applyCommand(*this, command);
  }
}

void World::recountPlayers() {
  for (PlayerState& player : players_) recountSupply(player);
}

// Counts from zero, so deaths, type changes and new owners need no supply bookkeeping of their
// own.
void World::recountSupply(PlayerState& player) const {
  player.supplyUsed.fill(0);
  player.supplyTotal.fill(0);
  for (const UnitState& unit : units_) {
    if (!unit.alive || unit.owner != player.index) continue;
    const int usedSlot = supplySlot(unit.isEggLike() ? unit.buildType.getRace() : unit.type.getRace());
    if (usedSlot >= 0) player.supplyUsed[static_cast<std::size_t>(usedSlot)] += supplyRequiredBy(unit);
    const int providedSlot = supplySlot(unit.type.getRace());
    // Unfinished units use supply but provide none. A Hatchery turning into a Lair keeps its
    // completed flag and so goes on providing.
    if (providedSlot >= 0 && unit.completed)
      player.supplyTotal[static_cast<std::size_t>(providedSlot)] += unit.type.supplyProvided();
  }
  // Caps the sum, not each provider: 420 becomes 400. Used supply is not capped.
  for (int& total : player.supplyTotal) total = std::min(total, kSupplyCap);
}

}  // namespace quorl::engine
