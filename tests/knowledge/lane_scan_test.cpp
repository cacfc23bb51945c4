// The packed lane scans against what a scan in order answers, for every way
// the machine can run them: ties, blocked lanes, minimum ranges, and lane
// counts of one and of several groups. Where every point counts, the scan
// that reads no masks must agree, and without a minimum range the scan that
// stops at a point on the searcher.

#include "knowledge/LaneScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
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

// The expected lane is an index into points, or -1 when no point counts. Both minRange and
// distance are squared: {3, 4} seen from the origin is at 25. The minimum range itself still
// counts, so a point 6 away is found with a minRange of 36.
struct ScanCase
{
  const char* name;
  std::vector<Point> points;
  Point from;
  std::int32_t minRange;
  int lane;
  std::int32_t distance;
};

// The unmasked scan looks at neither blocked lanes nor the minimum range, so it can be held to the
// expected answer only where neither would hide a point.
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
  // A scan that stops at distance zero may still meet blocked lanes, but a minimum range would
  // rule out the very point it stops at, so those cases are left to the masked scan.
  return variant == Variant::masked || test.minRange == 0;
}

// The case's scan in the variant; the padding lanes repeat the last point, as
// the scan that reads no masks needs.
int scan(LaneScanKind kind, const ScanCase& test, Variant variant, std::int32_t& distance)
{
  const int lanes = lanesFor(static_cast<int>(test.points.size()));
  std::vector<std::int16_t> xy(2 * static_cast<std::size_t>(lanes), 0);
  // The lanes start out blocked and only real points are opened below, so the padding stays hidden
  // from scans that read the mask.
  std::vector<std::int32_t> block(static_cast<std::size_t>(lanes), blockedLane);
  for (std::size_t lane = 0; lane < static_cast<std::size_t>(lanes); ++lane)
  {
    // An unmasked scan does see the padding, but a copy of the last point can only tie with it,
    // and ties go to the lower lane. With 20 points and the nearest in lane 19, the copies from
    // lane 20 on are just as near and must lose.
    const Point& point = test.points[std::min(lane, test.points.size() - 1)];
    xy[2 * lane] = packedOffset(point.x);
    xy[2 * lane + 1] = packedOffset(point.y);
    if (lane < test.points.size())
      block[lane] = point.blocked ? blockedLane : 0;
  }
  useLaneScan(kind);
  // The chosen kind is shared by the whole process. Taking a copy of its functions allows the
  // fastest kind to be restored at once, before the scan under test is called.
  const LaneScans scans = chosenLaneScans();
  useLaneScan(availableLaneScans().back());
  // The query only points into xy and block, so both vectors must stay alive and unchanged until
  // the scan returns.
  const LaneQuery query{xy.data(), block.data(), lanes, packedPair(test.from.x, test.from.y), test.minRange};
  LaneFound found{};
  if (variant == Variant::unmasked)
    found = scans.unmasked(query);
  else if (variant == Variant::stoppingAtZero)
    found = scans.stoppingAtZero(query);
  else
    found = (test.minRange > 0 ? scans.withMinRange : scans.plain)(query);
  distance = found.distance;
  return found.lane;
}

std::vector<Point> ring(int count, int x, int y)
{
  std::vector<Point> points;
  // Rows of seven points, 40 apart: point 8 lies at x + 40, y + 40. Counted from a start at 500,
  // 500, no point comes nearer to the origin than a squared distance of 500000, so points planted
  // near the origin decide the answer.
  for (int i = 0; i < count; ++i)
    points.push_back({x + i % 7 * 40, y + i / 7 * 40});
  return points;
}

// Blocked points up to `from`, then points on the packed range's far corner.
std::vector<Point> farCornerPast(int from, int count)
{
  std::vector<Point> points;
  // All lanes hold the same point, so distance cannot tell them apart and the answer rests on the
  // mask alone. With 150 of 200 blocked, lane 150 is the first that counts.
  for (int i = 0; i < count; ++i)
    points.push_back({packedLimit, packedLimit, i < from});
  return points;
}

// Takes the points by value and returns them, so that calls can be nested to plant several points.
// The index is not checked and must be below the number of points.
std::vector<Point> withNearAt(std::vector<Point> points, std::size_t at, Point near)
{
  points[at] = near;
  return points;
}

