#pragma once
// The nearest of many points to one, measured eight or four at a time: the
// points as interleaved 16-bit offsets from an origin, in order, stored
// times laneScale, each beside a mask that is 0 for a point that counts and
// all but the sign bit for one that does not. The answer is the first point
// at the smallest squared distance, as a scan in order gives it.

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// Above every key a scan measures between two packed points (at most
// 16 x 2 x 8190^2, plus a lane group in the low bits).
constexpr std::int32_t blockedLane = std::numeric_limits<std::int32_t>::max();
// Points are padded with blocked ones to a multiple of this.
constexpr int laneGroup = 16;
// Offsets within this bound, times laneScale, keep every difference of two
// of them within 16 signed bits, and the sum of two such squares within 32.
constexpr int packedLimit = 4095;
// Stored offsets are this many times the real ones, so squared distances
// come out times 16, with four bits free below them: a scan keeps the lane
// group there, and a plain minimum then also keeps the first group.
constexpr int laneScale = 4;

// An offset as the lanes hold it.
inline std::int16_t packedOffset(int offset)
{
  return static_cast<std::int16_t>(laneScale * offset);
}

// One unsigned comparison: it is on the path of every search and move.
inline bool inPackedRange(std::int64_t offset)
{
  return static_cast<std::uint64_t>(offset + packedLimit) <= 2u * packedLimit;
}

// Unsigned, so that rounding up is an addition and a mask.
inline int lanesFor(int points)
{
  const auto group = static_cast<unsigned>(laneGroup);
  return static_cast<int>((static_cast<unsigned>(points) + group - 1) / group * group);
}

// An offset as the interleaved pair the lanes hold.
inline std::uint32_t packedPair(int x, int y)
{
  const auto packedX = static_cast<std::uint16_t>(packedOffset(x));
  const auto packedY = static_cast<std::uint16_t>(packedOffset(y));
  return (static_cast<std::uint32_t>(packedY) << 16) | packedX;
}

// The pair a lane holds, read as one word where the layout allows.
inline std::uint32_t lanePair(const std::int16_t* lane)
{
#if (defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) || defined(_M_X64) || defined(_M_IX86) || \
  defined(_M_ARM64)
  std::uint32_t pair = 0;
  std::memcpy(&pair, lane, sizeof pair);
  return pair;
#else
  return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(lane[1])) << 16) | static_cast<std::uint16_t>(lane[0]);
#endif
}

// Where a set of points is packed from: the centre of their box.
struct LaneOrigin
{
  int x = 0;
  int y = 0;

  static LaneOrigin centreOf(int left, int right, int top, int bottom)
  {
    return {static_cast<int>((static_cast<std::int64_t>(left) + right) / 2),
            static_cast<int>((static_cast<std::int64_t>(top) + bottom) / 2)};
  }

  // The point as the pair the lanes hold; false when it lies outside the
  // packed range.
  bool pairOf(int px, int py, std::uint32_t& pair) const
  {
    const std::int64_t offsetX = static_cast<std::int64_t>(px) - x;
    const std::int64_t offsetY = static_cast<std::int64_t>(py) - y;
    if (!inPackedRange(offsetX) || !inPackedRange(offsetY))
      return false;
    pair = packedPair(static_cast<int>(offsetX), static_cast<int>(offsetY));
    return true;
  }

  // Writes the point into a lane's interleaved pair; false, leaving the lane
  // as it was, when it lies outside the packed range.
  bool store(std::int16_t* lane, int px, int py) const
  {
    const std::int64_t offsetX = static_cast<std::int64_t>(px) - x;
    const std::int64_t offsetY = static_cast<std::int64_t>(py) - y;
    if (!inPackedRange(offsetX) || !inPackedRange(offsetY))
      return false;
    lane[0] = packedOffset(static_cast<int>(offsetX));
    lane[1] = packedOffset(static_cast<int>(offsetY));
    return true;
  }
};

// What a scan measures: `lanes` lanes (a multiple of laneGroup) from a point,
// a lane closer than the minimum range (a squared distance, not scaled)
// counting as blocked.
struct LaneQuery
{
  const std::int16_t* xy;
  const std::int32_t* block;
  int lanes;
  std::uint32_t point;
  std::int32_t minRange;
};

// What a scan finds: the first lane at the smallest squared distance, -1
// when every lane is blocked, and the distance, not scaled; blockedLane with
// no lane. Returned by value, so that it stays in registers.
struct LaneFound
{
  int lane;
  std::int32_t distance;
};
using LaneScan = LaneFound (*)(const LaneQuery& query);

