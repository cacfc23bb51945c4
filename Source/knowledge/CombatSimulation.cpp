#include "knowledge/CombatSimulation.h"

#include "core/QuorlAIModule.h"

#include "knowledge/GapClosing.h"
#include "knowledge/UnitLedger.h"
#include "knowledge/UnitReach.h"
#include "knowledge/UnitRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define QUORL_WALK_SSE2 1
#include <emmintrin.h>
#endif

using namespace BWAPI;

#if defined(__GNUC__) || defined(__clang__)
#define QUORL_ALWAYS_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define QUORL_ALWAYS_INLINE __forceinline
#else
#define QUORL_ALWAYS_INLINE inline
#endif

namespace
{
constexpr unsigned jitterSeed = 5489;
constexpr int minimumHit = 128;
constexpr int medicHeal = 150;
constexpr int marineHitPoints = 40;
// Frames over which hasProjectedLoss spreads the stock value.
constexpr int projectionFrames = 96;

TargetFilter targetFilterOf(const SimUnit& unit)
{
  TargetFilter filter;
  filter.hitsAir = unit.airDamage != 0;
  filter.airMinRange = unit.airMinRange;
  filter.hitsGround = unit.groundDamage != 0;
  filter.groundMinRange = unit.groundMinRange;
  return filter;
}

// aimOf by weapon kind, looked up: it is on the path of every search.
constexpr int aimOfWeapons[weaponKinds] = {aimOf(false, false), aimOf(true, false), aimOf(false, true),
                                           aimOf(true, true)};
static_assert(hitsAirBit == 1 && hitsGroundBit == 2, "weapon kinds number the table");

bool withinOneMove(const SimUnit& unit, std::int64_t distance)
{
  return static_cast<double>(unit.speedSquared) >= static_cast<double>(distance);
}

void moveToward(SimUnit& unit, const SimUnit& target, std::int64_t distance)
{
  const double speed = unit.speed;
#ifdef QUORL_WALK_SSE2
  // Both axes at once: the same operations on each, rounded the same way.
  // The square root is the instruction itself, which std::sqrt wraps in a
  // test for negative input that a distance never is.
  static_assert(offsetof(SimUnit, y) == offsetof(SimUnit, x) + sizeof(int), "x and y are read as one pair");
  const __m128i from = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&unit.x));
  const __m128i offset = _mm_sub_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&target.x)), from);
  const __m128d scaled = _mm_mul_pd(_mm_cvtepi32_pd(offset), _mm_set1_pd(speed));
  const __m128d length = _mm_sqrt_pd(_mm_set1_pd(static_cast<double>(distance)));
  const __m128i to = _mm_add_epi32(from, _mm_cvttpd_epi32(_mm_div_pd(scaled, length)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(&unit.x), to);
#else
  const double length = std::sqrt(static_cast<double>(distance));
  unit.x += static_cast<int>((target.x - unit.x) * speed / length);
  unit.y += static_cast<int>((target.y - unit.y) * speed / length);
#endif
}

void dealDamage(SimUnit& target, int damage, DamageType type)
{
  int remaining = damage * simHealthScale;
  const int shieldCover = target.shields + target.shieldArmor * simHealthScale;
  if (shieldCover - remaining >= 1)
  {
    target.shields = shieldCover - remaining;
    return;
  }
  if (target.shields != 0)
  {
    remaining -= shieldCover;
    target.shields = 0;
  }
  if (remaining == 0)
    return;
  remaining -= target.armor * simHealthScale;
  if (type == DamageTypes::Concussive)
  {
    if (target.unitSize == UnitSizeTypes::Large)
      remaining /= 4;
    else if (target.unitSize == UnitSizeTypes::Medium)
      remaining /= 2;
  }
  else if (type == DamageTypes::Explosive)
  {
    if (target.unitSize == UnitSizeTypes::Small)
      remaining /= 2;
    else if (target.unitSize == UnitSizeTypes::Medium)
      remaining = remaining * 3 / 4;
  }
  target.health -= std::max(minimumHit, remaining);
}

