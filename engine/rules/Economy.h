#pragma once
// Gathering: workers walk to a mineral field or their own refinery, wait
// their turn (one miner per resource), mine for 75 frames (minerals) or 37
// frames inside the refinery (gas), carry 8 back to the nearest active
// depot, where it is credited, and go back to the same resource.

#include "UnitState.h"

#include <BWAPI/Order.h>

namespace quorl::engine {

class World;

constexpr int kMineralTripAmount = 8;
constexpr int kGasTripAmount = 8;
constexpr int kDepletedGasTrip = 2;
constexpr int kMiningFrames = 75;
// Turning to face the field before the mining timer starts; with it a trip
// takes the 80 frames at the field that the real game's measurements show.
constexpr int kFacingFrames = 5;
constexpr int kGasHarvestFrames = 37;
constexpr int kNoDepotRetryFrames = 75;

struct Trip {
  int carried = 0;    // what the worker takes
  int remaining = 0;  // what the resource holds afterwards
};

// A mineral field gives 8, or what is left (and is then mined out).
Trip mineralTrip(int held);
// A geyser gives 8 while it holds 8; below that it is emptied and gives 2 for ever.
Trip gasTrip(int held);

bool isGatherOrder(BWAPI::Order order);

// Runs a gathering order for one frame.
void runGatherOrder(World& world, UnitState& worker);

// The nearest depot the worker's owner can return cargo to, or kNoUnit.
UnitId nearestActiveDepot(const World& world, const UnitState& worker);

}  // namespace quorl::engine
