/*
 * Answers questions about unit ledgers by walking them from end to end, and combines such answers
 * with the world state to pick resources and judge build sites. Radius queries hand a predicate to
 * one shared selector, which copies the matches into a new ledger; closest queries hand one to a
 * shared search, which returns a pointer into the ledger it was given. The build-site check chains
 * both: it selects enemies near the site, summarizes that copy, searches it for a threat and then
 * compares distances from home.
 */
#include "knowledge/LedgerQueries.h"

#include "core/QuorlAIModule.h"
#include "knowledge/Engagement.h"
#include "map/ResourceLedger.h"
#include "map/WorldState.h"

#include <cmath>
#include <cstdint>

using namespace BWAPI;

namespace
{
// Widens before subtracting, so neither the differences nor their squares are computed in 32 bits.
std::int64_t squaredDistance(Position a, Position b)
{
  const std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
  const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
  return dx * dx + dy * dy;
}

// For integer coordinates sqrt(d2) <= r exactly when d2 <= r * r, so the
// inclusive radius test needs no square root.
bool withinRadius(const UnitRecord& record, Position p, int r)
{
  // Squaring would lose the sign: a radius of -5 would otherwise select like 5.
  if (r < 0)
    return false;
  return record.positionValid && squaredDistance(record.position, p) <= static_cast<std::int64_t>(r) * r;
}

int truncatedDistance(Position a, Position b)
{
  return static_cast<int>(std::sqrt(static_cast<double>(squaredDistance(a, b))));
}

// Runs the predicate twice per record, first to size the reservation and then to copy, so it must
// give the same answer both times.
template <class Selected>
UnitLedger selectRecords(const UnitLedger& ledger, Selected selected)
{
  std::size_t count = 0;
  for (const UnitRecord& record : ledger)
  {
    if (selected(record))
      ++count;
  }
  UnitLedger selection;
  selection.reserve(count);
  for (const UnitRecord& record : ledger)
  {
    if (selected(record))
      selection.appendInOrder(record);
  }
  return selection;
}

// The best distance starts at max, so a negative max finds nothing. Truncation stretches the limit
// by less than a pixel: at offset (7, 8) the root of 113 is 10.63, which becomes 10 and passes a
// max of 10, though withinRadius with r = 10 rejects it because 113 > 100.
template <class Candidate>
UnitRecord* closestRecord(const UnitLedger& ledger, Position p, int max, Candidate candidate)
{
  const UnitRecord* best = nullptr;
  int bestDistance = max;
  for (const UnitRecord& record : ledger)
  {
    if (!record.positionValid || !candidate(record))
      continue;
    const int distance = truncatedDistance(record.position, p);
    if (distance <= bestDistance)
    {
      bestDistance = distance;
      best = &record;
    }
  }
  // The queries hand out records of a ledger the caller may go on to change.
  return const_cast<UnitRecord*>(best);
}
} // namespace

UnitLedger unitsInRadius(const UnitLedger& ledger, Position p, int r)
{
  return selectRecords(ledger, [p, r](const UnitRecord& record) { return withinRadius(record, p, r); });
}

UnitLedger unitsOfTypeInRadius(const UnitLedger& ledger, UnitType t, Position p, int r)
{
  return selectRecords(ledger,
                       [t, p, r](const UnitRecord& record) { return record.type == t && withinRadius(record, p, r); });
}

bool anyInBox(const UnitLedger& ledger, Position p, int h)
{
  for (const UnitRecord& record : ledger)
  {
    const Position at = record.position;
    // With p.x = 100 and h = 16, x from 85 to 115 matches; h = 0 matches nothing.
    if (p.x - h < at.x && at.x < p.x + h && p.y - h < at.y && at.y < p.y + h)
      return true;
  }
  return false;
}

UnitRecord* closestOfType(const UnitLedger& ledger, UnitType t, Position p, int max)
{
  return closestRecord(ledger, p, max, [t](const UnitRecord& record) { return record.type == t; });
}

UnitRecord* closestEngageableByType(const UnitLedger& ledger, UnitType t, Position p, int max)
{
  return closestRecord(ledger, p, max, [t](const UnitRecord& record) {
    // A live unit is required only where t does the hitting; a record without one still qualifies
    // if its type can hit t.
    const bool engages = (canTypeHit(t, record.type) && record.unit != nullptr) || canTypeHit(record.type, t);
    return engages && !isIneligibleForEngagement(record.type);
  });
}

UnitRecord* closestEngageable(const UnitLedger& ledger, Unit u, int max)
{
  return closestRecord(ledger, u->getPosition(), max, [u](const UnitRecord& record) {
    return (canBeHitBy(record, u) || canHit(record, u)) && !isIneligibleForEngagement(record.type);
  });
}

