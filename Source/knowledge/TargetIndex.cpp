#include "knowledge/TargetIndex.h"

#include <algorithm>
#include <limits>
#include <numeric>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define QUORL_TARGET_SSE2 1
#include <emmintrin.h>
#endif

namespace
{
constexpr std::int64_t noDistance = std::numeric_limits<std::int64_t>::max();
// Above every squared distance of two packed points (at most 2 x 32766^2).
constexpr std::int32_t blocked = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t groupingThreshold = 32;
constexpr int leafSize = 16;
// Offsets within this bound keep every difference of two of them, and the
// sum of two such squares, within 16 and 32 signed bits.
constexpr int packedLimit = 16383;

bool inPackedRange(std::int64_t offset)
{
  return offset >= -packedLimit && offset <= packedLimit;
}

// Whether a unit at the squared distance passes the filter.
bool passes(bool flying, std::int64_t distance, const TargetFilter& filter)
{
  if (flying)
    return filter.hitsAir && distance >= filter.airMinRange;
  return filter.hitsGround && distance >= filter.groundMinRange;
}

std::int64_t squaredDistance(int fromX, int fromY, int toX, int toY)
{
  const std::int64_t dx = toX - fromX;
  const std::int64_t dy = toY - fromY;
  return dx * dx + dy * dy;
}

// The position of the lowest set bit of a non-zero mask.
int lowestBit(int mask)
{
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctz(static_cast<unsigned>(mask));
#else
  int bit = 0;
  for (; (mask & 1) == 0; mask >>= 1)
    ++bit;
  return bit;
#endif
}

void offer(std::int64_t distance, int index, TargetChoice& best)
{
  if (distance < best.distance || (distance == best.distance && index < best.index))
  {
    best.index = index;
    best.distance = distance;
  }
}

#ifdef QUORL_TARGET_SSE2
// A point as the interleaved 16-bit pair the lanes hold, in all four slots.
__m128i packedPoint(int x, int y)
{
  const std::uint32_t pair = (static_cast<std::uint32_t>(y) << 16) | (static_cast<std::uint32_t>(x) & 0xFFFFu);
  return _mm_set1_epi32(static_cast<int>(pair));
}

__m128i minimum(__m128i a, __m128i b)
{
  const __m128i bSmaller = _mm_cmpgt_epi32(a, b);
  return _mm_or_si128(_mm_and_si128(bSmaller, b), _mm_andnot_si128(bSmaller, a));
}

__m128i load(const void* address)
{
  return _mm_loadu_si128(static_cast<const __m128i*>(address));
}
#endif
} // namespace

TargetChoice scanForTarget(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter)
{
  TargetChoice best;
  best.distance = noDistance;
  for (std::size_t i = 0; i < side.size(); ++i)
  {
    const std::int64_t distance = squaredDistance(x, y, side[i].x, side[i].y);
    if (distance < best.distance && passes(side[i].flying, distance, filter))
    {
      best.index = static_cast<int>(i);
      best.distance = distance;
    }
  }
  return best;
}

