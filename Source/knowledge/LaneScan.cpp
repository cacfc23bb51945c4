#include "knowledge/LaneScan.h"

#include <atomic>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define QUORL_LANES_SSE2 1
#include <emmintrin.h>
#if defined(__GNUC__) || defined(__clang__)
#define QUORL_LANES_AVX2 1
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

// What a scan lifts out of the search: blocked lanes, those and lanes within
// the minimum range, or nothing.
enum class LaneMasking
{
  blocks,
  withMinRange,
  none
};

// With stopAtZero, the first lane at distance 0 ends a scan: nothing is
// nearer, and no later lane comes first.
template <LaneMasking masking, bool stopAtZero = false>
int scanPlainLanes(const LaneQuery& query, std::int32_t& best)
{
  const int x = static_cast<std::int16_t>(query.point & 0xFFFFu);
  const int y = static_cast<std::int16_t>(query.point >> 16);
  best = blockedLane;
  int found = -1;
  for (int lane = 0; lane < query.lanes; ++lane)
  {
    const int dx = query.xy[2 * lane] - x;
    const int dy = query.xy[2 * lane + 1] - y;
    const std::int32_t key = dx * dx + dy * dy;
    const bool counts = masking == LaneMasking::none || (query.block[lane] == 0 && key >= query.minRange);
    if (counts && key < best)
    {
      best = key;
      found = lane;
      if (stopAtZero && key == 0)
        return lane;
    }
  }
  return found;
}

// Few lanes are measured again to find the first at the smallest key; many
// are cheaper to follow lane by lane while measuring.
constexpr int followedLanes = 128;

#ifdef QUORL_LANES_SSE2
__m128i minimum(__m128i a, __m128i b)
{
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
  const __m128i offset = _mm_sub_epi16(load(query.xy + 2 * lane), point);
  const __m128i distance = _mm_madd_epi16(offset, offset);
  if (masking == LaneMasking::none)
    return distance;
  __m128i key = _mm_or_si128(distance, load(query.block + lane));
  if (masking == LaneMasking::withMinRange)
    key = _mm_or_si128(key, _mm_srli_epi32(_mm_cmpgt_epi32(minRange, distance), 1));
  return key;
}

__m128i select(__m128i mask, __m128i chosen, __m128i otherwise)
{
  return _mm_or_si128(_mm_and_si128(mask, chosen), _mm_andnot_si128(mask, otherwise));
}

// Keeps, per position, the smallest key and where it was first seen: a key
// replaces the kept one only when strictly nearer.
void keepNearer4(__m128i& smallest, __m128i& seenAt, __m128i keys, __m128i now)
{
  const __m128i nearer = _mm_cmpgt_epi32(smallest, keys);
  smallest = select(nearer, keys, smallest);
  seenAt = select(nearer, now, seenAt);
}

// Every position holds the smallest of the four keys: it stays in a register
// for what follows, which waits on it.
__m128i smallestOf4(__m128i keys)
{
  keys = minimum(keys, _mm_shuffle_epi32(keys, _MM_SHUFFLE(1, 0, 3, 2)));
  return minimum(keys, _mm_shuffle_epi32(keys, _MM_SHUFFLE(2, 3, 0, 1)));
}

template <LaneMasking masking>
int firstSse2LaneAt(const LaneQuery& query, __m128i wanted)
{
  const __m128i point = _mm_set1_epi32(static_cast<int>(query.point));
  const __m128i minRange = _mm_set1_epi32(query.minRange);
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
  const int mask = lowMask | (highMask << 4);
  return mask == 0 ? -1 : lowestBit(static_cast<unsigned>(mask));
}