TEST(LaneScan, EveryKindFindsTheFirstNearestLane)
{
  // Where lane is -1, the distance of 0 is only a filler and is not compared. The tie cases place
  // equal distances far apart, such as 81 in lanes 3 and 37, so that a scan merging results from
  // several groups must still prefer the lower lane. The widest cases put searcher and point in
  // opposite corners, where the squared distance is as large as packed coordinates can make it.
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
        // The distance has a defined value only when a lane was found, so a result of -1 is
        // checked by its lane alone.
        if (test.lane >= 0)
        {
          EXPECT_EQ(distance, test.distance);
        }
      }
}
// Random points of both layers as a target index holds them: `count` lanes,
// padded to a group with blocked copies of the last point.
struct RandomLanes
{
  std::vector<std::int16_t> xy;
  // Each real point has 0 in exactly one of the two masks: in airOnly if it flies, in groundOnly
  // if not. Padding is blocked in both, so it belongs to neither layer.
  std::vector<std::int32_t> airOnly;
  std::vector<std::int32_t> groundOnly;
  int count;

  RandomLanes(int points, int spread, std::mt19937& random) : count(points)
  {
    std::uniform_int_distribution<int> offset(-spread, spread);
    std::bernoulli_distribution flies(0.3);
    const auto lanes = static_cast<std::size_t>(lanesFor(points));
    xy.resize(2 * lanes);
    airOnly.assign(lanes, blockedLane);
    groundOnly.assign(lanes, blockedLane);
    for (std::size_t lane = 0; lane < lanes; ++lane)
    {
      if (lane < static_cast<std::size_t>(points))
      {
        // A coarse grid, so that ties are common.
        xy[2 * lane] = packedOffset(offset(random) / 8 * 8);
        // The division cuts toward zero, so offsets from -7 to 7 all become 0 and the grid's
        // centre lines are fuller than the others.
        xy[2 * lane + 1] = packedOffset(offset(random) / 8 * 8);
        (flies(random) ? airOnly : groundOnly)[lane] = 0;
      }
      else
      {
        // Each padding lane copies the one before it, which carries the last real point through to
        // the end. This needs at least one real point in front.
        xy[2 * lane] = xy[2 * lane - 2];
        xy[2 * lane + 1] = xy[2 * lane - 1];
      }
    }
  }

  const std::int16_t* point(int lane) const { return &xy[2 * static_cast<std::size_t>(lane)]; }
  // Means something only for lanes below count: padding answers false here without being a ground
  // point.
  bool flies(int lane) const { return airOnly[static_cast<std::size_t>(lane)] == 0; }
};

// The check with every way of scanning the machine offers; the fastest is
// chosen again after.
template <typename Check>
void forEveryKind(Check check)
{
  for (const LaneScanKind kind : availableLaneScans())
  {
    useLaneScan(kind);
    SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)));
    check(chosenLaneScans());
  }
  // This is reached even when an ASSERT in the check fails, because that returns from the check
  // alone. Later tests therefore do not inherit a slower kind.
  useLaneScan(availableLaneScans().back());
}

TEST(LaneScan, EveryKindBoundsTheLanes)
{
  std::mt19937 random(11);
  forEveryKind([&](const LaneScans& scans) {
    // The sizes include one just below 16, 16 itself and one just above, so both full and padded
    // groups come up.
    for (int points : {1, 15, 16, 17, 200})
    {
      const RandomLanes lanes(points, packedLimit, random);
      // The scan is given the padded lane count while the expected box is taken from the real
      // points only. They agree because padding repeats a point that is already in the box.
      const LaneBounds bounds = scans.bounds(lanes.xy.data(), lanesFor(points));
      LaneBounds expected{lanes.xy[0], lanes.xy[1], lanes.xy[0], lanes.xy[1]};
      for (int lane = 0; lane < points; ++lane)
      {
        expected.left = std::min(expected.left, lanes.point(lane)[0]);
        expected.top = std::min(expected.top, lanes.point(lane)[1]);
        expected.right = std::max(expected.right, lanes.point(lane)[0]);
        expected.bottom = std::max(expected.bottom, lanes.point(lane)[1]);
      }
      EXPECT_EQ(bounds.left, expected.left) << points << " points";
      EXPECT_EQ(bounds.top, expected.top) << points << " points";
      EXPECT_EQ(bounds.right, expected.right) << points << " points";
      EXPECT_EQ(bounds.bottom, expected.bottom) << points << " points";
    }
  });
}

