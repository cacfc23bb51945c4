#pragma once
// The module's book of units: one UnitRecord per game unit, kept in the order
// of the unit handles, plus summary counters that describe the whole book.
// Decision code reads the counters rather than walking the records. "First"
// and "last" record always mean first and last in handle order.

#include "knowledge/UnitRecord.h"

#include <BWAPI.h>

#include <algorithm>
#include <cstddef>
#include <vector>

class ResourceLedger;
class SpendingReserve;
class WorldState;

class UnitLedger
{
public:
  using iterator = std::vector<UnitRecord>::iterator;
  using const_iterator = std::vector<UnitRecord>::const_iterator;

  // Summary counters, as of the last summarize(); values are sums of
  // currentValue.
  int fightingAirValue = 0;
  int fightingGroundValue = 0;
  int hitsBothValue = 0;
  int hitsAirValue = 0;
  int hitsGroundValue = 0;
  int fightingValue = 0;
  int nonFightingGroundValue = 0;
  int nonFightingAirValue = 0;
  int totalValue = 0;
  // Sum of stockValue: the book's worth at full health.
  int fullHealthValue = 0;
  // Largest upgraded weapon range (pixels) among fighting types.
  int maxRange = 0;
  // Largest weapon damage cooldown (frames) among fighting types.
  int maxCooldown = 0;
  int workerCount = 0;
  // Summed width x height (pixels squared) of ground units.
  int groundFootprint = 0;
  int detectorCount = 0;
  int cloakedCount = 0;
  int resourceDepotCount = 0;
  int projectedFightingValue = 0;
  int smoothedProjectedFightingValue = 0;
  int coolingDownCount = 0;
  int attackingCount = 0;
  int retreatingCount = 0;

  // Pointers stay valid until the ledger's records change.
  UnitRecord* find(BWAPI::Unit unit);
  const UnitRecord* find(BWAPI::Unit unit) const;
  // Keyed by the record's unit; a present key leaves the ledger unchanged.
  void insert(const UnitRecord& record);
  void erase(BWAPI::Unit unit);
  // Refreshes the records of known units, adds unit-built records for the
  // others, then summarizes.
  void addOrRefresh(const BWAPI::Unitset& units);
  // Records the unit as it is at this moment, unless it is already present.
  void addCasualty(BWAPI::Unit unit);
  // For players the module cannot always see: refreshes what is visible,
  // carries unseen units forward by one velocity step while their old spot is
  // in view, and stops trusting a position where the unit should be seen but
  // is not. Records are never dropped here.
  void refreshFromMemory(BWAPI::Player player);
  // Drops the records that describe no unit: geysers and UnitTypes::None.
  void purgeNonUnits();
  // Recomputes every counter from the records; idempotent.
  void summarize();
  // Frees a worker of its job: its resource loses a worker, a building it was
  // ordered to make, or the planned expansion it was heading for, leaves the
  // reserve, and the record notes the frame and is refreshed. A unit without
  // a record here is left alone.
  void releaseWorker(BWAPI::Unit unit, ResourceLedger& resources, WorldState& world, SpendingReserve& spending);
  // The same, and the unit is told to stop before its record is refreshed.
  void stopAndReleaseWorker(BWAPI::Unit unit, ResourceLedger& resources, WorldState& world,
                            SpendingReserve& spending);
  // Integer mean position of the trusted buildings and morphing units, (0, 0)
  // when there are none.
  BWAPI::Position structureCentroid() const;

  template <class Predicate>
  void eraseIf(Predicate predicate)
  {
    records.erase(std::remove_if(records.begin(), records.end(), predicate), records.end());
  }

  // Iteration in handle order. A record's unit must not be changed through
  // these: it is the record's key.
  iterator begin() { return records.begin(); }
  iterator end() { return records.end(); }
  const_iterator begin() const { return records.begin(); }
  const_iterator end() const { return records.end(); }
  std::size_t size() const { return records.size(); }
  bool empty() const { return records.empty(); }

  // Adds a record that sorts after every present one; the queries build their
  // selections in handle order through it.
  void appendInOrder(const UnitRecord& record);
  void reserve(std::size_t count) { records.reserve(count); }

private:
  // Sorted by unit handle, one record per handle.
  std::vector<UnitRecord> records;

  iterator lowerBound(BWAPI::Unit unit);
  const_iterator lowerBound(BWAPI::Unit unit) const;
  void refreshUnseen(UnitRecord& record, BWAPI::Player player);
  void predictMovement(UnitRecord& record);
  UnitRecord* releaseFromJob(BWAPI::Unit unit, ResourceLedger& resources, const WorldState& world,
                             SpendingReserve& spending);
  void noteRelease(UnitRecord& record);
};

// A copy of the first ledger plus the records of the second whose unit the
// first lacks, summarized.
UnitLedger merge(const UnitLedger& first, const UnitLedger& second);

// Records of the type, plus two for every egg that will hatch into it.
int countOfType(BWAPI::UnitType type, const UnitLedger& ledger);
// Sum of currentValue over the records of the type; eggs do not count.
int valueOfType(BWAPI::UnitType type, const UnitLedger& ledger);
// The type's longest weapon range with the player's range upgrades.
int upgradedRange(BWAPI::Player player, BWAPI::UnitType type);
