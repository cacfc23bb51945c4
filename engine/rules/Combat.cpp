/*
 * Carries out fighting orders one step at a time. runCombatOrder picks a handler by order; the
 * guard and attack-move handlers look for a target and pass it to runAttackUnit, which chases or
 * fires through engage. Direct hits, splash, bounces and spines all end in dealDamage, which
 * settles shields, hit points, score and death. UnitState holds the current order, target and
 * cooldowns, while UnitRulesState remembers where an attack-move should resume. runUpkeep counts
 * down the cooldowns that engage waits for, so a unit without upkeep would fire once and then stay
 * silent.
 */
#include "Combat.h"

#include "World.h"
#include "rules/Damage.h"
#include "rules/Movement.h"
#include "rules/Rules.h"

#include <BWAPI/Order.h>
#include <BWAPI/TechType.h>
#include <BWAPI/UpgradeType.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace quorl::engine {

using namespace BWAPI;

namespace {

constexpr int kAcquireEveryFrames = 8;
constexpr int kLeashFactor = 2;
// The three regeneration values are added per runUpkeep call, on the scale where kPointFp8 is one
// whole point.
constexpr int kZergRegenFp8 = 4;
constexpr int kShieldRegenFp8 = 7;
constexpr int kEnergyRegenFp8 = 8;
constexpr int kBurrowFrames = 12;
constexpr int kMedicSearchPx = 160;
constexpr int kMedicReach = 30;
constexpr int kMedicHealFp8 = 200;
constexpr int kArrivalPx = 16;
constexpr int kGlaveBounces = 2;
constexpr int kGlaveBouncePx = 96;
// A unit this close boards; one that got as near as its path allows boards within kLoadNear.
constexpr int kLoadReach = 8;
constexpr int kLoadNear = 24;

// The test for kNoPlayer comes first so that it never reaches world.player as an index. Unowned
// units thus count as having no upgrades.
int levelOf(const World& world, PlayerIndex player, UpgradeType upgrade) {
  if (upgrade == UpgradeTypes::None || player == kNoPlayer) return 0;
  return world.player(player).upgradeLevel[static_cast<std::size_t>(upgrade.getID())];
}

// Chitinous Plating is a flat bonus on top of the levelled armour: an Ultralisk with base armour
// 1, carapace level 3 and the plating has 1 + 3 + 2 = 6.
int armorOf(const World& world, const UnitState& u) {
  int armor = u.type.armor() + levelOf(world, u.owner, u.type.armorUpgrade());
  if (u.type == UnitTypes::Zerg_Ultralisk && levelOf(world, u.owner, UpgradeTypes::Chitinous_Plating) > 0) armor += 2;
  return armor;
}

// The cast needs UnitSize to number its values as BWAPI numbers its size types. Ids outside 0 to 3
// become Independent.
UnitSize sizeOf(UnitType type) {
  const int id = type.size().getID();
  return id >= 0 && id <= 3 ? static_cast<UnitSize>(id) : UnitSize::Independent;
}

// Like sizeOf, this relies on DamageKind having the same numbering as BWAPI's damage types; ids
// outside 0 to 4 are treated as Normal.
DamageKind kindOf(WeaponType weapon) {
  const int id = weapon.damageType().getID();
  return id >= 0 && id <= 4 ? static_cast<DamageKind>(id) : DamageKind::Normal;
}

// There is no notion of allies: two different players are enemies unless one of them is neutral or
// missing.
bool hostile(const World& world, PlayerIndex a, PlayerIndex b) {
  return a != b && a != kNoPlayer && b != kNoPlayer && !world.player(a).neutral && !world.player(b).neutral;
}

// Under these orders a unit looks for targets by itself. Both isCombatOrder and runCombatOrder ask
// this function, so an order added here is claimed and handled together.
bool isGuardOrder(Order order) {
  switch (order.getID()) {
    case Orders::Enum::PlayerGuard:
    case Orders::Enum::Guard:
    case Orders::Enum::Stop:
    case Orders::Enum::HoldPosition:
    case Orders::Enum::Nothing:
    case Orders::Enum::Medic:
    case Orders::Enum::Burrowed:
      return true;
    default:
      return false;
  }
}

// Lower is preferred: armed units, then other units, then buildings, then eggs.
int priorityClass(const UnitState& u) {
  if (u.type == UnitTypes::Zerg_Larva || u.isEggLike()) return 3;
  // The bunker is named so that it ranks with armed buildings whatever canAttack says of it; the
  // fire comes from its passengers.
  if (u.type.isBuilding()) return u.type.canAttack() || u.type == UnitTypes::Terran_Bunker ? 0 : 2;
  return u.type.canAttack() ? 0 : 1;
}

// Takes the largest of the seek range and both weapon ranges, so a unit notices whatever it could
// already hit. Range upgrades and the bunker bonus widen it through maxRangeOf.
int acquisitionRange(const World& world, const UnitState& u) {
  int range = u.type.seekRange();
  const WeaponType ground = u.type.groundWeapon();
  const WeaponType air = u.type.airWeapon();
  if (ground != WeaponTypes::None) range = std::max(range, maxRangeOf(world, u, ground));
  if (air != WeaponTypes::None) range = std::max(range, maxRangeOf(world, u, air));
  return range;
}

// Distances for a passenger are measured from the edges of its bunker, whereas its weapon, owner
// and upgrades remain its own.
const UnitState& firingPosition(const World& world, const UnitState& u) {
  if (u.transport != kNoUnit && world.validUnit(u.transport)) return world.unit(u.transport);
  return u;
}

UnitId acquire(World& world, const UnitState& attacker, int range) {
  const UnitState& from = firingPosition(world, attacker);
  UnitId best = kNoUnit;
  long long bestScore = LLONG_MAX;
  world.rules().forUnitsNear(from.left() - range, from.top() - range, from.right() + range, from.bottom() + range,
                             [&](UnitId id) {
                               const UnitState& t = world.unit(id);
                               if (!canTarget(world, attacker, t)) return;
                               if (weaponAgainst(attacker, t) == WeaponTypes::None) return;
                               const int d = unitDistance(from, t);
                               if (d > range) return;
                               // Class outweighs distance and distance outweighs id as long as
                               // distances stay below 1000 px. An armed unit with id 7 at 100 px
                               // scores 100007 and beats an unarmed one at 10 px, which scores at
                               // least 1010000. The id part settles ties without depending on the
                               // visiting order, except between ids that are equal modulo 1000.
                               const long long score = priorityClass(t) * 1000000LL + d * 1000LL + id % 1000;
                               if (score < bestScore) {
                                 bestScore = score;
                                 best = id;
                               }
                             });
  return best;
}

// Rolls from 0 to kMissRoll out of 256 miss. The random number is drawn only for a ranged ground
// shot at higher ground, so changing the early returns also shifts every later draw in the game.
bool missesUphill(World& world, const UnitState& attacker, const UnitState& target, WeaponType weapon) {
  if (weapon.maxRange() <= 32 || attacker.isFlying() || target.isFlying()) return false;
  const int from = world.heightLevel(attacker.position.x / 32, attacker.position.y / 32);
  const int to = world.heightLevel(target.position.x / 32, target.position.y / 32);
  if (to <= from) return false;
  return static_cast<int>(world.random()() % 256) <= kMissRoll;
}

// Gathers the units first and hurts them afterwards, because dealDamage can kill units and must
// not do so while the search is still walking over them.
void splash(World& world, const UnitState& attacker, const UnitState& target, WeaponType weapon, int rawFp8) {
  const int explosion = weapon.explosionType().getID();
  const bool enemyOnly = explosion == ExplosionTypes::Enemy_Splash.getID();
  const Position impact = target.position;
  const int outer = weapon.outerSplashRadius();
  std::vector<UnitId> hit;
  world.rules().forUnitsNear(impact.x - outer - 64, impact.y - outer - 64, impact.x + outer + 64,
                             impact.y + outer + 64, [&](UnitId id) {
                               const UnitState& u = world.unit(id);
                               if (!u.alive || id == attacker.id || u.transport != kNoUnit) return;
                               if (u.type.isInvincible() || world.player(u.owner).neutral) return;
                               // Enemy_Splash spares the attacker's own side, while the other
                               // splash types hit friends too. The chosen target passes
                               // regardless, since engage has already accepted it through
                               // canTarget.
                               if (enemyOnly && id != target.id && !hostile(world, attacker.owner, u.owner)) return;
                               if (u.isFlying() ? !weapon.targetsAir() : !weapon.targetsGround()) return;
                               hit.push_back(id);
                             });
  // Sorting makes damage and deaths follow id order, whatever order the search delivers, so that
  // equal games stay equal.
  std::sort(hit.begin(), hit.end());
  for (UnitId id : hit) {
    UnitState& u = world.unit(id);
    const SplashRing ring = splashRingAt(pointDistance(u, impact), weapon.innerSplashRadius(),
                                         weapon.medianSplashRadius(), outer, u.burrowed);
    const int scaled = splashScaledFp8(rawFp8, ring);
    // Units outside the rings must be skipped rather than hit for zero, because dealDamage marks
    // its target as attacked even when nothing is lost.
    if (scaled > 0 && u.alive) dealDamage(world, attacker.owner, u, scaled, weapon);
  }
}

// Glave wurms bounce on to two more targets near the last one hit, for a
// third and then a ninth of the damage.
void bounce(World& world, const UnitState& attacker, const UnitState& first, WeaponType weapon, int rawFp8) {
  // Starts with the first target so that the glave cannot return to it; each later victim is added
  // for the same reason.
  std::vector<UnitId> hit = {first.id};
  Position from = first.position;
  int damage = rawFp8;
  for (int jump = 0; jump < kGlaveBounces; ++jump) {
    // Integer division applied to the previous value: a raw 900 gives 300 for the first bounce and
    // 100 for the second.
    damage /= 3;
    UnitId next = kNoUnit;
    int nearest = INT_MAX;
    world.rules().forUnitsNear(from.x - kGlaveBouncePx - 64, from.y - kGlaveBouncePx - 64, from.x + kGlaveBouncePx + 64,
                               from.y + kGlaveBouncePx + 64, [&](UnitId id) {
                                 const UnitState& u = world.unit(id);
                                 if (std::find(hit.begin(), hit.end(), id) != hit.end()) return;
                                 if (!canTarget(world, attacker, u) || weaponAgainst(attacker, u) == WeaponTypes::None) return;
                                 const int d = pointDistance(u, from);
                                 if (d <= kGlaveBouncePx && d < nearest) {
                                   nearest = d;
                                   next = id;
                                 }
                               });
    if (next == kNoUnit) return;
    UnitState& target = world.unit(next);
    hit.push_back(next);
    // The next jump starts from here, so the position is read before dealDamage, which may remove
    // the target.
    from = target.position;
    dealDamage(world, attacker.owner, target, damage, weapon);
  }
}

// The lurker's spines hit every enemy ground unit within 20 px of the line
// from the lurker out to its range through the target.
void spineLine(World& world, const UnitState& attacker, const UnitState& target, WeaponType weapon, int rawFp8) {
  const double dx = target.position.x - attacker.position.x;
  const double dy = target.position.y - attacker.position.y;
  // The floor of 1 prevents a division by zero when both units share a position; the line then
  // shrinks to a single point.
  const double length = std::max(1.0, std::hypot(dx, dy));
  // Weapon range counts from the unit's edge, whereas this line starts at its centre, so half the
  // width is added.
  const double reach = maxRangeOf(world, attacker, weapon) + attacker.type.dimensionRight();
  const double endX = attacker.position.x + dx / length * reach;
  const double endY = attacker.position.y + dy / length * reach;
  const int radius = weapon.innerSplashRadius();
  std::vector<UnitId> hit;
  world.rules().forUnitsNear(static_cast<int>(std::min<double>(attacker.position.x, endX)) - radius - 64,
                             static_cast<int>(std::min<double>(attacker.position.y, endY)) - radius - 64,
                             static_cast<int>(std::max<double>(attacker.position.x, endX)) + radius + 64,
                             static_cast<int>(std::max<double>(attacker.position.y, endY)) + radius + 64,
                             [&](UnitId id) {
                               const UnitState& u = world.unit(id);
                               if (!u.alive || u.isFlying() || u.transport != kNoUnit) return;
                               // The target itself skips this test and the next, as engage has
                               // already passed it through canTarget.
                               if (id != target.id && !hostile(world, attacker.owner, u.owner)) return;
                               if (id != target.id && u.type.isInvincible()) return;
                               // Distance from the unit's centre to the segment, less its half size.
                               const double t = std::clamp(((u.position.x - attacker.position.x) * dx +
                                                            (u.position.y - attacker.position.y) * dy) /
                                                               (length * length),
                                                           0.0, reach / length);
                               // Here t is measured in attacker-to-target lengths and may exceed
                               // 1, since the spines run on past the target. With the target 100
                               // px to the right and a reach of 200, a unit 150 px along and 30 px
                               // aside gets t = 1.5. If its smaller side is 32 px, 30 - 16 = 14
                               // lies within the 20 px radius and it is hit.
                               const double px = attacker.position.x + dx * t - u.position.x;
                               const double py = attacker.position.y + dy * t - u.position.y;
                               const double halfSize = std::min(u.type.width(), u.type.height()) / 2.0;
                               if (std::hypot(px, py) - halfSize <= radius) hit.push_back(id);
                             });
  std::sort(hit.begin(), hit.end());
  for (UnitId id : hit)
    if (world.unit(id).alive) dealDamage(world, attacker.owner, world.unit(id), rawFp8, weapon);
}

// Expects engage to have checked the target, the range and the cooldown; nothing is tested again
// here.
void fire(World& world, UnitState& attacker, UnitState& target, WeaponType weapon) {
  const bool air = target.isFlying();
  // The random part runs from -1 to +2, so a cooldown of 15 becomes 14 to 17 frames and units that
  // start together drift apart. This draw comes before the one in missesUphill, and swapping them
  // would change the course of a game.
  const int cooldown = modifiedCooldown(world, attacker, weapon) + static_cast<int>(world.random()() % 4) - 1;
  (air ? attacker.airWeaponCooldown : attacker.groundWeaponCooldown) = std::max(1, cooldown);
  attacker.attacking = true;
  attacker.attackFrame = true;
  // Placed after the cooldown is set, so a shot that misses still costs the full reload.
  if (missesUphill(world, attacker, target, weapon)) return;
  const int raw = upgradedDamageFp8(weapon.damageAmount(), weapon.damageBonus(),
                                    levelOf(world, attacker.owner, weapon.upgradeType()));
  const int hits = std::max(1, air ? attacker.type.maxAirHits() : attacker.type.maxGroundHits());
  const int explosion = weapon.explosionType().getID();
  const bool splashes = explosion == ExplosionTypes::Radial_Splash.getID() ||
                        explosion == ExplosionTypes::Enemy_Splash.getID() ||
                        explosion == ExplosionTypes::Air_Splash.getID();
  if (weapon == WeaponTypes::Subterranean_Spines) return spineLine(world, attacker, target, weapon, raw);
  // Each hit is resolved on its own, so armour counts against every one of them. The loop ends
  // early if the target dies.
  for (int i = 0; i < hits && target.alive; ++i) {
    if (splashes)
      splash(world, attacker, target, weapon, raw);
    else
      dealDamage(world, attacker.owner, target, raw, weapon);
  }
  // The glave flies on even if the first target died from the hit.
  if (weapon == WeaponTypes::Glave_Wurm) bounce(world, attacker, target, weapon, raw);
}

// True while the target is engaged: in range (then it fires when ready) or
// being chased.
bool engage(World& world, UnitState& attacker, UnitId targetId) {
  // False tells the caller to give the target up: it is gone, hidden, not attackable with any
  // weapon the unit can use now, or out of reach for a unit that cannot follow.
  if (!world.validUnit(targetId)) return false;
  UnitState& target = world.unit(targetId);
  if (!canTarget(world, attacker, target)) return false;
  const WeaponType weapon = weaponAgainst(attacker, target);
  if (weapon == WeaponTypes::None) return false;
  const UnitState& from = firingPosition(world, attacker);
  const int d = unitDistance(from, target);
  const int range = maxRangeOf(world, attacker, weapon);
  attacker.orderTarget = targetId;
  attacker.target = targetId;
  attacker.targetPosition = target.position;
  if (d <= range && d > weapon.minRange()) {
    // A unit in range stands still while it reloads too. Passengers are left out, as they do not
    // move by themselves.
    if (attacker.transport == kNoUnit) halt(world, attacker);
    const int cooldown = target.isFlying() ? attacker.airWeaponCooldown : attacker.groundWeaponCooldown;
    if (cooldown == 0) fire(world, attacker, target, weapon);
    return true;
  }
  // Passengers, burrowed units and immobile types cannot close the distance, so chasing would hold
  // them on this target forever.
  if (attacker.transport != kNoUnit || attacker.burrowed || !attacker.type.canMove()) return false;
  steerTo(world, attacker, target.position);
  return true;
}

// The common end of an order. Clearing attackMoving matters most: left set, it would make a later
// plain attack order turn into a walk to the old goal.
void toGuard(World& world, UnitState& unit) {
  halt(world, unit);
  unit.order = unit.burrowed ? Orders::Burrowed : Orders::PlayerGuard;
  unit.orderTarget = kNoUnit;
  unit.target = kNoUnit;
  unit.orderTargetPosition = Positions::None;
  unit.targetPosition = Positions::None;
  world.rules().unit(unit.id).attackMoving = false;
}

// Adding the id spreads the costly searches over eight frames: units 0, 8 and 16 search on frame
// 16, units 7 and 15 on frame 17.
bool acquireDue(const World& world, const UnitState& unit) {
  return (world.frame() + unit.id) % kAcquireEveryFrames == 0;
}

// A plain attack order follows its target at any distance. With attackMoving set, the chase has a
// limit and ends in a return to the stored goal instead of a guard order.
void runAttackUnit(World& world, UnitState& unit) {
  UnitRulesState& memory = world.rules().unit(unit.id);
  if (engage(world, unit, unit.orderTarget)) {
    if (!memory.attackMoving) return;
    // An attack-move's target is dropped when it leads too far away.
    const UnitState& target = world.unit(unit.orderTarget);
    // With an acquisition range of 128 px the target is kept up to 256 px. The factor leaves
    // slack, so that a target near the edge is not dropped and picked up again in turn.
    if (unitDistance(unit, target) <= acquisitionRange(world, unit) * kLeashFactor) return;
  }
  if (memory.attackMoving) {
    unit.order = Orders::AttackMove;
    // Must be emptied, or runAttackMove would take up the dropped target again without a search.
    unit.orderTarget = kNoUnit;
    unit.orderTargetPosition = memory.attackMoveGoal;
    unit.targetPosition = memory.attackMoveGoal;
    return;
  }
  toGuard(world, unit);
}

void runAttackMove(World& world, UnitState& unit) {
  UnitRulesState& memory = world.rules().unit(unit.id);
  // A target that is already set is engaged at once; only the search waits for the unit's turn.
  // Between searches the unit keeps walking.
  if (acquireDue(world, unit) || unit.orderTarget != kNoUnit) {
    const UnitId target = unit.orderTarget != kNoUnit ? unit.orderTarget : acquire(world, unit, acquisitionRange(world, unit));
    if (target != kNoUnit) {
      memory.attackMoving = true;
      // Saved before the order changes to AttackUnit, because runAttackUnit needs the goal to
      // resume the march after the fight.
      memory.attackMoveGoal = unit.orderTargetPosition;
      unit.order = Orders::AttackUnit;
      unit.orderTarget = target;
      runAttackUnit(world, unit);
      return;
    }
  }
  const Position goal = unit.orderTargetPosition;
  // Both a missing goal and a goal within 16 px count as arrival, as does steerTo reporting that
  // the path is at its end.
  if (goal == Positions::None || pointDistance(unit, goal) <= kArrivalPx ||
      steerTo(world, unit, goal) == Steering::Arrived)
    toGuard(world, unit);
}

// Workers never pick a fight on their own, and of the burrowed units only the lurker does.
void runGuard(World& world, UnitState& unit) {
  if (unit.type.isWorker() || !acquireDue(world, unit)) return;
  if (unit.type.groundWeapon() == WeaponTypes::None && unit.type.airWeapon() == WeaponTypes::None) return;
  if (unit.burrowed && unit.type != UnitTypes::Zerg_Lurker) return;
  const UnitId target = acquire(world, unit, acquisitionRange(world, unit));
  if (target == kNoUnit) return;
  UnitRulesState& memory = world.rules().unit(unit.id);
  // A mobile unit treats its answer as an attack-move to the spot where it stands, so it walks
  // back there after the chase. Units that cannot move get false and drop straight back to guard.
  memory.attackMoving = unit.type.canMove() && !unit.burrowed && unit.transport == kNoUnit;
  memory.attackMoveGoal = unit.position;
  unit.order = Orders::AttackUnit;
  unit.orderTarget = target;
  runAttackUnit(world, unit);
}

void runBurrowing(World& world, UnitState& unit) {
  halt(world, unit);
  // The first call sets 12 and already counts one down, so the state flips on the twelfth call. A
  // positive value left in orderTimer would be used up instead.
  if (unit.orderTimer <= 0) unit.orderTimer = kBurrowFrames;
  if (--unit.orderTimer > 0) return;
  if (unit.order == Orders::Burrowing) {
    unit.burrowed = true;
    unit.order = Orders::Burrowed;
  } else {
    unit.burrowed = false;
    unit.order = Orders::PlayerGuard;
  }
}

// Finds the nearest wounded ground unit of the same owner. Buildings, machines, passengers and the
// medic itself are passed over.
UnitId patientNear(World& world, const UnitState& medic) {
  UnitId best = kNoUnit;
  int bestDistance = INT_MAX;
  const int r = kMedicSearchPx;
  world.rules().forUnitsNear(medic.left() - r, medic.top() - r, medic.right() + r, medic.bottom() + r,
                             [&](UnitId id) {
                               const UnitState& u = world.unit(id);
                               if (!u.alive || u.owner != medic.owner || id == medic.id || u.isFlying()) return;
                               if (!u.type.isOrganic() || u.type.isBuilding() || u.transport != kNoUnit) return;
                               if (u.hitPointsFp8 >= u.type.maxHitPoints() * kPointFp8) return;
                               const int d = unitDistance(medic, u);
                               if (d <= r && d < bestDistance) {
                                 bestDistance = d;
                                 best = id;
                               }
                             });
  return best;
}

void runMedic(World& world, UnitState& medic) {
  // A medic stays with its patient until that one is healed, dies or the energy runs out, instead
  // of switching to whoever is nearest now.
  UnitId patient = medic.order == Orders::MedicHeal ? medic.orderTarget : kNoUnit;
  if (patient == kNoUnit || !world.validUnit(patient) || !world.unit(patient).alive) {
    if (!acquireDue(world, medic)) return;
    patient = patientNear(world, medic);
    if (patient == kNoUnit) {
      if (medic.order == Orders::MedicHeal) toGuard(world, medic);
      return;
    }
  }
  UnitState& u = world.unit(patient);
  const int maxHp = u.type.maxHitPoints() * kPointFp8;
  // Half of 200 is 100, the highest price of one healing step, so a medic that passes this test
  // can pay for it in full.
  if (u.hitPointsFp8 >= maxHp || medic.energyFp8 < kMedicHealFp8 / 2) return toGuard(world, medic);
  medic.order = Orders::MedicHeal;
  medic.orderTarget = patient;
  medic.target = patient;
  if (unitDistance(medic, u) > kMedicReach) {
    steerTo(world, medic, u.position);
    return;
  }
  halt(world, medic);
  const int healed = std::min(kMedicHealFp8, maxHp - u.hitPointsFp8);
  u.hitPointsFp8 += healed;
  // Energy costs half of what was healed, rounded up: 200 costs 100 and 7 costs 4. Rounding down
  // would make a last step of 1 free.
  medic.energyFp8 -= (healed + 1) / 2;
}

// Everything is checked again on each step of the walk, as the bunker may die or fill up before
// the unit gets there.
void runEnterTransport(World& world, UnitState& unit) {
  if (!world.validUnit(unit.orderTarget)) return toGuard(world, unit);
  UnitState& bunker = world.unit(unit.orderTarget);
  if (!bunker.alive || bunker.owner != unit.owner || bunker.type != UnitTypes::Terran_Bunker || !bunker.completed)
    return toGuard(world, unit);
  int loaded = 0;
  // The load is added up from the transport fields of all living units, so there is no separate
  // passenger list to keep in step.
  for (const UnitState& u : world.units())
    if (u.alive && u.transport == bunker.id) loaded += u.type.spaceRequired();
  if (loaded + unit.type.spaceRequired() > kBunkerSlots) return toGuard(world, unit);
  if (unitDistance(unit, bunker) > kLoadReach &&
      (steerTo(world, unit, bunker.position) != Steering::Arrived || unitDistance(unit, bunker) > kLoadNear))
    return;
  halt(world, unit);
  unit.transport = bunker.id;
  world.moveUnit(unit.id, bunker.position);
  unit.order = Orders::PlayerGuard;
  unit.orderTarget = kNoUnit;
  unit.target = kNoUnit;
}

// Losing a unit to its own side or killing a neutral one earns no score.
void credit(World& world, PlayerIndex killer, const UnitState& dead) {
  if (killer == kNoPlayer || !hostile(world, killer, dead.owner)) return;
  PlayerState& p = world.player(killer);
  if (dead.type.isBuilding())
    p.razingScore += dead.type.destroyScore();
  else
    p.killScore += dead.type.destroyScore();
}

}  // namespace

