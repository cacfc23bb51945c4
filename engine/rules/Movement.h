#pragma once
// Moving units: ground units follow paths over the walk tiles around terrain,
// buildings and resources; flyers fly straight. Workers, flyers and vehicles
// accelerate and brake as the type tables say; the others move at top speed
// at once. Ground units do not collide with each other.

#include "UnitState.h"

#include <BWAPI/Position.h>

namespace quorl::engine {

class World;

enum class Steering { Moving, Arrived };

// Top speed in px/frame with the owner's speed upgrades (x1.5, at least 853/256).
double topSpeed(const World& world, const UnitState& unit);

// One frame of movement towards goal. Arrived once the unit stands at the goal
// or as near to it as it can get.
Steering steerTo(World& world, UnitState& unit, BWAPI::Position goal);

// The unit stands still this frame.
void halt(World& world, UnitState& unit);

// BWAPI's box distance between two units (Unit::getDistance).
int unitDistance(const UnitState& a, const UnitState& b);
// Box distance from a unit to a point.
int pointDistance(const UnitState& a, BWAPI::Position p);
// BWAPI's integer approximation of a length.
int approxLength(int dx, int dy);

}  // namespace quorl::engine