void TargetIndex::rebuild(const std::vector<SimUnit>& side)
{
  appended.clear();
  spread = 0;
  leafCount = 0;
  for (std::vector<std::int16_t>* column : {&laneXY, &boxLow, &boxHigh})
    column->clear();
  for (std::vector<std::int32_t>* column : {&laneIndex, &laneBlock, &leafBlock, &flyerBlock, &groundBlock})
    column->clear();
  leafLowestIndex.clear();
  leafLive.clear();
  leafDirty.clear();
  packed = side.size() >= groupingThreshold;
  if (!packed)
    return;
  const auto [left, right] = std::minmax_element(side.begin(), side.end(),
                                                 [](const SimUnit& a, const SimUnit& b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(side.begin(), side.end(),
                                                 [](const SimUnit& a, const SimUnit& b) { return a.y < b.y; });
  originX = static_cast<int>((static_cast<std::int64_t>(left->x) + right->x) / 2);
  originY = static_cast<int>((static_cast<std::int64_t>(top->y) + bottom->y) / 2);
  if (!inPackedRange(static_cast<std::int64_t>(right->x) - originX) ||
      !inPackedRange(static_cast<std::int64_t>(left->x) - originX) ||
      !inPackedRange(static_cast<std::int64_t>(bottom->y) - originY) ||
      !inPackedRange(static_cast<std::int64_t>(top->y) - originY))
  {
    packed = false;
    return;
  }
  const int count = static_cast<int>(side.size());
  indexOfSlot.resize(static_cast<std::size_t>(count));
  std::iota(indexOfSlot.begin(), indexOfSlot.end(), 0);
  slotOfIndex = indexOfSlot;
  laneOfSlot.assign(static_cast<std::size_t>(count), -1);
  order.clear();
  for (int i = 0; i < count; ++i)
    if (!side[static_cast<std::size_t>(i)].flying)
      order.push_back(i);
  const int groundCount = static_cast<int>(order.size());
  for (int i = 0; i < count; ++i)
    if (side[static_cast<std::size_t>(i)].flying)
      order.push_back(i);
  split(0, groundCount, side, false);
  split(groundCount, count, side, true);
  while (leafCount % 4 != 0)
    addLeaf(0, 0, side, false);
  leafBound.resize(leafCount);
  visitedLeaf.resize(leafCount);
  visitedMinimum.resize(leafCount);
  spreadAtRebuild = spread;
}

void TargetIndex::split(int begin, int end, const std::vector<SimUnit>& side, bool flyers)
{
  if (begin == end)
    return;
  if (end - begin <= leafSize)
  {
    addLeaf(begin, end, side, flyers);
    return;
  }
  int left = side[static_cast<std::size_t>(order[static_cast<std::size_t>(begin)])].x, right = left;
  int top = side[static_cast<std::size_t>(order[static_cast<std::size_t>(begin)])].y, bottom = top;
  for (int position = begin; position < end; ++position)
  {
    const SimUnit& unit = side[static_cast<std::size_t>(order[static_cast<std::size_t>(position)])];
    left = std::min(left, unit.x);
    right = std::max(right, unit.x);
    top = std::min(top, unit.y);
    bottom = std::max(bottom, unit.y);
  }
  const bool alongX = right - left >= bottom - top;
  // Halves rounded to whole leaves, so that few leaves are left part-empty.
  const int middle = begin + std::max(leafSize, (end - begin) / 2 / leafSize * leafSize);
  std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end, [&](int a, int b) {
    const SimUnit& first = side[static_cast<std::size_t>(a)];
    const SimUnit& second = side[static_cast<std::size_t>(b)];
    return alongX ? first.x < second.x : first.y < second.y;
  });
  split(begin, middle, side, flyers);
  split(middle, end, side, flyers);
}

void TargetIndex::addLeaf(int begin, int end, const std::vector<SimUnit>& side, bool flyers)
{
  const std::size_t leaf = leafCount++;
  for (int lane = 0; lane < leafSize; ++lane)
  {
    const int position = begin + lane;
    if (position < end)
    {
      const int index = order[static_cast<std::size_t>(position)];
      const SimUnit& unit = side[static_cast<std::size_t>(index)];
      laneOfSlot[static_cast<std::size_t>(index)] = static_cast<int>(laneIndex.size());
      laneXY.push_back(static_cast<std::int16_t>(unit.x - originX));
      laneXY.push_back(static_cast<std::int16_t>(unit.y - originY));
      laneIndex.push_back(index);
      laneBlock.push_back(0);
    }
    else
    {
      laneXY.push_back(0);
      laneXY.push_back(0);
      laneIndex.push_back(-1);
      laneBlock.push_back(blocked);
    }
  }
  for (std::vector<std::int16_t>* corner : {&boxLow, &boxHigh})
    corner->insert(corner->end(), 2, 0);
  leafBlock.push_back(blocked);
  flyerBlock.push_back(flyers ? blocked : 0);
  groundBlock.push_back(flyers ? 0 : blocked);
  leafLowestIndex.push_back(std::numeric_limits<int>::max());
  leafLive.push_back(end - begin);
  leafDirty.push_back(1);
  refitLeaf(leaf);
}

void TargetIndex::refitLeaf(std::size_t leaf)
{
  int left = packedLimit, top = packedLimit, right = -packedLimit, bottom = -packedLimit;
  int lowest = std::numeric_limits<int>::max();
  const std::size_t first = leaf * leafSize;
  for (std::size_t lane = first; lane < first + leafSize; ++lane)
  {
    if (laneIndex[lane] < 0)
      continue;
    left = std::min<int>(left, laneXY[2 * lane]);
    right = std::max<int>(right, laneXY[2 * lane]);
    top = std::min<int>(top, laneXY[2 * lane + 1]);
    bottom = std::max<int>(bottom, laneXY[2 * lane + 1]);
    lowest = std::min(lowest, laneIndex[lane]);
  }
  // A leaf without live members is never measured; a point box keeps the
  // arithmetic of the measuring in range.
  const bool live = leafLive[leaf] > 0;
  if (!live)
    left = right = top = bottom = 0;
  spread += (right - left) + (bottom - top) - (boxHigh[2 * leaf] - boxLow[2 * leaf]) -
            (boxHigh[2 * leaf + 1] - boxLow[2 * leaf + 1]);
  boxLow[2 * leaf] = static_cast<std::int16_t>(left);
  boxLow[2 * leaf + 1] = static_cast<std::int16_t>(top);
  boxHigh[2 * leaf] = static_cast<std::int16_t>(right);
  boxHigh[2 * leaf + 1] = static_cast<std::int16_t>(bottom);
  leafBlock[leaf] = live ? 0 : blocked;
  leafLowestIndex[leaf] = lowest;
  leafDirty[leaf] = 0;
}

void TargetIndex::refit()
{
  if (!packed)
    return;
  for (std::size_t leaf = 0; leaf < leafCount; ++leaf)
    if (leafDirty[leaf] != 0)
      refitLeaf(leaf);
}

std::int32_t TargetIndex::measureLeaves(int x, int y, const TargetFilter& filter)
{
#ifdef QUORL_TARGET_SSE2
  const __m128i point = packedPoint(x, y);
  const __m128i zero = _mm_setzero_si128();
  const __m128i flyersOff = _mm_set1_epi32(filter.hitsAir ? 0 : -1);
  const __m128i groundOff = _mm_set1_epi32(filter.hitsGround ? 0 : -1);
  __m128i smallest = _mm_set1_epi32(blocked);
  for (std::size_t leaf = 0; leaf < leafCount; leaf += 4)
  {
    const __m128i below = _mm_sub_epi16(load(&boxLow[2 * leaf]), point);
    const __m128i above = _mm_sub_epi16(point, load(&boxHigh[2 * leaf]));
    const __m128i gap = _mm_max_epi16(_mm_max_epi16(below, above), zero);
    const __m128i bound = _mm_madd_epi16(gap, gap);
    const __m128i block = _mm_or_si128(load(&leafBlock[leaf]),
                                       _mm_or_si128(_mm_and_si128(load(&flyerBlock[leaf]), flyersOff),
                                                    _mm_and_si128(load(&groundBlock[leaf]), groundOff)));
    const __m128i blockedBound = _mm_or_si128(bound, block);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&leafBound[leaf]), blockedBound);
    smallest = minimum(smallest, blockedBound);
  }
  smallest = minimum(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(1, 0, 3, 2)));
  smallest = minimum(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(smallest);
#else
  std::int32_t smallest = blocked;
  for (std::size_t leaf = 0; leaf < leafCount; ++leaf)
  {
    const int dx = std::max({0, boxLow[2 * leaf] - x, x - boxHigh[2 * leaf]});
    const int dy = std::max({0, boxLow[2 * leaf + 1] - y, y - boxHigh[2 * leaf + 1]});
    const bool layerOff = (flyerBlock[leaf] != 0 && !filter.hitsAir) || (groundBlock[leaf] != 0 && !filter.hitsGround);
    leafBound[leaf] = leafBlock[leaf] != 0 || layerOff ? blocked : dx * dx + dy * dy;
    smallest = std::min(smallest, leafBound[leaf]);
  }
  return smallest;
#endif
}

