/*
 * Searches packed lists of points for the lane nearest to a query point, and thins such lists to
 * the lanes that could still be nearest somewhere between four corners. Each job has a plain loop
 * and, where build and processor allow, vector forms; chosenLaneScans hands out one set of
 * functions. The forms share one key, the squared scaled distance, which blockedLane overrides for
 * lanes that do not count, and the first lane wins a tie. The vector forms read whole groups, so
 * the arrays must be readable up to the end of the last group.
 */
#include "knowledge/LaneScan.h"

#include <algorithm>
#include <atomic>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define QUORL_LANES_SSE2 1
#include <emmintrin.h>
#if defined(__GNUC__) || defined(__clang__)
#define QUORL_LANES_AVX2 1
// The attribute compiles just the marked functions for AVX2, so the rest of the file keeps the
// build's own baseline; hasAvx2 decides at run time whether the kind is offered.
#define QUORL_AVX2_FUNCTION __attribute__((target("avx2")))
#include <immintrin.h>
#elif defined(_MSC_VER)
#define QUORL_LANES_AVX2 1
#define QUORL_AVX2_FUNCTION
#include <immintrin.h>
#include <intrin.h>
#endif
#endif

namespace
{
// What a scan lifts out of the search: blocked lanes, those and lanes within
// the minimum range, or nothing.
enum class LaneMasking
{
  blocks,
  withMinRange,
  none
};

// Keys are squared distances of scaled offsets: 16 times the real ones.
constexpr int keyShift = 4;
// Lane groups a key can carry in its free low bits.
constexpr int foldedGroups = 1 << keyShift;

// The minimum range as a key: 0 when every distance reaches it, above every
// key when none can.
std::int32_t minRangeKey(std::int32_t minRange)
{
  if (minRange <= 0)
    return 0;
  // A squared range of 100 becomes 1600. Past blockedLane >> keyShift the shift would overflow,
  // and no key could reach such a range anyway, so blockedLane takes its place.
  return minRange > blockedLane >> keyShift ? blockedLane : minRange << keyShift;
}

// The scan's answer, with the smallest key as the distance it stands for.
LaneFound answer(int lane, std::int32_t key)
{
  // The shift also drops a group folded into the low bits: 1603 is distance 100 found in group 3.
  // Without a lane the key passed in is ignored.
  return {lane, lane < 0 ? blockedLane : key >> keyShift};
}

// With stopAtZero, the first lane at distance 0 ends a scan: nothing is
// nearer, and no later lane comes first.
template <LaneMasking masking, bool stopAtZero = false>
LaneFound scanPlainLanes(const LaneQuery& query)
{
  // The point packs x into its low half and y into its high half; the casts bring back the sign of
  // each.
  const int x = static_cast<std::int16_t>(query.point & 0xFFFFu);
  const int y = static_cast<std::int16_t>(query.point >> 16);
  const std::int32_t minRange = minRangeKey(query.minRange);
  std::int32_t smallest = blockedLane;
  int found = -1;
  for (int lane = 0; lane < query.lanes; ++lane)
  {
    const int dx = query.xy[2 * lane] - x;
    const int dy = query.xy[2 * lane + 1] - y;
    const std::int32_t key = dx * dx + dy * dy;
    // Block and minimum range are both tested here, so the one loop serves scans with and without
    // a minimum range. A lane exactly at the minimum range counts.
    const bool counts = masking == LaneMasking::none || (query.block[lane] == 0 && key >= minRange);
    // Strictly smaller, so of several lanes at one distance the first stays. The vector scans have
    // to reproduce this.
    if (counts && key < smallest)
    {
      smallest = key;
      found = lane;
      if (stopAtZero && key == 0)
        break;
    }
  }
  return answer(found, smallest);
}

LaneFound firstPlainLaneOnPoint(const LaneQuery& query)
{
  // Compares x and y at once as a packed 32-bit pair. No distance is measured, since a match is at
  // distance 0.
  for (int lane = 0; lane < query.lanes; ++lane)
    if (query.block[lane] == 0 && lanePair(query.xy + 2 * lane) == query.point)
      return answer(lane, 0);
  return answer(-1, 0);
}

// Whether some candidate of the point's layer has a key below the point's at
// every corner.
bool isCovered(const LaneCover& cover, const std::int32_t (&keys)[4], bool flying)
{
  // Ground candidates fill the front of candidateKeys and flyers follow. A lane is weighed against
  // its own layer, because a search limited to one layer would otherwise lose its nearest lane to
  // a candidate it has to skip.
  const int first = flying ? cover.groundCandidates : 0;
  const int end = flying ? cover.groundCandidates + cover.flyingCandidates : cover.groundCandidates;
  for (int candidate = first; candidate < end; ++candidate)
  {
    const std::int32_t* nearer = cover.candidateKeys[candidate];
    // The points nearer to one place than to another form a half-plane, so a candidate nearer at
    // all four corners is nearer everywhere between them and the lane can be dropped. Strict
    // comparison keeps a lane that ties at a corner, and keeps a candidate from covering itself.
    if (keys[0] > nearer[0] && keys[1] > nearer[1] && keys[2] > nearer[2] && keys[3] > nearer[3])
      return true;
  }
  return false;
}

LaneBounds plainBounds(const std::int16_t* xy, int lanes)
{
  // Needs at least one lane: the first is read before the loop.
  LaneBounds bounds{xy[0], xy[1], xy[0], xy[1]};
  for (int lane = 1; lane < lanes; ++lane)
  {
    bounds.left = std::min(bounds.left, xy[2 * lane]);
    bounds.right = std::max(bounds.right, xy[2 * lane]);
    bounds.top = std::min(bounds.top, xy[2 * lane + 1]);
    bounds.bottom = std::max(bounds.bottom, xy[2 * lane + 1]);
  }
  return bounds;
}

// A key with the lane in its low bits, below blockedLane.
std::int32_t candidateKey(std::int32_t key, int lane)
{
  // The low distance bits give way to the lane number, so nearly equal distances count as ties and
  // go to the lower lane. The result is a good candidate, not surely the nearest. The lane must
  // fit in candidateLaneBits.
  return (key & ~((1 << candidateLaneBits) - 1)) | lane;
}

int candidateLane(std::int32_t key)
{
  return key == blockedLane ? -1 : key & ((1 << candidateLaneBits) - 1);
}

void plainCandidates(const CandidateQuery& query, int (&near)[2][candidatePoints])
{
  std::int32_t smallest[2][candidatePoints];
  std::fill(&smallest[0][0], &smallest[0][0] + 2 * candidatePoints, blockedLane);
  for (int lane = 0; lane < query.lanes; ++lane)
    for (int point = 0; point < candidatePoints; ++point)
    {
      const std::int32_t key = candidateKey(laneKey(query.xy + 2 * lane, query.points[point]), lane);
      // A lane blocked for a layer becomes blockedLane when ORed and cannot win there.
      // groundOnlyBlock blocks flyers, which makes near[0] the ground layer and near[1] the flying
      // one.
      smallest[0][point] = std::min(smallest[0][point], key | query.groundOnlyBlock[lane]);
      smallest[1][point] = std::min(smallest[1][point], key | query.airOnlyBlock[lane]);
    }
  for (int layer = 0; layer < 2; ++layer)
    for (int point = 0; point < candidatePoints; ++point)
      near[layer][point] = candidateLane(smallest[layer][point]);
}

int keptPlainLanes(const LaneCover& cover, const KeptLanes& kept)
{
  int found = 0;
  for (int lane = 0; lane < cover.count; ++lane)
  {
    const std::int16_t* point = cover.xy + 2 * lane;
    const std::int32_t keys[4] = {laneKey(point, cover.corners[0]), laneKey(point, cover.corners[1]),
                                  laneKey(point, cover.corners[2]), laneKey(point, cover.corners[3])};
    const bool flying = cover.airOnlyBlock[lane] == 0;
    if (!isCovered(cover, keys, flying))
    {
      // The original lane numbers are kept in rising order, so a search over the kept lanes breaks
      // ties as one over the whole list would.
      kept.lanes[found] = lane;
      kept.xy[2 * found] = point[0];
      kept.xy[2 * found + 1] = point[1];
      kept.airOnlyBlock[found] = flying ? 0 : blockedLane;
      kept.groundOnlyBlock[found] = flying ? blockedLane : 0;
      ++found;
    }
    // Asked after each full eight lanes, at the same places as in the AVX2 form, so both give up
    // on the same lists. The output is then already partly written.
    if ((lane + 1) % 8 == 0 && coverGivesUp(lane + 1, found))
      return -1;
  }
  return found;
}

#ifdef QUORL_LANES_SSE2
// The position of the lowest set bit of a non-zero mask.
int lowestBit(unsigned mask)
{
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctz(mask);
#else
  int bit = 0;
  for (; (mask & 1u) == 0; mask >>= 1)
    ++bit;
  return bit;
#endif
}

int bitCount(unsigned mask)
{
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_popcount(mask);
#else
  // Each round clears the lowest set bit, so the loop runs once per set bit: 1011 gives 3.
  int bits = 0;
  for (; mask != 0; mask &= mask - 1)
    ++bits;
  return bits;
#endif
}

// How a scan finds the first lane at the smallest key: by measuring the
// lanes again, or in the one pass with the lane group folded into the keys'
// low bits, where the smallest key is the nearest lane of the first group
// that has one. The bits hold foldedGroups groups, so longer lists are
// folded in parts of that many, an earlier part winning ties.
enum class LaneFinding
{
  twice,
  folded,
  foldedInParts
};

// From this many lanes on, folding is cheaper than measuring twice.
constexpr int foldedFromLanes = 32;
// The lanes of one folded part: groups of eight for SSE2, of sixteen for
// AVX2.
constexpr int sse2PartLanes = foldedGroups * 8;
constexpr int avx2PartLanes = foldedGroups * laneGroup;

// The finding for a scan of this many lanes, in parts of partLanes.
LaneFinding findingFor(int lanes, int partLanes)
{
  // With AVX2, 20 lanes are measured twice, 200 are folded in one go and 300 are folded as 0 to
  // 255 and 256 to 299. SSE2 parts hold 128 lanes, so there the 200 are split already.
  if (lanes < foldedFromLanes)
    return LaneFinding::twice;
  return lanes <= partLanes ? LaneFinding::folded : LaneFinding::foldedInParts;
}

__m128i minimum(__m128i a, __m128i b)
{
  // SSE2 has no minimum for signed 32-bit values, so the comparison yields a mask that picks b
  // where a is larger and a elsewhere.
  const __m128i bSmaller = _mm_cmpgt_epi32(a, b);
  return _mm_or_si128(_mm_and_si128(bSmaller, b), _mm_andnot_si128(bSmaller, a));
}

__m128i load(const void* address)
{
  return _mm_loadu_si128(static_cast<const __m128i*>(address));
}

template <LaneMasking masking>
__m128i keysOf(const LaneQuery& query, int lane, __m128i point, __m128i minRange)
{
  // The subtraction wraps at 16 bits, so the offsets must fit a signed 16-bit value to agree with
  // the plain loop. The multiply-add then squares both and sums each pair, giving dx * dx + dy *
  // dy per lane.
  const __m128i offset = _mm_sub_epi16(load(query.xy + 2 * lane), point);
  const __m128i distance = _mm_madd_epi16(offset, offset);
  if (masking == LaneMasking::none)
    return distance;
  __m128i key = _mm_or_si128(distance, load(query.block + lane));
  // The comparison gives all ones where a lane is too near. Shifted right by one they become the
  // largest positive value, which swallows the distance in the OR, so the lane reads as blocked.
  if (masking == LaneMasking::withMinRange)
    key = _mm_or_si128(key, _mm_srli_epi32(_mm_cmpgt_epi32(minRange, distance), 1));
  return key;
}

// Every position holds the smallest of the four keys: it stays in a register
// for what follows, which waits on it.
__m128i smallestOf4(__m128i keys)
{
  // First the halves are swapped, then the neighbours: 9 4 7 2 becomes 7 2 7 2 and then 2 2 2 2.
  keys = minimum(keys, _mm_shuffle_epi32(keys, _MM_SHUFFLE(1, 0, 3, 2)));
  return minimum(keys, _mm_shuffle_epi32(keys, _MM_SHUFFLE(2, 3, 0, 1)));
}

template <LaneMasking masking>
int firstSse2LaneAt(const LaneQuery& query, __m128i wanted)
{
  const __m128i point = _mm_set1_epi32(static_cast<int>(query.point));
  const __m128i minRange = _mm_set1_epi32(minRangeKey(query.minRange));
  // There is no end test: the wanted key was computed from these same lanes with the same masking,
  // so a match exists. Callers rule out blockedLane first.
  for (int lane = 0;; lane += 4)
  {
    const __m128i at = _mm_cmpeq_epi32(keysOf<masking>(query, lane, point, minRange), wanted);
    const int mask = _mm_movemask_ps(_mm_castsi128_ps(at));
    if (mask != 0)
      return lane + lowestBit(static_cast<unsigned>(mask));
  }
}

// The first of eight lanes whose key is 0; -1 when none is.
int firstZeroOf8(__m128i low, __m128i high)
{
  const __m128i zero = _mm_setzero_si128();
  const int lowMask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(low, zero)));
  const int highMask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(high, zero)));
  // The low four lanes take bits 0 to 3 and the high four bits 4 to 7, so the lowest set bit is
  // the first lane.
  const int mask = lowMask | (highMask << 4);
  return mask == 0 ? -1 : lowestBit(static_cast<unsigned>(mask));
}

