#pragma once
// Making things: larvae every 342 frames up to three per hatchery; eggs,
// lurker eggs and cocoons that hatch (two units from a pair's egg); drones
// that become buildings at their site, paying there; building morphs that
// keep their type until they finish; Terran construction by an SCV, Protoss
// warp-in and power; training queues, research and upgrades.

#include "UnitState.h"

#include <BWAPI/Position.h>
#include <BWAPI/UnitType.h>

namespace quorl::engine {

class World;

constexpr int kLarvaTickFrames = 9;
constexpr int kLarvaTimerTicks = 37;
constexpr int kMaxLarvae = 3;

// Runs the unit's production order (building placement, eggs, morphs,
// construction, research, upgrades) and its training queue for one frame.
void runProduction(World& world, UnitState& unit);

// A hatchery's larva timer; spawns a larva when it runs out.
void runLarvaSpawning(World& world, UnitState& hatchery);

// Puts a new larva beside the hatchery.
UnitId spawnLarva(World& world, UnitState& hatchery);

// Whether a completed pylon of the player powers a building centred there.
bool hasPower(const World& world, PlayerIndex player, BWAPI::Position centre);

// The site checks the game repeats when the worker arrives: footprint on
// buildable tiles inside the map, nobody else standing on it, creep as the
// race needs, power for Protoss; a refinery needs a free geyser there.
bool canPlaceAt(const World& world, BWAPI::UnitType type, BWAPI::TilePosition tile, const UnitState& builder);

// Centre of a building whose top-left tile is `tile`.
BWAPI::Position buildingCentre(BWAPI::UnitType type, BWAPI::TilePosition tile);

}  // namespace quorl::engine