int countInProduction(UnitType t, const UnitLedger& ledger)
{
  int count = 0;
  for (const UnitRecord& record : ledger)
  {
    // The branches are exclusive, so a record counts through its first match alone. An egg or
    // drone whose stored type differs from t falls through to the last branch and can still add
    // one by its live build type.
    if (record.type == UnitTypes::Zerg_Egg && record.buildType == t)
      count += t.isTwoUnitsInOneEgg() ? 2 : 1;
    else if (record.type == UnitTypes::Zerg_Drone && record.buildType == t)
      ++count;
    else if (record.unit != nullptr && record.unit->getBuildType() == t)
      ++count;
  }
  return count;
}

int droneTally(const UnitLedger& ledger)
{
  int count = 0;
  for (const UnitRecord& record : ledger)
  {
    const bool hatchingDrone = record.type == UnitTypes::Zerg_Egg && record.buildType == UnitTypes::Zerg_Drone;
    const bool drone = record.type == UnitTypes::Zerg_Drone;
    // The alternatives form one condition, so a drone that meets several still counts once. The
    // null test has to come before the calls on the unit.
    if (hatchingDrone || (drone && record.buildType == UnitTypes::Zerg_Drone) ||
        (drone && record.unit != nullptr && record.unit->exists() &&
         record.unit->getLastCommand().getType() == UnitCommandTypes::Attack_Unit))
      ++count;
  }
  return count;
}

int countEvolutionChambers(const Unitset& units, UnitCommandType c)
{
  int count = 0;
  for (Unit unit : units)
  {
    const UnitType type = unit->getType();
    if ((type == UnitTypes::Zerg_Egg && unit->getBuildType() == UnitTypes::Zerg_Evolution_Chamber) ||
        (type == UnitTypes::Zerg_Evolution_Chamber && unit->getLastCommand().getType() == c))
      ++count;
  }
  return count;
}

namespace
{
// The starting best of closestResource: a resource at a greater field distance is never chosen.
constexpr int kNoResourceYet = 999999;
constexpr int kSiteThreatRadius = 750;
constexpr int kSiteFightRadius = 250;
constexpr double kAtHomeDistance = 96.0;
constexpr int kFewMineralFields = 12;
// Compared with home field readings, not with straight-line pixel distances.
constexpr int kNearHomeField = 20000;

bool qualifiesAs(UnitType wanted, UnitType type)
{
  return type == wanted || (wanted.isMineralField() && isMineralFieldType(type));
}

// The home field at the position; unreached cells, positions off the map and
// fields not yet made read as unreachable. The target field is made after the
// home field, so its presence says the fields are ready.
int homeFieldReading(const WorldState& world, Position p)
{
  if (world.targetField.empty() || !p.isValid())
    return kUnreachableDistance;
  const int value = cellAt(world.homeField, p);
  return value > 1 ? value : kUnreachableDistance;
}

double distanceBetween(Position a, Position b)
{
  return std::sqrt(static_cast<double>(squaredDistance(a, b)));
}

// Takes its ledger by value because summarizing writes the counters.
int summarizedFightingValue(UnitLedger ledger)
{
  ledger.summarize();
  return ledger.fightingValue;
}
} // namespace

ResourceRecord* closestResource(UnitType t, Position p, WorldState& world)
{
  ResourceRecord* best = nullptr;
  int bestDistance = kNoResourceYet;
  for (auto& entry : resourceLedger)
  {
    ResourceRecord& record = entry.second;
    if (!qualifiesAs(t, record.type))
      continue;
    const int distance = world.fieldDistance(record.position, p);
    // Of equally distant resources, the last in the resource ledger's iteration order wins.
    if (distance <= bestDistance)
    {
      bestDistance = distance;
      best = &record;
    }
  }
  return best;
}

bool buildSiteCheck(WorldState& world, const UnitLedger& enemy, const UnitLedger& own, Position p)
{
  // Held in a local for the whole check, because threat points into it.
  UnitLedger nearSite = unitsInRadius(enemy, p, kSiteThreatRadius);
  nearSite.summarize();
  const UnitRecord* threat = closestEngageableByType(nearSite, UnitTypes::Zerg_Drone, p, kSiteThreatRadius);
  if (nearSite.fightingValue <= 0 || threat == nullptr)
    return true;
  if (distanceBetween(world.homeOrigin, p) < kAtHomeDistance)
    return true;
  const int threatFromHome = homeFieldReading(world, threat->position);
  const int siteFromHome = homeFieldReading(world, p);
  // Equal readings refuse the site too, so a threat and a site that both read as unreachable end
  // here.
  if (threatFromHome <= siteFromHome)
    return false;
  // Any one term is enough. With readings of 30000 for the threat and 25000 for the site, the
  // near-home term fails and the others decide; with the site at 15000 it passes alone. The own
  // ledger's value is read as it stands, so own must be summarized beforehand.
  return summarizedFightingValue(unitsInRadius(enemy, p, kSiteFightRadius)) > own.fightingValue ||
         world.nearMineralFields <= kFewMineralFields || siteFromHome < kNearHomeField ||
         world.hatcheryCount == 1;
}