// The first lane of the group of eight that holds the wanted key, which
// carries the group in its low bits.
int laneOfFolded8(__m128i low, __m128i high, __m128i wanted)
{
  const int lowMask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(low, wanted)));
  const int highMask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(high, wanted)));
  // A wanted key of 1603 carries group 3; if it matches the second place of the high half, bit 5
  // is set and the lane is 3 * 8 + 5 = 29.
  const int group = _mm_cvtsi128_si32(wanted) & (foldedGroups - 1);
  return group * 8 + lowestBit(static_cast<unsigned>(lowMask | (highMask << 4)));
}

template <LaneMasking masking, bool stopAtZero, LaneFinding finding>
LaneFound scanSse2LanesFinding(const LaneQuery& query)
{
  constexpr bool folds = finding != LaneFinding::twice;
  constexpr bool inParts = finding == LaneFinding::foldedInParts;
  constexpr int partLanes = sse2PartLanes;
  const __m128i point = _mm_set1_epi32(static_cast<int>(query.point));
  const __m128i minRange = _mm_set1_epi32(minRangeKey(query.minRange));
  const __m128i nextGroup = _mm_set1_epi32(1);
  int found = -1;
  std::int32_t nearest = blockedLane;
  // Without parts the body returns in its first round, having gone through all lanes. An empty
  // list skips the loop and is answered with no lane.
  for (int part = 0; part < query.lanes; part += partLanes)
  {
    const int end = inParts ? std::min(query.lanes, part + partLanes) : query.lanes;
    __m128i low = _mm_set1_epi32(blockedLane);
    __m128i high = low;
    __m128i group = _mm_setzero_si128();
    // Places after the last lane in the final group take part as well. They must be blocked or,
    // for LaneMasking::none, which does not read block, hold points that cannot win.
    for (int lane = part; lane < end; lane += 8)
    {
      __m128i lowKeys = keysOf<masking>(query, lane, point, minRange);
      __m128i highKeys = keysOf<masking>(query, lane + 4, point, minRange);
      if (stopAtZero)
      {
        // Tested before folding, as a group number in the low bits would hide a zero. Groups come
        // in order, so the first zero met belongs to the first lane on the point.
        const int zeroAt = firstZeroOf8(lowKeys, highKeys);
        if (zeroAt >= 0)
          return answer(lane + zeroAt, 0);
      }
      if (folds)
      {
        // Between equal distances the lower group now makes the smaller key, so the earlier group
        // wins. blockedLane must have these low bits set already, so that a blocked key still
        // equals it after the OR.
        lowKeys = _mm_or_si128(lowKeys, group);
        highKeys = _mm_or_si128(highKeys, group);
        group = _mm_add_epi32(group, nextGroup);
      }
      // Low and high stay apart because the place within them tells the lane within its group;
      // merging them here would lose which half a key came from.
      low = minimum(low, lowKeys);
      high = minimum(high, highKeys);
    }
    const __m128i wanted = smallestOf4(minimum(low, high));
    const std::int32_t key = _mm_cvtsi128_si32(wanted);
    if (!folds)
      return answer(key == blockedLane ? -1 : firstSse2LaneAt<masking>(query, wanted), key);
    if (!inParts)
      return answer(key == blockedLane ? -1 : laneOfFolded8(low, high, wanted), key);
    // Group numbers start again in each part, so they must go before parts are compared: 1609 from
    // the first part and 1602 from the second are both 1600, and the first part keeps its lane.
    const std::int32_t distanceKey = key & ~(foldedGroups - 1);
    if (key != blockedLane && distanceKey < nearest)
    {
      nearest = distanceKey;
      found = part + laneOfFolded8(low, high, wanted);
    }
  }
  return answer(found, nearest);
}