std::size_t TargetIndex::anyLeafAt(std::int32_t bound) const
{
  for (std::size_t group = 0; group < leafCount; group += 4)
  {
#ifdef QUORL_TARGET_SSE2
    const int atBound =
      _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(load(&leafBound[group]), _mm_set1_epi32(bound))));
#else
    int atBound = 0;
    for (int lane = 0; lane < 4; ++lane)
      atBound |= leafBound[group + static_cast<std::size_t>(lane)] == bound ? 1 << lane : 0;
#endif
    if (atBound != 0)
      return group + static_cast<std::size_t>(lowestBit(atBound));
  }
  return leafCount;
}

std::int32_t TargetIndex::leafMinimum(std::size_t leaf, int x, int y, int minRange) const
{
  const std::size_t first = leaf * leafSize;
#ifdef QUORL_TARGET_SSE2
  const __m128i point = packedPoint(x, y);
  const __m128i threshold = _mm_set1_epi32(minRange);
  __m128i keys[leafSize / 4];
  for (int quarter = 0; quarter < leafSize / 4; ++quarter)
  {
    const std::size_t lane = first + 4 * static_cast<std::size_t>(quarter);
    const __m128i offset = _mm_sub_epi16(load(&laneXY[2 * lane]), point);
    const __m128i distance = _mm_madd_epi16(offset, offset);
    keys[quarter] = _mm_or_si128(distance, load(&laneBlock[lane]));
    if (minRange > 0)
      keys[quarter] = _mm_or_si128(keys[quarter], _mm_srli_epi32(_mm_cmpgt_epi32(threshold, distance), 1));
  }
  __m128i smallest = minimum(minimum(keys[0], keys[1]), minimum(keys[2], keys[3]));
  smallest = minimum(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(1, 0, 3, 2)));
  smallest = minimum(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(smallest);
#else
  std::int32_t smallest = blocked;
  for (std::size_t lane = first; lane < first + leafSize; ++lane)
    if (laneIndex[lane] >= 0)
    {
      const auto distance = static_cast<std::int32_t>(squaredDistance(x, y, laneXY[2 * lane], laneXY[2 * lane + 1]));
      if (distance >= minRange)
        smallest = std::min(smallest, distance);
    }
  return smallest;
#endif
}

