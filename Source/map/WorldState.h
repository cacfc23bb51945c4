#pragma once
// What the module knows about the map and its own economy beyond single units:
// a census of its own unit types, economy counters on a logarithmic scale,
// worker counts, the walk-tile grids, the distance fields, the expansion
// candidates and the scouting targets. The census and economy counters are
// kept here; the grids, fields, candidates and scouting targets are filled by
// the map's other operations and read empty until then.

#include <BWAPI.h>

#include <array>
#include <climits>
#include <vector>

class ResourceLedger;
class UnitLedger;

// Indexed [x][y]: a sequence of columns, each a sequence of cells.
using MapGrid = std::vector<std::vector<int>>;

// Answer of fieldDistance for positions the home field does not connect.
constexpr int kUnreachableDistance = 9999999;

// The grid's cell at the position's walk tile (pixels / 8, truncated); 0, an
// unreached cell, where the grid holds none.
int cellAt(const MapGrid& grid, BWAPI::Position position);

class WorldState
{
public:
  // Logarithms: ln x for x > 0, otherwise 0.
  double fightingValueLog = 0.0;
  // Of the census's drones times a drone's stock value.
  double droneValueLog = 0.0;
  // Of the supply the overlords provide minus the supply used.
  double supplyHeadroomLog = 0.0;
  double supplyTotalLog = 0.0;
  double gasLog = 0.0;
  double mineralLog = 0.0;
  // Own workers gathering or carrying gas, respectively minerals.
  int gasWorkers = 0;
  int mineralWorkers = 0;
  // Mineral fields of the resource ledger next to an own base.
  int nearMineralFields = 0;
  // Census count of hatcheries, lairs and hives.
  int hatcheryCount = 0;
  // Frame the worker step last moved a worker between gas and minerals.
  int lastWorkerTransferFrame = 0;
  // Map diagonal in pixels over the number of start locations, respectively
  // of expansion candidates.
  int startSpacing = 0;
  int candidateSpacing = 0;
  // Smallest targetField value among the own units' walk tiles.
  int nearestToTarget = INT_MAX;
  // Start locations not yet explored, other than the own.
  std::vector<BWAPI::Position> scoutTargets;
  std::vector<BWAPI::TilePosition> candidateScratch;
  // Sorted by (x, y), no duplicates.
  std::vector<BWAPI::TilePosition> expansionCandidates;
  BWAPI::Position targetOrigin = BWAPI::Position(0, 0);
  BWAPI::Position airTargetOrigin = BWAPI::Position(0, 0);
  BWAPI::Position homeOrigin = BWAPI::Position(0, 0);
  BWAPI::Position rallyOrigin = BWAPI::Position(0, 0);
  // The distinct types of the own ledger in order of first appearance, with
  // their countOfType and countInProduction; the three always have equal
  // length.
  std::vector<BWAPI::UnitType> censusTypes;
  std::vector<int> censusCounts;
  std::vector<int> censusInProduction;
  // targetField value at each own unit's walk tile.
  std::vector<int> targetSamples;
  // Walk-tile grids.
  MapGrid terrainGrid;
  MapGrid blockedGrid;
  MapGrid clearanceGrid;
  // Distance fields over walk tiles: greater than 1 where the origin was
  // reached.
  MapGrid homeField;
  MapGrid targetField;
  MapGrid airTargetField;
  MapGrid rallyField;
  // Expansion site scores over tiles.
  MapGrid siteScores;
  // Where the next hatchery is meant to go.
  BWAPI::TilePosition plannedExpansion = BWAPI::TilePosition(0, 0);
  bool scoutTargetsDone = false;
  bool randomTargetChosen = false;
  // Own workers assigned to blocker minerals.
  int blockerMiners = 0;
  // Frame counters of the periodic map update.
  std::array<int, 6> updateCounters{};

  void takeCensus(const UnitLedger& own);
  void updateFightingValueLog(const UnitLedger& own);
  void updateDroneValueLog();
  void updateSupplyHeadroomLog();
  void updateSupplyTotalLog();
  void updateGasLog();
  void updateMineralLog();
  void countGasWorkers();
  void countMineralWorkers();
  void countNearMineralFields(const ResourceLedger& resources);
  void countHatcheries();
  void countBlockerMiners(const UnitLedger& own, const ResourceLedger& resources);
  // The per-frame update: the census first, since the counts after it read
  // it, then the counters in the order above.
  void updateEveryFrame(const UnitLedger& own, const ResourceLedger& resources);

  // The census entries of the type; 0 for a type not in the census.
  int censusCount(BWAPI::UnitType type) const;
  int censusInProductionCount(BWAPI::UnitType type) const;

  // gasLog over gasLog + mineralLog; 99999 for a bank of at most one mineral
  // and one gas.
  double gasShare() const;
  // supplyHeadroomLog over supplyTotalLog; 0 without supply.
  double supplyRatio() const;

  // The difference of the home field at the two positions' walk tiles, a
  // ground-distance estimate; kUnreachableDistance when the field is empty, a
  // position is off the map or either cell was not reached.
  int fieldDistance(BWAPI::Position a, BWAPI::Position b) const;
};