template <LaneMasking masking, bool stopAtZero = false>
LaneFound scanSse2Lanes(const LaneQuery& query)
{
  // Turns the lane count into a template argument, so the loops carry no run-time test of the
  // finding.
  switch (findingFor(query.lanes, sse2PartLanes))
  {
  case LaneFinding::twice:
    return scanSse2LanesFinding<masking, stopAtZero, LaneFinding::twice>(query);
  case LaneFinding::folded:
    return scanSse2LanesFinding<masking, stopAtZero, LaneFinding::folded>(query);
  default:
    return scanSse2LanesFinding<masking, stopAtZero, LaneFinding::foldedInParts>(query);
  }
}

// A lane's key for the point search: 0 just where the lane holds the point
// and counts.
__m128i onPointKeys(const LaneQuery& query, int lane, __m128i point)
{
  return _mm_or_si128(_mm_xor_si128(load(query.xy + 2 * lane), point), load(query.block + lane));
}

LaneFound firstSse2LaneOnPoint(const LaneQuery& query)
{
  const __m128i point = _mm_set1_epi32(static_cast<int>(query.point));
  const __m128i zero = _mm_setzero_si128();
  // Whole groups of eight are compared, so places after the last lane must be blocked; otherwise
  // one that happens to equal the point would be reported.
  for (int lane = 0; lane < query.lanes; lane += 8)
  {
    const __m128i low = _mm_cmpeq_epi32(onPointKeys(query, lane, point), zero);
    const __m128i high = _mm_cmpeq_epi32(onPointKeys(query, lane + 4, point), zero);
    const int mask = _mm_movemask_ps(_mm_castsi128_ps(low)) | (_mm_movemask_ps(_mm_castsi128_ps(high)) << 4);
    if (mask != 0)
      return answer(lane + lowestBit(static_cast<unsigned>(mask)), 0);
  }
  return answer(-1, 0);
}
#endif

