/*
 * Keeps a packed copy of one side's positions, layer masks and patient masks in step with the
 * side's list, so that lane i describes unit i. A rebuild picks the scans and the origin and, from
 * sixteen units on, packs the side; trackPatients must follow it, since a rebuild drops the
 * patient masks. Later changes to the list must arrive through removedBySwap, erased or appended,
 * which mend the lanes, then the padding, then the prepared queries. One unit outside the packed
 * range ends packing until the next rebuild, and searches then read the side itself.
 */
#include "knowledge/TargetIndex.h"

#include "knowledge/GapClosing.h"

#include <algorithm>

namespace
{
// Below this many units the plain scan, which needs no word of moves, is faster.
constexpr std::size_t packingThreshold = 16;

struct PositionBox
{
  int left;
  int top;
  int right;
  int bottom;
};

// The box of a side that is not empty.
PositionBox boxOf(const std::vector<SimUnit>& side)
{
  const auto [left, right] = std::minmax_element(side.begin(), side.end(),
                                                 [](const SimUnit& a, const SimUnit& b) { return a.x < b.x; });
  const auto [top, bottom] = std::minmax_element(side.begin(), side.end(),
                                                 [](const SimUnit& a, const SimUnit& b) { return a.y < b.y; });
  return {left->x, top->y, right->x, bottom->y};
}
} // namespace

void TargetIndex::rebuild(const std::vector<SimUnit>& side)
{
  // A side this small is not packed, so its origin is never used. Returning here also keeps an
  // empty side away from boxOf, which dereferences the elements it finds.
  if (side.size() < packingThreshold)
    return rebuild(side, LaneOrigin{});
  const PositionBox box = boxOf(side);
  rebuild(side, LaneOrigin::centreOf(box.left, box.right, box.top, box.bottom));
}

bool TargetIndex::jointOrigin(const std::vector<SimUnit>& a, const std::vector<SimUnit>& b, LaneOrigin& origin)
{
  const PositionBox first = boxOf(a);
  const PositionBox second = boxOf(b);
  const int left = std::min(first.left, second.left);
  const int top = std::min(first.top, second.top);
  const int right = std::max(first.right, second.right);
  const int bottom = std::max(first.bottom, second.bottom);
  origin = LaneOrigin::centreOf(left, right, top, bottom);
  std::uint32_t corner = 0;
  // The two corners hold the extremes of both axes, so when both can be packed, every point
  // between them can too. The packed pair itself is not needed.
  return origin.pairOf(left, top, corner) && origin.pairOf(right, bottom, corner);
}

void TargetIndex::rebuild(const std::vector<SimUnit>& side, const LaneOrigin& from)
{
  scans = chosenLaneScans();
  // aimScans holds copies taken from scans, so the next prepareAims must choose them again.
  aimsPrepared = false;
  count = static_cast<int>(side.size());
  packed = false;
  patientsTracked = false;
  shortlist.reset();
  origin = from;
  if (side.size() >= packingThreshold)
    pack(side);
}

void TargetIndex::pack(const std::vector<SimUnit>& side)
{
  // Lanes come in whole groups: 17 units take 32 lanes and 64 offsets. All start blocked, and the
  // loop opens only those that hold a unit.
  const auto lanes = static_cast<std::size_t>(lanesFor(count));
  laneXY.assign(2 * lanes, 0);
  for (std::vector<std::int32_t>* blocks : {&airOnlyBlock, &groundOnlyBlock, &eitherBlock})
    blocks->assign(lanes, blockedLane);
  packed = true;
  for (int lane = 0; lane < count && packed; ++lane)
  {
    const SimUnit& unit = side[static_cast<std::size_t>(lane)];
    packed = place(lane, unit.x, unit.y);
    setLayer(lane, unit.flying);
  }
  padFromLast();
  refreshQueries();
}

// The queries hold raw pointers and a lane count, so this must run after anything that resizes the
// arrays or changes count. The point is filled in by each search.
void TargetIndex::refreshQueries()
{
  for (int aim = 0; aim < aimCount; ++aim)
    aimQueries[aim] = {laneXY.data(), blocksOf(aim), lanesFor(count), 0, 0};
  patientQuery = {laneXY.data(), patientBlock.data(), lanesFor(count), 0, 0};
}

void TargetIndex::trackPatients(const std::vector<SimUnit>& side)
{
  patientsTracked = packed;
  if (!patientsTracked)
    return;
  // Every lane starts blocked and openPatients at 0, because setPatientMask counts only
  // differences: each patient found in the loop then adds exactly one. The queries are refreshed
  // because the assignment may move the storage.
  patientBlock.assign(laneXY.size() / 2, blockedLane);
  refreshQueries();
  openPatients = 0;
  patientsOnPoint = false;
  healedLanes.clear();
  for (int lane = 0; lane < count; ++lane)
  {
    const SimUnit& unit = side[static_cast<std::size_t>(lane)];
    keepMark(lane, unit);
    healthChanged(lane, unit);
  }
}

void TargetIndex::keepMark(int lane, const SimUnit& unit)
{
  // A unit may come in marked: the end of the step clears it with the rest.
  if (unit.healedThisStep)
    healedLanes.push_back(lane);
}

