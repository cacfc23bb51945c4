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
  width = static_cast<unsigned>(box.right - box.left);
  height = static_cast<unsigned>(box.bottom - box.top);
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
  LaneCover cover{lanes.xy, lanes.airOnlyBlock, lanes.count, {}, 0, 0, {}};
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
  if (kept.size() < static_cast<std::size_t>(lanes.count))
    kept.resize(static_cast<std::size_t>(lanes.count));
  const int found = scans.uncovered(cover, kept.data());
  if (found < 0 || found * keptShareDenominator > lanes.count * keptShareNumerator)
    return failed();
  kept.resize(static_cast<std::size_t>(found));
  backoff = 1;
  chosen = true;
  gather(lanes);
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
  const std::size_t count = kept.size();
  const auto padded = static_cast<std::size_t>(lanesFor(static_cast<int>(count)));
  // The arrays only grow: a half-step's gathers then never allocate.
  if (keptXY.size() < 2 * padded)
  {
    keptXY.resize(2 * padded);
    for (std::vector<std::int32_t>& blocks : keptBlocks)
      blocks.resize(padded);
  }
  std::int16_t* const xy = keptXY.data();
  std::int32_t* const air = keptBlocks[0].data();
  std::int32_t* const ground = keptBlocks[1].data();
  std::int32_t* const either = keptBlocks[2].data();
  for (std::size_t at = 0; at < count; ++at)
  {
    const auto lane = static_cast<std::size_t>(kept[at]);
    std::memcpy(xy + 2 * at, lanes.xy + 2 * lane, 2 * sizeof(std::int16_t));
    air[at] = lanes.airOnlyBlock[lane];
    ground[at] = lanes.groundOnlyBlock[lane];
    either[at] = lanes.eitherBlock[lane];
  }
  // The padding repeats the last point, as the scan that reads no masks needs.
  for (std::size_t at = count; at < padded; ++at)
  {
    std::memcpy(xy + 2 * at, xy + 2 * (count - 1), 2 * sizeof(std::int16_t));
    air[at] = ground[at] = either[at] = blockedLane;
  }
  search = {xy, {air, ground, either}, static_cast<int>(padded)};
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
  const auto removed = std::lower_bound(kept.begin(), kept.end(), index);
  if (removed != kept.end() && *removed == index)
    kept.erase(removed);
  if (index != last && !kept.empty() && kept.back() == last)
  {
    kept.pop_back();
    kept.insert(std::lower_bound(kept.begin(), kept.end(), index), index);
  }
  gather(lanes);
}

void TargetShortlist::appended(const SideLanes& lanes, int lane)
{
  if (needsChoice)
    return;
  kept.push_back(lane);
  gather(lanes);
}