#ifdef QUORL_LANES_AVX2
QUORL_AVX2_FUNCTION __m256i load8(const void* address)
{
  return _mm256_loadu_si256(static_cast<const __m256i*>(address));
}

template <LaneMasking masking>
QUORL_AVX2_FUNCTION __m256i keysOf8(const LaneQuery& query, int lane, __m256i point, __m256i minRange)
{
  // Offsets have the same 16-bit limit as in keysOf.
  const __m256i offset = _mm256_sub_epi16(load8(query.xy + 2 * lane), point);
  const __m256i distance = _mm256_madd_epi16(offset, offset);
  if (masking == LaneMasking::none)
    return distance;
  __m256i key = _mm256_or_si256(distance, load8(query.block + lane));
  if (masking == LaneMasking::withMinRange)
    key = _mm256_or_si256(key, _mm256_srli_epi32(_mm256_cmpgt_epi32(minRange, distance), 1));
  return key;
}

// As smallestOf4, of eight keys.
QUORL_AVX2_FUNCTION __m128i smallestOf8(__m256i keys)
{
  // Eight keys shrink to four by halves, then to two and one by the same swaps as in smallestOf4.
  __m128i smallest = _mm_min_epi32(_mm256_castsi256_si128(keys), _mm256_extracti128_si256(keys, 1));
  smallest = _mm_min_epi32(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(1, 0, 3, 2)));
  return _mm_min_epi32(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
}

