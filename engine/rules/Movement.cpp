/*
 * Moves a unit one frame at a time and measures distances between unit boxes. steerTo keeps a path
 * in the unit's UnitRulesState, replaces it when needsNewPath asks for that, turns the speed into
 * a distance budget and spends the budget along the waypoints. The same state holds the exact
 * position as doubles, while UnitState holds the rounded pixel. halt drops the path, so the next
 * steerTo plans afresh.
 */
#include "Movement.h"

#include "World.h"
#include "rules/Rules.h"

#include <BWAPI/UpgradeType.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorl::engine {

using namespace BWAPI;

namespace {

constexpr double kUpgradedMinimumSpeed = 853.0 / 256.0;
// A waypoint nearer than this counts as reached even when the frame's budget cannot cover the gap.
constexpr double kWaypointReach = 2.0;

UpgradeType speedUpgradeOf(UnitType type) {
  switch (type.getID()) {
    case UnitTypes::Enum::Zerg_Zergling: return UpgradeTypes::Metabolic_Boost;
    case UnitTypes::Enum::Zerg_Hydralisk: return UpgradeTypes::Muscular_Augments;
    case UnitTypes::Enum::Zerg_Ultralisk: return UpgradeTypes::Anabolic_Synthesis;
    case UnitTypes::Enum::Zerg_Overlord: return UpgradeTypes::Pneumatized_Carapace;
    case UnitTypes::Enum::Protoss_Zealot: return UpgradeTypes::Leg_Enhancements;
    case UnitTypes::Enum::Terran_Vulture: return UpgradeTypes::Ion_Thrusters;
    case UnitTypes::Enum::Protoss_Shuttle: return UpgradeTypes::Gravitic_Drive;
    case UnitTypes::Enum::Protoss_Observer: return UpgradeTypes::Gravitic_Boosters;
    case UnitTypes::Enum::Protoss_Scout: return UpgradeTypes::Gravitic_Thrusters;
    default: return UpgradeTypes::None;
  }
}

bool accelerates(UnitType type) { return type.acceleration() > 1; }

PxPoint toPx(Position p) { return {p.x, p.y}; }

void planPath(World& world, UnitState& unit, UnitRulesState& motion, Position goal) {
  RulesState& rules = world.rules();
  motion.goal = goal;
  motion.pathVersion = rules.nav().version();
  motion.nextWaypoint = 0;
  // A ground search may give no waypoints at all; steerTo then halts the unit and reports Arrived
  // in the same frame.
  if (unit.isFlying())
    motion.waypoints = {toPx(goal)};
  else
    motion.waypoints = rules.paths().findPath(toPx(unit.position), toPx(goal));
}

// A goal that moved (a chased unit) keeps the path when the path's last leg
// can simply be bent to it; only a goal out of that line's sight needs a search.
bool needsNewPath(const World& world, const UnitState& unit, const UnitRulesState& motion, Position goal) {
  if (motion.goal == Positions::None || motion.waypoints.empty()) return true;
  if (motion.goal == goal) return false;
  if (unit.isFlying()) return true;
  // The leg to be bent starts at the waypoint before the last, or at the unit once it is on that
  // leg. With three waypoints, nextWaypoint 1 tests from the second waypoint and nextWaypoint 2
  // tests from the unit.
  const PxPoint from = motion.nextWaypoint + 1 < motion.waypoints.size() ? motion.waypoints[motion.waypoints.size() - 2]
                                                                          : toPx(unit.position);
  return !world.rules().nav().lineOfSight(from, toPx(goal));
}

}  // namespace

double topSpeed(const World& world, const UnitState& unit) {
  double speed = unit.type.topSpeed();
  const UpgradeType upgrade = speedUpgradeOf(unit.type);
  if (upgrade != UpgradeTypes::None && world.player(unit.owner).upgradeLevel[static_cast<std::size_t>(upgrade.getID())] > 0)
    speed = std::max(speed * 1.5, kUpgradedMinimumSpeed);
  // Halved after the upgrade and its floor: an upgraded base of 2.0 becomes 3.0, is lifted to
  // about 3.33 and ends near 1.67.
  if (unit.ensnareTimer > 0) speed /= 2;
  return speed;
}

// Integer arithmetic throughout. For 30 and 40, hi is 40 and lo3 is 90, giving 40 - 2 - 0 + 11 + 0
// = 49 where the true length is 50. A short side below a quarter of the long one is ignored, so 5
// and 40 give 40.
int approxLength(int dx, int dy) {
  unsigned lo = static_cast<unsigned>(std::abs(dx));
  unsigned hi = static_cast<unsigned>(std::abs(dy));
  if (hi < lo) std::swap(lo, hi);
  if (lo < (hi >> 2)) return static_cast<int>(hi);
  const unsigned lo3 = 3 * lo;
  return static_cast<int>(hi - (hi >> 4) - (hi >> 6) + (lo3 >> 3) + (lo3 >> 8));
}

