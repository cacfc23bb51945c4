#include "knowledge/PatientList.h"

#include <algorithm>
#include <limits>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define QUORL_PATIENTS_SSE2 1
#include <emmintrin.h>
#endif

namespace
{
// Above every squared distance of two packed points (at most 2 x 32766^2).
constexpr std::int32_t blocked = std::numeric_limits<std::int32_t>::max();
// Offsets within this bound keep every difference of two of them, and the
// sum of two such squares, within 16 and 32 signed bits.
constexpr int packedLimit = 16383;

bool inPackedRange(std::int64_t offset)
{
  return offset >= -packedLimit && offset <= packedLimit;
}
} // namespace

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
  const std::size_t padded = (count + 3) / 4 * 4;
  packedXY.assign(2 * padded, 0);
  packedBlock.assign(padded, blocked);
  for (std::size_t slot = 0; slot < count; ++slot)
  {
    packedXY[2 * slot] = static_cast<std::int16_t>(slotX[slot] - originX);
    packedXY[2 * slot + 1] = static_cast<std::int16_t>(slotY[slot] - originY);
    packedBlock[slot] = slotBlock[slot];
  }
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

#ifdef QUORL_PATIENTS_SSE2
int PatientList::scanPacked(int x, int y) const
{
  const std::uint32_t pair = (static_cast<std::uint32_t>(y) << 16) | (static_cast<std::uint32_t>(x) & 0xFFFFu);
  const __m128i point = _mm_set1_epi32(static_cast<int>(pair));
  const std::size_t padded = packedBlock.size();
  const auto keyAt = [&](std::size_t slot) {
    const __m128i offset =
      _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&packedXY[2 * slot])), point);
    return _mm_or_si128(_mm_madd_epi16(offset, offset),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(&packedBlock[slot])));
  };
  const auto minimum = [](__m128i a, __m128i b) {
    const __m128i bSmaller = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(bSmaller, b), _mm_andnot_si128(bSmaller, a));
  };
  __m128i smallest = _mm_set1_epi32(blocked);
  for (std::size_t slot = 0; slot < padded; slot += 4)
    smallest = minimum(smallest, keyAt(slot));
  smallest = minimum(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(1, 0, 3, 2)));
  smallest = minimum(smallest, _mm_shuffle_epi32(smallest, _MM_SHUFFLE(2, 3, 0, 1)));
  if (_mm_cvtsi128_si32(smallest) == blocked)
    return -1;
  // Slots are in list order: the first slot at the smallest distance wins.
  for (std::size_t slot = 0; slot < padded; slot += 4)
  {
    const int atSmallest = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(keyAt(slot), smallest)));
    for (int lane = 0; lane < 4; ++lane)
      if ((atSmallest >> lane & 1) != 0)
        return indexOfSlot[slot + static_cast<std::size_t>(lane)];
  }
  return -1;
}
#else
int PatientList::scanPacked(int x, int y) const
{
  return scanPlain(x + originX, y + originY);
}
#endif

void PatientList::close(int index)
{
  const int slot = slotOfIndex[static_cast<std::size_t>(index)];
  slotBlock[static_cast<std::size_t>(slot)] = blocked;
  if (packed)
    packedBlock[static_cast<std::size_t>(slot)] = blocked;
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
