/*
 * Checks the coordinate types at their three scales: pixels, walk tiles of 8 pixels and tiles of
 * 32. Distances and map bounds run from tables of cases, while arithmetic, conversion, sentinel
 * constants and streaming have plain tests. Bounds depend on the installed game's map size, so
 * those tests set up a fake game; the others work on values alone.
 */
#include "fakes/FakeGame.h"

#include <BWAPI.h>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{
using namespace BWAPI;
using quorl::test::FakeGame;

struct DistanceCase
{
  Position a;
  Position b;
  int approx;
  double euclid;
};

class PositionDistance : public testing::TestWithParam<DistanceCase>
{
};

// The approximation takes the longer axis alone while the shorter one is
// under a quarter of it, and a weighted sum from there on.
TEST_P(PositionDistance, MatchesTheIntegerApproximationAndTheEuclideanLength)
{
  const DistanceCase& c = GetParam();
  EXPECT_EQ(c.approx, c.a.getApproxDistance(c.b));
  // Swapping the ends must not change the result, so the sign of each difference has to drop out.
  EXPECT_EQ(c.approx, c.b.getApproxDistance(c.a));
  EXPECT_NEAR(c.euclid, c.a.getDistance(c.b), 1e-9);
  EXPECT_NEAR(c.euclid, (c.a - c.b).getLength(), 1e-9);
}

// The sums in the row notes list the major axis, minus a 16th, minus a 64th, plus 3/8 of the minor
// axis, plus a 32nd of that, each rounded down. For (100, 100) this is 100 - 6 - 1 + 37 + 1 = 131,
// below the true 141.4.
INSTANTIATE_TEST_SUITE_P(
    Table, PositionDistance,
    testing::Values(DistanceCase{{0, 0}, {0, 0}, 0, 0.0}, DistanceCase{{0, 0}, {100, 0}, 100, 100.0},
                    DistanceCase{{10, 10}, {10, -90}, 100, 100.0},
                    // minor axis 24 < 100/4: the major axis alone
                    DistanceCase{{0, 0}, {100, 24}, 100, std::sqrt(100.0 * 100 + 24 * 24)},
                    // minor axis 25 = 100/4: 100 - 6 - 1 + 9 + 0
                    DistanceCase{{0, 0}, {100, 25}, 102, std::sqrt(100.0 * 100 + 25 * 25)},
                    // 3*3/8 = 1: 4 - 0 - 0 + 1 + 0
                    DistanceCase{{0, 0}, {3, 4}, 5, 5.0},
                    // 3*100/8 = 37: 100 - 6 - 1 + 37 + 1
                    DistanceCase{{0, 0}, {100, 100}, 131, std::sqrt(20000.0)},
                    DistanceCase{{-50, 20}, {50, -80}, 131, std::sqrt(20000.0)}));

TEST(PositionArithmetic, OperatorsWorkPerCoordinate)
{
  Position p(10, 20);
  EXPECT_EQ(Position(13, 24), p + Position(3, 4));
  EXPECT_EQ(Position(7, 16), p - Position(3, 4));
  EXPECT_EQ(Position(30, 60), p * 3);
  // Integer division per coordinate: 10 / 3 is 3 and 20 / 3 is 6, with remainders 1 and 2.
  EXPECT_EQ(Position(3, 6), p / 3);
  EXPECT_EQ(Position(1, 2), p % 3);
  EXPECT_EQ(Position(10 | 5, 20 | 5), p | 5);
  EXPECT_EQ(Position(10 & 6, 20 & 6), p & 6);
  EXPECT_EQ(Position(10 ^ 3, 20 ^ 3), p ^ 3);
  // First (11, 21), then (9, 18).
  p += Position(1, 1);
  p -= Position(2, 3);
  EXPECT_EQ(Position(9, 18), p);
  // x decides first, so the larger y of 9 does not matter; y counts when x is equal.
  EXPECT_TRUE(Position(1, 9) < Position(2, 0));
  EXPECT_TRUE(Position(1, 1) < Position(1, 2));
  EXPECT_FALSE(Position(1, 2) < Position(1, 2));
}

TEST(PositionArithmetic, DivisionByZeroGivesTheInvalidPointOfTheScale)
{
  // A zero divisor does not trap, and the result is the sentinel of the operand's own scale.
  EXPECT_EQ(Positions::Invalid, Position(5, 5) / 0);
  EXPECT_EQ(Positions::Invalid, Position(5, 5) % 0);
  EXPECT_EQ(TilePositions::Invalid, TilePosition(5, 5) / 0);
  EXPECT_EQ(WalkPositions::Invalid, WalkPosition(5, 5) % 0);
}

