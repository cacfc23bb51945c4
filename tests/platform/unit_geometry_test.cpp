/*
 * Pins down the pixel geometry of units with fake units placed at exact positions. Distances run
 * between the edges of bounding boxes rather than between centres, and the radius and tile
 * searches build on the same boxes. One fixture installs an empty game for pairs of units; the
 * other also enters four units into the game's set, which the searches go through. Both install
 * the game before a test body runs, and the path test reads the game's last error straight after
 * the failing call.
 */
#include "fakes/FakeGame.h"
#include "fakes/FakeUnit.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace
{
using namespace BWAPI;
using quorl::test::FakeGame;
using quorl::test::FakeUnit;

// Builds the expected result of a search; sets compare by content, so the order in which units are
// found does not matter.
Unitset setOf(std::initializer_list<Unit> members)
{
  Unitset set;
  set.insert(members.begin(), members.end());
  return set;
}

struct Placed
{
  UnitType type;
  Position at;
};

struct DistanceCase
{
  const char* name;
  Placed self;
  // When empty, the row measures to targetPosition instead. When set, targetPosition is ignored
  // and left at its default.
  std::optional<Placed> targetUnit;
  Position targetPosition;
  int expected;
};

// Serves both the table and the plain TEST_F cases below. The latter have no parameter, so they
// must not call GetParam.
class UnitDistance : public testing::TestWithParam<DistanceCase>
{
protected:
  void SetUp() override { game.install(); }

  FakeGame game;
};

// Drone box: 11 px on every side; marine 8/9/8/10; hatchery 49/32/49/32;
// zergling 8/4/7/11.
TEST_P(UnitDistance, MeasuresTheGapBetweenBoxes)
{
  const DistanceCase& c = GetParam();
  SCOPED_TRACE(c.name);
  FakeUnit self(c.self.type, c.self.at);
  if (c.targetUnit)
  {
    FakeUnit target(c.targetUnit->type, c.targetUnit->at);
    EXPECT_EQ(c.expected, self.getDistance(&target));
    // Measured from both ends, since boxes with unequal sides could reveal a mix-up of left and
    // right or top and bottom.
    EXPECT_EQ(c.expected, target.getDistance(&self));
  }
  else
  {
    EXPECT_EQ(c.expected, self.getDistance(c.targetPosition));
  }
}

const Placed droneAtHome{UnitTypes::Zerg_Drone, Position(100, 100)};

// The gap is the number of pixels strictly between the boxes. A drone at x 100 ends at 111 and one
// at 200 starts at 189, which leaves 77. With 77 on both axes the integer approximation gives 77 -
// 4 - 1 + 28 = 100. At y 141 the vertical gap is 18, below 77 / 4 = 19, so the result stays 77.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitDistance,
    testing::Values(
        DistanceCase{"boxes touching", droneAtHome, Placed{UnitTypes::Zerg_Drone, {123, 100}}, {}, 0},
        DistanceCase{"boxes overlapping", droneAtHome, Placed{UnitTypes::Zerg_Drone, {110, 105}}, {}, 0},
        DistanceCase{"one pixel apart", droneAtHome, Placed{UnitTypes::Zerg_Drone, {124, 100}}, {}, 1},
        DistanceCase{"apart on x", droneAtHome, Placed{UnitTypes::Zerg_Drone, {200, 100}}, {}, 77},
        DistanceCase{"diagonal uses the approximation", droneAtHome, Placed{UnitTypes::Zerg_Drone, {200, 200}}, {},
                     100},
        DistanceCase{"short axis under a quarter is ignored", droneAtHome,
                     Placed{UnitTypes::Zerg_Drone, {200, 141}}, {}, 77},
        DistanceCase{"different box sizes", droneAtHome, Placed{UnitTypes::Terran_Marine, {100, 200}}, {}, 79},
        DistanceCase{"hatchery and zergling below it", Placed{UnitTypes::Zerg_Hatchery, {400, 400}},
                     Placed{UnitTypes::Zerg_Zergling, {400, 450}}, {}, 13},
        DistanceCase{"to a point", droneAtHome, std::nullopt, Position(150, 100), 38},
        DistanceCase{"to a point inside the box", droneAtHome, std::nullopt, Position(105, 95), 0},
        DistanceCase{"to an invalid point", droneAtHome, std::nullopt, Positions::None, INT_MAX}));

// INT_MAX makes such a target fail any sensible range check, whereas 0 would make it look like the
// closest one.
TEST_F(UnitDistance, SelfMissingUnitsAndNullTargetsAreInfinitelyFar)
{
  FakeUnit self(UnitTypes::Zerg_Drone, Position(100, 100));
  FakeUnit other(UnitTypes::Zerg_Drone, Position(200, 100));
  EXPECT_EQ(INT_MAX, self.getDistance(&self));
  // The cast marks the null as a unit, as getDistance takes positions too.
  EXPECT_EQ(INT_MAX, self.getDistance(static_cast<Unit>(nullptr)));
  other.alive = false;
  EXPECT_EQ(INT_MAX, self.getDistance(&other));
  // The measuring unit must exist as well, even when the target is a plain point.
  EXPECT_EQ(INT_MAX, other.getDistance(Position(10, 10)));
}