void hit(const SimUnit& attacker, SimUnit& target)
{
  if (target.flying)
    dealDamage(target, attacker.airDamage, attacker.airDamageType);
  else
    dealDamage(target, attacker.groundDamage, attacker.groundDamageType);
}

int cooldownAfterHit(const SimUnit& attacker, const SimUnit& target)
{
  if (target.flying)
    return attacker.airCooldown;
  const bool uphill = attacker.elevation < target.elevation && attacker.elevation != -1 && target.elevation != -1;
  return uphill ? attacker.groundCooldown * 2 : attacker.groundCooldown;
}

SimUnit marineFrom(const SimUnit& bunker)
{
  SimUnit marine = bunker;
  marine.unitType = UnitTypes::Terran_Marine;
  if (marine.groundMaxRange == 160 * 160)
    marine.groundMaxRange = 128 * 128;
  else if (marine.groundMaxRange == 192 * 192)
    marine.groundMaxRange = 160 * 160;
  marine.airMaxRange = marine.groundMaxRange;
  marine.groundCooldown *= 4;
  marine.airCooldown *= 4;
  marine.armor = 0;
  marine.health = marine.maxHealth = marineHitPoints * simHealthScale;
  return marine;
}

// Half the world state's start spacing (integer division), as the frame
// cycle last wrote it. A spacing below zero (a map without start locations)
// would give an empty range to draw from: the square is then a point.
int spawnSquareSize()
{
  return std::max(worldState.startSpacing / 2, 0);
}

// The jitter of one record: both draws of a generator seeded with jitterSeed
// over [low, high]. Every record reseeds, so the draws depend on the range
// alone and are worked out once per distinct range.
struct Jitter
{
  int low;
  int high;
  int dx;
  int dy;
};

const Jitter& jitterFor(std::vector<Jitter>& known, int low, int high)
{
  for (const Jitter& jitter : known)
    if (jitter.low == low && jitter.high == high)
      return jitter;
  std::mt19937 generator(jitterSeed);
  std::uniform_int_distribution<int> draw(low, high);
  const int dx = draw(generator);
  const int dy = draw(generator);
  known.push_back({low, high, dx, dy});
  return known.back();
}
} // namespace

void CombatSimulation::clear()
{
  sideA.clear();
  sideB.clear();
  changed = false;
}

void CombatSimulation::addJittered(const UnitLedger& ledger, bool ownSide, const UpgradeLevels& levels)
{
  std::vector<SimUnit>& side = ownSide ? sideA : sideB;
  const Player self = BroodwarPtr != nullptr ? Broodwar->self() : nullptr;
  std::vector<Jitter> known;
  for (const UnitRecord& record : ledger)
  {
    if (!isFightingUnit(record))
      continue;
    const double speed = topSpeed(record, self);
    const Jitter& jitter = jitterFor(known, static_cast<int>(-4.0 * speed), static_cast<int>(4.0 * speed));
    const Position jittered(record.position.x + jitter.dx, record.position.y + jitter.dy);
    side.push_back(buildSimUnit(record, jittered, levels));
  }
}

void CombatSimulation::addAtSpawn(const UnitLedger& ledger, bool ownSide, const UpgradeLevels& levels)
{
  addAt(ledger, ownSide ? sideA : sideB, spawnPoint(ownSide), levels);
}

void CombatSimulation::addAt(const UnitLedger& ledger, std::vector<SimUnit>& side, Position position,
                             const UpgradeLevels& levels)
{
  for (const UnitRecord& record : ledger)
    if (isFightingUnit(record))
      side.push_back(buildSimUnit(record, position, levels));
}

Position CombatSimulation::spawnPoint(bool ownSide)
{
  const int size = spawnSquareSize();
  const int corner = ownSide ? size : 0;
  std::mt19937 generator(jitterSeed);
  std::uniform_int_distribution<int> draw(corner, corner + size);
  const int x = draw(generator);
  const int y = draw(generator);
  return Position(x, y);
}

void CombatSimulation::step()
{
  begin();
  advance(0);
  finish(1);
}

void CombatSimulation::run()
{
  begin();
  int steps = 0;
  for (; steps < maxSteps && !sideA.empty() && !sideB.empty(); ++steps)
  {
    changed = false;
    advance(steps);
    if (!changed)
    {
      ++steps;
      break;
    }
  }
  finish(steps);
}