// Has to agree with runCombatOrder: an order accepted here needs a case or the guard path there,
// or the unit would do nothing.
bool isCombatOrder(Order order) {
  switch (order.getID()) {
    case Orders::Enum::AttackUnit:
    case Orders::Enum::AttackMove:
    case Orders::Enum::Burrowing:
    case Orders::Enum::Unburrowing:
    case Orders::Enum::MedicHeal:
    case Orders::Enum::EnterTransport:
      return true;
    default:
      return isGuardOrder(order);
  }
}

// Burrowing works in opposite ways: a lurker can attack only while burrowed, other units only
// while not. Callers read None as being unable to attack this target now.
WeaponType weaponAgainst(const UnitState& attacker, const UnitState& target) {
  if (attacker.burrowed && attacker.type != UnitTypes::Zerg_Lurker) return WeaponTypes::None;
  if (attacker.type == UnitTypes::Zerg_Lurker && !attacker.burrowed) return WeaponTypes::None;
  return target.isFlying() ? attacker.type.airWeapon() : attacker.type.groundWeapon();
}

// Bonuses add up in pixels: a marine's 128 becomes 160 with U-238 Shells, and kBunkerRangeBonus is
// added inside a bunker. Charon Boosters lengthen the goliath's air weapon alone.
int maxRangeOf(const World& world, const UnitState& attacker, WeaponType weapon) {
  int range = weapon.maxRange();
  const UnitType t = attacker.type;
  if (t == UnitTypes::Terran_Marine && levelOf(world, attacker.owner, UpgradeTypes::U_238_Shells) > 0) range += 32;
  if (t == UnitTypes::Zerg_Hydralisk && levelOf(world, attacker.owner, UpgradeTypes::Grooved_Spines) > 0) range += 32;
  if (t == UnitTypes::Protoss_Dragoon && levelOf(world, attacker.owner, UpgradeTypes::Singularity_Charge) > 0)
    range += 64;
  if (t == UnitTypes::Terran_Goliath && weapon == t.airWeapon() &&
      levelOf(world, attacker.owner, UpgradeTypes::Charon_Boosters) > 0)
    range += 96;
  if (attacker.transport != kNoUnit) range += kBunkerRangeBonus;
  return range;
}

