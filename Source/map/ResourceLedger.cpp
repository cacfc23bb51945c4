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
  return Broodwar->isVisible(position.x / 32, position.y / 32);
}

// A hatchery still being morphed does not make a base yet; a lair or hive
// always does.
bool ownBaseWithin(const UnitLedger& own, Position position)
{
  const UnitLedger near = unitsInRadius(own, position, kNearBaseRadius);
  const int hatcheries =
    countOfType(UnitTypes::Zerg_Hatchery, near) - countInProduction(UnitTypes::Zerg_Hatchery, near);
  return hatcheries > 0 || countOfType(UnitTypes::Zerg_Lair, near) > 0 || countOfType(UnitTypes::Zerg_Hive, near) > 0;
}

bool ownedByEnemy(Unit unit)
{
  const Player owner = unit->getPlayer();
  const Player self = Broodwar->self();
  return owner != nullptr && self != nullptr && owner->isEnemy(self);
}
} // namespace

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
  for (Records::iterator it = records.begin(); it != records.end();)
  {
    ResourceRecord& record = it->second;
    if (!isVisible(record.position))
    {
      ++it;
      continue;
    }
    // In sight and gone: mined out or destroyed.
    if (record.unit == nullptr || !record.unit->exists())
    {
      it = records.erase(it);
      continue;
    }
    refreshInSight(record, own, enemy);
    ++it;
  }
  summarize();
}

void ResourceLedger::refreshInSight(ResourceRecord& record, const UnitLedger& own, UnitLedger& enemy) const
{
  const Unit unit = record.unit;
  record.amount = unit->getResources();
  record.type = unit->getType();
  record.nearOwnBase = ownBaseWithin(own, record.position);
  if (ownedByEnemy(unit) && enemy.find(unit) == nullptr)
  {
    enemy.insert(UnitRecord(unit));
    Broodwar->printf("Huh, a geyser IS an enemy. Even the map is against me now...");
  }
}

void ResourceLedger::summarize()
{
  const Player self = Broodwar->self();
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
  ResourceLedger merged = first;
  for (const auto& entry : second)
    merged.insert(entry.first, entry.second);
  return merged;
}