// Counts the free pixels between the boxes: a right edge at 100 and a left edge at 110 give 109 -
// 100 = 9. Touching or overlapping boxes give 0.
int unitDistance(const UnitState& a, const UnitState& b) {
  const int left = b.left() - 1;
  const int top = b.top() - 1;
  const int right = b.right() + 1;
  const int bottom = b.bottom() + 1;
  int dx = 0;
  int dy = 0;
  if (a.right() < left) dx = left - a.right();
  else if (a.left() > right) dx = a.left() - right;
  if (a.bottom() < top) dy = top - a.bottom();
  else if (a.top() > bottom) dy = a.top() - bottom;
  return approxLength(dx, dy);
}

int pointDistance(const UnitState& a, Position p) {
  int dx = 0;
  int dy = 0;
  if (a.right() < p.x - 1) dx = p.x - 1 - a.right();
  else if (a.left() > p.x + 1) dx = a.left() - (p.x + 1);
  if (a.bottom() < p.y - 1) dy = p.y - 1 - a.bottom();
  else if (a.top() > p.y + 1) dy = a.top() - (p.y + 1);
  return approxLength(dx, dy);
}

void halt(World& world, UnitState& unit) {
  UnitRulesState& motion = world.rules().unit(unit.id);
  motion.speed = 0;
  motion.goal = Positions::None;
  motion.waypoints.clear();
  unit.velocityX = 0;
  unit.velocityY = 0;
  unit.moving = false;
  unit.accelerating = false;
  unit.braking = false;
}

Steering steerTo(World& world, UnitState& unit, Position goal) {
  UnitRulesState& motion = world.rules().unit(unit.id);
  if (needsNewPath(world, unit, motion, goal)) {
    planPath(world, unit, motion, goal);
  } else if (motion.goal != goal && !motion.waypoints.empty()) {
    motion.waypoints.back() = toPx(goal);
    motion.goal = goal;
  }

  const double top = topSpeed(world, unit);
  double budget = 0;
  if (accelerates(unit.type)) {
    // Brake over the halt distance before the last waypoint.
    double remaining = 0;
    PxPoint at = toPx(unit.position);
    for (std::size_t i = motion.nextWaypoint; i < motion.waypoints.size(); ++i) {
      remaining += std::hypot(motion.waypoints[i].x - at.x, motion.waypoints[i].y - at.y);
      at = motion.waypoints[i];
    }
    const double halt = unit.type.haltDistance() / 256.0;
    const double accel = unit.type.acceleration() / 256.0;
    // Braking stops at one step of acceleration, not at zero, so the unit still creeps up to the
    // goal instead of stalling short of it.
    if (remaining <= halt && motion.speed > accel)
      motion.speed = std::max(accel, motion.speed - accel);
    else
      motion.speed = std::min(top, motion.speed + accel);
    unit.accelerating = motion.speed < top;
    budget = motion.speed;
  } else {
    motion.speed = top;
    budget = top;
  }

  double x = motion.exactX;
  double y = motion.exactY;
  // The exact position is kept only while it rounds to the unit's pixel. If something else has
  // placed the unit elsewhere, it is stale and the move starts from the pixel.
  if (std::lround(x) != unit.position.x || std::lround(y) != unit.position.y) {
    x = unit.position.x;
    y = unit.position.y;
  }
  const double startX = x;
  const double startY = y;
  // Budget left over at a waypoint is spent on the next leg, so corners cost no speed. Snapping to
  // a near waypoint may push the budget below zero, which ends the loop.
  while (budget > 0 && motion.nextWaypoint < motion.waypoints.size()) {
    const PxPoint w = motion.waypoints[motion.nextWaypoint];
    const double dx = w.x - x;
    const double dy = w.y - y;
    const double d = std::hypot(dx, dy);
    if (d <= budget || d < kWaypointReach) {
      x = w.x;
      y = w.y;
      budget -= d;
      ++motion.nextWaypoint;
      continue;
    }
    x += dx / d * budget;
    y += dy / d * budget;
    budget = 0;
  }

  const MapData& map = world.map();
  x = std::clamp(x, 0.0, map.width * 32.0 - 1);
  y = std::clamp(y, 0.0, map.height * 32.0 - 1);
  // Taken after the clamp, so the velocity is the distance really covered. The angle is left alone
  // when there was none.
  unit.velocityX = x - startX;
  unit.velocityY = y - startY;
  if (unit.velocityX != 0 || unit.velocityY != 0) unit.angle = std::atan2(unit.velocityY, unit.velocityX);
  unit.position = Position(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  motion.exactX = x;
  motion.exactY = y;
  motion.movedFrame = world.frame();

  // halt clears the velocity set above, so a unit that arrives reports standing still but keeps
  // its new angle.
  if (motion.nextWaypoint >= motion.waypoints.size()) {
    halt(world, unit);
    return Steering::Arrived;
  }
  unit.moving = true;
  return Steering::Moving;
}

}  // namespace quorl::engine
