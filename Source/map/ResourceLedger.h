#pragma once
// The module's memory of every mineral field and gas container on the map: how
// much is left, how much there was when it was first seen, how many of the
// module's workers are assigned to it and whether an own base stands next to
// it. Records are kept in the order of the unit handles.

#include <BWAPI.h>

#include <cstddef>
#include <map>

class UnitLedger;

// Initial amounts at or below this mark a patch placed to block a path.
constexpr int kBlockerMineralAmount = 8;

struct ResourceRecord
{
  ResourceRecord() = default;
  // Reads amount, type and position from the unit; initialAmount is the amount
  // at this moment.
  explicit ResourceRecord(BWAPI::Unit resource);

  // Refreshed only while the resource's tile is visible.
  int amount = 0;
  int initialAmount = 0;
  // Never negative.
  int assignedWorkers = 0;
  // A completed own hatchery, or any lair or hive, stands within 320 pixels.
  bool nearOwnBase = false;
  BWAPI::Unit unit = nullptr;
  // A geyser takes the type of the gas building put on it.
  BWAPI::UnitType type = BWAPI::UnitTypes::None;
  // The centre at creation; resources do not move.
  BWAPI::Position position = BWAPI::Position(0, 0);
};

bool isMineralFieldType(BWAPI::UnitType type);
bool isGasBuildingType(BWAPI::UnitType type);
// A mineral field whose initial amount is at most 8.
bool isBlockerMineral(const ResourceRecord& record);

class ResourceLedger
{
public:
  using Records = std::map<BWAPI::Unit, ResourceRecord>;

  ResourceLedger() = default;
  // One record per unit of the set.
  explicit ResourceLedger(const BWAPI::Unitset& resources);

  // Own gas buildings that are completed, as of the last summarize().
  int ownRefineryCount = 0;

  // Never overwrites: answers whether the record was added.
  bool insert(BWAPI::Unit unit, const ResourceRecord& record);
  // The number of records removed, 0 or 1.
  int erase(BWAPI::Unit unit);
  // Pointers stay valid until the record is erased.
  ResourceRecord* find(BWAPI::Unit unit);
  const ResourceRecord* find(BWAPI::Unit unit) const;

  // Once per frame, after the unit ledgers: records in sight take their amount,
  // type and nearness to own bases from the game, those whose unit is gone are
  // dropped, and a gas building an enemy put on a geyser enters `enemy`. Ends
  // with summarize().
  void refresh(const UnitLedger& own, UnitLedger& enemy);
  void summarize();

  // In handle order; the key of an entry must not be changed.
  Records::iterator begin() { return records.begin(); }
  Records::iterator end() { return records.end(); }
  Records::const_iterator begin() const { return records.begin(); }
  Records::const_iterator end() const { return records.end(); }
  std::size_t size() const { return records.size(); }
  bool empty() const { return records.empty(); }

private:
  Records records;

  // `bases`: the own records that can make a resource near an own base.
  void refreshInSight(ResourceRecord& record, const UnitLedger& bases, UnitLedger& enemy) const;
};

// The records of the first ledger, then those of the second whose unit the
// first lacks.
ResourceLedger merge(const ResourceLedger& first, const ResourceLedger& second);
