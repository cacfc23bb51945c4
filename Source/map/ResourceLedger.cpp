/*
 * Keeps one record per resource unit and brings it up to date from what is in sight. On each
 * refresh the own units are first narrowed to possible bases, then each visible record is either
 * dropped because its unit is gone or updated by refreshInSight, and summarize finally recounts
 * the completed own refineries. Records out of sight keep their last known values. The refresh
 * also writes to the enemy ledger, when a resource turns out to belong to an enemy.
 */
#include "map/ResourceLedger.h"

#include "knowledge/LedgerQueries.h"
#include "knowledge/UnitLedger.h"
#include "knowledge/UnitRecord.h"

using namespace BWAPI;

namespace
{
constexpr int kNearBaseRadius = 320;

bool isVisible(Position position)
{
  // BWAPI takes build tiles of 32 pixels here: pixel (100, 70) is tile (3, 2).
  return Broodwar->isVisible(position.x / 32, position.y / 32);
}

bool isBaseType(UnitType type)
{
  return type == UnitTypes::Zerg_Hatchery || type == UnitTypes::Zerg_Lair || type == UnitTypes::Zerg_Hive;
}

// The own records that can take part in the base counts below: bases, units
// becoming one, and units whose live build type is a hatchery. Counting over
// them gives what counting over all records gives, at a fraction of the walk.
UnitLedger baseRecords(const UnitLedger& own)
{
  UnitLedger bases;
  for (const UnitRecord& record : own)
  {
    // Units under construction are kept too, because ownBaseWithin subtracts the hatcheries in
    // production and needs them in the same list.
    if (isBaseType(record.type) || isBaseType(record.buildType) ||
        (record.unit != nullptr && record.unit->getBuildType() == UnitTypes::Zerg_Hatchery))
      bases.appendInOrder(record);
  }
  return bases;
}

// A hatchery still being morphed does not make a base yet; a lair or hive
// always does.
bool ownBaseWithin(const UnitLedger& bases, Position position)
{
  const UnitLedger nearby = unitsInRadius(bases, position, kNearBaseRadius);
  // Two hatcheries nearby with one in production leave 1, a base; a lone one in production leaves
  // 0.
  const int hatcheries =
    countOfType(UnitTypes::Zerg_Hatchery, nearby) - countInProduction(UnitTypes::Zerg_Hatchery, nearby);
  return hatcheries > 0 || countOfType(UnitTypes::Zerg_Lair, nearby) > 0 ||
         countOfType(UnitTypes::Zerg_Hive, nearby) > 0;
}

bool ownedByEnemy(Unit unit)
{
  const Player owner = unit->getPlayer();
  const Player self = Broodwar->self();
  // Neutral resources fail this test, as the neutral player is no enemy.
  return owner != nullptr && self != nullptr && owner->isEnemy(self);
}
} // namespace

// Members are initialised in the order of their declaration, so amount must stay declared before
// initialAmount, which copies it. The unit must not be null.
ResourceRecord::ResourceRecord(Unit resource)
  : amount(resource->getResources())
  , initialAmount(amount)
  , unit(resource)
  , type(resource->getType())
  , position(resource->getPosition())
{
}

bool isMineralFieldType(UnitType type)
{
  return type == UnitTypes::Resource_Mineral_Field || type == UnitTypes::Resource_Mineral_Field_Type_2 ||
         type == UnitTypes::Resource_Mineral_Field_Type_3;
}

bool isGasBuildingType(UnitType type)
{
  return type == UnitTypes::Terran_Refinery || type == UnitTypes::Zerg_Extractor ||
         type == UnitTypes::Protoss_Assimilator;
}

bool isBlockerMineral(const ResourceRecord& record)
{
  // Tests the initial amount, so an ordinary field mined down from 1500 to 8 does not turn into a
  // blocker.
  return isMineralFieldType(record.type) && record.initialAmount <= kBlockerMineralAmount;
}

ResourceLedger::ResourceLedger(const Unitset& resources)
{
  for (Unit resource : resources)
  {
    if (resource != nullptr)
      records.emplace(resource, ResourceRecord(resource));
  }
}

bool ResourceLedger::insert(Unit unit, const ResourceRecord& record)
{
  return records.emplace(unit, record).second;
}

int ResourceLedger::erase(Unit unit)
{
  return static_cast<int>(records.erase(unit));
}

ResourceRecord* ResourceLedger::find(Unit unit)
{
  const Records::iterator it = records.find(unit);
  return it != records.end() ? &it->second : nullptr;
}

const ResourceRecord* ResourceLedger::find(Unit unit) const
{
  const Records::const_iterator it = records.find(unit);
  return it != records.end() ? &it->second : nullptr;
}

void ResourceLedger::refresh(const UnitLedger& own, UnitLedger& enemy)
{
  // Built once, since the nearness test runs for each visible record.
  const UnitLedger bases = baseRecords(own);
  for (Records::iterator it = records.begin(); it != records.end();)
  {
    ResourceRecord& record = it->second;
    // BWAPI reports a unit out of sight as not existing, so this test must come before exists();
    // otherwise each resource under fog would be dropped as mined out.
    if (!isVisible(record.position))
    {
      ++it;
      continue;
    }
    // In sight and gone: mined out or destroyed.
    if (record.unit == nullptr || !record.unit->exists())
    {
      // Erasing invalidates this iterator, so the loop continues from the one returned and has no
      // increment in its header.
      it = records.erase(it);
      continue;
    }
    refreshInSight(record, bases, enemy);
    ++it;
  }
  summarize();
}

void ResourceLedger::refreshInSight(ResourceRecord& record, const UnitLedger& bases, UnitLedger& enemy) const
{
  const Unit unit = record.unit;
  // The unit is used unchecked: refresh calls this only after finding it non-null and existing.
  record.amount = unit->getResources();
  record.type = unit->getType();
  record.nearOwnBase = ownBaseWithin(bases, record.position);
  // The lookup keeps the unit from being entered again, and the message from being repeated, on
  // later frames while the enemy ledger still holds it.
  if (ownedByEnemy(unit) && enemy.find(unit) == nullptr)
  {
    enemy.insert(UnitRecord(unit));
    Broodwar->printf("Huh, a geyser IS an enemy. Even the map is against me now...");
  }
}

void ResourceLedger::summarize()
{
  const Player self = Broodwar->self();
  // Recounted from zero, so a lost or cancelled building drops out by itself. Without an own
  // player the count stays 0.
  ownRefineryCount = 0;
  for (const auto& entry : records)
  {
    const ResourceRecord& record = entry.second;
    if (isGasBuildingType(record.type) && record.unit != nullptr && self != nullptr &&
        record.unit->getPlayer() == self && record.unit->isCompleted())
      ++ownRefineryCount;
  }
}

ResourceLedger merge(const ResourceLedger& first, const ResourceLedger& second)
{
  // The copy also carries over the first ledger's ownRefineryCount, which is not recounted for the
  // added records until summarize() runs. Where both hold a unit, insert leaves the first ledger's
  // record in place.
  ResourceLedger merged = first;
  for (const auto& entry : second)
    merged.insert(entry.first, entry.second);
  return merged;
}
