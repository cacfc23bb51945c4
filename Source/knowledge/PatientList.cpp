/*
 * Finds the nearest organic unit that is hurt and not yet healed this step. Building the list
 * gives each such unit a slot, with its packed offset and mask in lanes and index maps in both
 * directions; searches scan the lanes, or the units themselves once a position no longer fits.
 * Closing, moving and erasing keep slots and lanes in step with the unit vector, which is held by
 * pointer and must outlive the list's use.
 */
#include "knowledge/PatientList.h"

#include <algorithm>

void PatientList::list(const std::vector<SimUnit>& units)
{
  side = &units;
  indexOfSlot.clear();
  slotOfIndex.assign(units.size(), -1);
  int left = 0, right = 0, top = 0, bottom = 0;
  for (std::size_t i = 0; i < units.size(); ++i)
  {
    const SimUnit& unit = units[i];
    if (!unit.isOrganic || unit.health >= unit.maxHealth || unit.healedThisStep)
      continue;
    if (indexOfSlot.empty())
    {
      left = right = unit.x;
      top = bottom = unit.y;
    }
    left = std::min(left, unit.x);
    right = std::max(right, unit.x);
    top = std::min(top, unit.y);
    bottom = std::max(bottom, unit.y);
    slotOfIndex[i] = static_cast<int>(indexOfSlot.size());
    indexOfSlot.push_back(static_cast<int>(i));
  }
  // Centring doubles the spread that fits: patients from x = 0 to 8190 get origin 4095 and offsets
  // of at most 4095 either way.
  origin = LaneOrigin::centreOf(left, right, top, bottom);
  const std::size_t count = indexOfSlot.size();
  const auto lanes = static_cast<std::size_t>(lanesFor(static_cast<int>(count)));
  packedXY.assign(2 * lanes, 0);
  packedBlock.assign(lanes, blockedLane);
  packed = true;
  for (std::size_t slot = 0; slot < count; ++slot)
  {
    const SimUnit& unit = units[static_cast<std::size_t>(indexOfSlot[slot])];
    // Opened even when packing has already failed, since scanPlain reads these masks too.
    packedBlock[slot] = 0;
    packed = packed && origin.store(&packedXY[2 * slot], unit.x, unit.y);
  }
  scan = chosenLaneScans().plain;
}

int PatientList::nearest(int x, int y) const
{
  std::uint32_t point = 0;
  if (!packed || !origin.pairOf(x, y, point))
    return scanPlain(x, y);
  // Slots are in list order: the first slot at the smallest distance wins.
  const LaneQuery query{packedXY.data(), packedBlock.data(), static_cast<int>(packedBlock.size()), point, 0};
  std::int32_t distance = blockedLane;
  const int slot = scan(query, distance);
  return slot < 0 ? -1 : indexOfSlot[static_cast<std::size_t>(slot)];
}

// Reads current positions through side, so it needs no packed offsets. The strict comparison keeps
// the first of equally near patients, as the lane scan does.
int PatientList::scanPlain(int x, int y) const
{
  int found = -1;
  std::int64_t closest = 0;
  for (std::size_t slot = 0; slot < indexOfSlot.size(); ++slot)
  {
    if (packedBlock[slot] != 0)
      continue;
    const SimUnit& unit = (*side)[static_cast<std::size_t>(indexOfSlot[slot])];
    const std::int64_t dx = unit.x - x;
    const std::int64_t dy = unit.y - y;
    const std::int64_t distance = dx * dx + dy * dy;
    if (found < 0 || distance < closest)
    {
      found = indexOfSlot[slot];
      closest = distance;
    }
  }
  return found;
}

// The index must belong to a listed unit; one without a slot has -1 here.
void PatientList::close(int index)
{
  packedBlock[static_cast<std::size_t>(slotOfIndex[static_cast<std::size_t>(index)])] = blockedLane;
}

void PatientList::moved(int index, int x, int y)
{
  const int slot = slotOfIndex[static_cast<std::size_t>(index)];
  // Once a move leaves the packed range, packed stays false until the next list call.
  if (slot >= 0 && packed)
    packed = origin.store(&packedXY[2 * static_cast<std::size_t>(slot)], x, y);
}

void PatientList::erased(int index)
{
  const int slot = slotOfIndex[static_cast<std::size_t>(index)];
  slotOfIndex.erase(slotOfIndex.begin() + index);
  if (slot >= 0)
  {
    // The slots after it move up; a blocked lane keeps the groups whole.
    const std::ptrdiff_t at = slot;
    indexOfSlot.erase(indexOfSlot.begin() + at);
    packedXY.erase(packedXY.begin() + 2 * at, packedXY.begin() + 2 * at + 2);
    packedXY.insert(packedXY.end(), 2, 0);
    packedBlock.erase(packedBlock.begin() + at);
    packedBlock.push_back(blockedLane);
  }
  // Indices after the erased unit drop by one even if it had no slot. With slots holding 1, 3, 4,
  // erasing unit 3 leaves 1, 4, which becomes 1, 3; the reverse map is then rewritten to match.
  for (int& position : indexOfSlot)
    if (position > index)
      --position;
  for (std::size_t at = 0; at < indexOfSlot.size(); ++at)
    slotOfIndex[static_cast<std::size_t>(indexOfSlot[at])] = static_cast<int>(at);
}