template <LaneMasking masking, bool stopAtZero = false>
int scanSse2Lanes(const LaneQuery& query, std::int32_t& best)
{
  const bool follow = query.lanes >= followedLanes;
  const __m128i point = _mm_set1_epi32(static_cast<int>(query.point));
  const __m128i minRange = _mm_set1_epi32(query.minRange);
  const __m128i blocked = _mm_set1_epi32(blockedLane);
  __m128i low = blocked;
  __m128i high = blocked;
  // Per position, the group of eight lanes in which its key was kept.
  __m128i lowGroup = blocked;
  __m128i highGroup = blocked;
  __m128i group = _mm_setzero_si128();
  const __m128i nextGroup = _mm_set1_epi32(1);
  for (int lane = 0; lane < query.lanes; lane += 8)
  {
    const __m128i lowKeys = keysOf<masking>(query, lane, point, minRange);
    const __m128i highKeys = keysOf<masking>(query, lane + 4, point, minRange);
    if (stopAtZero)
    {
      const int zeroAt = firstZeroOf8(lowKeys, highKeys);
      if (zeroAt >= 0)
      {
        best = 0;
        return lane + zeroAt;
      }
    }
    if (follow)
    {
      keepNearer4(low, lowGroup, lowKeys, group);
      keepNearer4(high, highGroup, highKeys, group);
      group = _mm_add_epi32(group, nextGroup);
    }
    else
    {
      low = minimum(low, lowKeys);
      high = minimum(high, highKeys);
    }
  }
  const __m128i wanted = smallestOf4(minimum(low, high));
  best = _mm_cvtsi128_si32(wanted);
  if (best == blockedLane)
    return -1;
  if (!follow)
    return firstSse2LaneAt<masking>(query, wanted);
  const __m128i lowLanes = _mm_add_epi32(_mm_slli_epi32(lowGroup, 3), _mm_setr_epi32(0, 1, 2, 3));
  const __m128i highLanes = _mm_add_epi32(_mm_slli_epi32(highGroup, 3), _mm_setr_epi32(4, 5, 6, 7));
  const __m128i lowFirst = select(_mm_cmpeq_epi32(low, wanted), lowLanes, blocked);
  const __m128i highFirst = select(_mm_cmpeq_epi32(high, wanted), highLanes, blocked);
  return _mm_cvtsi128_si32(smallestOf4(minimum(lowFirst, highFirst)));
}
#endif

#ifdef QUORL_LANES_AVX2
template <LaneMasking masking>
QUORL_AVX2_FUNCTION __m256i keysOf8(const LaneQuery& query, int lane, __m256i point, __m256i minRange)
{
  const __m256i offset =
    _mm256_sub_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(query.xy + 2 * lane)), point);
  const __m256i distance = _mm256_madd_epi16(offset, offset);
  if (masking == LaneMasking::none)
    return distance;
  __m256i key = _mm256_or_si256(distance, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(query.block + lane)));
  if (masking == LaneMasking::withMinRange)
    key = _mm256_or_si256(key, _mm256_srli_epi32(_mm256_cmpgt_epi32(minRange, distance), 1));
  return key;
}

// As smallestOf4, of eight keys.
QUORL_AVX2_FUNCTION __m128i smallestOf8(__m256i keys)
{
  __m128i smallest = _mm_min_epi32(_mm256_castsi256_si128(keys), _mm256_extracti128_si256(keys, 1));
  smallest = _mm_min_epi32(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(1, 0, 3, 2)));
  return _mm_min_epi32(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
}

// As keepNearer4, eight lanes at a time.
QUORL_AVX2_FUNCTION void keepNearer(__m256i& smallest, __m256i& seenAt, __m256i keys, __m256i now)
{
  const __m256i nearer = _mm256_cmpgt_epi32(smallest, keys);
  smallest = _mm256_min_epi32(smallest, keys);
  seenAt = _mm256_blendv_epi8(seenAt, now, nearer);
}

template <LaneMasking masking>
QUORL_AVX2_FUNCTION int firstAvx2LaneAt(const LaneQuery& query, __m128i smallest)
{
  const __m256i point = _mm256_set1_epi32(static_cast<int>(query.point));
  const __m256i minRange = _mm256_set1_epi32(query.minRange);
  const __m256i wanted = _mm256_broadcastd_epi32(smallest);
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
  const __m256i zeros = _mm256_cmpeq_epi32(_mm256_min_epu32(low, high), zero);
  if (_mm256_testz_si256(zeros, zeros))
    return -1;
  const int lowMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(low, zero)));
  const int highMask = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(high, zero)));
  return lowestBit(static_cast<unsigned>(lowMask | (highMask << 8)));
}

