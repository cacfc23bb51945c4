#pragma once
// One unit as the game holds it: the truth behind every player's view. Plain
// data, owned by the World; the rules systems read and write it, the views
// only read it.

#include <BWAPI/Order.h>
#include <BWAPI/Position.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UnitType.h>
#include <BWAPI/UpgradeType.h>

#include <cstdint>
#include <vector>

namespace quorl::engine {

// World ids equal BWAPI's unit ids: given in creation order, never reused.
using UnitId = int;
constexpr UnitId kNoUnit = -1;

// Index into World::players(); the neutral player is the last one.
using PlayerIndex = int;
constexpr PlayerIndex kNoPlayer = -1;

// Frame stamp of something that never happened.
constexpr int kNever = -1000000;

// Hit points, shields and energy are held in 1/256 points, as the game does.
constexpr int kPointFp8 = 256;

// Orders the game has that BWAPI 4.1.2 names no constant for.
inline const BWAPI::Order kIncompleteMorphing{BWAPI::Orders::Enum::IncompleteMorphing};
inline const BWAPI::Order kIncompleteWarping{BWAPI::Orders::Enum::IncompleteWarping};

enum class Carry : std::uint8_t { Nothing, Gas, Minerals };

struct UnitState {
  UnitId id = kNoUnit;
  bool alive = true;
  PlayerIndex owner = kNoPlayer;
  BWAPI::UnitType type = BWAPI::UnitTypes::None;
  BWAPI::Position position = BWAPI::Positions::None;  // centre, in pixels
  double angle = 0.0;
  double velocityX = 0.0;
  double velocityY = 0.0;

  int hitPointsFp8 = 0;
  int shieldsFp8 = 0;
  int energyFp8 = 0;
  int resources = 0;       // minerals or gas a resource container holds
  int resourceGroup = 0;

  // The game's own completion flag. A building morph (Hatchery to Lair) keeps
  // it set while BWAPI reports the unit as incomplete.
  bool completed = true;
  BWAPI::UnitType buildType = BWAPI::UnitTypes::None;  // what a morph or construction produces
  int remainingBuildTime = 0;
  int remainingTrainTime = 0;  // for a hatchery: frames to its next larva
  std::vector<BWAPI::UnitType> trainingQueue;
  BWAPI::TechType tech = BWAPI::TechTypes::None;
  int remainingResearchTime = 0;
  BWAPI::UpgradeType upgrade = BWAPI::UpgradeTypes::None;
  int remainingUpgradeTime = 0;

  BWAPI::Order order = BWAPI::Orders::Nothing;
  UnitId orderTarget = kNoUnit;
  BWAPI::Position orderTargetPosition = BWAPI::Positions::None;
  int orderTimer = 0;
  BWAPI::Order secondaryOrder = BWAPI::Orders::Nothing;
  UnitId target = kNoUnit;  // movement target
  BWAPI::Position targetPosition = BWAPI::Positions::None;
  BWAPI::Position rallyPosition = BWAPI::Positions::None;
  UnitId rallyUnit = kNoUnit;

  UnitId hatchery = kNoUnit;   // a larva's hatchery
  std::vector<UnitId> larvae;  // a hatchery's larvae, in id order
  UnitId buildUnit = kNoUnit;
  UnitId transport = kNoUnit;

  Carry carry = Carry::Nothing;
  bool gathering = false;  // the worker's gathering status flag
  bool burrowed = false;
  bool cloaked = false;
  bool lifted = false;
  bool moving = false;
  bool accelerating = false;
  bool braking = false;
  bool attacking = false;
  bool startingAttack = false;
  bool attackFrame = false;
  bool stuck = false;
  std::uint32_t detectedBy = 0;  // bit per PlayerIndex, refreshed by Vision
  std::uint32_t visibleTo = 0;   // bit per PlayerIndex, refreshed by Vision

  int groundWeaponCooldown = 0;
  int airWeaponCooldown = 0;
  int spellCooldown = 0;
  int lastAttackedFrame = kNever;
  PlayerIndex lastAttackingPlayer = kNoPlayer;
  int killCount = 0;

  int stimTimer = 0;
  int ensnareTimer = 0;
  int lockdownTimer = 0;
  int maelstromTimer = 0;
  int irradiateTimer = 0;
  int plagueTimer = 0;
  int stasisTimer = 0;
  int defenseMatrixTimer = 0;
  int defenseMatrixPoints = 0;
  int removeTimer = 0;
  int acidSporeCount = 0;

  int createdFrame = 0;
  int diedFrame = kNever;
  // Facts of the unit as the game began; BWAPI answers them for static
  // neutral units even when they are out of sight.
  BWAPI::UnitType initialType = BWAPI::UnitTypes::None;
  BWAPI::Position initialPosition = BWAPI::Positions::None;
  int initialHitPoints = 0;
  int initialResources = 0;
  bool isStatic = false;  // a neutral unit placed by the map

  bool isEggLike() const;
  // BWAPI's isMorphing: Zerg units and buildings turning into another type.
  bool isMorphing() const;
  // BWAPI's isCompleted: the game's flag, but never while morphing.
  bool isReportedCompleted() const { return completed && !isMorphing(); }
  bool isFlying() const { return type.isFlyer() || lifted; }
  // Pixel box of the unit's footprint, inclusive.
  int left() const { return position.x - type.dimensionLeft(); }
  int top() const { return position.y - type.dimensionUp(); }
  int right() const { return position.x + type.dimensionRight(); }
  int bottom() const { return position.y + type.dimensionDown(); }
  int hitPoints() const { return (hitPointsFp8 + kPointFp8 - 1) / kPointFp8; }
};

}  // namespace quorl::engine
