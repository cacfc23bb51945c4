#pragma once
// What the module remembers about one unit of any player: its type, where it
// was last seen, its health, its last orders and what it is worth. A record
// outlives the sight of its unit, so the module keeps reasoning about units it
// cannot currently see. A record built from a type alone prices that type: a
// full-health unit that stands nowhere (positionValid false, unit null).

#include <BWAPI.h>

#include <string>

class ResourceLedger;
struct ResourceRecord;

// Value of one full-health unit of the type: minerals + 1.25 x gas + 25 x
// supply, truncated; halved for the types of which one egg makes two.
int stockValueOf(BWAPI::UnitType type);

class UnitRecord
{
public:
  explicit UnitRecord(BWAPI::UnitType priced);
  // The unit must exist when the record is made.
  explicit UnitRecord(BWAPI::Unit live);

  // Re-reads every game-derived field from the live unit, which must be this
  // record's own unit. A changed type (a morph) resets the values to the new
  // type's stock value instead of smoothing the projection.
  void update(BWAPI::Unit live);

  // Worker assignment, against the resource ledger that holds the assigned
  // resource. A resource's assigned-worker count stays equal to the number of
  // records naming it only if releases go through releaseResource.

  // The assigned resource's record; null when none is assigned or the ledger
  // does not know it.
  ResourceRecord* findResource(ResourceLedger& resources) const;
  // Lowers the resource's worker count, not below 0, and forgets the resource.
  void releaseResource(ResourceLedger& resources);
  // A mineral field whose initial amount is at most 8.
  bool isOnBlockerMineral(ResourceLedger& resources) const;
  // A mineral field whose initial amount is at least 8.
  bool isOnMinerals(ResourceLedger& resources) const;
  // A refinery, extractor or assimilator.
  bool isOnGas(ResourceLedger& resources) const;
  bool isOnResource(ResourceLedger& resources) const;

  // The following three first refresh the record from its unit, when the
  // unit exists.

  // Ordered to build or morph, or moving, in the last 360 frames, and not
  // working a mineral field or gas building meanwhile.
  bool isOnBuildJob(ResourceLedger& resources);
  // The worker's order target is not its assigned resource (or it has none),
  // unless that resource is out of sight.
  bool needsGatherReissue(ResourceLedger& resources);
  // The assigned resource's remembered position is on the map and not in
  // sight.
  bool isResourceOutOfSight(ResourceLedger& resources);

  BWAPI::UnitType type = BWAPI::UnitTypes::None;
  BWAPI::UnitType buildType = BWAPI::UnitTypes::None;
  BWAPI::Position position = BWAPI::Position(0, 0);
  // Mineral field or gas building this worker works on; set by the worker
  // dispatch, never by a refresh.
  BWAPI::Unit assignedResource = nullptr;
  BWAPI::Order order = BWAPI::Orders::None;
  BWAPI::UnitCommand lastCommand;
  int framesSinceCommand = 0;
  // Frame at which the module last released the unit from a job.
  int releasedFrame = 0;
  int hitPoints = 0;
  int shields = 0;
  bool isFlying = false;
  int groundHeight = 0;
  int airCooldown = 0;
  bool isStimmed = false;
  // Written only by the combat code: "None", "Pathing Out", "Attacking",
  // "Pathing Home" or "Retreating"; compared byte for byte.
  std::string phase = "None";
  int totalHealth = 0;
  // The position is believed to be where the unit is; position-based passes
  // skip records without it.
  bool positionValid = false;
  int unitId = 0;
  int currentValue = 0;
  int stockValue = 0;
  // Value the unit keeps at the end of the last combat simulation.
  int projectedValue = 0;
  int smoothedProjectedValue = 0;
  int velocityX = 0;
  int velocityY = 0;
  // 2 x (left + up + right + down) + 4 of the type: a spacing radius for the
  // combat code.
  int perimeter = 0;
  // Never changed after construction; the key of the record in its ledger.
  BWAPI::Unit unit = nullptr;

private:
  void readLiveFields(BWAPI::Unit live);
  void refreshFromOwnUnit();
  void recomputeCurrentValue();
};

// Whether the record counts as an army unit: a trusted position and a type
// that can fight, cast, detect, garrison (bunker) or carry (dropship, shuttle),
// workers, larvae and overlords excluded.
bool isFightingUnit(const UnitRecord& record);
// The type part of that test.
bool isFightingType(BWAPI::UnitType type);