int TargetIndex::lowestIndexAt(std::size_t leaf, int x, int y, std::int32_t distance) const
{
  // A lane at exactly a qualifying distance qualifies itself, so the minimum
  // range needs no second look here.
  const std::size_t first = leaf * leafSize;
#ifdef QUORL_TARGET_SSE2
  const __m128i point = packedPoint(x, y);
  const __m128i wanted = _mm_set1_epi32(distance);
  int lanes = 0;
  for (int quarter = 0; quarter < leafSize / 4; ++quarter)
  {
    const std::size_t lane = first + 4 * static_cast<std::size_t>(quarter);
    const __m128i offset = _mm_sub_epi16(load(&laneXY[2 * lane]), point);
    const __m128i key = _mm_or_si128(_mm_madd_epi16(offset, offset), load(&laneBlock[lane]));
    lanes |= _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(key, wanted))) << (4 * quarter);
  }
  int lowest = std::numeric_limits<int>::max();
  for (; lanes != 0; lanes &= lanes - 1)
    lowest = std::min(lowest, laneIndex[first + static_cast<std::size_t>(lowestBit(lanes))]);
  return lowest;
#else
  int lowest = std::numeric_limits<int>::max();
  for (std::size_t lane = first; lane < first + leafSize; ++lane)
    if (laneIndex[lane] >= 0 && squaredDistance(x, y, laneXY[2 * lane], laneXY[2 * lane + 1]) == distance)
      lowest = std::min(lowest, laneIndex[lane]);
  return lowest;