template <LaneMasking masking, bool stopAtZero = false>
QUORL_AVX2_FUNCTION int scanAvx2Lanes(const LaneQuery& query, std::int32_t& best)
{
  const bool follow = query.lanes >= followedLanes;
  const __m256i point = _mm256_set1_epi32(static_cast<int>(query.point));
  const __m256i minRange = _mm256_set1_epi32(query.minRange);
  const __m256i blocked = _mm256_set1_epi32(blockedLane);
  __m256i low = blocked;
  __m256i high = blocked;
  // Per position, the group of sixteen lanes in which its key was kept.
  __m256i lowGroup = blocked;
  __m256i highGroup = blocked;
  __m256i group = _mm256_setzero_si256();
  const __m256i nextGroup = _mm256_set1_epi32(1);
  for (int lane = 0; lane < query.lanes; lane += 16)
  {
    const __m256i lowKeys = keysOf8<masking>(query, lane, point, minRange);
    const __m256i highKeys = keysOf8<masking>(query, lane + 8, point, minRange);
    if (stopAtZero)
    {
      const int zeroAt = firstZeroOf16(lowKeys, highKeys);
      if (zeroAt >= 0)
      {
        best = 0;
        return lane + zeroAt;
      }
    }
    if (follow)
    {
      keepNearer(low, lowGroup, lowKeys, group);
      keepNearer(high, highGroup, highKeys, group);
      group = _mm256_add_epi32(group, nextGroup);
    }
    else
    {
      low = _mm256_min_epi32(low, lowKeys);
      high = _mm256_min_epi32(high, highKeys);
    }
  }
  const __m128i smallest = smallestOf8(_mm256_min_epi32(low, high));
  best = _mm_cvtsi128_si32(smallest);
  if (best == blockedLane)
    return -1;
  if (!follow)
    return firstAvx2LaneAt<masking>(query, smallest);
  // Of the positions that hold the smallest key, the lowest lane.
  const __m256i wanted = _mm256_broadcastd_epi32(smallest);
  const __m256i lowLanes = _mm256_add_epi32(_mm256_slli_epi32(lowGroup, 4), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i highLanes =
    _mm256_add_epi32(_mm256_slli_epi32(highGroup, 4), _mm256_setr_epi32(8, 9, 10, 11, 12, 13, 14, 15));
  const __m256i lowFirst = _mm256_blendv_epi8(blocked, lowLanes, _mm256_cmpeq_epi32(low, wanted));
  const __m256i highFirst = _mm256_blendv_epi8(blocked, highLanes, _mm256_cmpeq_epi32(high, wanted));
  return _mm_cvtsi128_si32(smallestOf8(_mm256_min_epi32(lowFirst, highFirst)));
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
  const bool osSavesYmm = (registers[2] & (1 << 27)) != 0 && (_xgetbv(0) & 0x6) == 0x6;
  __cpuidex(registers, 7, 0);
  return osSavesYmm && (registers[1] & (1 << 5)) != 0;
#endif
}
#endif

LaneScans scansOf(LaneScanKind kind)
{
  switch (kind)
  {
#ifdef QUORL_LANES_AVX2
  case LaneScanKind::avx2:
    return {scanAvx2Lanes<LaneMasking::blocks>, scanAvx2Lanes<LaneMasking::withMinRange>,
            scanAvx2Lanes<LaneMasking::none>, scanAvx2Lanes<LaneMasking::blocks, true>};
#endif
#ifdef QUORL_LANES_SSE2
  case LaneScanKind::sse2:
    return {scanSse2Lanes<LaneMasking::blocks>, scanSse2Lanes<LaneMasking::withMinRange>,
            scanSse2Lanes<LaneMasking::none>, scanSse2Lanes<LaneMasking::blocks, true>};
#endif
  default:
    return {scanPlainLanes<LaneMasking::blocks>, scanPlainLanes<LaneMasking::blocks>,
            scanPlainLanes<LaneMasking::none>, scanPlainLanes<LaneMasking::blocks, true>};
  }
}

std::atomic<LaneScanKind>& chosenKind()
{
  static std::atomic<LaneScanKind> kind{availableLaneScans().back()};
  return kind;
}
} // namespace

std::vector<LaneScanKind> availableLaneScans()
{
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
  chosenKind().store(kind, std::memory_order_relaxed);
}

LaneScans chosenLaneScans()
{
  return scansOf(chosenKind().load(std::memory_order_relaxed));
}