// The box and the build footprint differ. The pool's box starts at x 264, in tile 8, but its
// footprint is 96 pixels wide and starts at 300 - 48 = 252, in tile 7.
TEST_F(UnitDistance, BoxEdgesAndFootprintTile)
{
  FakeUnit pool(UnitTypes::Zerg_Spawning_Pool, Position(300, 300));
  EXPECT_EQ(264, pool.getLeft());
  EXPECT_EQ(272, pool.getTop());
  EXPECT_EQ(340, pool.getRight());
  EXPECT_EQ(318, pool.getBottom());
  // Footprint 3x2 tiles centred on the position.
  EXPECT_EQ(TilePosition(7, 8), pool.getTilePosition());
  FakeUnit hatchery(UnitTypes::Zerg_Hatchery, Position(400, 400));
  // A 4x3 footprint starts at (400 - 64, 400 - 48) = (336, 352), which lies in tile (10, 11).
  EXPECT_EQ(TilePosition(10, 11), hatchery.getTilePosition());
}

// The answer cannot come from the type alone, because a barracks changes it when it lifts off.
TEST_F(UnitDistance, FlyingIsTheTypeOrALiftedBuilding)
{
  FakeUnit overlord(UnitTypes::Zerg_Overlord, Position(100, 100));
  FakeUnit drone(UnitTypes::Zerg_Drone, Position(100, 100));
  FakeUnit barracks(UnitTypes::Terran_Barracks, Position(300, 300));
  EXPECT_TRUE(overlord.isFlying());
  EXPECT_FALSE(drone.isFlying());
  EXPECT_FALSE(barracks.isFlying());
  barracks.lifted = true;
  EXPECT_TRUE(barracks.isFlying());
}

class UnitRadius : public testing::Test
{
protected:
  void SetUp() override
  {
    game.install();
    // The searches look through this set, so a unit that is merely constructed is not found.
    for (FakeUnit* u : {&center, &near, &far, &hatchery})
      game.units.insert(u);
  }

  FakeGame game;
  FakeUnit center{UnitTypes::Zerg_Drone, Position(100, 100)};
  FakeUnit near{UnitTypes::Zerg_Drone, Position(200, 100)};
  FakeUnit far{UnitTypes::Zerg_Drone, Position(300, 100)};
  FakeUnit hatchery{UnitTypes::Zerg_Hatchery, Position(100, 400)};
};

// The gaps from the centre drone are 77 to near, 177 to far and 256 to the hatchery, so a radius
// equal to the gap still counts.
TEST_F(UnitRadius, UnitRadiusIsInclusiveAndExcludesTheUnit)
{
  EXPECT_EQ(setOf({&near}), center.getUnitsInRadius(77));
  EXPECT_TRUE(center.getUnitsInRadius(76).empty());
  EXPECT_EQ(setOf({&near, &far}), center.getUnitsInRadius(177));
  // Radius 500 reaches all three other units; the filter keeps near, whose left edge is 200 - 11 =
  // 189.
  EXPECT_EQ(setOf({&near}), center.getUnitsInRadius(500, Filter::GetLeft == 189));
  center.alive = false;
  EXPECT_TRUE(center.getUnitsInRadius(1000).empty());
}

TEST_F(UnitRadius, GameRadiusMeasuresFromThePointToEachBox)
{
  // The point lies halfway between the two drones' boxes.
  EXPECT_EQ(setOf({&center, &near}), game.getUnitsInRadius(150, 100, 38));
  EXPECT_TRUE(game.getUnitsInRadius(150, 100, 37).empty());
  // The drone's lower edge is at 111, which leaves 38 pixels to y 150, while near is 88 away on x.
  EXPECT_EQ(setOf({&center}), game.getUnitsInRadius(Position(100, 150), 39));
  EXPECT_EQ(setOf({&near}), game.getUnitsInRadius(Position(150, 100), 1000, Filter::GetLeft == 189));
}

// A unit belongs to a tile when its box overlaps it, wherever its centre is. Tile (3, 3) covers x
// 96 to 127, and the hatchery's box covers tile (3, 12) although its centre is at y 400.
TEST_F(UnitRadius, UnitsOnATileAndNoneOnAnInvalidTile)
{
  // Its box starts on the first pixel of tile 4.
  FakeUnit nextTile(UnitTypes::Zerg_Drone, Position(139, 100));
  game.units.insert(&nextTile);
  EXPECT_EQ(setOf({&center}), game.getUnitsOnTile(3, 3));
  EXPECT_EQ(setOf({&nextTile}), game.getUnitsOnTile(4, 3));
  EXPECT_EQ(setOf({&hatchery}), game.getUnitsOnTile(TilePosition(3, 12)));
  EXPECT_TRUE(game.getUnitsOnTile(-1, 3).empty());
  EXPECT_TRUE(game.getUnitsOnTile(TilePositions::None).empty());
}

TEST_F(UnitRadius, PathIsFreeForFlyersAndNeedsARegionGroupOnTheGround)
{
  FakeUnit overlord(UnitTypes::Zerg_Overlord, Position(100, 100));
  EXPECT_TRUE(overlord.hasPath(Position(900, 900)));
  // The fake game has no regions, so no ground path is known.
  EXPECT_FALSE(center.hasPath(Position(900, 900)));
  EXPECT_EQ(Errors::Unreachable_Location, game.getLastError());
  // A null target sets a different error from an unreachable one, so callers can tell the two
  // apart.
  EXPECT_FALSE(center.hasPath(static_cast<Unit>(nullptr)));
  EXPECT_EQ(Errors::Invalid_Parameter, game.getLastError());
}
} // namespace
