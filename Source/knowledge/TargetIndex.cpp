#include "knowledge/TargetIndex.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace
{
constexpr std::int64_t noDistance = std::numeric_limits<std::int64_t>::max();
constexpr std::size_t groupingThreshold = 32;
constexpr int leafSize = 16;
constexpr int flyersMask = 1;
constexpr int groundMask = 2;

bool isBetter(std::int64_t distance, int index, const TargetChoice& best)
{
  return distance < best.distance || (distance == best.distance && index < best.index);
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
  const int count = static_cast<int>(side.size());
  grouped = side.size() >= groupingThreshold;
  appended.clear();
  leafBegin.clear();
  leafEnd.clear();
  if (!grouped)
    return;
  indexOfSlot.resize(count);
  std::iota(indexOfSlot.begin(), indexOfSlot.end(), 0);
  slotOfIndex = indexOfSlot;
  order = indexOfSlot;
  leafOfSlot.assign(count, -1);
  orderOfSlot.assign(count, -1);
  split(0, count, side);
  for (int position = 0; position < count; ++position)
    orderOfSlot[order[position]] = position;
  const std::size_t leaves = leafBegin.size();
  for (std::vector<int>* column : {&leafLeft, &leafTop, &leafRight, &leafBottom, &leafLowestIndex, &leafLayers})
    column->resize(leaves);
  leafBound.resize(leaves);
}

void TargetIndex::split(int begin, int end, const std::vector<SimUnit>& side)
{
  if (end - begin <= leafSize)
  {
    const int leaf = static_cast<int>(leafBegin.size());
    leafBegin.push_back(begin);
    leafEnd.push_back(end);
    for (int position = begin; position < end; ++position)
      leafOfSlot[order[position]] = leaf;
    return;
  }
  int left = side[order[begin]].x, right = left, top = side[order[begin]].y, bottom = top;
  for (int position = begin; position < end; ++position)
  {
    const SimUnit& unit = side[order[position]];
    left = std::min(left, unit.x);
    right = std::max(right, unit.x);
    top = std::min(top, unit.y);
    bottom = std::max(bottom, unit.y);
  }
  const bool alongX = right - left >= bottom - top;
  const int middle = begin + (end - begin) / 2;
  std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end, [&](int a, int b) {
    return alongX ? side[a].x < side[b].x : side[a].y < side[b].y;
  });
  split(begin, middle, side);
  split(middle, end, side);
}

void TargetIndex::refitLeaf(std::size_t leaf)
{
  int left = std::numeric_limits<int>::max(), top = left;
  int right = std::numeric_limits<int>::min(), bottom = right;
  int lowest = std::numeric_limits<int>::max();
  int flyers = 0, groundUnits = 0;
  for (int position = leafBegin[leaf]; position < leafEnd[leaf]; ++position)
  {
    if (packedIndex[position] < 0)
      continue;
    left = std::min(left, packedX[position]);
    right = std::max(right, packedX[position]);
    top = std::min(top, packedY[position]);
    bottom = std::max(bottom, packedY[position]);
    lowest = std::min(lowest, packedIndex[position]);
    ++(packedFlying[position] != 0 ? flyers : groundUnits);
  }
  // A leaf without live members is never measured; a point box keeps the
  // arithmetic of the measuring loop in range.
  if (flyers + groundUnits == 0)
    left = right = top = bottom = 0;
  leafLeft[leaf] = left;
  leafRight[leaf] = right;
  leafTop[leaf] = top;
  leafBottom[leaf] = bottom;
  leafLowestIndex[leaf] = lowest;
  leafLayers[leaf] = (flyers > 0 ? flyersMask : 0) | (groundUnits > 0 ? groundMask : 0);
}

void TargetIndex::refit(const std::vector<SimUnit>& side)
{
  if (!grouped)
    return;
  const std::size_t count = order.size();
  packedX.resize(count);
  packedY.resize(count);
  packedFlying.resize(count);
  packedIndex.resize(count);
  for (std::size_t position = 0; position < count; ++position)
  {
    const int index = indexOfSlot[order[position]];
    packedIndex[position] = index;
    if (index < 0)
      continue;
    const SimUnit& unit = side[static_cast<std::size_t>(index)];
    packedX[position] = unit.x;
    packedY[position] = unit.y;
    packedFlying[position] = unit.flying ? 1 : 0;
  }
  for (std::size_t leaf = 0; leaf < leafBegin.size(); ++leaf)
    refitLeaf(leaf);
}

void TargetIndex::scanLeaf(std::size_t leaf, int x, int y, const TargetFilter& filter, TargetChoice& best) const
{
  for (int position = leafBegin[leaf]; position < leafEnd[leaf]; ++position)
  {
    const int index = packedIndex[position];
    if (index < 0)
      continue;
    const std::int64_t distance = squaredDistance(x, y, packedX[position], packedY[position]);
    if (isBetter(distance, index, best) && passes(packedFlying[position] != 0, distance, filter))
    {
      best.index = index;
      best.distance = distance;
    }
  }
}