#endif
}

int TargetIndex::minRangeOf(std::size_t leaf, const TargetFilter& filter) const
{
  return flyerBlock[leaf] != 0 ? filter.airMinRange : filter.groundMinRange;
}

TargetChoice TargetIndex::nearestPacked(int x, int y, const TargetFilter& filter)
{
  TargetChoice best;
  best.distance = noDistance;
  // The leaf nearest by its box gives a first distance, and only leaves whose
  // boxes reach as near can hold a unit at least as near. Their minima come
  // first; the list order is consulted only in the leaves at the final
  // minimum, which keeps the branches few and predictable.
  const std::int32_t nearestBound = measureLeaves(x, y, filter);
  if (nearestBound == blocked)
    return best;
  const std::size_t firstLeaf = anyLeafAt(nearestBound);
  std::int32_t reached = leafMinimum(firstLeaf, x, y, minRangeOf(firstLeaf, filter));
  // Masked out below rather than overwritten: a narrow store into the bounds
  // just before their wide reload would stall the load.
  const std::size_t firstGroup = firstLeaf / 4 * 4;
  const int firstBit = 1 << (firstLeaf % 4);
  std::size_t visited = 0;
  visitedLeaf[visited] = static_cast<int>(firstLeaf);
  visitedMinimum[visited++] = reached;
  for (std::size_t group = 0; group < leafCount; group += 4)
  {
    const std::int32_t reach = reached < blocked ? reached : blocked - 1;
#ifdef QUORL_TARGET_SSE2
    const __m128i beyond = _mm_cmpgt_epi32(load(&leafBound[group]), _mm_set1_epi32(reach));
    int candidates = ~_mm_movemask_ps(_mm_castsi128_ps(beyond)) & 0xF;
#else
    int candidates = 0;
    for (int lane = 0; lane < 4; ++lane)
      candidates |= leafBound[group + static_cast<std::size_t>(lane)] <= reach ? 1 << lane : 0;
#endif
    if (group == firstGroup)
      candidates &= ~firstBit;
    while (candidates != 0)
    {
      const std::size_t leaf = group + static_cast<std::size_t>(lowestBit(candidates));
      candidates &= candidates - 1;
      if (leafBound[leaf] > reached)
        continue;
      const std::int32_t leafBest = leafMinimum(leaf, x, y, minRangeOf(leaf, filter));
      visitedLeaf[visited] = static_cast<int>(leaf);
      visitedMinimum[visited++] = leafBest;
      reached = std::min(reached, leafBest);
    }
  }
  if (reached == blocked)
    return best;
  int index = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < visited; ++i)
    if (visitedMinimum[i] == reached)
      index = std::min(index, lowestIndexAt(static_cast<std::size_t>(visitedLeaf[i]), x, y, reached));
  best.index = index;
  best.distance = reached;
  return best;
}

void TargetIndex::scanAppended(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter,
                               TargetChoice& best) const
{
  for (const int slot : appended)
  {
    const int index = indexOfSlot[static_cast<std::size_t>(slot)];
    if (index < 0)
      continue;
    const SimUnit& unit = side[static_cast<std::size_t>(index)];
    const std::int64_t distance = squaredDistance(x, y, unit.x, unit.y);
    if (passes(unit.flying, distance, filter))
      offer(distance, index, best);
  }
}

