#include "knowledge/TargetIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr std::int32_t noIndex = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t excluded = std::numeric_limits<std::int32_t>::max();
// Squared distances between packed coordinates fit an int32 as long as the
// box is at most this wide: sentinels sit at sentinelCoordinate, farther from
// any point of the box than any two points of the box are from each other.
constexpr int maxExtent = 16383;
constexpr std::int32_t sentinelCoordinate = 32767;
constexpr int lanes = 8;
constexpr int unitsPerBucket = 16;
constexpr int maxBuckets = 64;

int roundUpToLanes(int count)
{
  return (count + lanes - 1) / lanes * lanes;
}

std::int64_t gapSquared(int value, int low, int high)
{
  const std::int64_t gap = value < low ? low - value : (value > high ? value - high : 0);
  return gap * gap;
}

bool qualifies(const SimUnit& enemy, std::int64_t distance, const TargetFilter& filter)
{
  if (enemy.flying)
    return filter.hitsAir && distance >= filter.airMinRange;
  return filter.hitsGround && distance >= filter.groundMinRange;
}
} // namespace

void TargetIndex::chooseGrid(int count, int width, int height, int& columns, int& rows) const
{
  const int cells = std::clamp(count / unitsPerBucket, 1, maxBuckets);
  const double aspect = (width + 1.0) / (height + 1.0);
  columns = std::clamp(static_cast<int>(std::lround(std::sqrt(cells * aspect))), 1, cells);
  rows = std::max(1, cells / columns);
}

void TargetIndex::addSentinels(int count)
{
  slotX.insert(slotX.end(), count, sentinelCoordinate);
  slotY.insert(slotY.end(), count, sentinelCoordinate);
  slotFlying.insert(slotFlying.end(), count, 0);
  slotIndex.insert(slotIndex.end(), count, noIndex);
  slotDistance.insert(slotDistance.end(), count, excluded);
}

void TargetIndex::build(const std::vector<SimUnit>& enemies, int left, int top, int right, int bottom)
{
  enemyList = &enemies;
  wide = right - left > maxExtent || bottom - top > maxExtent;
  slotX.clear();
  slotY.clear();
  slotFlying.clear();
  slotIndex.clear();
  slotDistance.clear();
  buckets.clear();
  slotOfIndex.clear();
  appendedBegin = 0;
  appendedCount = 0;
  if (wide)
    return;
  originX = left;
  originY = top;

  const int count = static_cast<int>(enemies.size());
  if (count == 0)
    return;
  int minX = sentinelCoordinate, minY = sentinelCoordinate, maxX = 0, maxY = 0;
  for (const SimUnit& enemy : enemies)
  {
    minX = std::min(minX, enemy.x - originX);
    maxX = std::max(maxX, enemy.x - originX);
    minY = std::min(minY, enemy.y - originY);
    maxY = std::max(maxY, enemy.y - originY);
  }
  int columns = 1, rows = 1;
  chooseGrid(count, maxX - minX, maxY - minY, columns, rows);

  bucketOfUnit.resize(count);
  bucketFill.assign(columns * rows, 0);
  for (int i = 0; i < count; ++i)
  {
    const int column = static_cast<int>(static_cast<std::int64_t>(enemies[i].x - originX - minX) * columns / (maxX - minX + 1));
    const int row = static_cast<int>(static_cast<std::int64_t>(enemies[i].y - originY - minY) * rows / (maxY - minY + 1));
    bucketOfUnit[i] = row * columns + column;
    ++bucketFill[bucketOfUnit[i]];
  }

  int slots = 0;
  for (int& fill : bucketFill)
  {
    if (fill == 0)
    {
      fill = -1;
      continue;
    }
    Bucket bucket;
    bucket.begin = slots;
    bucket.end = slots + roundUpToLanes(fill);
    bucket.left = bucket.top = sentinelCoordinate;
    bucket.right = bucket.bottom = 0;
    slots = bucket.end;
    fill = static_cast<int>(buckets.size());
    buckets.push_back(bucket);
  }
  addSentinels(slots);
  slotOfIndex.resize(count);
  for (int i = 0; i < count; ++i)
  {
    Bucket& bucket = buckets[bucketFill[bucketOfUnit[i]]];
    const int slot = bucket.begin++;
    const int x = enemies[i].x - originX;
    const int y = enemies[i].y - originY;
    slotX[slot] = x;
    slotY[slot] = y;
    slotFlying[slot] = enemies[i].flying ? 1 : 0;
    slotIndex[slot] = i;
    slotOfIndex[i] = slot;
    bucket.left = std::min(bucket.left, x);
    bucket.right = std::max(bucket.right, x);
    bucket.top = std::min(bucket.top, y);
    bucket.bottom = std::max(bucket.bottom, y);
  }
  // The fill pass advanced each begin past its members; restore the starts.
  int start = 0;
  for (Bucket& bucket : buckets)
  {
    const int end = roundUpToLanes(bucket.begin - start) + start;
    bucket.begin = start;
    start = bucket.end = end;
  }
  appendedBegin = slots;
}