template <LaneMasking masking>
QUORL_AVX2_FUNCTION int firstAvx2LaneAt(const LaneQuery& query, __m128i smallest)
{
  const __m256i point = _mm256_set1_epi32(static_cast<int>(query.point));
  const __m256i minRange = _mm256_set1_epi32(minRangeKey(query.minRange));
  const __m256i wanted = _mm256_broadcastd_epi32(smallest);
  // Ends on a match known to exist, as firstSse2LaneAt does. It goes by eight lanes, not sixteen,
  // which still meets the first match first.
  for (int lane = 0;; lane += 8)
  {
    const __m256i at = _mm256_cmpeq_epi32(keysOf8<masking>(query, lane, point, minRange), wanted);
    const int mask = _mm256_movemask_ps(_mm256_castsi256_ps(at));
    if (mask != 0)
      return lane + lowestBit(static_cast<unsigned>(mask));
  }
}

// The first of sixteen lanes whose key is 0; -1 when none is.
QUORL_AVX2_FUNCTION int firstZeroOf16(__m256i low, __m256i high)
{
  const __m256i zero = _mm256_setzero_si256();
  // The smaller of two unsigned values is 0 exactly when one of them is, so one test dismisses a
  // group without a match. It has to be unsigned: the keys of the point search can have their top
  // bit set, and a signed minimum would prefer such a key to a 0.
  const __m256i zeros = _mm256_cmpeq_epi32(_mm256_min_epu32(low, high), zero);
  if (_mm256_testz_si256(zeros, zeros))
    return -1;
  const int lowMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(low, zero)));
  const int highMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(high, zero)));
  return lowestBit(static_cast<unsigned>(lowMask | (highMask << 8)));
}

// The first lane of the group that holds the wanted key, which carries the
// group in its low bits; the group's first half comes first.
QUORL_AVX2_FUNCTION int laneOfFolded(__m256i low, __m256i high, __m128i wanted)
{
  const __m256i key = _mm256_broadcastd_epi32(wanted);
  const int lowMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(low, key)));
  const int highMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(high, key)));
  // A wanted key of 1603 that matches the third place of the high half sets bit 10, so the lane is
  // 3 * 16 + 10 = 58.
  const int group = _mm_cvtsi128_si32(wanted) & (foldedGroups - 1);
  return group * laneGroup + lowestBit(static_cast<unsigned>(lowMask | (highMask << 8)));
}


// The same steps as scanSse2LanesFinding, in groups of sixteen. Masking and tie-breaking must
// change in both together, or the answer would depend on the kind chosen.
template <LaneMasking masking, bool stopAtZero, LaneFinding finding>
QUORL_AVX2_FUNCTION LaneFound scanAvx2LanesFinding(const LaneQuery& query)
{
  constexpr bool folds = finding != LaneFinding::twice;
  constexpr bool inParts = finding == LaneFinding::foldedInParts;
  constexpr int partLanes = avx2PartLanes;
  const __m256i point = _mm256_set1_epi32(static_cast<int>(query.point));
  const __m256i minRange = _mm256_set1_epi32(minRangeKey(query.minRange));
  const __m256i nextGroup = _mm256_set1_epi32(1);
  int found = -1;
  std::int32_t nearest = blockedLane;
  for (int part = 0; part < query.lanes; part += partLanes)
  {
    const int end = inParts ? std::min(query.lanes, part + partLanes) : query.lanes;
    __m256i low = _mm256_set1_epi32(blockedLane);
    __m256i high = low;
    __m256i group = _mm256_setzero_si256();
    for (int lane = part; lane < end; lane += 16)
    {
      __m256i lowKeys = keysOf8<masking>(query, lane, point, minRange);
      __m256i highKeys = keysOf8<masking>(query, lane + 8, point, minRange);
      if (stopAtZero)
      {
        const int zeroAt = firstZeroOf16(lowKeys, highKeys);
        if (zeroAt >= 0)
          return answer(lane + zeroAt, 0);
      }
      if (folds)
      {
        lowKeys = _mm256_or_si256(lowKeys, group);
        highKeys = _mm256_or_si256(highKeys, group);
        group = _mm256_add_epi32(group, nextGroup);
      }
      low = _mm256_min_epi32(low, lowKeys);
      high = _mm256_min_epi32(high, highKeys);
    }
    const __m128i smallest = smallestOf8(_mm256_min_epi32(low, high));
    const std::int32_t key = _mm_cvtsi128_si32(smallest);
    if (!folds)
      return answer(key == blockedLane ? -1 : firstAvx2LaneAt<masking>(query, smallest), key);
    if (!inParts)
      return answer(key == blockedLane ? -1 : laneOfFolded(low, high, smallest), key);
    // As in the SSE2 form, the group goes before parts are compared and an equal distance leaves
    // the earlier part in place.
    const std::int32_t distanceKey = key & ~(foldedGroups - 1);
    if (key != blockedLane && distanceKey < nearest)
    {
      nearest = distanceKey;
      found = part + laneOfFolded(low, high, smallest);
    }
  }
  return answer(found, nearest);
}