TargetChoice TargetIndex::nearest(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter)
{
  const std::int64_t offsetX = static_cast<std::int64_t>(x) - originX;
  const std::int64_t offsetY = static_cast<std::int64_t>(y) - originY;
  if (!packed || !inPackedRange(offsetX) || !inPackedRange(offsetY))
    return scanForTarget(side, x, y, filter);
  TargetChoice best = nearestPacked(static_cast<int>(offsetX), static_cast<int>(offsetY), filter);
  scanAppended(side, x, y, filter, best);
  return best;
}

void TargetIndex::moved(int index, int x, int y)
{
  if (!packed)
    return;
  const int lane = laneOfSlot[static_cast<std::size_t>(slotOfIndex[static_cast<std::size_t>(index)])];
  if (lane < 0)
    return;
  const std::int64_t offsetX = static_cast<std::int64_t>(x) - originX;
  const std::int64_t offsetY = static_cast<std::int64_t>(y) - originY;
  if (!inPackedRange(offsetX) || !inPackedRange(offsetY))
  {
    packed = false;
    return;
  }
  const std::size_t at = static_cast<std::size_t>(lane);
  laneXY[2 * at] = static_cast<std::int16_t>(offsetX);
  laneXY[2 * at + 1] = static_cast<std::int16_t>(offsetY);
  leafDirty[at / leafSize] = 1;
}

void TargetIndex::killLane(int lane)
{
  const std::size_t at = static_cast<std::size_t>(lane);
  const std::size_t leaf = at / leafSize;
  laneIndex[at] = -1;
  laneBlock[at] = blocked;
  if (--leafLive[leaf] == 0)
    leafBlock[leaf] = blocked;
  leafDirty[leaf] = 1;
}

void TargetIndex::removedBySwap(int index)
{
  if (!packed)
    return;
  const int dead = slotOfIndex[static_cast<std::size_t>(index)];
  indexOfSlot[static_cast<std::size_t>(dead)] = -1;
  if (laneOfSlot[static_cast<std::size_t>(dead)] >= 0)
    killLane(laneOfSlot[static_cast<std::size_t>(dead)]);
  const int last = static_cast<int>(slotOfIndex.size()) - 1;
  if (index != last)
  {
    const int lastSlot = slotOfIndex[static_cast<std::size_t>(last)];
    slotOfIndex[static_cast<std::size_t>(index)] = lastSlot;
    indexOfSlot[static_cast<std::size_t>(lastSlot)] = index;
    const int lane = laneOfSlot[static_cast<std::size_t>(lastSlot)];
    if (lane >= 0)
    {
      laneIndex[static_cast<std::size_t>(lane)] = index;
      int& lowest = leafLowestIndex[static_cast<std::size_t>(lane) / leafSize];
      lowest = std::min(lowest, index);
    }
  }
  slotOfIndex.pop_back();
}

void TargetIndex::erased(int index)
{
  if (!packed)
    return;
  const int dead = slotOfIndex[static_cast<std::size_t>(index)];
  indexOfSlot[static_cast<std::size_t>(dead)] = -1;
  if (laneOfSlot[static_cast<std::size_t>(dead)] >= 0)
    killLane(laneOfSlot[static_cast<std::size_t>(dead)]);
  slotOfIndex.erase(slotOfIndex.begin() + index);
  for (std::size_t i = static_cast<std::size_t>(index); i < slotOfIndex.size(); ++i)
    indexOfSlot[static_cast<std::size_t>(slotOfIndex[i])] = static_cast<int>(i);
  // The following units moved up by one; a leaf's lowest position stays a
  // bound on its members' positions.
  for (std::int32_t& position : laneIndex)
    if (position > index)
      --position;
  for (int& lowest : leafLowestIndex)
    if (lowest > index && lowest != std::numeric_limits<int>::max())
      --lowest;
}

void TargetIndex::appendedUnit()
{
  if (!packed)
    return;
  const int slot = static_cast<int>(indexOfSlot.size());
  indexOfSlot.push_back(static_cast<int>(slotOfIndex.size()));
  slotOfIndex.push_back(slot);
  laneOfSlot.push_back(-1);
  appended.push_back(slot);
}
