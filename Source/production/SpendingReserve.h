#pragma once
// Money held back for the buildings the module has ordered but whose drone
// has not yet arrived: between the order and the start of the building the
// same minerals could otherwise be spent twice. One plan per building type,
// with its build tile.

#include <BWAPI.h>

#include <cstdint>
#include <map>

class UnitLedger;

// Plans older than this (frames, about 30 seconds) are given up.
constexpr int planStaleFrames = 720;

class SpendingReserve
{
public:
  // Outside reconcile() the totals are the prices of the planned types; the
  // expansion hatchery's plan may be charged a fixed sum instead.
  std::int32_t reservedMinerals = 0;
  std::int32_t reservedGas = 0;
  // Frame at which addPlan last inserted a plan.
  std::int32_t lastPlanFrame = 0;
  // Ordered by type id.
  std::map<BWAPI::UnitType, BWAPI::TilePosition> plannedBuildings;

  // Holds the type's price back for a building at the tile; a type already
  // planned keeps its old plan and answers false.
  bool addPlan(BWAPI::UnitType type, BWAPI::TilePosition tile);
  void removePlan(BWAPI::UnitType type);
  // Own gas minus the reserved gas, never negative.
  int unreservedGas() const;
  // For unit morphs: strictly more gas than the price once the reserved gas
  // is taken away, and strictly more minerals than the price, reserved
  // minerals left in. A price of 0 always passes its half.
  bool canAffordUnit(BWAPI::UnitType type) const;
  // For buildings: the free minerals and gas cover the price, and no plan of
  // the type exists yet.
  bool canPlanBuilding(BWAPI::UnitType type) const;
  // Keeps the plans some own unit's last command still aims at, rebuilds the
  // totals from them, and gives all of them up when no plan was made for
  // planStaleFrames frames.
  void reconcile(const UnitLedger& own);
};
