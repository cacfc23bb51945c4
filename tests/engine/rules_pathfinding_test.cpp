/*
 * Builds navigation grids from rows of characters and checks the paths that a PathFinder returns
 * on them. The finder keeps working with the grid it was made from, so blockers added or removed
 * later change its next answers. A path leaves out the start and ends at the goal or the nearest
 * point that can be reached, which is why the helpers take the start separately. The finder's
 * counters show whether an answer came from a search, the cache or an earlier path.
 */
#include "rules/Pathfinding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quorl::engine {
namespace {

constexpr int kCell = NavGrid::kCellPx;

// One character per 16-px cell: '.' walkable, '#' not.
NavGrid gridFrom(const std::vector<std::string>& rows) {
  // The first row sets the width, so all rows must be at least that long. Sizes double because
  // NavGrid is given walk tiles of 8 pixels, two per cell each way.
  const int cellsWide = static_cast<int>(rows.front().size());
  const int cellsHigh = static_cast<int>(rows.size());
  const int walkWide = cellsWide * 2;
  const int walkHigh = cellsHigh * 2;
  std::vector<std::uint8_t> walkable(static_cast<std::size_t>(walkWide) * walkHigh);
  // Each character fills a block of 2 by 2 walk tiles, so no cell is partly walkable.
  for (int wy = 0; wy < walkHigh; ++wy)
    for (int wx = 0; wx < walkWide; ++wx) walkable[wy * walkWide + wx] = rows[wy / 2][wx / 2] == '.';
  return NavGrid(walkWide, walkHigh, walkable);
}

// With 16 pixel cells, cell (9, 2) has its centre at (152, 40).
PxPoint centreOf(int cx, int cy) { return {cx * kCell + kCell / 2, cy * kCell + kCell / 2}; }

double length(PxPoint start, const std::vector<PxPoint>& path) {
  double total = 0;
  PxPoint at = start;
  for (PxPoint p : path) {
    total += std::hypot(p.x - at.x, p.y - at.y);
    at = p;
  }
  return total;
}

// Checks each straight piece, the one from the start included, and names the first that is
// blocked.
testing::AssertionResult walkable(const NavGrid& grid, PxPoint start, const std::vector<PxPoint>& path) {
  PxPoint at = start;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!grid.lineOfSight(at, path[i]))
      return testing::AssertionFailure() << "segment " << i << " to (" << path[i].x << "," << path[i].y
                                         << ") crosses a blocked cell";
    at = path[i];
  }
  return testing::AssertionSuccess();
}

// Row 2 is closed except for column 9, so any way between top and bottom leads through that cell.
const std::vector<std::string> kWallWithGap = {
    "..........",
    "..........",
    "#########.",
    "..........",
    "..........",
};

TEST(Pathfinding, OpenGroundGoesStraight) {
  const NavGrid grid = gridFrom({"..........", "..........", ".........."});
  PathFinder finder(grid);
  const PxPoint goal = centreOf(9, 2);
  const auto path = finder.findPath(centreOf(0, 0), goal);
  ASSERT_EQ(path.size(), 1u);
  EXPECT_EQ(path.back(), goal);
  // A free straight line is answered without a search, as the single point of the goal.
  EXPECT_EQ(finder.searches(), 0u);
}

TEST(Pathfinding, GoesAroundAWallThroughItsGap) {
  const NavGrid grid = gridFrom(kWallWithGap);
  PathFinder finder(grid);
  const PxPoint start = centreOf(0, 0);
  const PxPoint goal = centreOf(0, 4);
  const auto path = finder.findPath(start, goal);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back(), goal);
  EXPECT_TRUE(walkable(grid, start, path));
  // Across to the gap at column 9 and back: at least twice nine cells.
  EXPECT_GE(length(start, path), 2 * 9 * kCell);
  // 336 pixels against the minimum of 288 above, which leaves room for the steps down through the
  // gap but not for a real detour.
  EXPECT_LE(length(start, path), 2 * 10.5 * kCell);
}

TEST(Pathfinding, BlockersChangeThePathAndAreUndone) {
  NavGrid grid = gridFrom(kWallWithGap);
  PathFinder finder(grid);
  const PxPoint start = centreOf(0, 0);
  const PxPoint goal = centreOf(0, 4);
  const auto open = finder.findPath(start, goal);
  EXPECT_EQ(open.back(), goal);

  // A building in the gap seals the wall: the best is the point nearest the goal.
  const std::uint32_t before = grid.version();
  // Blocker rectangles are in pixels and include their last ones: 144 to 159 by 32 to 47 is
  // exactly cell (9, 2). The same query must now give a new path, not the remembered one.
  grid.addBlocker(9 * kCell, 2 * kCell, 10 * kCell - 1, 3 * kCell - 1);
  EXPECT_NE(grid.version(), before);
  const auto sealed = finder.findPath(start, goal);
  ASSERT_FALSE(sealed.empty());
  EXPECT_TRUE(walkable(grid, start, sealed));
  // Only rows 0 and 1 can be reached now, and of these the cell straight above the goal is the
  // closest.
  EXPECT_EQ(sealed.back(), centreOf(0, 1));

  // Takes the same rectangle as addBlocker, to undo exactly that blocker.
  grid.removeBlocker(9 * kCell, 2 * kCell, 10 * kCell - 1, 3 * kCell - 1);
  const auto reopened = finder.findPath(start, goal);
  EXPECT_EQ(reopened, open);
}