template <LaneMasking masking, bool stopAtZero = false>
QUORL_AVX2_FUNCTION LaneFound scanAvx2Lanes(const LaneQuery& query)
{
  switch (findingFor(query.lanes, avx2PartLanes))
  {
  case LaneFinding::twice:
    return scanAvx2LanesFinding<masking, stopAtZero, LaneFinding::twice>(query);
  case LaneFinding::folded:
    return scanAvx2LanesFinding<masking, stopAtZero, LaneFinding::folded>(query);
  default:
    return scanAvx2LanesFinding<masking, stopAtZero, LaneFinding::foldedInParts>(query);
  }
}

QUORL_AVX2_FUNCTION __m256i onPointKeys8(const LaneQuery& query, int lane, __m256i point)
{
  return _mm256_or_si256(_mm256_xor_si256(load8(query.xy + 2 * lane), point), load8(query.block + lane));
}

QUORL_AVX2_FUNCTION LaneFound firstAvx2LaneOnPoint(const LaneQuery& query)
{
  const __m256i point = _mm256_set1_epi32(static_cast<int>(query.point));
  for (int lane = 0; lane < query.lanes; lane += 16)
  {
    const int found = firstZeroOf16(onPointKeys8(query, lane, point), onPointKeys8(query, lane + 8, point));
    if (found >= 0)
      return answer(lane + found, 0);
  }
  return answer(-1, 0);
}

// Eight lanes' keys at one corner.
QUORL_AVX2_FUNCTION __m256i cornerKeys8(__m256i xy, __m256i corner)
{
  const __m256i offset = _mm256_sub_epi16(xy, corner);
  return _mm256_madd_epi16(offset, offset);
}

// The smallest of eight keys.
QUORL_AVX2_FUNCTION std::int32_t smallestKeyOf8(__m256i keys)
{
  return _mm_cvtsi128_si32(smallestOf8(keys));
}