void CombatSimulation::begin()
{
  rebuildIndexes();
  rosterA.start(sideA, 0);
  rosterB.start(sideB, 0);
  if (rosterA.hasMedics())
    indexA.trackPatients(sideA);
  if (rosterB.hasMedics())
    indexB.trackPatients(sideB);
}

void CombatSimulation::rebuildIndexes()
{
  // One origin for both sides, where their joint box fits the packed range,
  // lets a searcher take its point from its own lane.
  LaneOrigin origin;
  if (!sideA.empty() && !sideB.empty() && TargetIndex::jointOrigin(sideA, sideB, origin))
  {
    indexA.rebuild(sideA, origin);
    indexB.rebuild(sideB, origin);
    return;
  }
  indexA.rebuild(sideA);
  indexB.rebuild(sideB);
}

void CombatSimulation::finish(int steps)
{
  rosterA.finish(sideA, steps);
  rosterB.finish(sideB, steps);
}

void CombatSimulation::advance(int step)
{
  now = step;
  playSide({sideA, indexA, rosterA}, {sideB, indexB, rosterB});
  playSide({sideB, indexB, rosterB}, {sideA, indexA, rosterA});
  closeStep({sideA, indexA, rosterA});
  closeStep({sideB, indexB, rosterB});
}

void CombatSimulation::closeStep(const Party& side)
{
  if (!side.roster.endsStepsWithWork())
    return;
  const bool marksCleared = side.index.closeStep(side.units);
  side.roster.endStep(side.units, !marksCleared);
  if (side.roster.recoversEveryStep())
    side.index.refreshPatients(side.units);
}

void CombatSimulation::shortenSearches(const Party& own, const Party& enemy)
{
  if (own.units.empty())
    return;
  // A unit stands where the half-step found it until its own turn: the box
  // of the side holds every searcher.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  own.index.bounds(own.units, left, top, right, bottom);
  enemy.index.shortenFor(left, top, right, bottom);
}

void CombatSimulation::playSide(const Party& own, const Party& enemy)
{
  const bool shortened = enemy.index.wantsSearchBox();
  if (shortened)
    shortenSearches(own, enemy);
  const bool followMoves = own.index.followsMoves();
  ownPoints = own.index.sharesOriginWith(enemy.index);
  enemy.index.prepareAims(enemy.roster.layerCount(true) > 0, enemy.roster.layerCount(false) > 0);
  refreshTargetsLeft(enemy.roster);
  // The own side neither gains nor loses a unit in its half-step: units that
  // go off stay until its end.
  const std::size_t unitsAtStart = own.units.size();
  SimUnit* const units = own.units.data();
  const int sleepingAtStart = own.roster.sleepingCount();
  std::size_t turns = 0;
  for (std::size_t i = own.roster.nextActing(0, now); i < unitsAtStart; i = own.roster.nextActing(i + 1, now))
  {
    ++turns;
    SimUnit& unit = units[i];
    const SimRole role = own.roster.roleOf(i);
    // An attacker tells the index of its own moves, from where it makes
    // them; the others' are told after their turns.
    if (role == SimRole::attacker)
    {
      attack(unit, i, own, enemy, followMoves);
      continue;
    }
    const int x = unit.x;
    const int y = unit.y;
    if (role == SimRole::medic)
      heal(unit, i, own);
    // A unit that went off stays in its place, and out of the medics' sight,
    // until the half-step ends: the units after it keep theirs.
    else if (suicideAttack(unit, i, own, enemy))
    {
      unit.healedThisStep = true;
      own.index.healthChanged(static_cast<int>(i), unit);
      vanished.push_back(i);
    }
    if (followMoves && (unit.x != x || unit.y != y))
      own.index.moved(static_cast<int>(i), unit.x, unit.y);
  }
  // Waiting out a cooldown counts as a change; sleeping does not. A unit
  // that fell asleep in this half-step took its turn first.
  if (unitsAtStart - turns > static_cast<std::size_t>(sleepingAtStart))
    changed = true;
  if (shortened)
    enemy.index.endHalfStep();
  if (!vanished.empty())
    eraseVanished(own);
}