int modifiedCooldown(const World& world, const UnitState& attacker, WeaponType weapon) {
  int cooldown = weapon.damageCooldown();
  const bool adrenal = attacker.type == UnitTypes::Zerg_Zergling &&
                       levelOf(world, attacker.owner, UpgradeTypes::Adrenal_Glands) > 0;
  // Stim and Adrenal Glands share a single halving, and ensnare then adds a quarter of the result.
  // In whole numbers 15 becomes 7 and, when ensnared, 7 + 1 = 8 before the clamp.
  if (attacker.stimTimer > 0 || adrenal) cooldown /= 2;
  if (attacker.ensnareTimer > 0) cooldown += cooldown / 4;
  return std::clamp(cooldown, kMinCooldown, kMaxCooldown);
}

bool canTarget(const World& world, const UnitState& attacker, const UnitState& target) {
  if (!target.alive || target.id == attacker.id || target.transport != kNoUnit) return false;
  if (!hostile(world, attacker.owner, target.owner) || target.type.isInvincible()) return false;
  // The shift needs a real player index; hostile has turned kNoPlayer away by now.
  const std::uint32_t bit = 1u << static_cast<unsigned>(attacker.owner);
  if ((target.visibleTo & bit) == 0) return false;
  // Sight alone is not enough for cloaked or burrowed targets: the attacking player must also have
  // them detected.
  if ((target.cloaked || target.burrowed) && (target.detectedBy & bit) == 0) return false;
  return true;
}

