/*
 * Checks how creep fills, grows and recedes on a small tile map. Spreaders and held footprints are
 * registered first, then the map is either filled at once with fillSpreader or advanced frame by
 * frame through step. The frame number passed to step sets the pace, one tile per 16 frames, so
 * consecutive runs continue the numbering where the previous one stopped.
 */
#include "rules/Creep.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quorl::engine {
namespace {

constexpr int kTile = 32;

struct CreepFixture : testing::Test {
  CreepMap map{40, 30, std::vector<std::uint8_t>(40 * 30, 1)};
  std::mt19937 rng{7};
  // The remainder keeps the result in 0 to n - 1, so n must not be zero. The fixed seed makes the
  // tile choices repeatable.
  CreepMap::Draw draw = [this](unsigned n) { return static_cast<unsigned>(rng() % n); };

  int creepTiles() const {
    int count = 0;
    for (int y = 0; y < map.height(); ++y)
      for (int x = 0; x < map.width(); ++x) count += map.hasCreep(x, y) ? 1 : 0;
    return count;
  }
  void run(int fromFrame, int frames) {
    for (int f = fromFrame; f < fromFrame + frames; ++f) map.step(f, draw);
  }
};

TEST_F(CreepFixture, FilledAreaIsTheEllipseAroundTheCentre) {
  const int centre = 20 * kTile + kTile / 2;  // centre of tile (20, 15) in both axes
  const int id = map.addSpreader(centre, 15 * kTile + kTile / 2);
  map.fillSpreader(id);
  struct Case {
    int dx, dy;
    bool creep;
  };
  // The table fits half-axes of 320 and 200 pixels, edge included: offset (6, 5) is 192 by 160
  // pixels, giving 0.36 + 0.64 = 1, while (8, 4) gives 0.64 + 0.41 and falls outside.
  const Case cases[] = {{0, 0, true},   {10, 0, true},  {-10, 0, true}, {11, 0, false}, {0, 6, true},
                        {0, -6, true},  {0, 7, false},  {7, 4, true},   {8, 4, false},  {6, 5, true},
                        {7, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.dx << "," << c.dy);
    EXPECT_EQ(map.hasCreep(20 + c.dx, 15 + c.dy), c.creep);
  }
}

TEST_F(CreepFixture, GrowsOneAdjacentTileEverySixteenFramesUntilFull) {
  map.holdFootprint(19, 14, 2, 2);
  map.addSpreader(20 * kTile, 15 * kTile);
  ASSERT_EQ(creepTiles(), 4);
  // Frames 0 to 159 contain ten multiples of 16, so the four held tiles become 14.
  run(0, 16 * 10);
  EXPECT_EQ(creepTiles(), 14);
  run(160, 16 * 2000);
  const int full = creepTiles();
  CreepMap reference{40, 30, std::vector<std::uint8_t>(40 * 30, 1)};
  reference.fillSpreader(reference.addSpreader(20 * kTile, 15 * kTile));
  int expected = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      expected += reference.hasCreep(x, y) ? 1 : 0;
      EXPECT_EQ(map.hasCreep(x, y), reference.hasCreep(x, y)) << x << "," << y;
    }
  EXPECT_EQ(full, expected);
}

TEST(Creep, NeverOnUnbuildableGround) {
  std::vector<std::uint8_t> buildable(20 * 20, 1);
  // The column spans the full height, so creep expected at x = 13 shows that filling does not need
  // a connected path from the spreader.
  for (int y = 0; y < 20; ++y) buildable[y * 20 + 12] = 0;  // a cliff column
  CreepMap map(20, 20, buildable);
  map.fillSpreader(map.addSpreader(10 * kTile, 10 * kTile));
  for (int y = 0; y < 20; ++y) EXPECT_FALSE(map.hasCreep(12, y));
  EXPECT_TRUE(map.hasCreep(11, 10));
  EXPECT_TRUE(map.hasCreep(13, 10));
}

TEST_F(CreepFixture, RecedesTileByTileOnceNothingHoldsIt) {
  const int dying = map.addSpreader(10 * kTile, 15 * kTile);
  map.fillSpreader(dying);
  const int survivor = map.addSpreader(30 * kTile, 15 * kTile);
  map.fillSpreader(survivor);
  const int before = creepTiles();

  map.removeSpreader(dying);
  // Starting at frame 1 leaves out frame 0; the multiples of 16 up to 80 are five, hence five
  // tiles lost.
  run(1, 16 * 5);
  EXPECT_EQ(creepTiles(), before - 5);
  run(81, 16 * 2000);
  for (int y = 0; y < 30; ++y) {
    EXPECT_FALSE(map.hasCreep(5, y));
    EXPECT_TRUE(!map.hasCreep(30, y) || y >= 9);
  }
  EXPECT_TRUE(map.hasCreep(30, 15));
  EXPECT_TRUE(map.hasCreep(21, 15));  // in both areas: the survivor keeps it
}

TEST_F(CreepFixture, FootprintKeepsCreepUntilReleased) {
  map.holdFootprint(2, 2, 3, 2);
  run(0, 16 * 4);
  EXPECT_TRUE(map.hasCreep(2, 2));
  map.releaseFootprint(2, 2, 3, 2);
  // Frames 64 to 159 hold six multiples of 16, exactly enough to remove the 3 by 2 footprint.
  run(64, 16 * 6);
  EXPECT_FALSE(map.hasCreep(2, 2));
  EXPECT_FALSE(map.hasCreep(4, 3));
}

}  // namespace
}  // namespace quorl::engine