void CombatSimulation::refreshTargetsLeft(const SideRoster& enemy)
{
  const bool flyersLeft = enemy.layerCount(true) > 0;
  const bool groundLeft = enemy.layerCount(false) > 0;
  for (unsigned weapons = 0; weapons < weaponKinds; ++weapons)
  {
    const bool airTargets = (weapons & hitsAirBit) != 0 && flyersLeft;
    targetsLeft[weapons] = airTargets || ((weapons & hitsGroundBit) != 0 && groundLeft);
  }
}

void CombatSimulation::eraseVanished(const Party& own)
{
  const std::size_t left = closeGaps(own.units.data(), own.units.size(), vanished);
  own.units.erase(own.units.begin() + static_cast<std::ptrdiff_t>(left), own.units.end());
  own.index.erased(vanished);
  own.roster.erased(vanished);
  vanished.clear();
}

// Inlined into both callers: it is a large share of every unit's turn. The
// unit hits some layer the other side holds (see targetsLeft).
QUORL_ALWAYS_INLINE TargetChoice CombatSimulation::nearestTarget(const SimUnit& unit, std::size_t index,
                                                                  const Party& own, const Party& enemy)
{
  // Nearly every attacker has no minimum range: its search was prepared
  // when the half-step began.
  if (!own.roster.hasMinRange(index))
  {
    const int aim = aimOfWeapons[own.roster.weaponsOf(index)];
    // The own lanes stop following moves once a unit leaves the packed range.
    if (ownPoints && own.index.followsMoves())
      return enemy.index.nearestAimedFrom(enemy.units, unit.x, unit.y, own.index.pairAt(static_cast<int>(index)), aim);
    return enemy.index.nearestAimed(enemy.units, unit.x, unit.y, aim);
  }
  return enemy.index.nearestWithMinRange(enemy.units, unit.x, unit.y, targetFilterOf(unit));
}

// Inlined into its one caller, for the same reason.
QUORL_ALWAYS_INLINE void CombatSimulation::attack(SimUnit& unit, std::size_t index, const Party& own,
                                                  const Party& enemy, bool followMoves)
{
  if (!targetsLeft[own.roster.weaponsOf(index)])
    return own.roster.sleep(index);
  const TargetChoice choice = nearestTarget(unit, index, own, enemy);
  if (choice.index < 0)
    return;
  SimUnit& target = enemy.units[static_cast<std::size_t>(choice.index)];
  std::int64_t distance = choice.distance;
  const bool withinReach = withinOneMove(unit, distance);
  if (withinReach)
  {
    if (unit.x != target.x || unit.y != target.y)
    {
      unit.x = target.x;
      unit.y = target.y;
      changed = true;
      if (followMoves)
        own.index.moved(static_cast<int>(index), unit.x, unit.y);
    }
    distance = 0;
  }
  const int range = target.flying ? unit.airMaxRange : unit.groundMaxRange;
  if (range < distance)
  {
    if (!withinReach && unit.speed >= 1.0f)
    {
      moveToward(unit, target, distance);
      changed = true;
      // A walk too short to change the position tells the index of the
      // same one, which changes nothing.
      if (followMoves)
        own.index.moved(static_cast<int>(index), unit.x, unit.y);
    }
    return;
  }
  enemy.roster.bringUp(target, static_cast<std::size_t>(choice.index), now);
  hit(unit, target);
  own.roster.attacked(index, now, cooldownAfterHit(unit, target));
  if (target.health < 1)
    removeEnemy(enemy, choice.index);
  else
    enemy.index.healthChanged(choice.index, target);
  changed = true;
}

bool CombatSimulation::suicideAttack(SimUnit& unit, std::size_t index, const Party& own, const Party& enemy)
{
  if (!targetsLeft[own.roster.weaponsOf(index)])
  {
    own.roster.sleep(index);
    return false;
  }
  const TargetChoice choice = nearestTarget(unit, index, own, enemy);
  if (choice.index < 0)
    return false;
  SimUnit& target = enemy.units[static_cast<std::size_t>(choice.index)];
  changed = true;
  if (withinOneMove(unit, choice.distance))
  {
    enemy.roster.bringUp(target, static_cast<std::size_t>(choice.index), now);
    hit(unit, target);
    if (target.health < 1)
      removeEnemy(enemy, choice.index);
    else
      enemy.index.healthChanged(choice.index, target);
    return true;
  }
  moveToward(unit, target, choice.distance);
  return false;
}

