// The packed lane scans against what a scan in order answers, for every way
// the machine can run them: ties, blocked lanes, minimum ranges, and lane
// counts of one and of several groups. Where every point counts, the scan
// that reads no masks must agree, and without a minimum range the scan that
// stops at a point on the searcher.

#include "knowledge/LaneScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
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

bool everyPointCounts(const ScanCase& test)
{
  for (const Point& point : test.points)
    if (point.blocked)
      return false;
  return test.minRange == 0;
}

enum class Variant
{
  masked,
  unmasked,
  stoppingAtZero
};

bool appliesTo(Variant variant, const ScanCase& test)
{
  if (variant == Variant::unmasked)
    return everyPointCounts(test);
  return variant == Variant::masked || test.minRange == 0;
}

// The case's scan in the variant; the padding lanes repeat the last point, as
// the scan that reads no masks needs.
int scan(LaneScanKind kind, const ScanCase& test, Variant variant, std::int32_t& distance)
{
  const int lanes = lanesFor(static_cast<int>(test.points.size()));
  std::vector<std::int16_t> xy(2 * static_cast<std::size_t>(lanes), 0);
  std::vector<std::int32_t> block(static_cast<std::size_t>(lanes), blockedLane);
  for (std::size_t lane = 0; lane < static_cast<std::size_t>(lanes); ++lane)
  {
    const Point& point = test.points[std::min(lane, test.points.size() - 1)];
    xy[2 * lane] = packedOffset(point.x);
    xy[2 * lane + 1] = packedOffset(point.y);
    if (lane < test.points.size())
      block[lane] = point.blocked ? blockedLane : 0;
  }
  useLaneScan(kind);
  const LaneScans scans = chosenLaneScans();
  useLaneScan(availableLaneScans().back());
  const LaneQuery query{xy.data(), block.data(), lanes, packedPair(test.from.x, test.from.y), test.minRange};
  if (variant == Variant::unmasked)
    return scans.unmasked(query, distance);
  if (variant == Variant::stoppingAtZero)
    return scans.stoppingAtZero(query, distance);
  return (test.minRange > 0 ? scans.withMinRange : scans.plain)(query, distance);
}

std::vector<Point> ring(int count, int x, int y)
{
  std::vector<Point> points;
  for (int i = 0; i < count; ++i)
    points.push_back({x + i % 7 * 40, y + i / 7 * 40});
  return points;
}

// Blocked points up to `from`, then points on the packed range's far corner.
std::vector<Point> farCornerPast(int from, int count)
{
  std::vector<Point> points;
  for (int i = 0; i < count; ++i)
    points.push_back({packedLimit, packedLimit, i < from});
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
    {"the first of equally near among many lanes", withNearAt(withNearAt(ring(160, 900, 900), 20, {3, 4}), 12, {4, 3}),
     {0, 0}, 0, 12, 25},
    {"the last lane of very many", withNearAt(ring(200, 900, 900), 199, {-1, 0}), {0, 0}, 0, 199, 1},
    {"the first point on the searcher, past a blocked one",
     withNearAt(withNearAt(withNearAt(ring(40, 500, 500), 2, {0, 0, true}), 30, {0, 0}), 21, {0, 0}), {0, 0}, 0, 21, 0},
    {"points on the searcher in both halves of a group", withNearAt(withNearAt(ring(20, 500, 500), 12, {7, 7}), 17, {7, 7}),
     {7, 7}, 0, 12, 0},
    {"points on the searcher far down many lanes", withNearAt(withNearAt(ring(200, 900, 900), 170, {0, 0}), 150, {0, 0}),
     {0, 0}, 0, 150, 0},
    {"the last point before the padding", withNearAt(ring(20, 500, 500), 19, {1, 1}), {0, 0}, 0, 19, 2},
    {"the packed range's far corners", {{packedLimit, packedLimit}, {-packedLimit, -packedLimit}},
     {-packedLimit, -packedLimit}, 0, 1, 0},
    {"the widest distance", {{packedLimit, packedLimit}}, {-packedLimit, -packedLimit}, 0, 0,
     2 * (2 * packedLimit) * (2 * packedLimit)},
    {"the widest distance among many lanes", farCornerPast(150, 200), {-packedLimit, -packedLimit}, 0, 150,
     2 * (2 * packedLimit) * (2 * packedLimit)},
    {"a blocked nearer point among many lanes", withNearAt(withNearAt(ring(150, 900, 900), 5, {1, 0, true}), 140, {2, 0}),
     {0, 0}, 0, 140, 4},
    {"inside the minimum range among many lanes",
     withNearAt(withNearAt(withNearAt(ring(150, 900, 900), 9, {3, 0}), 100, {6, 0}), 130, {0, 6}), {0, 0}, 36, 100, 36},
    {"a minimum range beyond every distance", ring(150, 900, 900), {0, 0}, std::numeric_limits<std::int32_t>::max(), -1,
     0},
    {"a tie across parts of very many lanes", withNearAt(withNearAt(ring(300, 900, 900), 290, {0, 5}), 100, {5, 0}),
     {0, 0}, 0, 100, 25},
    {"the nearest in a later part of very many lanes",
     withNearAt(withNearAt(ring(300, 900, 900), 100, {0, 6}), 290, {5, 0}), {0, 0}, 0, 290, 25},
  };
  for (const LaneScanKind kind : availableLaneScans())
    for (const ScanCase& test : cases)
      for (const Variant variant : {Variant::masked, Variant::unmasked, Variant::stoppingAtZero})
      {
        if (!appliesTo(variant, test))
          continue;
        SCOPED_TRACE(std::string(test.name) + ", kind " + std::to_string(static_cast<int>(kind)) + ", variant " +
                     std::to_string(static_cast<int>(variant)));
        std::int32_t distance = -1;
        const int lane = scan(kind, test, variant, distance);
        EXPECT_EQ(lane, test.lane);
        if (test.lane >= 0)
        {
          EXPECT_EQ(distance, test.distance);
        }
      }
}
} // namespace