// The first counting lane that holds the point: a flyer's, here, on a grid
// coarse enough that many lanes share a point; or none, off the grid.
TEST(LaneScan, EveryKindFindsTheFirstCountingLaneOnThePoint)
{
  std::mt19937 random(14);
  forEveryKind([&](const LaneScans& scans) {
    for (int points : {1, 7, 16, 33, 200})
      for (int trial = 0; trial < 12; ++trial)
      {
        // A spread of 24 in steps of 8 leaves seven values per axis, so 49 places in all, and 200
        // lanes have to share them.
        const RandomLanes lanes(points, 24, random);
        const std::int16_t* on = lanes.point(trial % points);
        // Every third trial moves x off the grid, where no lane can match and -1 is expected. The
        // other trials look for a point that some lane does hold, though perhaps only a ground
        // one.
        const auto offGrid = static_cast<std::int16_t>(trial % 3 == 2 ? packedOffset(3) : 0);
        // The pair holds y in the upper 16 bits and x in the lower. The casts to 16 bits matter
        // for negative values: an x of -8 has to enter as 0xFFF8, as its sign bits would otherwise
        // overwrite y.
        const std::uint32_t pair = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(on[1])) << 16) |
                                   static_cast<std::uint16_t>(on[0] + offGrid);
        int expected = -1;
        for (int lane = 0; lane < points && expected < 0; ++lane)
          if (lanes.flies(lane) && lanes.point(lane)[0] == on[0] + offGrid && lanes.point(lane)[1] == on[1])
            expected = lane;
        // With airOnly as the mask, a ground point in the right place must be passed over, just as
        // the expected lane is searched among flyers only.
        const LaneQuery query{lanes.xy.data(), lanes.airOnly.data(), lanesFor(points), pair, 0};
        const LaneFound found = scans.onPoint(query);
        EXPECT_EQ(found.lane, expected) << points << " points, trial " << trial;
        if (expected >= 0)
        {
          EXPECT_EQ(found.distance, 0);
        }
      }
  });
}

// Candidates are the lanes nearest each point but for the keys' low bits,
// the first of those equally near, of each layer.
TEST(LaneScan, EveryKindFindsTheSameCandidates)
{
  std::mt19937 random(12);
  forEveryKind([&](const LaneScans& scans) {
    for (int points : {1, 9, 40, 300})
    {
      const RandomLanes lanes(points, 600, random);
      CandidateQuery query{lanes.xy.data(), lanes.airOnly.data(), lanes.groundOnly.data(), lanesFor(points), {}};
      for (std::uint32_t& point : query.points)
        point = packedPair(static_cast<int>(random() % 1200) - 600, static_cast<int>(random() % 1200) - 600);
      int near[2][candidatePoints];
      scans.candidates(query, near);
      // These bits of a key carry the lane number in place of the distance's lowest bits.
      const std::int32_t lowBits = (1 << candidateLaneBits) - 1;
      for (int layer = 0; layer < 2; ++layer)
        for (int point = 0; point < candidatePoints; ++point)
        {
          int expected = -1;
          std::int32_t best = blockedLane;
          for (int lane = 0; lane < points; ++lane)
          {
            // Distances that differ only in the low bits become equal here, and the lane number
            // then decides, so the smallest key belongs to the lowest such lane. This holds only
            // while lane numbers fit into candidateLaneBits.
            const std::int32_t key = (laneKey(lanes.point(lane), query.points[point]) & ~lowBits) | lane;
            // Layer 0 takes ground points and layer 1 flyers. A layer without any points keeps -1,
            // which is certain to happen for one of them when there is a single point.
            if (lanes.flies(lane) == (layer == 1) && key < best)
            {
              best = key;
              expected = lane;
            }
          }
          EXPECT_EQ(near[layer][point], expected) << points << " points, layer " << layer << ", point " << point;
        }
    }
  });
}

// The lanes a cover test keeps, by its definition: those no candidate of
// their layer is strictly nearer to at all four corners, or none when more
// than seven in eight of the first whole groups of eight, 32 lanes or more,
// are kept.
std::vector<int> uncoveredLanes(const RandomLanes& lanes, const LaneCover& cover, const std::vector<int>& candidates,
                                bool& givesUp)
{
  std::vector<int> kept;
  givesUp = false;
  for (int lane = 0; lane < lanes.count && !givesUp; ++lane)
  {
    bool covered = false;
    for (std::size_t candidate = 0; candidate < candidates.size() && !covered; ++candidate)
    {
      // A candidate can cover only lanes of its own layer, so this comparison decides whether the
      // corners are looked at.
      covered = lanes.flies(candidates[candidate]) == lanes.flies(lane);
      // The comparison is strict, so a candidate, being as near as itself, does not cover itself,
      // and neither does another lane on the same point. A candidate nearer at all four corners of
      // a box is nearer everywhere inside it, which is why four comparisons are enough.
      for (int corner = 0; corner < 4 && covered; ++corner)
        covered = laneKey(lanes.point(lane), cover.corners[corner]) > cover.candidateKeys[candidate][corner];
    }
    if (!covered)
      kept.push_back(lane);
    // Asked only after each whole group of eight. At 32 lanes, seven in eight is 28, so 28 kept
    // lanes go on and 29 give up.
    givesUp = (lane + 1) % 8 == 0 && coverGivesUp(lane + 1, static_cast<int>(kept.size()));
  }
  return kept;
}

