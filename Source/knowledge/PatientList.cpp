#include "knowledge/PatientList.h"

#include <algorithm>

void PatientList::list(const std::vector<SimUnit>& side)
{
  indexOfSlot.clear();
  slotX.clear();
  slotY.clear();
  slotBlock.clear();
  slotOfIndex.assign(side.size(), -1);
  for (std::size_t i = 0; i < side.size(); ++i)
  {
    const SimUnit& unit = side[i];
    if (unit.isOrganic && unit.health < unit.maxHealth && !unit.healedThisStep)
    {
      slotOfIndex[i] = static_cast<int>(indexOfSlot.size());
      indexOfSlot.push_back(static_cast<int>(i));
      slotX.push_back(unit.x);
      slotY.push_back(unit.y);
      slotBlock.push_back(0);
    }
  }
  pack();
}

void PatientList::pack()
{
  packed = false;
  if (indexOfSlot.empty())
    return;
  const auto [left, right] = std::minmax_element(slotX.begin(), slotX.end());
  const auto [top, bottom] = std::minmax_element(slotY.begin(), slotY.end());
  originX = static_cast<int>((static_cast<std::int64_t>(*left) + *right) / 2);
  originY = static_cast<int>((static_cast<std::int64_t>(*top) + *bottom) / 2);
  if (!inPackedRange(static_cast<std::int64_t>(*right) - originX) ||
      !inPackedRange(static_cast<std::int64_t>(*left) - originX) ||
      !inPackedRange(static_cast<std::int64_t>(*bottom) - originY) ||
      !inPackedRange(static_cast<std::int64_t>(*top) - originY))
    return;
  const std::size_t count = indexOfSlot.size();
  const auto lanes = static_cast<std::size_t>(lanesFor(static_cast<int>(count)));
  packedXY.assign(2 * lanes, 0);
  packedBlock.assign(lanes, blockedLane);
  for (std::size_t slot = 0; slot < count; ++slot)
  {
    packedXY[2 * slot] = static_cast<std::int16_t>(slotX[slot] - originX);
    packedXY[2 * slot + 1] = static_cast<std::int16_t>(slotY[slot] - originY);
    packedBlock[slot] = slotBlock[slot];
  }
  scan = chosenLaneScans().plain;
  packed = true;
}

int PatientList::nearest(int x, int y) const
{
  const std::int64_t offsetX = static_cast<std::int64_t>(x) - originX;
  const std::int64_t offsetY = static_cast<std::int64_t>(y) - originY;
  if (packed && inPackedRange(offsetX) && inPackedRange(offsetY))
    return scanPacked(static_cast<int>(offsetX), static_cast<int>(offsetY));
  return scanPlain(x, y);
}

int PatientList::scanPlain(int x, int y) const
{
  int found = -1;
  std::int64_t closest = 0;
  for (std::size_t slot = 0; slot < indexOfSlot.size(); ++slot)
  {
    if (slotBlock[slot] != 0)
      continue;
    const std::int64_t dx = slotX[slot] - x;
    const std::int64_t dy = slotY[slot] - y;
    const std::int64_t distance = dx * dx + dy * dy;
    if (found < 0 || distance < closest)
    {
      found = indexOfSlot[slot];
      closest = distance;
    }
  }
  return found;
}

int PatientList::scanPacked(int x, int y) const
{
  // Slots are in list order: the first slot at the smallest distance wins.
  const LaneQuery query{packedXY.data(), packedBlock.data(), static_cast<int>(packedBlock.size()),
                        packedPair(x, y), 0};
  std::int32_t distance = blockedLane;
  const int slot = scan(query, distance);
  return slot < 0 ? -1 : indexOfSlot[static_cast<std::size_t>(slot)];
}

void PatientList::close(int index)
{
  const int slot = slotOfIndex[static_cast<std::size_t>(index)];
  slotBlock[static_cast<std::size_t>(slot)] = blockedLane;
  if (packed)
    packedBlock[static_cast<std::size_t>(slot)] = blockedLane;
}

void PatientList::moved(int index, int x, int y)
{
  const int slot = slotOfIndex[static_cast<std::size_t>(index)];
  if (slot < 0)
    return;
  const std::size_t at = static_cast<std::size_t>(slot);
  slotX[at] = x;
  slotY[at] = y;
  if (!packed)
    return;
  const std::int64_t offsetX = static_cast<std::int64_t>(x) - originX;
  const std::int64_t offsetY = static_cast<std::int64_t>(y) - originY;
  if (!inPackedRange(offsetX) || !inPackedRange(offsetY))
  {
    packed = false;
    return;
  }
  packedXY[2 * at] = static_cast<std::int16_t>(offsetX);
  packedXY[2 * at + 1] = static_cast<std::int16_t>(offsetY);
}

void PatientList::erased(int index)
{
  const int slot = slotOfIndex[static_cast<std::size_t>(index)];
  slotOfIndex.erase(slotOfIndex.begin() + index);
  if (slot >= 0)
  {
    const std::ptrdiff_t at = slot;
    indexOfSlot.erase(indexOfSlot.begin() + at);
    slotX.erase(slotX.begin() + at);
    slotY.erase(slotY.begin() + at);
    slotBlock.erase(slotBlock.begin() + at);
  }
  for (int& position : indexOfSlot)
    if (position > index)
      --position;
  for (std::size_t at = 0; at < indexOfSlot.size(); ++at)
    slotOfIndex[static_cast<std::size_t>(indexOfSlot[at])] = static_cast<int>(at);
  if (slot >= 0)
    pack();
}