TEST(Pathfinding, OverlappingBlockersCountSeparately) {
  NavGrid grid = gridFrom({"....", "...."});
  grid.addBlocker(0, 0, 15, 15);
  // This one covers just a quarter of cell (0, 0), yet is enough to block it. The cell opens again
  // when the last blocker on it has gone.
  grid.addBlocker(8, 8, 15, 15);
  grid.removeBlocker(0, 0, 15, 15);
  EXPECT_FALSE(grid.passable(0, 0));
  grid.removeBlocker(8, 8, 15, 15);
  EXPECT_TRUE(grid.passable(0, 0));
}

TEST(Pathfinding, GoalInsideABuildingEndsBesideIt) {
  NavGrid grid = gridFrom({"..........", "..........", "..........", ".........."});
  // Covers cells 4 and 5 across and 1 and 2 down. The goal below, pixel (80, 32), is the corner
  // where these four cells meet.
  grid.addBlocker(4 * kCell, 1 * kCell, 6 * kCell - 1, 3 * kCell - 1);
  PathFinder finder(grid);
  const PxPoint start = centreOf(0, 2);
  const auto path = finder.findPath(start, {5 * kCell, 2 * kCell});
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(walkable(grid, start, path));
  const PxPoint end = path.back();
  EXPECT_TRUE(grid.passableAt(end));
  // The centres of the nearest free cells are 24 pixels away one way and 8 the other, 32 in all,
  // which is just the limit.
  EXPECT_LE(std::abs(end.x - 5 * kCell) + std::abs(end.y - 2 * kCell), 2 * kCell);
}

TEST(Pathfinding, UnreachableIslandGivesNearestReachablePoint) {
  const NavGrid grid = gridFrom({
      "......#...",
      "......#.#.",
      "......#...",
  });
  PathFinder finder(grid);
  EXPECT_NE(grid.component(0, 0), grid.component(7, 1));
  const PxPoint start = centreOf(0, 1);
  // The goal cell is itself blocked, and the free cells beside it are on the island. The end must
  // therefore be chosen among cells connected to the start, the last of them being column 5.
  const auto path = finder.findPath(start, centreOf(8, 1));
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(walkable(grid, start, path));
  EXPECT_EQ(path.back().x / kCell, 5);
}

TEST(Pathfinding, NoCornerCutting) {
  // Here (0, 0) reaches (2, 1) by straight steps over (1, 0) and (1, 1). In the second grid the
  // two free cells touch only at a corner between blocked ones, which must not connect them.
  const NavGrid grid = gridFrom({
      "..#",
      "#..",
  });
  EXPECT_EQ(grid.component(0, 0), grid.component(2, 1));
  const NavGrid diagonalOnly = gridFrom({
      ".#",
      "#.",
  });
  EXPECT_NE(diagonalOnly.component(0, 0), diagonalOnly.component(1, 1));
}

TEST(Pathfinding, RepeatedQueriesComeFromTheCache) {
  const NavGrid grid = gridFrom(kWallWithGap);
  PathFinder finder(grid);
  const auto first = finder.findPath(centreOf(0, 0), centreOf(0, 4));
  const auto second = finder.findPath(centreOf(0, 0), centreOf(0, 4));
  EXPECT_EQ(first, second);
  EXPECT_EQ(finder.searches(), 1u);
  EXPECT_EQ(finder.cacheHits(), 1u);
}

TEST(Pathfinding, AGroupSentToOnePlaceSharesOneSearch) {
  const NavGrid grid = gridFrom(kWallWithGap);
  PathFinder finder(grid);
  const PxPoint goal = centreOf(0, 4);
  const auto first = finder.findPath(centreOf(0, 0), goal);
  const PxPoint neighbour = centreOf(1, 1);
  // Another start cell, so the cache does not hold the answer. The path joins the one already
  // found for this goal and needs no more points than it.
  const auto second = finder.findPath(neighbour, goal);
  EXPECT_EQ(finder.searches(), 1u);
  EXPECT_EQ(finder.joins(), 1u);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.back(), goal);
  EXPECT_TRUE(walkable(grid, neighbour, second));
  EXPECT_LE(second.size(), first.size());
}

}  // namespace
}  // namespace quorl::engine