void TargetIndex::scanBucket(const Bucket& bucket, const TargetFilter& filter, int x, int y, TargetChoice& best)
{
  const std::int32_t airMinimum = filter.hitsAir ? filter.airMinRange : excluded;
  const std::int32_t groundMinimum = filter.hitsGround ? filter.groundMinRange : excluded;
  const std::int32_t* xs = slotX.data();
  const std::int32_t* ys = slotY.data();
  const std::int32_t* flying = slotFlying.data();
  const std::int32_t* indices = slotIndex.data();
  std::int32_t* distances = slotDistance.data();

  std::int32_t closest = excluded;
  for (int chunk = bucket.begin; chunk < bucket.end; chunk += lanes)
  {
    std::int32_t chunkClosest = excluded;
    for (int lane = chunk; lane < chunk + lanes; ++lane)
    {
      const std::int32_t dx = xs[lane] - x;
      const std::int32_t dy = ys[lane] - y;
      const std::int32_t distance = dx * dx + dy * dy;
      const std::int32_t minimum = flying[lane] != 0 ? airMinimum : groundMinimum;
      const std::int32_t kept = distance >= minimum ? distance : excluded;
      distances[lane] = kept;
      chunkClosest = std::min(chunkClosest, kept);
    }
    closest = std::min(closest, chunkClosest);
  }
  if (closest == excluded || closest > best.distance)
    return;
  std::int32_t first = noIndex;
  for (int chunk = bucket.begin; chunk < bucket.end; chunk += lanes)
  {
    std::int32_t chunkFirst = noIndex;
    for (int lane = chunk; lane < chunk + lanes; ++lane)
      chunkFirst = std::min(chunkFirst, distances[lane] == closest ? indices[lane] : noIndex);
    first = std::min(first, chunkFirst);
  }
  // Only sentinels at that distance: the bucket holds no candidate.
  if (first == noIndex)
    return;
  if (closest < best.distance || first < best.index)
  {
    best.index = first;
    best.distance = closest;
  }
}

TargetChoice TargetIndex::scanList(int x, int y, const TargetFilter& filter) const
{
  TargetChoice best;
  best.distance = std::numeric_limits<std::int64_t>::max();
  const std::vector<SimUnit>& enemies = *enemyList;
  for (std::size_t i = 0; i < enemies.size(); ++i)
  {
    const std::int64_t dx = enemies[i].x - x;
    const std::int64_t dy = enemies[i].y - y;
    const std::int64_t distance = dx * dx + dy * dy;
    if (distance < best.distance && qualifies(enemies[i], distance, filter))
    {
      best.index = static_cast<int>(i);
      best.distance = distance;
    }
  }
  return best;
}

TargetChoice TargetIndex::nearest(int x, int y, const TargetFilter& filter)
{
  if (wide)
    return scanList(x, y, filter);
  TargetChoice best;
  best.distance = std::numeric_limits<std::int64_t>::max();
  const int localX = x - originX;
  const int localY = y - originY;

  // Start from the closest bucket so that the bound prunes the others.
  bucketBound.resize(buckets.size());
  std::size_t closestBucket = 0;
  for (std::size_t b = 0; b < buckets.size(); ++b)
  {
    const Bucket& bucket = buckets[b];
    bucketBound[b] = gapSquared(localX, bucket.left, bucket.right) + gapSquared(localY, bucket.top, bucket.bottom);
    if (bucketBound[b] < bucketBound[closestBucket])
      closestBucket = b;
  }
  if (!buckets.empty())
    scanBucket(buckets[closestBucket], filter, localX, localY, best);
  for (std::size_t b = 0; b < buckets.size(); ++b)
    if (b != closestBucket && bucketBound[b] <= best.distance)
      scanBucket(buckets[b], filter, localX, localY, best);
  if (appendedCount > 0)
  {
    Bucket appendedBucket;
    appendedBucket.begin = appendedBegin;
    appendedBucket.end = appendedBegin + roundUpToLanes(appendedCount);
    scanBucket(appendedBucket, filter, localX, localY, best);
  }
  return best;
}

void TargetIndex::removed(int index)
{
  if (wide)
    return;
  const int slot = slotOfIndex[index];
  slotX[slot] = slotY[slot] = sentinelCoordinate;
  slotFlying[slot] = 0;
  slotIndex[slot] = noIndex;
  const int last = static_cast<int>(slotOfIndex.size()) - 1;
  if (index != last)
  {
    slotOfIndex[index] = slotOfIndex[last];
    slotIndex[slotOfIndex[index]] = index;
  }
  slotOfIndex.pop_back();
}

void TargetIndex::appended(const SimUnit& unit)
{
  if (wide)
    return;
  if (appendedCount % lanes == 0)
    addSentinels(lanes);
  const int slot = appendedBegin + appendedCount++;
  slotX[slot] = unit.x - originX;
  slotY[slot] = unit.y - originY;
  slotFlying[slot] = unit.flying ? 1 : 0;
  slotIndex[slot] = static_cast<int>(slotOfIndex.size());
  slotOfIndex.push_back(slot);
}