void dealDamage(World& world, PlayerIndex attackerOwner, UnitState& target, int rawFp8, WeaponType weapon) {
  DefenderState d;
  d.hitPointsFp8 = target.hitPointsFp8;
  d.shieldsFp8 = target.shieldsFp8;
  d.hasShields = target.type.maxShields() > 0;
  d.armor = armorOf(world, target);
  d.shieldArmor = levelOf(world, target.owner, UpgradeTypes::Protoss_Plasma_Shields);
  d.size = sizeOf(target.type);
  const HitResult r = resolveHit(rawFp8, kindOf(weapon), d);
  target.shieldsFp8 -= r.shieldLossFp8;
  target.hitPointsFp8 -= r.hitPointLossFp8;
  // Recorded for every hit, even one that armour or shields absorb completely.
  target.lastAttackedFrame = world.frame();
  target.lastAttackingPlayer = attackerOwner;
  if (target.hitPointsFp8 > 0) return;
  credit(world, attackerOwner, target);
  // Passengers survive the bunker. They are released before killUnit so that none is left tied to
  // a dead transport, where canTarget would refuse them as targets.
  for (UnitId id = 0; world.validUnit(id); ++id) {
    UnitState& passenger = world.unit(id);
    if (passenger.alive && passenger.transport == target.id) passenger.transport = kNoUnit;
  }
  world.killUnit(target.id);
}

