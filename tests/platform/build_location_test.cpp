/*
 * Asks a fake game where a building should go and checks the tile it answers with. Each test sets
 * a placement rule that says which tiles are acceptable, adds minerals, geysers or creep where
 * they matter, and then calls getBuildLocation() with a desired tile and sometimes a range. The
 * search returns the nearest tile that passes, None when nothing in range does, and Invalid for a
 * type that is not a building.
 */
#include "fakes/FakeGame.h"
#include "fakes/FakeUnit.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

namespace
{
using namespace BWAPI;
using quorl::test::FakeGame;
using quorl::test::FakeUnit;

class BuildLocation : public testing::Test
{
protected:
  void SetUp() override { game.install(); }

  FakeGame game;
};

TEST_F(BuildLocation, NonBuildingsHaveNoLocation)
{
  // Every tile is accepted, so the refusal can come only from the unit type.
  game.placementRule = [](TilePosition, UnitType, Unit) { return true; };
  EXPECT_EQ(TilePositions::Invalid, game.getBuildLocation(UnitTypes::Zerg_Drone, TilePosition(10, 10)));
}

TEST_F(BuildLocation, TheDesiredTileWinsWhenItIsFree)
{
  game.placementRule = [](TilePosition, UnitType, Unit) { return true; };
  EXPECT_EQ(TilePosition(10, 10), game.getBuildLocation(UnitTypes::Zerg_Spawning_Pool, TilePosition(10, 10)));
}

TEST_F(BuildLocation, TheNearestAcceptedTileWithinRangeWins)
{
  // Only a column far to the right and one tile to the left are allowed.
  game.placementRule = [](TilePosition t, UnitType, Unit) { return t.x == 30 || (t.x == 7 && t.y == 11); };
  // From (10, 10) the tile (7, 11) is 3 columns and 1 row away, while column 30 is 20 columns
  // away. From (28, 10) it is the other way round: 2 columns against 21.
  EXPECT_EQ(TilePosition(7, 11), game.getBuildLocation(UnitTypes::Zerg_Spawning_Pool, TilePosition(10, 10)));
  EXPECT_EQ(TilePosition(30, 10), game.getBuildLocation(UnitTypes::Zerg_Spawning_Pool, TilePosition(28, 10)));
  // Out of range there is nothing.
  EXPECT_EQ(TilePositions::None, game.getBuildLocation(UnitTypes::Zerg_Spawning_Pool, TilePosition(10, 40), 5));
  // A range beyond the largest search is cut back rather than trusted.
  EXPECT_EQ(TilePosition(7, 11),
            game.getBuildLocation(UnitTypes::Zerg_Spawning_Pool, TilePosition(10, 10), 100000));
}

TEST_F(BuildLocation, BuildingsOtherThanDepotsKeepClearOfResources)
{
  game.placementRule = [](TilePosition, UnitType, Unit) { return true; };
  // A mineral field (2x1 tiles) at tile (10, 10).
  FakeUnit mineral(UnitTypes::Resource_Mineral_Field, Position(10 * 32 + 32, 10 * 32 + 16));
  game.staticMinerals.insert(&mineral);
  const TilePosition pool = game.getBuildLocation(UnitTypes::Zerg_Spawning_Pool, TilePosition(10, 10));
  // The field covers columns 10 and 11 of row 10, and the pool is 3x2 tiles. A gap of two tiles
  // means x at most 5 or at least 14, or y at most 6 or at least 13. Being clear on one axis is
  // enough.
  const bool clearOnX = pool.x + 3 + 2 <= 10 || pool.x >= 12 + 2;
  const bool clearOnY = pool.y + 2 + 2 <= 10 || pool.y >= 11 + 2;
  EXPECT_TRUE(clearOnX || clearOnY) << pool;
  // A resource depot is exempt from the gap, so with every tile accepted it gets the desired tile
  // itself.
  EXPECT_EQ(TilePosition(10, 10), game.getBuildLocation(UnitTypes::Zerg_Hatchery, TilePosition(10, 10)));
}

TEST_F(BuildLocation, ARefineryGoesOnTheNearestAcceptedGeyser)
{
  // A geyser is 4x2 tiles and placed by its centre, so the offset of (64, 32) puts its top left
  // corner on tile (20, 20).
  FakeUnit nearGeyser(UnitTypes::Resource_Vespene_Geyser, Position(20 * 32 + 64, 20 * 32 + 32));
  FakeUnit farGeyser(UnitTypes::Resource_Vespene_Geyser, Position(40 * 32 + 64, 20 * 32 + 32));
  game.geysers.insert(&nearGeyser);
  game.geysers.insert(&farGeyser);
  game.placementRule = [](TilePosition t, UnitType, Unit) { return t == TilePosition(40, 20) || t == TilePosition(20, 20); };
  // The near geyser is 5 columns from the desired tile and the far one 15. Once the rule refuses
  // the near one the far one wins, but not with a range of 10.
  EXPECT_EQ(TilePosition(20, 20), game.getBuildLocation(UnitTypes::Zerg_Extractor, TilePosition(25, 20)));
  game.placementRule = [](TilePosition t, UnitType, Unit) { return t == TilePosition(40, 20); };
  EXPECT_EQ(TilePosition(40, 20), game.getBuildLocation(UnitTypes::Zerg_Extractor, TilePosition(25, 20)));
  EXPECT_EQ(TilePositions::None, game.getBuildLocation(UnitTypes::Zerg_Extractor, TilePosition(25, 20), 10));
}

TEST_F(BuildLocation, WithCreepAskedForEveryTileOfTheFootprintHasIt)
{
  game.placementRule = [](TilePosition, UnitType, Unit) { return true; };
  // A hatchery is 4 tiles wide. At x = 13 its left column would have no creep, so 14 is the first
  // column where the whole footprint is covered.
  game.creepRule = [](int x, int) { return x >= 14; };
  EXPECT_EQ(TilePosition(14, 10), game.getBuildLocation(UnitTypes::Zerg_Hatchery, TilePosition(10, 10), 64, true));
}
} // namespace