void TargetIndex::scanAppended(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter,
                               TargetChoice& best) const
{
  for (const int slot : appended)
  {
    const int index = indexOfSlot[slot];
    if (index < 0)
      continue;
    const SimUnit& unit = side[static_cast<std::size_t>(index)];
    const std::int64_t distance = squaredDistance(x, y, unit.x, unit.y);
    if (isBetter(distance, index, best) && passes(unit.flying, distance, filter))
    {
      best.index = index;
      best.distance = distance;
    }
  }
}

TargetChoice TargetIndex::nearest(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter)
{
  if (!grouped)
    return scanForTarget(side, x, y, filter);
  TargetChoice best;
  best.distance = noDistance;
  // Measure every box, scan the nearest one, then the others that could
  // still hold a unit at least as near.
  const std::size_t leaves = leafBegin.size();
  const int wanted = (filter.hitsAir ? flyersMask : 0) | (filter.hitsGround ? groundMask : 0);
  const std::int64_t pointX = x;
  const std::int64_t pointY = y;
  // No iteration depends on another, so the measuring runs in parallel.
  for (std::size_t leaf = 0; leaf < leaves; ++leaf)
  {
    const std::int64_t dx = std::max<std::int64_t>({0, leafLeft[leaf] - pointX, pointX - leafRight[leaf]});
    const std::int64_t dy = std::max<std::int64_t>({0, leafTop[leaf] - pointY, pointY - leafBottom[leaf]});
    leafBound[leaf] = (leafLayers[leaf] & wanted) != 0 ? dx * dx + dy * dy : noDistance;
  }
  std::size_t nearestLeaf = 0;
  std::int64_t nearestBound = noDistance;
  // Of equally near leaves the one holding the earliest unit goes first: on
  // stacked units it settles the choice at once.
  int nearestLowest = std::numeric_limits<int>::max();
  for (std::size_t leaf = 0; leaf < leaves; ++leaf)
  {
    const bool nearer = leafBound[leaf] < nearestBound ||
                        (leafBound[leaf] == nearestBound && leafLowestIndex[leaf] < nearestLowest);
    nearestBound = nearer ? leafBound[leaf] : nearestBound;
    nearestLowest = nearer ? leafLowestIndex[leaf] : nearestLowest;
    nearestLeaf = nearer ? leaf : nearestLeaf;
  }
  if (nearestBound != noDistance)
    scanLeaf(nearestLeaf, x, y, filter, best);
  for (std::size_t leaf = 0; leaf < leaves; ++leaf)
  {
    const std::int64_t lowest = leafBound[leaf];
    if (leaf == nearestLeaf || lowest == noDistance || lowest > best.distance)
      continue;
    if (lowest == best.distance && leafLowestIndex[leaf] > best.index)
      continue;
    scanLeaf(leaf, x, y, filter, best);
  }
  scanAppended(side, x, y, filter, best);
  return best;
}

void TargetIndex::removedBySwap(int index)
{
  if (!grouped)
    return;
  const int dead = slotOfIndex[static_cast<std::size_t>(index)];
  indexOfSlot[static_cast<std::size_t>(dead)] = -1;
  if (orderOfSlot[static_cast<std::size_t>(dead)] >= 0)
    packedIndex[static_cast<std::size_t>(orderOfSlot[static_cast<std::size_t>(dead)])] = -1;
  const int last = static_cast<int>(slotOfIndex.size()) - 1;
  if (index != last)
  {
    const int moved = slotOfIndex[static_cast<std::size_t>(last)];
    slotOfIndex[static_cast<std::size_t>(index)] = moved;
    indexOfSlot[static_cast<std::size_t>(moved)] = index;
    const int position = orderOfSlot[static_cast<std::size_t>(moved)];
    if (position >= 0)
    {
      packedIndex[static_cast<std::size_t>(position)] = index;
      int& lowest = leafLowestIndex[static_cast<std::size_t>(leafOfSlot[static_cast<std::size_t>(moved)])];
      lowest = std::min(lowest, index);
    }
  }
  slotOfIndex.pop_back();
}

void TargetIndex::erased(int index)
{
  if (!grouped)
    return;
  // The shifted units' lower positions reach the boxes at the next refit,
  // which comes before the next search of this side.
  indexOfSlot[static_cast<std::size_t>(slotOfIndex[static_cast<std::size_t>(index)])] = -1;
  slotOfIndex.erase(slotOfIndex.begin() + index);
  for (std::size_t i = static_cast<std::size_t>(index); i < slotOfIndex.size(); ++i)
    indexOfSlot[static_cast<std::size_t>(slotOfIndex[i])] = static_cast<int>(i);
}

void TargetIndex::appendedUnit()
{
  if (!grouped)
    return;
  const int slot = static_cast<int>(indexOfSlot.size());
  indexOfSlot.push_back(static_cast<int>(slotOfIndex.size()));
  slotOfIndex.push_back(slot);
  orderOfSlot.push_back(-1);
  leafOfSlot.push_back(-1);
  appended.push_back(slot);
}