QUORL_AVX2_FUNCTION LaneBounds avx2Bounds(const std::int16_t* xy, int lanes)
{
  // Whole groups of eight are taken in, so places after the last lane widen the bounds if they
  // hold points outside them. At least one lane is expected here too.
  __m256i low = load8(xy);
  __m256i high = low;
  for (int lane = 8; lane < lanes; lane += 8)
  {
    const __m256i points = load8(xy + 2 * lane);
    low = _mm256_min_epi16(low, points);
    high = _mm256_max_epi16(high, points);
  }
  // Each 32-bit lane holds an (x, y) pair: fold the eight pairs into one.
  __m128i lows = _mm_min_epi16(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
  __m128i highs = _mm_max_epi16(_mm256_castsi256_si128(high), _mm256_extracti128_si256(high, 1));
  lows = _mm_min_epi16(lows, _mm_shuffle_epi32(lows, _MM_SHUFFLE(1, 0, 3, 2)));
  highs = _mm_max_epi16(highs, _mm_shuffle_epi32(highs, _MM_SHUFFLE(1, 0, 3, 2)));
  lows = _mm_min_epi16(lows, _mm_shuffle_epi32(lows, _MM_SHUFFLE(2, 3, 0, 1)));
  highs = _mm_max_epi16(highs, _mm_shuffle_epi32(highs, _MM_SHUFFLE(2, 3, 0, 1)));
  const auto lowPair = static_cast<std::uint32_t>(_mm_cvtsi128_si32(lows));
  const auto highPair = static_cast<std::uint32_t>(_mm_cvtsi128_si32(highs));
  // The order is left, top, right, bottom, the minima first, and each half gets its sign back
  // through the cast.
  return {static_cast<std::int16_t>(lowPair & 0xFFFFu), static_cast<std::int16_t>(lowPair >> 16),
          static_cast<std::int16_t>(highPair & 0xFFFFu), static_cast<std::int16_t>(highPair >> 16)};
}

QUORL_AVX2_FUNCTION void avx2Candidates(const CandidateQuery& query, int (&near)[2][candidatePoints])
{
  __m256i points[candidatePoints];
  __m256i smallest[2][candidatePoints];
  for (int point = 0; point < candidatePoints; ++point)
  {
    points[point] = _mm256_set1_epi32(static_cast<int>(query.points[point]));
    smallest[0][point] = smallest[1][point] = _mm256_set1_epi32(blockedLane);
  }
  const __m256i distanceBits = _mm256_set1_epi32(~((1 << candidateLaneBits) - 1));
  const __m256i nextLanes = _mm256_set1_epi32(8);
  // The numbers of the eight lanes at hand, raised by eight each round, which go into the low bits
  // of the keys as in candidateKey.
  __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // The last group may reach past the last lane; the places there must be blocked in both arrays,
  // or their numbers could come out as candidates.
  for (int lane = 0; lane < query.lanes; lane += 8)
  {
    const __m256i xy = load8(query.xy + 2 * lane);
    const __m256i groundBlock = load8(query.groundOnlyBlock + lane);
    const __m256i airBlock = load8(query.airOnlyBlock + lane);
    for (int point = 0; point < candidatePoints; ++point)
    {
      const __m256i key = _mm256_or_si256(_mm256_and_si256(cornerKeys8(xy, points[point]), distanceBits), lanes);
      smallest[0][point] = _mm256_min_epi32(smallest[0][point], _mm256_or_si256(key, groundBlock));
      smallest[1][point] = _mm256_min_epi32(smallest[1][point], _mm256_or_si256(key, airBlock));
    }
    lanes = _mm256_add_epi32(lanes, nextLanes);
  }
  for (int layer = 0; layer < 2; ++layer)
    for (int point = 0; point < candidatePoints; ++point)
      near[layer][point] = candidateLane(smallestKeyOf8(smallest[layer][point]));
}

// All ones in the lanes some of the candidates [first, end) is strictly
// nearer to at every corner.
QUORL_AVX2_FUNCTION __m256i coveredBy8(const __m256i (*nearer)[4], int first, int end, const __m256i (&keys)[4])
{
  // Starts with nothing covered, so a layer without candidates keeps all its lanes.
  __m256i covered = _mm256_setzero_si256();
  for (int candidate = first; candidate < end; ++candidate)
  {
    const __m256i at0 = _mm256_cmpgt_epi32(keys[0], nearer[candidate][0]);
    const __m256i at1 = _mm256_cmpgt_epi32(keys[1], nearer[candidate][1]);
    const __m256i at2 = _mm256_cmpgt_epi32(keys[2], nearer[candidate][2]);
    const __m256i at3 = _mm256_cmpgt_epi32(keys[3], nearer[candidate][3]);
    covered = _mm256_or_si256(covered, _mm256_and_si256(_mm256_and_si256(at0, at1), _mm256_and_si256(at2, at3)));
  }
  return covered;
}

// For each mask of eight lanes, the positions of its set bits in order, one
// byte each.
struct CompactionTable
{
  std::uint64_t order[256];

  CompactionTable()
  {
    for (unsigned mask = 0; mask < 256; ++mask)
    {
      // Mask 00101100 has bits 2, 3 and 5 set and gives the bytes 2, 3, 5 from the lowest up, or
      // 0x050302. The unused bytes stay 0.
      std::uint64_t positions = 0;
      int next = 0;
      for (unsigned bit = 0; bit < 8; ++bit)
        if ((mask & (1u << bit)) != 0)
          positions |= static_cast<std::uint64_t>(bit) << (8 * next++);
      order[mask] = positions;
    }
  }
};

const CompactionTable compaction;

// Moves the lanes of the mask to the front, in order.
QUORL_AVX2_FUNCTION __m256i compacted(__m256i values, __m256i order)
{
  return _mm256_permutevar8x32_epi32(values, order);
}

QUORL_AVX2_FUNCTION void store8(void* address, __m256i values)
{
  _mm256_storeu_si256(static_cast<__m256i*>(address), values);
}

QUORL_AVX2_FUNCTION int keptAvx2Lanes(const LaneCover& cover, const KeptLanes& kept)
{
  __m256i corners[4];
  for (int corner = 0; corner < 4; ++corner)
    corners[corner] = _mm256_set1_epi32(static_cast<int>(cover.corners[corner]));
  const int flyingEnd = cover.groundCandidates + cover.flyingCandidates;
  __m256i nearer[maxCoverCandidates][4];
  for (int candidate = 0; candidate < flyingEnd; ++candidate)
    for (int corner = 0; corner < 4; ++corner)
      nearer[candidate][corner] = _mm256_set1_epi32(cover.candidateKeys[candidate][corner]);
  const __m256i blocked = _mm256_set1_epi32(blockedLane);
  const __m256i nextLanes = _mm256_set1_epi32(8);
  __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  int found = 0;
  for (int lane = 0; lane < cover.count; lane += 8, lanes = _mm256_add_epi32(lanes, nextLanes))
  {
    const __m256i xy = load8(cover.xy + 2 * lane);
    const __m256i keys[4] = {cornerKeys8(xy, corners[0]), cornerKeys8(xy, corners[1]), cornerKeys8(xy, corners[2]),
                             cornerKeys8(xy, corners[3])};
    // All ones where a lane is a flyer: its entry in airOnlyBlock is 0. The mask then picks the
    // candidates to test against and rebuilds both block arrays.
    const __m256i flyers = _mm256_cmpeq_epi32(load8(cover.airOnlyBlock + lane), _mm256_setzero_si256());
    // Every lane is tested against both layers' candidates, and the mask keeps the result for its
    // own layer, as isCovered does by choosing its range.
    const __m256i covered =
      _mm256_or_si256(_mm256_andnot_si256(flyers, coveredBy8(nearer, 0, cover.groundCandidates, keys)),
                      _mm256_and_si256(flyers, coveredBy8(nearer, cover.groundCandidates, flyingEnd, keys)));
    auto open = static_cast<unsigned>(~_mm256_movemask_ps(_mm256_castsi256_ps(covered)) & 0xFF);
    // Cuts off the places after the last lane: with 13 lanes the second group starts at 8 and
    // keeps the lowest 5 bits.
    if (cover.count - lane < 8)
      open &= (1u << (cover.count - lane)) - 1;
    // Widens the eight position bytes to the 32-bit indices the permutation needs. Indices left at
    // 0 repeat the group's first lane behind the kept ones.
    const __m256i order = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&compaction.order[open])));
    // Each store writes eight places though fewer may be kept; the next store starts at the new
    // found and overwrites the surplus. As found is at most lane, the output needs room for count
    // rounded up to eight.
    store8(kept.lanes + found, compacted(lanes, order));
    store8(kept.xy + 2 * found, compacted(xy, order));
    store8(kept.airOnlyBlock + found, compacted(_mm256_andnot_si256(flyers, blocked), order));
    store8(kept.groundOnlyBlock + found, compacted(_mm256_and_si256(flyers, blocked), order));
    found += bitCount(open);
    // A partial last group does not ask, which matches the plain form.
    if (lane + 8 <= cover.count && coverGivesUp(lane + 8, found))
      return -1;
  }
  return found;
}