// The squared distance of a lane's point to a packed pair, scaled as a scan
// measures it.
inline std::int32_t laneKey(const std::int16_t* lane, std::uint32_t pair)
{
  const int dx = lane[0] - static_cast<std::int16_t>(pair & 0xFFFFu);
  const int dy = lane[1] - static_cast<std::int16_t>(pair >> 16);
  return dx * dx + dy * dy;
}

// The box of the first `lanes` lanes (a multiple of laneGroup), as stored.
struct LaneBounds
{
  std::int16_t left;
  std::int16_t top;
  std::int16_t right;
  std::int16_t bottom;
};
using LaneBoundsScan = LaneBounds (*)(const std::int16_t* xy, int lanes);

// The points a candidate search measures from.
constexpr int candidatePoints = 5;
// A candidate search carries the lane in this many low bits of its keys, so
// it takes at most 2^candidateLaneBits lanes.
constexpr int candidateLaneBits = 13;

// What a candidate search reads: `lanes` lanes (a multiple of laneGroup) with
// their air-only and ground-only masks, and the points.
struct CandidateQuery
{
  const std::int16_t* xy;
  const std::int32_t* airOnlyBlock;
  const std::int32_t* groundOnlyBlock;
  int lanes;
  std::uint32_t points[candidatePoints];
};

// For each layer, ground first, and each point: a lane of the layer near the
// point, the nearest but for the low bits of the distance; -1 when the layer
// has none.
using LaneCandidateScan = void (*)(const CandidateQuery& query, int (&near)[2][candidatePoints]);

// Candidates a cover test weighs at once.
constexpr int maxCoverCandidates = 2 * candidatePoints;

// What a cover test reads: the first `count` lanes, with the air-only masks
// telling which points fly (0 for a flyer); the corners of a box as packed
// pairs; and candidate points of the lanes, ground ones first, each with its
// keys at the corners.
struct LaneCover
{
  const std::int16_t* xy;
  const std::int32_t* airOnlyBlock;
  int count;
  std::uint32_t corners[4];
  int groundCandidates;
  int flyingCandidates;
  std::int32_t candidateKeys[maxCoverCandidates][4];
};

// A cover test gives up once it has measured this many lanes and kept more
// than seven in eight of them, looking after each eight: the box then leaves
// out too few to pay.
constexpr int coverSampleLanes = 32;

// Where a cover test writes the lanes it keeps, in order: their places in
// the list, and their points and air-only and ground-only masks as a scan
// reads them. Each array has room for the lanes tested and a lane group more.
struct KeptLanes
{
  int* lanes;
  std::int16_t* xy;
  std::int32_t* airOnlyBlock;
  std::int32_t* groundOnlyBlock;
};

// Writes, in order, the lanes that no candidate of their layer is strictly
// nearer to at all four corners, and so at every point of the box; returns
// how many, or -1 when it gives up.
using LaneCoverScan = int (*)(const LaneCover& cover, const KeptLanes& kept);

// Whether a cover test that kept `kept` of the first `measured` lanes gives up.
inline bool coverGivesUp(int measured, int kept)
{
  return measured >= coverSampleLanes && kept * 8 > measured * 7;
}
// One kind's scans: without and with a minimum range, one that reads no
// masks, for lanes that all count, and one that stops at the first lane at
// distance 0, for a searcher that often stands on a point, as a medic on its
// patient. The unmasked scan's padding lanes must repeat the last point,
// which then comes first of the equally near.
struct LaneScans
{
  LaneScan plain = nullptr;
  LaneScan withMinRange = nullptr;
  LaneScan unmasked = nullptr;
  LaneScan stoppingAtZero = nullptr;
  // The first lane that holds the point itself and counts, at distance 0;
  // -1 when none does. Cheaper than the stopping scan where it finds one.
  LaneScan onPoint = nullptr;
  // The box, candidate and cover scans that shorten searches; null where
  // shortening would not pay.
  LaneBoundsScan bounds = nullptr;
  LaneCandidateScan candidates = nullptr;
  LaneCoverScan uncovered = nullptr;
};

// The ways of scanning this build and machine can run, the fastest last;
// every way gives the same answers. Scans are the fastest unless told
// otherwise, as tests of each way do.
enum class LaneScanKind
{
  plain,
  sse2,
  avx2
};
std::vector<LaneScanKind> availableLaneScans();
void useLaneScan(LaneScanKind kind);
LaneScans chosenLaneScans();
