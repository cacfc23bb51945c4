// The packed lane scans against what a scan in order answers, for every way
// the machine can run them: ties, blocked lanes, minimum ranges, and lane
// counts of one and of several groups.

#include "knowledge/LaneScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Point
{
  int x;
  int y;
  bool blocked = false;
};

struct ScanCase
{
  const char* name;
  std::vector<Point> points;
  Point from;
  std::int32_t minRange;
  int lane;
  std::int32_t distance;
};

int scan(LaneScanKind kind, const ScanCase& test, std::int32_t& distance)
{
  const int lanes = lanesFor(static_cast<int>(test.points.size()));
  std::vector<std::int16_t> xy(2 * static_cast<std::size_t>(lanes), 0);
  std::vector<std::int32_t> block(static_cast<std::size_t>(lanes), blockedLane);
  for (std::size_t i = 0; i < test.points.size(); ++i)
  {
    xy[2 * i] = static_cast<std::int16_t>(test.points[i].x);
    xy[2 * i + 1] = static_cast<std::int16_t>(test.points[i].y);
    block[i] = test.points[i].blocked ? blockedLane : 0;
  }
  useLaneScan(kind);
  const LaneScans scans = chosenLaneScans();
  useLaneScan(availableLaneScans().back());
  const LaneQuery query{xy.data(), block.data(), lanes, packedPair(test.from.x, test.from.y), test.minRange};
  return (test.minRange > 0 ? scans.withMinRange : scans.plain)(query, distance);
}

std::vector<Point> ring(int count, int x, int y)
{
  std::vector<Point> points;
  for (int i = 0; i < count; ++i)
    points.push_back({x + i % 7 * 40, y + i / 7 * 40});
  return points;
}

std::vector<Point> withNearAt(std::vector<Point> points, std::size_t at, Point near)
{
  points[at] = near;
  return points;
}

TEST(LaneScan, EveryKindFindsTheFirstNearestLane)
{
  const std::vector<ScanCase> cases = {
    {"one point", {{3, 4}}, {0, 0}, 0, 0, 25},
    {"the first of equally near points", {{5, 0}, {0, 5}, {-5, 0}}, {0, 0}, 0, 0, 25},
    {"a tie across lane groups", withNearAt(withNearAt(ring(40, 500, 500), 3, {0, 9}), 37, {9, 0}), {0, 0}, 0, 3, 81},
    {"a blocked nearer point", {{1, 0, true}, {2, 0}}, {0, 0}, 0, 1, 4},
    {"every point blocked", {{1, 0, true}, {2, 0, true}}, {0, 0}, 0, -1, 0},
    {"inside the minimum range", {{3, 0}, {10, 0}, {6, 0}}, {0, 0}, 36, 2, 36},
    {"all inside the minimum range", {{3, 0}, {4, 0}}, {0, 0}, 100, -1, 0},
    {"the last lane of many", withNearAt(ring(48, 1000, 1000), 47, {-2, -2}), {0, 0}, 0, 47, 8},
    {"the packed range's far corners", {{16383, 16383}, {-16383, -16383}}, {-16383, -16383}, 0, 1, 0},
    {"the widest distance", {{16383, 16383}}, {-16383, -16383}, 0, 0, 2 * 32766 * 32766},
  };
  for (const LaneScanKind kind : availableLaneScans())
    for (const ScanCase& test : cases)
    {
      SCOPED_TRACE(std::string(test.name) + ", kind " + std::to_string(static_cast<int>(kind)));
      std::int32_t distance = -1;
      const int lane = scan(kind, test, distance);
      EXPECT_EQ(lane, test.lane);
      if (test.lane >= 0)
      {
        EXPECT_EQ(distance, test.distance);
      }
    }
}
} // namespace