bool hasAvx2()
{
#if defined(__GNUC__) || defined(__clang__)
  // Safe however early the first search runs.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#else
  int registers[4] = {};
  __cpuid(registers, 1);
  // Reading the extended state register is allowed just when the first bit is set, so that test
  // has to come first. The register then tells whether the system saves the wide registers on a
  // thread switch; without that, AVX2 cannot be used even if the processor has it.
  const bool osSavesYmm = (registers[2] & (1 << 27)) != 0 && (_xgetbv(0) & 0x6) == 0x6;
  __cpuidex(registers, 7, 0);
  return osSavesYmm && (registers[1] & (1 << 5)) != 0;
#endif
}
#endif

LaneScans scansOf(LaneScanKind kind)
{
  // The functions in each set stand in the order of LaneScans' fields, so a new field needs an
  // entry at the same place in all three.
  switch (kind)
  {
#ifdef QUORL_LANES_AVX2
  case LaneScanKind::avx2:
    return {scanAvx2Lanes<LaneMasking::blocks>,       scanAvx2Lanes<LaneMasking::withMinRange>,
            scanAvx2Lanes<LaneMasking::none>,         scanAvx2Lanes<LaneMasking::blocks, true>,
            firstAvx2LaneOnPoint, avx2Bounds, avx2Candidates, keptAvx2Lanes};
#endif
#ifdef QUORL_LANES_SSE2
  case LaneScanKind::sse2:
    // SSE2 has its own searches; bounds, candidates and thinning use the plain functions.
    return {scanSse2Lanes<LaneMasking::blocks>,       scanSse2Lanes<LaneMasking::withMinRange>,
            scanSse2Lanes<LaneMasking::none>,         scanSse2Lanes<LaneMasking::blocks, true>,
            firstSse2LaneOnPoint, plainBounds, plainCandidates, keptPlainLanes};
#endif
  // Also reached by a kind that this build has no code for.
  default:
    // The plain scan tests the minimum range by itself, so one function fills both the first and
    // the second place. The vector forms need the second to apply a minimum range.
    return {scanPlainLanes<LaneMasking::blocks>,       scanPlainLanes<LaneMasking::blocks>,
            scanPlainLanes<LaneMasking::none>,         scanPlainLanes<LaneMasking::blocks, true>,
            firstPlainLaneOnPoint, plainBounds, plainCandidates, keptPlainLanes};
  }
}

std::atomic<LaneScanKind>& chosenKind()
{
  // Starts with the last kind on the list, the widest one available. As a local static it is set
  // up on first use, however early that is.
  static std::atomic<LaneScanKind> kind{availableLaneScans().back()};
  return kind;
}
} // namespace

std::vector<LaneScanKind> availableLaneScans()
{
  // Ordered from narrowest to widest, because chosenKind takes the last entry as its default.
  std::vector<LaneScanKind> kinds{LaneScanKind::plain};
#ifdef QUORL_LANES_SSE2
  kinds.push_back(LaneScanKind::sse2);
#endif
#ifdef QUORL_LANES_AVX2
  if (hasAvx2())
    kinds.push_back(LaneScanKind::avx2);
#endif
  return kinds;
}

void useLaneScan(LaneScanKind kind)
{
  // Relaxed order is enough, as no other data is handed over with the kind. The kind is not
  // checked here and has to be one that availableLaneScans lists.
  chosenKind().store(kind, std::memory_order_relaxed);
}

LaneScans chosenLaneScans()
{
  // The set is returned by value, so a caller that holds one keeps its functions when the kind
  // changes later.
  return scansOf(chosenKind().load(std::memory_order_relaxed));
}
