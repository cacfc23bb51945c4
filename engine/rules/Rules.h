#pragma once
// The state the rules systems keep for one game beside the world's units:
// the ground navigation grid with its path cache, each unit's path and
// private timers, and who mines which resource. The World owns one
// and runs the systems through runRules() in phase 2 of every frame.

#include "rules/Pathfinding.h"

#include <BWAPI/Position.h>
#include <BWAPI/UnitType.h>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace quorl::engine {

class World;
using UnitId = int;

// Per unit, indexed by unit id.
struct UnitRulesState {
  // Movement.
  std::vector<PxPoint> waypoints;
  std::size_t nextWaypoint = 0;
  BWAPI::Position goal = BWAPI::Positions::None;
  std::uint32_t pathVersion = 0;
  double speed = 0.0;  // current speed in px/frame
  // Sub-pixel position, kept while the unit's pixel position is the rounding of it.
  double exactX = 0.0;
  double exactY = 0.0;
  int movedFrame = -1;  // the last frame steerTo moved the unit

  // Blocker and creep bookkeeping of buildings and resources.
  bool blocking = false;
  int blockLeft = 0, blockTop = 0, blockRight = 0, blockBottom = 0;
  int creepSpreader = -1;
  bool holdsCreep = false;
  int holdTileX = 0, holdTileY = 0, holdTileW = 0, holdTileH = 0;
  bool seen = false;

  // Economy: the resource a worker goes back to after returning its cargo.
  UnitId resource = -1;
  int cargo = 0;  // what the worker carries, credited at the depot
  // Production: a hatchery's larva timer in 9-frame ticks.
  int larvaTimer = 0;
  bool hadHatchery = false;  // a larva that lost its hatchery dies off creep
  // Combat: whether an AttackUnit order came from an attack-move (and where to).
  bool attackMoving = false;
  BWAPI::Position attackMoveGoal = BWAPI::Positions::None;
  int acquirePhase = 0;
};

// One miner at a time per resource, the others queue in arrival order.
struct ResourceSlot {
  UnitId miner = -1;
  std::deque<UnitId> queue;
};

class RulesState {
 public:
  RulesState();
  ~RulesState();
  RulesState(const RulesState&) = delete;
  RulesState& operator=(const RulesState&) = delete;

  // Builds the grids from the world's map; called when the world starts.
  void start(const World& world);
  bool started() const { return nav_ != nullptr; }

  NavGrid& nav() { return *nav_; }
  const NavGrid& nav() const { return *nav_; }
  PathFinder& paths() { return *paths_; }

  UnitRulesState& unit(UnitId id);
  ResourceSlot& slot(UnitId resource) { return slots_[resource]; }
  void dropSlot(UnitId resource) { slots_.erase(resource); }

  // Only a player who has had buildings can lose by having none.
  void markHadBuildings(int player);
  bool hadBuildings(int player) const;

  // Units in 128-px buckets, rebuilt every frame, for target searches.
  static constexpr int kBucketPx = 128;
  void rebuildBuckets(const World& world);
  // Resource depots alive this frame, in id order.
  const std::vector<UnitId>& depots() const { return depots_; }
  template <typename F>
  void forUnitsNear(int left, int top, int right, int bottom, F&& visit) const;

 private:
  std::unique_ptr<NavGrid> nav_;
  std::unique_ptr<PathFinder> paths_;
  std::deque<UnitRulesState> units_;  // a deque: references stay valid as units are added
  std::map<UnitId, ResourceSlot> slots_;
  std::vector<bool> hadBuildings_;
  int bucketsWide_ = 0;
  int bucketsHigh_ = 0;
  std::vector<std::vector<UnitId>> buckets_;
  std::vector<UnitId> depots_;
};

// Phase 2 of a frame: every unit's order, movement, combat and timers.
void runRules(World& world);

template <typename F>
void RulesState::forUnitsNear(int left, int top, int right, int bottom, F&& visit) const {
  const int bx0 = std::max(0, left / kBucketPx);
  const int by0 = std::max(0, top / kBucketPx);
  const int bx1 = std::min(bucketsWide_ - 1, right / kBucketPx);
  const int by1 = std::min(bucketsHigh_ - 1, bottom / kBucketPx);
  for (int by = by0; by <= by1; ++by)
    for (int bx = bx0; bx <= bx1; ++bx)
      for (UnitId id : buckets_[static_cast<std::size_t>(by) * bucketsWide_ + bx]) visit(id);
}

}  // namespace quorl::engine