// Settles the count and the marks but leaves the mask, so it must run while the lane still holds
// the leaving unit's mask; the caller overwrites that afterwards.
void TargetIndex::forgetPatient(int index)
{
  openPatients -= patientBlock[static_cast<std::size_t>(index)] == 0 ? 1 : 0;
  healedLanes.erase(std::remove(healedLanes.begin(), healedLanes.end(), index), healedLanes.end());
}

void TargetIndex::healed(int index)
{
  if (!patientsTracked)
    return;
  // Marked, so no patient until the step ends.
  setPatientMask(index, blockedLane);
  healedLanes.push_back(index);
}

bool TargetIndex::closeStep(std::vector<SimUnit>& side)
{
  if (!patientsTracked)
    return false;
  for (const int lane : healedLanes)
  {
    SimUnit& unit = side[static_cast<std::size_t>(lane)];
    // The mark goes first, since isPatient reads it: a unit still wounded becomes a patient again,
    // one at full health stays blocked.
    unit.healedThisStep = false;
    healthChanged(lane, unit);
  }
  healedLanes.clear();
  return true;
}

void TargetIndex::refreshPatients(const std::vector<SimUnit>& side)
{
  if (!patientsTracked)
    return;
  for (int lane = 0; lane < count; ++lane)
    healthChanged(lane, side[static_cast<std::size_t>(lane)]);
}

int TargetIndex::nearestPatient(const std::vector<SimUnit>& side, int medic)
{
  if (!patientsTracked)
  {
    const SimUnit& unit = side[static_cast<std::size_t>(medic)];
    return scanForPatient(side, unit.x, unit.y);
  }
  // With no lane open the scan could find nothing, so it is skipped.
  if (openPatients == 0)
    return -1;
  // Tracked patients are packed, and the medic's own lane holds its point.
  LaneQuery& query = patientQuery;
  query.point = pairAt(medic);
  // A medic in a standing fight stays on the patient it healed last: while
  // the side's medics find patients so, the search for one on the point
  // itself comes first.
  if (patientsOnPoint)
  {
    // No patient can be nearer than distance 0, so a hit here needs no full search. A miss falls
    // through to the full search, which also decides whether the next medic tries this first.
    const int lane = scans.onPoint(query).lane;
    if (lane >= 0)
      return lane;
  }
  const LaneFound found = scans.stoppingAtZero(query);
  patientsOnPoint = found.lane >= 0 && found.distance == 0;
  return found.lane;
}

// A scan that reads no masks also measures the padding. Repeating the last unit makes padding tie
// with it at best, and the first lane at the minimum wins: with 18 units, lanes 18 to 31 repeat
// lane 17.
void TargetIndex::padFromLast()
{
  if (count == 0)
    return;
  const auto last = static_cast<std::size_t>(count - 1);
  for (auto lane = last + 1; lane < static_cast<std::size_t>(lanesFor(count)); ++lane)
  {
    laneXY[2 * lane] = laneXY[2 * last];
    laneXY[2 * lane + 1] = laneXY[2 * last + 1];
  }
}

void TargetIndex::setLayer(int lane, bool flying)
{
  const auto at = static_cast<std::size_t>(lane);
  airOnlyBlock[at] = flying ? 0 : blockedLane;
  groundOnlyBlock[at] = flying ? blockedLane : 0;
  eitherBlock[at] = 0;
}

// Writes the patient mask without adjusting openPatients, so the lane's patient must already be
// forgotten or moved to another lane.
void TargetIndex::clearLane(int lane)
{
  const auto at = static_cast<std::size_t>(lane);
  laneXY[2 * at] = 0;
  laneXY[2 * at + 1] = 0;
  airOnlyBlock[at] = groundOnlyBlock[at] = eitherBlock[at] = blockedLane;
  if (patientsTracked)
    patientBlock[at] = blockedLane;
}

void TargetIndex::copyLane(int from, int to)
{
  const auto source = static_cast<std::size_t>(from);
  const auto target = static_cast<std::size_t>(to);
  laneXY[2 * target] = laneXY[2 * source];
  laneXY[2 * target + 1] = laneXY[2 * source + 1];
  airOnlyBlock[target] = airOnlyBlock[source];
  groundOnlyBlock[target] = groundOnlyBlock[source];
  eitherBlock[target] = eitherBlock[source];
  if (patientsTracked)
    patientBlock[target] = patientBlock[source];
}

void TargetIndex::prepareAimsAfresh(bool flyersPresent, bool groundPresent)
{
  aimsPrepared = true;
  aimsFlyersPresent = flyersPresent;
  aimsGroundPresent = groundPresent;
  for (int aim = 0; aim < aimCount; ++aim)
  {
    const bool hitsAir = aim != groundAim;
    const bool hitsGround = aim != airAim;
    // Masks matter only if the side holds a layer the aim cannot hit. An air-only aim against
    // flyers alone skips them; one ground unit among them makes it read them.
    const bool hitsEveryLayerPresent = (hitsAir || !flyersPresent) && (hitsGround || !groundPresent);
    aimScans[aim] = hitsEveryLayerPresent ? scans.unmasked : scans.plain;
  }
}