TEST(LaneScan, EveryKindKeepsTheUncoveredLanes)
{
  std::mt19937 random(13);
  forEveryKind([&](const LaneScans& scans) {
    for (int round = 0; round < 40; ++round)
    {
      SCOPED_TRACE("round " + std::to_string(round));
      const int points = 1 + static_cast<int>(random() % 300);
      const RandomLanes lanes(points, 400, random);
      // Boxes from among the points to well beside them, on their grid.
      const int left = static_cast<int>(random() % 800) / 8 * 8 - 400;
      const int top = static_cast<int>(random() % 800) / 8 * 8 - 400;
      // The box is square, with sides from 0 to 296. At 0 the four corners fall together into a
      // single point.
      const int width = static_cast<int>(random() % 300) / 8 * 8;
      // Unlike the other scans, this one is given the real number of points and not the padded
      // one, so padding must not turn up among the kept lanes.
      LaneCover cover{lanes.xy.data(), lanes.airOnly.data(), points, {}, 0, 0, {}};
      cover.corners[0] = packedPair(left, top);
      cover.corners[1] = packedPair(left + width, top);
      cover.corners[2] = packedPair(left, top + width);
      cover.corners[3] = packedPair(left + width, top + width);
      // Ground candidates first, as the test takes them.
      std::vector<int> candidates;
      // One pass for each layer puts all ground candidates before the flying ones, and the two
      // counts tell the scan where one layer ends. Both share the limit of maxCoverCandidates, so
      // ground candidates can use up the room.
      for (const bool flying : {false, true})
        for (int lane = 0; lane < points && candidates.size() < maxCoverCandidates; ++lane)
          if (lanes.flies(lane) == flying && random() % 8 == 0)
          {
            // The keys are stored at the current size of candidates, so they have to be written
            // before the lane is added.
            for (int corner = 0; corner < 4; ++corner)
              cover.candidateKeys[candidates.size()][corner] = laneKey(lanes.point(lane), cover.corners[corner]);
            candidates.push_back(lane);
            ++(flying ? cover.flyingCandidates : cover.groundCandidates);
          }
      bool givesUp = false;
      const std::vector<int> expected = uncoveredLanes(lanes, cover, candidates, givesUp);

      // One group more than the points leaves space for a scan that stores whole groups at the end
      // of its output.
      const auto room = static_cast<std::size_t>(points + laneGroup);
      std::vector<int> kept(room);
      std::vector<std::int16_t> xy(2 * room);
      std::vector<std::int32_t> air(room);
      std::vector<std::int32_t> ground(room);
      const int found = scans.uncovered(cover, {kept.data(), xy.data(), air.data(), ground.data()});
      // Once the scan gives up, it reports -1 in place of a count, and what it wrote to the arrays
      // by then is not looked at.
      if (givesUp)
      {
        EXPECT_EQ(found, -1);
        continue;
      }
      // A wrong count ends the check for this kind here, before the loop compares entries that
      // were not kept.
      ASSERT_EQ(found, static_cast<int>(expected.size()));
      for (std::size_t at = 0; at < expected.size(); ++at)
      {
        const int lane = expected[at];
        // Kept lanes come out in ascending order, with their coordinates and both masks packed to
        // the same position. If lanes 2 and 5 are kept, entry 1 describes lane 5 in all four
        // arrays.
        EXPECT_EQ(kept[at], lane);
        EXPECT_EQ(xy[2 * at], lanes.point(lane)[0]);
        EXPECT_EQ(xy[2 * at + 1], lanes.point(lane)[1]);
        EXPECT_EQ(air[at], lanes.airOnly[static_cast<std::size_t>(lane)]);
        EXPECT_EQ(ground[at], lanes.groundOnly[static_cast<std::size_t>(lane)]);
      }
    }
  });
}
} // namespace
