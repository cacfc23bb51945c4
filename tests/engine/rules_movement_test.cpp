/*
 * Drives a small world frame by frame to check how units move: the way round a wall, speed
 * upgrades, acceleration, and the distance between two units' boxes. Move commands take effect on
 * the next step, and the units' state is read back after further steps. The speed and distance
 * checks call the rule functions directly on unit states and need no frames to pass.
 */
#include "rules/Movement.h"

#include "rules_world_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing_support::RulesWorld;

// A wall of unwalkable tiles across x = 20 except a gap at the bottom rows.
MapData walledMap() {
  // The walk grid has 4 cells of 8 pixels per build tile. Columns 80 to 87 are tiles 20 and 21,
  // pixels 640 to 703, and the wall ends above tile row 50.
  MapData map = MapData::blank(64, 64);
  for (int wy = 0; wy < 4 * 50; ++wy)
    for (int wx = 80; wx < 88; ++wx) map.walkable[static_cast<std::size_t>(wy) * map.walkWidth() + wx] = 0;
  return map;
}

TEST(Movement, GroundUnitsWalkAroundTheWallFlyersFlyOverIt) {
  RulesWorld w(walledMap());
  const UnitId ling = w.add(w.zerg, UnitTypes::Zerg_Zergling, 10 * 32, 10 * 32);
  const UnitId overlord = w.add(w.zerg, UnitTypes::Zerg_Overlord, 10 * 32, 12 * 32);
  w.run(1);
  const Position goal(30 * 32, 10 * 32);
  w.command(ling, UnitCommandTypes::Move, kNoUnit, goal.x, goal.y);
  w.command(overlord, UnitCommandTypes::Move, kNoUnit, goal.x, 12 * 32);
  // Pixel y grows downwards, so the lowest point reached is the largest y.
  int lowest = 0;
  for (int i = 0; i < 1500; ++i) {
    w.run(1);
    const UnitState& l = w.unit(ling);
    EXPECT_TRUE(w.world.map().isWalkable(l.position.x / 8, l.position.y / 8)) << "frame " << w.world.frame();
    lowest = std::max(lowest, l.position.y);
  }
  EXPECT_EQ(w.unit(ling).position, goal);
  EXPECT_GE(lowest, 50 * 32);  // it went down to the gap
  EXPECT_EQ(w.unit(overlord).position, Position(goal.x, 12 * 32));
  EXPECT_EQ(w.unit(ling).order, Orders::PlayerGuard);
}

TEST(Movement, TopSpeedsAndSpeedUpgrades) {
  RulesWorld w;
  struct Case {
    UnitType type;
    UpgradeType upgrade;
    double plain;
    double upgraded;
  };
  // The overlord's upgraded speed is a value of its own, 853 / 256 or about 3.33 pixels per frame,
  // instead of 1.5 times the plain one.
  const Case cases[] = {
      {UnitTypes::Zerg_Zergling, UpgradeTypes::Metabolic_Boost, UnitTypes::Zerg_Zergling.topSpeed(),
       UnitTypes::Zerg_Zergling.topSpeed() * 1.5},
      {UnitTypes::Zerg_Overlord, UpgradeTypes::Pneumatized_Carapace, UnitTypes::Zerg_Overlord.topSpeed(), 853.0 / 256.0},
      {UnitTypes::Zerg_Hydralisk, UpgradeTypes::Muscular_Augments, UnitTypes::Zerg_Hydralisk.topSpeed(),
       UnitTypes::Zerg_Hydralisk.topSpeed() * 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type.getName());
    const UnitId id = w.add(w.zerg, c.type, 300, 300);
    EXPECT_DOUBLE_EQ(topSpeed(w.world, w.unit(id)), c.plain);
    // Levels stay set for the following rounds, so their plain speed check also shows that one
    // type's upgrade leaves the others alone.
    w.player(w.zerg).upgradeLevel[c.upgrade.getID()] = 1;
    EXPECT_DOUBLE_EQ(topSpeed(w.world, w.unit(id)), c.upgraded);
  }
}

TEST(Movement, VelocityIsTheStepOfTheFrameAndWorkersAccelerate) {
  RulesWorld w;
  const UnitId ling = w.add(w.zerg, UnitTypes::Zerg_Zergling, 100, 300);
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone, 100, 600);
  w.run(1);
  w.command(ling, UnitCommandTypes::Move, kNoUnit, 1500, 300);
  w.command(drone, UnitCommandTypes::Move, kNoUnit, 1500, 600);
  // The first of these frames applies the commands. After two the zergling is already at full
  // speed, while the drone is still below half of its own.
  w.run(2);
  EXPECT_NEAR(w.unit(ling).velocityX, UnitTypes::Zerg_Zergling.topSpeed(), 1e-9);
  EXPECT_DOUBLE_EQ(w.unit(ling).velocityY, 0.0);
  EXPECT_TRUE(w.unit(ling).moving);
  EXPECT_LT(w.unit(drone).velocityX, UnitTypes::Zerg_Drone.topSpeed() / 2);
  w.run(40);
  EXPECT_NEAR(w.unit(drone).velocityX, UnitTypes::Zerg_Drone.topSpeed(), 1e-9);
}

TEST(Movement, BoxDistanceAsBwapiMeasuresIt) {
  RulesWorld w;
  const UnitType ling = UnitTypes::Zerg_Zergling;
  const UnitId a = w.add(w.zerg, ling, 100, 100);
  const int right = w.unit(a).right();
  const int bottom = w.unit(a).bottom();
  struct Case {
    int gapX, gapY;  // empty pixels between the boxes
    int distance;
  };
  const Case cases[] = {
      {0, 0, 0},      // boxes side by side
      {1, 0, 1},      {10, 0, 10},
      {40, 40, 53},   // both gaps: the approximation, not Euclid's 56.6
      {40, 9, 40},    // the smaller under a quarter of the larger: the larger
      {40, 10, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << c.gapX << "," << c.gapY);
    // right() is the last pixel inside the box, so the gap starts one further on. Adding
    // dimensionLeft() turns the left edge of the new box into the centre that add() expects.
    const int x = right + 1 + c.gapX + ling.dimensionLeft();
    // Without a vertical gap both units share y = 100, so only the horizontal gap counts.
    const int y = c.gapY == 0 ? 100 : bottom + 1 + c.gapY + ling.dimensionUp();
    const UnitId b = w.add(w.zerg, ling, x, y);
    EXPECT_EQ(unitDistance(w.unit(a), w.unit(b)), c.distance);
    EXPECT_EQ(unitDistance(w.unit(b), w.unit(a)), c.distance);
  }
}

}  // namespace
}  // namespace quorl::engine