void runCombatOrder(World& world, UnitState& unit) {
  switch (unit.order.getID()) {
    case Orders::Enum::AttackUnit: return runAttackUnit(world, unit);
    case Orders::Enum::AttackMove: return runAttackMove(world, unit);
    case Orders::Enum::Burrowing:
    case Orders::Enum::Unburrowing: return runBurrowing(world, unit);
    case Orders::Enum::MedicHeal: return runMedic(world, unit);
    case Orders::Enum::EnterTransport: return runEnterTransport(world, unit);
    default:
      // Comes before the guard test because runGuard turns back units without a weapon, and an
      // idle medic would never look for patients.
      if (unit.type == UnitTypes::Terran_Medic) return runMedic(world, unit);
      if (isGuardOrder(unit.order)) return runGuard(world, unit);
      return;
  }
}

void unloadAll(World& world, UnitState& bunker) {
  int slot = 0;
  for (UnitId id = 0; world.validUnit(id); ++id) {
    UnitState& passenger = world.unit(id);
    if (!passenger.alive || passenger.transport != bunker.id) continue;
    passenger.transport = kNoUnit;
    // Passengers line up 2 px below the bunker in id order, at -24, -8, 8 and 24 px from its
    // centre for the first four.
    world.moveUnit(id, Position(bunker.position.x - 24 + 16 * slot++, bunker.bottom() + passenger.type.dimensionUp() + 2));
    passenger.order = Orders::PlayerGuard;
  }
}

