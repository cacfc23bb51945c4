#pragma once
// Fighting: target acquisition for guarding and attack-moving units, ranges
// measured between unit boxes, cooldowns with the game's jitter, the damage
// formula with splash, the uphill miss chance, detection of cloaked and
// burrowed units, regeneration, burrowing, medics' healing, bunkers, and
// deaths with the kill and razing score.

#include "UnitState.h"

#include <BWAPI/WeaponType.h>

namespace quorl::engine {

class World;

constexpr int kMinCooldown = 5;
constexpr int kMaxCooldown = 250;
constexpr int kMissRoll = 119;  // a roll of 0..255 at or below this misses uphill
constexpr int kBunkerRangeBonus = 64;
constexpr int kBunkerSlots = 4;

// The weapon the attacker would use on the target (None when it has none).
BWAPI::WeaponType weaponAgainst(const UnitState& attacker, const UnitState& target);

// Max range with the owner's range upgrades (and a bunker's bonus).
int maxRangeOf(const World& world, const UnitState& attacker, BWAPI::WeaponType weapon);

// Cooldown after a shot, before the random -1..+2: halved by stim or Adrenal
// Glands, +25% when ensnared, within [5, 250].
int modifiedCooldown(const World& world, const UnitState& attacker, BWAPI::WeaponType weapon);

// Whether the attacker's player may target the unit (alive, seen, detected, hostile).
bool canTarget(const World& world, const UnitState& attacker, const UnitState& target);

// Applies one weapon hit (after splash scaling) to the target; kills it at 0.
void dealDamage(World& world, PlayerIndex attackerOwner, UnitState& target, int rawFp8, BWAPI::WeaponType weapon);

// Orders that fight: AttackUnit, AttackMove, guarding, burrowing, medics, bunkers.
void runCombatOrder(World& world, UnitState& unit);

// Per-frame upkeep: cooldowns, regeneration of hit points, shields and energy.
void runUpkeep(World& world, UnitState& unit);

bool isCombatOrder(BWAPI::Order order);

// Puts every unit a bunker holds back on the ground beside it.
void unloadAll(World& world, UnitState& bunker);

}  // namespace quorl::engine
