#include "knowledge/TargetShortlist.h"

#include <algorithm>
#include <cstring>

namespace
{
// A shortlist keeping more than this share of the side is not worth its upkeep.
constexpr int keptShareNumerator = 3;
constexpr int keptShareDenominator = 4;
// The longest wait, in half-steps, after a try that did not pay.
constexpr int longestBackoff = 32;
// Choices that may reuse the last excluders before new ones are sought.
constexpr int renewExcludersEvery = 4;
} // namespace

void TargetShortlist::reset()
{
  cancel();
  excluders.clear();
  wait = 0;
  backoff = 1;
  // The first half-step of a run plays every unit.
  searches = shortlistSearchesFrom;
}

void TargetShortlist::choose(const SideLanes& lanes, const LaneScans& scans, const SearchBox& searchers)
{
  box = searchers;
  refresh(lanes, scans);
}

bool TargetShortlist::mostlyInside(const SideLanes& lanes) const
{
  // A unit inside the box is nearer to itself than any other unit is, there:
  // no unit excludes it.
  const int sample = std::min(lanes.count, coverSampleLanes);
  int inside = 0;
  for (int lane = 0; lane < sample; ++lane)
  {
    const int x = lanes.xy[2 * lane] / laneScale;
    const int y = lanes.xy[2 * lane + 1] / laneScale;
    inside += x >= box.left && x <= box.right && y >= box.top && y <= box.bottom ? 1 : 0;
  }
  return coverGivesUp(sample, inside);
}

void TargetShortlist::refresh(const SideLanes& lanes, const LaneScans& scans)
{
  needsChoice = false;
  // After a try that did not pay, a cheap look may tell that this one would
  // not either.
  if (backoff > 1 && mostlyInside(lanes))
    return failed();
  // The candidates' keys are written below, as many as there are.
  LaneCover cover;
  cover.xy = lanes.xy;
  cover.airOnlyBlock = lanes.airOnlyBlock;
  cover.count = lanes.count;
  cover.corners[0] = packedPair(box.left, box.top);
  cover.corners[1] = packedPair(box.right, box.top);
  cover.corners[2] = packedPair(box.left, box.bottom);
  cover.corners[3] = packedPair(box.right, box.bottom);
  chooseExcluders(lanes, scans, cover.corners);
  const auto flyers = std::partition(excluders.begin(), excluders.end(),
                                     [&](int lane) { return lanes.airOnlyBlock[lane] != 0; });
  cover.groundCandidates = static_cast<int>(flyers - excluders.begin());
  cover.flyingCandidates = static_cast<int>(excluders.end() - flyers);
  for (std::size_t candidate = 0; candidate < excluders.size(); ++candidate)
    for (int corner = 0; corner < 4; ++corner)
      cover.candidateKeys[candidate][corner] =
        laneKey(lanes.xy + 2 * excluders[candidate], cover.corners[corner]);
  makeRoom(lanes.count);
  const KeptLanes into{kept.data(), keptXY.data(), keptBlocks[airAim].data(), keptBlocks[groundAim].data()};
  const int found = scans.uncovered(cover, into);
  if (found < 0 || found * keptShareDenominator > lanes.count * keptShareNumerator)
    return failed();
  keptCount = found;
  backoff = 1;
  chosen = true;
  pad();
}

void TargetShortlist::makeRoom(int count)
{
  // Room for a lane group beyond the lanes, which a cover test and the
  // padding may write. The arrays only grow: a half-step never allocates.
  const auto room = static_cast<std::size_t>(count + laneGroup);
  if (kept.size() >= room)
    return;
  kept.resize(room);
  keptXY.resize(2 * room);
  for (std::vector<std::int32_t>& blocks : keptBlocks)
    blocks.resize(room);
}