void runUpkeep(World&, UnitState& unit) {
  if (unit.groundWeaponCooldown > 0) --unit.groundWeaponCooldown;
  if (unit.airWeaponCooldown > 0) --unit.airWeaponCooldown;
  // Lowered at each upkeep, so it marks only the latest shot, while attacking stays set until both
  // weapons have reloaded.
  unit.attackFrame = false;
  if (unit.groundWeaponCooldown == 0 && unit.airWeaponCooldown == 0) unit.attacking = false;
  if (unit.stimTimer > 0) --unit.stimTimer;
  if (unit.ensnareTimer > 0) --unit.ensnareTimer;
  const UnitType t = unit.type;
  if (t.regeneratesHP() && unit.completed && !unit.isEggLike()) {
    const int maxHp = t.maxHitPoints() * kPointFp8;
    // Capped at the maximum: a unit missing 3 gains 3, not 4. Shields and energy below are capped
    // in the same way.
    if (unit.hitPointsFp8 < maxHp) unit.hitPointsFp8 = std::min(maxHp, unit.hitPointsFp8 + kZergRegenFp8);
  }
  if (t.maxShields() > 0) {
    const int maxShields = t.maxShields() * kPointFp8;
    if (unit.shieldsFp8 < maxShields) unit.shieldsFp8 = std::min(maxShields, unit.shieldsFp8 + kShieldRegenFp8);
  }
  if (t.maxEnergy() > 0 && unit.completed) {
    const int maxEnergy = t.maxEnergy() * kPointFp8;
    if (unit.energyFp8 < maxEnergy) unit.energyFp8 = std::min(maxEnergy, unit.energyFp8 + kEnergyRegenFp8);
  }
  // Set again at every upkeep, so the cloak of such units returns even if something else has
  // cleared the flag.
  if (t.hasPermanentCloak()) unit.cloaked = true;
}

}  // namespace quorl::engine