void CombatSimulation::heal(SimUnit& medic, std::size_t medicIndex, const Party& own)
{
  const int index = own.index.nearestPatient(own.units, static_cast<int>(medicIndex));
  if (index < 0)
    return;
  SimUnit& patient = own.units[static_cast<std::size_t>(index)];
  medic.x = patient.x;
  medic.y = patient.y;
  patient.health = std::min(patient.health + medicHeal, patient.maxHealth);
  patient.healedThisStep = true;
  own.index.healed(index);
  changed = true;
}

void CombatSimulation::removeEnemy(const Party& enemy, int index)
{
  const SimUnit removed = enemy.units[static_cast<std::size_t>(index)];
  enemy.units[static_cast<std::size_t>(index)] = enemy.units.back();
  enemy.units.pop_back();
  enemy.index.removedBySwap(index);
  const int marines = removed.unitType == UnitTypes::Terran_Bunker ? std::max(removed.bunkerMarines, 0) : 0;
  if (marines == 0)
  {
    enemy.roster.removedBySwap(static_cast<std::size_t>(index));
    // Only the last unit of a layer changes what is left to hit.
    if (enemy.roster.layerCount(removed.flying) == 0)
      refreshTargetsLeft(enemy.roster);
    return;
  }
  const SimUnit marine = marineFrom(removed);
  enemy.roster.replacedByCopies(static_cast<std::size_t>(index), marine, marines, now);
  for (int i = 0; i < marines; ++i)
  {
    enemy.units.push_back(marine);
    enemy.index.appended(marine);
  }
}

void CombatSimulation::applyResults(UnitLedger& ledger, const std::vector<SimUnit>& side)
{
  // Records the side refers to are overwritten below; the rest keep the 0.
  for (UnitRecord& record : ledger)
    record.projectedValue = 0;
  for (const SimUnit& unit : side)
    if (unit.record != nullptr)
      unit.record->projectedValue = survivingValue(unit);
}

void refreshSimulations(CombatSimulation& combat, CombatSimulation& still, UnitLedger& own,
                        const UpgradeLevels& ownLevels, UnitLedger& enemy, const UpgradeLevels& enemyLevels)
{
  combat.clear();
  still.clear();
  combat.addJittered(enemy, false, enemyLevels);
  still.addAtSpawn(enemy, false, enemyLevels);
  combat.addJittered(own, true, ownLevels);
  still.addAtSpawn(own, true, ownLevels);
  combat.run();
  CombatSimulation::applyResults(own, combat.sideA);
  CombatSimulation::applyResults(enemy, combat.sideB);
}

void addAt(const UnitLedger& ledger, std::vector<SimUnit>& side, Position position, const UpgradeLevels& levels)
{
  CombatSimulation::addAt(ledger, side, position, levels);
}

void applyResults(UnitLedger& ledger, const std::vector<SimUnit>& side)
{
  CombatSimulation::applyResults(ledger, side);
}

Position spawnPoint(bool ownSide)
{
  return CombatSimulation::spawnPoint(ownSide);
}

bool hasProjectedLoss(const UnitRecord& record, int frames)
{
  const long long kept = static_cast<long long>(projectionFrames - frames) * record.stockValue;
  return static_cast<double>(kept) / projectionFrames >= record.smoothedProjectedValue;
}

bool winsProjectedFight(const UnitLedger& a, const UnitLedger& b)
{
  const long long fightingA = a.fightingValue;
  const long long fightingB = b.fightingValue;
  const long long keptA = a.smoothedProjectedFightingValue;
  const long long keptB = b.smoothedProjectedFightingValue;
  return (fightingA - keptA) * fightingB < (fightingB - keptB) * fightingA || keptA > keptB;
}