void TargetShortlist::chooseExcluders(const SideLanes& lanes, const LaneScans& scans, const std::uint32_t (&corners)[4])
{
  // Last time's excluders, wherever the side's changes moved them, still
  // exclude soundly, if less well as units move: they are renewed now and
  // then.
  excluders.erase(std::remove_if(excluders.begin(), excluders.end(), [&](int lane) { return lane >= lanes.count; }),
                  excluders.end());
  if (!excluders.empty() && ++excludersAge < renewExcludersEvery)
    return;
  excludersAge = 0;
  // The units nearest the corners and the centre exclude the most.
  const CandidateQuery search{lanes.xy,
                              lanes.airOnlyBlock,
                              lanes.groundOnlyBlock,
                              lanesFor(lanes.count),
                              {corners[0], corners[1], corners[2], corners[3],
                               packedPair((box.left + box.right) / 2, (box.top + box.bottom) / 2)}};
  int near[2][candidatePoints];
  scans.candidates(search, near);
  excluders.clear();
  for (const auto& layer : near)
    for (const int lane : layer)
      if (lane >= 0 && std::find(excluders.begin(), excluders.end(), lane) == excluders.end())
        excluders.push_back(lane);
}

void TargetShortlist::failed()
{
  cancel();
  wait = backoff;
  backoff = std::min(2 * backoff, longestBackoff);
}

void TargetShortlist::gather(const SideLanes& lanes)
{
  std::int16_t* const xy = keptXY.data();
  for (int at = 0; at < keptCount; ++at)
  {
    const auto lane = static_cast<std::size_t>(kept[static_cast<std::size_t>(at)]);
    std::memcpy(xy + 2 * at, lanes.xy + 2 * lane, 2 * sizeof(std::int16_t));
    keptBlocks[airAim][static_cast<std::size_t>(at)] = lanes.airOnlyBlock[lane];
    keptBlocks[groundAim][static_cast<std::size_t>(at)] = lanes.groundOnlyBlock[lane];
  }
  pad();
}

void TargetShortlist::pad()
{
  const auto count = static_cast<std::size_t>(keptCount);
  const auto padded = static_cast<std::size_t>(lanesFor(keptCount));
  std::int16_t* const xy = keptXY.data();
  // The padding repeats the last point, as the scan that reads no masks needs.
  for (std::size_t at = count; at < padded; ++at)
    std::memcpy(xy + 2 * at, xy + 2 * (count - 1), 2 * sizeof(std::int16_t));
  std::fill(keptBlocks[airAim].begin() + static_cast<std::ptrdiff_t>(count),
            keptBlocks[airAim].begin() + static_cast<std::ptrdiff_t>(padded), blockedLane);
  std::fill(keptBlocks[groundAim].begin() + static_cast<std::ptrdiff_t>(count),
            keptBlocks[groundAim].begin() + static_cast<std::ptrdiff_t>(padded), blockedLane);
  // Every unit is a target for an attacker of both layers.
  std::fill(keptBlocks[bothAim].begin(), keptBlocks[bothAim].begin() + static_cast<std::ptrdiff_t>(count), 0);
  std::fill(keptBlocks[bothAim].begin() + static_cast<std::ptrdiff_t>(count),
            keptBlocks[bothAim].begin() + static_cast<std::ptrdiff_t>(padded), blockedLane);
  for (std::size_t kind = 0; kind < keptBlocks.size(); ++kind)
    queries[kind] = {xy, keptBlocks[kind].data(), static_cast<int>(padded), 0, 0};
}

void TargetShortlist::removedBySwap(const SideLanes& lanes, int index, int last)
{
  if (needsChoice)
    return;
  if (std::find(excluders.begin(), excluders.end(), index) != excluders.end())
  {
    // Units it excluded may be nearest now.
    needsChoice = true;
    return;
  }
  std::replace(excluders.begin(), excluders.end(), last, index);
  const auto begin = kept.begin();
  auto end = begin + keptCount;
  const auto removed = std::lower_bound(begin, end, index);
  if (removed != end && *removed == index)
    end = std::copy(removed + 1, end, removed);
  // The last unit, now at index, moves up the list to where index stands.
  if (index != last && end != begin && *(end - 1) == last)
  {
    const auto place = std::lower_bound(begin, end - 1, index);
    std::copy_backward(place, end - 1, end);
    *place = index;
  }
  keptCount = static_cast<int>(end - begin);
  gather(lanes);
}

void TargetShortlist::appended(const SideLanes& lanes, int lane)
{
  if (needsChoice)
    return;
  makeRoom(lanes.count);
  kept[static_cast<std::size_t>(keptCount++)] = lane;
  gather(lanes);
}