TargetChoice TargetIndex::scanAside(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter)
{
  return scanForTarget(side, x, y, filter);
}

void TargetIndex::removedBySwap(int index)
{
  if (!packed)
    return;
  const int last = --count;
  if (patientsTracked)
  {
    // The removed unit's mark must go before the last lane's is renamed, or the renamed mark would
    // be erased with it. Removing unit 3 of 20 turns a mark on lane 19 into one on lane 3.
    forgetPatient(index);
    std::replace(healedLanes.begin(), healedLanes.end(), last, index);
  }
  if (index != last)
    copyLane(last, index);
  clearLane(last);
  padFromLast();
  refreshQueries();
  if (shortlist.active())
    shortlist.removedBySwap(sideLanes(), index, last);
}

void TargetIndex::erased(const std::vector<std::size_t>& gaps)
{
  if (!packed)
    return;
  shortlist.cancel();
  if (patientsTracked)
  {
    // Must precede closeGaps, which overwrites the masks that forgetPatient reads.
    for (const std::size_t gap : gaps)
      forgetPatient(static_cast<int>(gap));
    // Each lane moves up by the gaps before it.
    for (int& lane : healedLanes)
    {
      // With gaps 2 and 5, a mark on lane 7 has two gaps before it and becomes 5; one on lane 4
      // becomes 3. The search relies on the gaps ascending.
      const auto before = std::lower_bound(gaps.begin(), gaps.end(), static_cast<std::size_t>(lane));
      lane -= static_cast<int>(before - gaps.begin());
    }
  }
  // Each array moves up in a single pass.
  const auto live = static_cast<std::size_t>(count);
  closeGaps(laneXY.data(), live, gaps, 2);
  for (std::vector<std::int32_t>* blocks : {&airOnlyBlock, &groundOnlyBlock, &eitherBlock})
    closeGaps(blocks->data(), live, gaps);
  if (patientsTracked)
    closeGaps(patientBlock.data(), live, gaps);
  count -= static_cast<int>(gaps.size());
  // The vacated tail still holds old points and masks, which would otherwise count as units.
  for (auto lane = static_cast<std::size_t>(count); lane < live; ++lane)
    clearLane(static_cast<int>(lane));
  padFromLast();
  refreshQueries();
}

void TargetIndex::appended(const SimUnit& unit)
{
  if (!packed)
    return;
  const int lane = count++;
  const auto lanes = static_cast<std::size_t>(lanesFor(count));
  // Grows only when a lane group is full: the 33rd unit takes the arrays from 32 lanes to 48.
  if (laneXY.size() < 2 * lanes)
  {
    laneXY.resize(2 * lanes, 0);
    for (std::vector<std::int32_t>* blocks : {&airOnlyBlock, &groundOnlyBlock, &eitherBlock, &patientBlock})
      blocks->resize(lanes, blockedLane);
  }
  if (!place(lane, unit.x, unit.y))
    return unpack();
  setLayer(lane, unit.flying);
  if (patientsTracked)
    keepMark(lane, unit);
  // The new lane's patient mask is still blocked, from the resize or clearLane, so a wounded
  // newcomer raises openPatients by one.
  healthChanged(lane, unit);
  padFromLast();
  refreshQueries();
  // Comes last because the shortlist copies its points and masks from the finished lanes.
  if (shortlist.active())
    shortlist.appended(sideLanes(), lane);
}

void TargetIndex::shortenFor(int left, int top, int right, int bottom)
{
  // Subtracted in 64 bits, so that a far corner cannot overflow before the range test. If a corner
  // does not fit, no shortlist is chosen and searches read all lanes.
  const std::int64_t offsets[4] = {static_cast<std::int64_t>(left) - origin.x, static_cast<std::int64_t>(top) - origin.y,
                                   static_cast<std::int64_t>(right) - origin.x,
                                   static_cast<std::int64_t>(bottom) - origin.y};
  // The corners are measured in the lanes' 16-bit arithmetic.
  for (const std::int64_t offset : offsets)
    if (!inPackedRange(offset))
      return;
  const SearchBox box{static_cast<int>(offsets[0]), static_cast<int>(offsets[1]), static_cast<int>(offsets[2]),
                      static_cast<int>(offsets[3])};
  shortlist.choose(sideLanes(), scans, box);
}

void TargetIndex::bounds(const std::vector<SimUnit>& side, int& left, int& top, int& right, int& bottom) const
{
  if (!packed || count == 0)
  {
    const PositionBox box = boxOf(side);
    left = box.left;
    top = box.top;
    right = box.right;
    bottom = box.bottom;
    return;
  }
  const LaneBounds stored = scans.bounds(laneXY.data(), lanesFor(count));
  // Stored offsets are scaled by laneScale and relative to the origin; dividing and adding the
  // origin gives map positions again.
  left = origin.x + stored.left / laneScale;
  top = origin.y + stored.top / laneScale;
  right = origin.x + stored.right / laneScale;
  bottom = origin.y + stored.bottom / laneScale;
}