TEST(PositionScales, ConvertExplicitlyBetweenPixelsWalkTilesAndTiles)
{
  // Going to a coarser scale rounds down: 127 / 32 is 3 and 63 / 32 is 1. Going back gives the
  // tile's top left pixel, (96, 32), so the remainder is lost.
  EXPECT_EQ(TilePosition(3, 1), TilePosition(Position(127, 63)));
  EXPECT_EQ(WalkPosition(15, 7), WalkPosition(Position(127, 63)));
  EXPECT_EQ(Position(96, 32), Position(TilePosition(3, 1)));
  EXPECT_EQ(WalkPosition(12, 4), WalkPosition(TilePosition(3, 1)));
  EXPECT_EQ(TilePosition(3, 1), TilePosition(WalkPosition(15, 7)));
  const Point<short, 1> small(7, 8);
  // Compiles without a cast because the scale is the same and just the coordinate type widens.
  const Position widened = small;
  EXPECT_EQ(Position(7, 8), widened);
}

TEST(PositionConstants, HaveTheirValuesAtEveryScale)
{
  EXPECT_EQ(Position(32000, 32000), Positions::Invalid);
  EXPECT_EQ(Position(32000, 32032), Positions::None);
  EXPECT_EQ(Position(32000, 32064), Positions::Unknown);
  EXPECT_EQ(Position(0, 0), Positions::Origin);
  // The pixel constants divided by 8: 32032 / 8 is 4004. At tile scale 32032 / 32 is 1001.
  EXPECT_EQ(WalkPosition(4000, 4004), WalkPositions::None);
  EXPECT_EQ(WalkPosition(4000, 4008), WalkPositions::Unknown);
  EXPECT_EQ(TilePosition(1000, 1000), TilePositions::Invalid);
  EXPECT_EQ(TilePosition(1000, 1001), TilePositions::None);
  EXPECT_EQ(TilePosition(1000, 1002), TilePositions::Unknown);
}

TEST(PositionStream, WritesAndReadsBothCoordinates)
{
  std::ostringstream out;
  out << Position(-3, 40) << TilePosition(1, 2);
  EXPECT_EQ("(-3,40)(1,2)", out.str());
  // Reading takes two bare numbers, not the bracketed form that writing produces.
  std::istringstream in("12 34");
  Position read;
  in >> read;
  EXPECT_EQ(Position(12, 34), read);
}

struct ValidityCase
{
  const char* name;
  bool withGame;
  Position pixel;
  bool valid;
  Position clamped;
};

class PositionValidity : public testing::TestWithParam<ValidityCase>
{
};

// A 64x48-tile game, or the 256x256 fallback without one.
TEST_P(PositionValidity, FollowsTheMapSize)
{
  const ValidityCase& c = GetParam();
  SCOPED_TRACE(c.name);
  FakeGame game;
  game.width = 64;
  game.height = 48;
  // When the game is not installed, its 64x48 size has no effect and the fallback bounds apply.
  if (c.withGame)
    game.install();
  EXPECT_EQ(c.valid, c.pixel.isValid());
  EXPECT_EQ(c.valid, static_cast<bool>(c.pixel));
  // Works on a copy, since makeValid changes the point it is called on.
  Position made = c.pixel;
  EXPECT_EQ(c.clamped, made.makeValid());
  EXPECT_TRUE(made.isValid());
  // The sign checks are needed because division rounds towards zero: pixel (-1, -5) becomes tile
  // (0, 0), which is valid although the pixel is not.
  EXPECT_EQ(c.valid, TilePosition(c.pixel).isValid() && c.pixel.x >= 0 && c.pixel.y >= 0);
}

// 64 tiles of 32 pixels make 2048, so the last valid x is 2047, and 48 tiles make the last y 1535.
// The fallback of 256 tiles ends at 8191. Clamping moves just the coordinate that is out of range.
INSTANTIATE_TEST_SUITE_P(
    Table, PositionValidity,
    testing::Values(ValidityCase{"origin", true, {0, 0}, true, {0, 0}},
                    ValidityCase{"last pixel", true, {2047, 1535}, true, {2047, 1535}},
                    ValidityCase{"one past the right edge", true, {2048, 100}, false, {2047, 100}},
                    ValidityCase{"one past the bottom edge", true, {100, 1536}, false, {100, 1535}},
                    ValidityCase{"negative", true, {-1, -5}, false, {0, 0}},
                    ValidityCase{"none", true, Positions::None, false, {2047, 1535}},
                    ValidityCase{"fallback map holds a far pixel", false, {8191, 8191}, true, {8191, 8191}},
                    ValidityCase{"fallback map edge", false, {8192, 10}, false, {8191, 10}}));

TEST(PositionValidity, TilesAndWalkTilesUseTheirOwnScale)
{
  FakeGame game;
  game.width = 64;
  game.height = 48;
  game.install();
  EXPECT_TRUE(TilePosition(63, 47).isValid());
  EXPECT_FALSE(TilePosition(64, 0).isValid());
  EXPECT_TRUE(WalkPosition(255, 191).isValid());
  EXPECT_FALSE(WalkPosition(256, 0).isValid());
  // Walk tiles run to 64 * 4 - 1 = 255, so 300 is pulled down to 255 and -2 up to 0.
  WalkPosition w(300, -2);
  EXPECT_EQ(WalkPosition(255, 0), w.makeValid());
}
} // namespace
