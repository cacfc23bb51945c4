#pragma once
// The nearest-target search of the combat simulation over one side: which
// of its units an attacker of the other side picks, and which one its own
// medics heal. The answer is the one a scan of the whole list gives: the
// smallest squared distance, the first in list order among equal ones. The
// index keeps the side's positions in list order, packed as 16-bit offsets
// from an origin, beside masks that lift a unit of a layer the attacker
// cannot hit, or a unit that is no patient, above every real distance; a
// search then measures eight or four units at once and takes the first lane
// at the minimum. It is told of every change to the list and, on a side with
// medics, to its units' health. A small side, or one spread wider than the
// packed range, is scanned plainly. In a half-step whose searchers all stand
// in one box, a large side is scanned through a shortlist (TargetShortlist).

#include "knowledge/LaneScan.h"
#include "knowledge/SimUnit.h"
#include "knowledge/TargetShortlist.h"

#include <cstdint>
#include <limits>
#include <vector>

// Which units an attacker may pick: flyers only with an air weapon and at no
// less than its minimum range, ground units likewise. Distances and ranges
// are squared.
struct TargetFilter
{
  bool hitsAir = false;
  int airMinRange = 0;
  bool hitsGround = false;
  int groundMinRange = 0;
};

struct TargetChoice
{
  // Position in the side's list; -1 when no unit qualifies.
  int index = -1;
  std::int64_t distance = 0;
};

// The plain scan: every unit of the side in list order. Inline: it is the
// whole search of every small side.
inline TargetChoice scanForTarget(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter)
{
  TargetChoice best;
  best.distance = std::numeric_limits<std::int64_t>::max();
  for (std::size_t i = 0; i < side.size(); ++i)
  {
    const SimUnit& unit = side[i];
    const std::int64_t dx = unit.x - x;
    const std::int64_t dy = unit.y - y;
    const std::int64_t distance = dx * dx + dy * dy;
    if (distance >= best.distance)
      continue;
    const bool hits = unit.flying ? filter.hitsAir && distance >= filter.airMinRange
                                  : filter.hitsGround && distance >= filter.groundMinRange;
    if (hits)
    {
      best.index = static_cast<int>(i);
      best.distance = distance;
    }
  }
  return best;
}

// Whether a medic of the unit's side may heal it: organic, wounded and not
// yet healed in the step.
inline bool isPatient(const SimUnit& unit)
{
  return unit.isOrganic && unit.health < unit.maxHealth && !unit.healedThisStep;
}

// The plain search for a medic: the side's nearest patient, the first of
// equally near ones; -1 for none.
inline int scanForPatient(const std::vector<SimUnit>& side, int x, int y)
{
  int found = -1;
  std::int64_t closest = 0;
  for (std::size_t i = 0; i < side.size(); ++i)
  {
    const SimUnit& unit = side[i];
    if (!isPatient(unit))
      continue;
    const std::int64_t dx = unit.x - x;
    const std::int64_t dy = unit.y - y;
    const std::int64_t distance = dx * dx + dy * dy;
    if (found < 0 || distance < closest)
    {
      found = static_cast<int>(i);
      closest = distance;
    }
  }
  return found;
}

class TargetIndex
{
public:
  TargetIndex() = default;
  // Only derived data: a copy starts empty and an assignment keeps its own,
  // so copying a simulation never copies it.
  TargetIndex(const TargetIndex&) {}
  TargetIndex& operator=(const TargetIndex&) { return *this; }

  // Indexes the side afresh, packed from the centre of its box or from the
  // given origin.
  void rebuild(const std::vector<SimUnit>& side);
  void rebuild(const std::vector<SimUnit>& side, const LaneOrigin& from);
  // The centre of two sides' joint box, neither side empty, where every
  // point of both lies within the packed range of it; false otherwise.
  static bool jointOrigin(const std::vector<SimUnit>& a, const std::vector<SimUnit>& b, LaneOrigin& origin);
  // Whether both indexes pack their points from one origin: a lane's pair
  // then stands for the same point in either, and a unit of one side may
  // search the other from its own lane's pair.
  bool sharesOriginWith(const TargetIndex& other) const
  {
    return packed && other.packed && origin.x == other.origin.x && origin.y == other.origin.y;
  }
  // The point of the unit at index as its lane holds it, while the index
  // follows moves.
  std::uint32_t pairAt(int index) const { return lanePair(&laneXY[2 * static_cast<std::size_t>(index)]); }

  // The search of an attacker with a minimum range above 0 for some layer it
  // hits.
  TargetChoice nearestWithMinRange(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter)
  {
    return packed ? nearestPackedWithMinRange(side, x, y, filter) : scanForTarget(side, x, y, filter);
  }

  // Told at the start of each of the other side's half-steps which layers
  // the side holds, for the searches of attackers without a minimum range.
  // A layer can only empty within a run, never fill: a search may then read
  // masks it could have skipped, but never skip ones it needs.
  void prepareAims(bool flyersPresent, bool groundPresent)
  {
    // Layers rarely empty: most half-steps keep the last choice.
    if (!aimsPrepared || flyersPresent != aimsFlyersPresent || groundPresent != aimsGroundPresent)
      prepareAimsAfresh(flyersPresent, groundPresent);
    if (packed && count % laneGroup != 0 && pairAt(count - 1) != pairAt(count))
      padFromLast();
  }
  // The search of an attacker without a minimum range that hits the layers
  // of `aim` (TargetShortlist's numbering), one of which the side holds; as
  // scanForTarget with that filter.
  TargetChoice nearestAimed(const std::vector<SimUnit>& side, int x, int y, int aim);
  // The same search with (x, y) also given as `point`, the pair packed from
  // this index's origin.
  TargetChoice nearestAimedFrom(const std::vector<SimUnit>& side, int x, int y, std::uint32_t point, int aim);

  // Told at the start of each of the other side's half-steps: whether its
  // searches may be shortened, given the box of the searchers.
  bool wantsSearchBox() { return packed && scans.uncovered != nullptr && shortlist.startsHalfStep(count); }
  // Every search of the side until endHalfStep comes from within the box,
  // edges included: those searches may scan a shortlist of the side.
  void shortenFor(int left, int top, int right, int bottom);
  // The box of the side's positions, which must not be empty: from the lanes
  // where the index holds them.
  void bounds(const std::vector<SimUnit>& side, int& left, int& top, int& right, int& bottom) const;
  // The end of a half-step given a search box.
  void endHalfStep() { shortlist.cancel(); }

  // For a side with medics: keeps which units are patients as one more mask,
  // told of every heal and every change to a unit's health from here on.
  void trackPatients(const std::vector<SimUnit>& side);
  // The patient the medic at index heals.
  int nearestPatient(const std::vector<SimUnit>& side, int medic);
  // The unit at index was hit, or its health or mark changed otherwise.
  void healthChanged(int index, const SimUnit& unit)
  {
    if (patientsTracked)
      setPatientMask(index, isPatient(unit) ? 0 : blockedLane);
  }
  // The unit at index was healed and marked so.
  void healed(int index);
  // End of a step: the units healed in it are unmarked and may be patients
  // again. False, leaving the marks, when the index does not track patients.
  bool closeStep(std::vector<SimUnit>& side);
  // Every unit may have recovered: the mask afresh.
  void refreshPatients(const std::vector<SimUnit>& side);

  // Whether the index holds the units' positions and so must hear of their
  // moves.
  bool followsMoves() const { return packed; }
  // The unit at index now stands at (x, y). Inline: every walk ends here.
  void moved(int index, int x, int y)
  {
    if (!packed)
      return;
    // A shortlist holds only while the side stands still.
    if (shortlist.active())
      shortlist.cancel();
    // The padding catches up with a move of the last unit when the other
    // side's searches begin (prepareAims): only they read it.
    if (!place(index, x, y))
      return unpack();
  }
  // The unit at index was removed and the last one moved into its place.
  void removedBySwap(int index);
  // The units at `gaps`, ascending places, were removed together and the
  // following ones moved up.
  void erased(const std::vector<std::size_t>& gaps);
  // The unit was appended to the side.
  void appended(const SimUnit& unit);

private:
  // The kind chosen when the index was last rebuilt.
  LaneScans scans;
  bool packed = false;
  LaneOrigin origin;
  // Live units; the lanes beyond, up to a multiple of sixteen, are blocked
  // and repeat the last unit's offset whenever the other side searches.
  int count = 0;
  // Per lane: the offset as interleaved x and y, and per kind of attacker
  // (air only, ground only, both) a mask that is all but the sign bit for a
  // unit it cannot pick or an empty lane, 0 otherwise.
  std::vector<std::int16_t> laneXY;
  std::vector<std::int32_t> airOnlyBlock;
  std::vector<std::int32_t> groundOnlyBlock;
  std::vector<std::int32_t> eitherBlock;
  // Per lane, for the side's medics: 0 for a patient. Kept only when tracked.
  std::vector<std::int32_t> patientBlock;
  // The lanes marked healed in the step.
  std::vector<int> healedLanes;
  // Lanes whose patient mask is 0.
  int openPatients = 0;
  bool patientsTracked = false;
  // The last patient search found one on the medic's point.
  bool patientsOnPoint = false;
  TargetShortlist shortlist;
  // Per aim, for the half-step: the scan that takes it.
  LaneScan aimScans[aimCount] = {};
  // Per aim, while the side is packed: its search's query but the point,
  // kept up with every change to the count of lanes or their storage by
  // refreshQueries.
  LaneQuery aimQueries[aimCount] = {};
  // The patient search's, likewise, while patients are tracked.
  LaneQuery patientQuery = {};
  // The layers the aims were prepared for; unprepared after a rebuild.
  bool aimsPrepared = false;
  bool aimsFlyersPresent = false;
  bool aimsGroundPresent = false;

  void prepareAimsAfresh(bool flyersPresent, bool groundPresent);
  void refreshQueries();

  TargetChoice nearestPackedWithMinRange(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter);
  SideLanes sideLanes() const
  {
    return {laneXY.data(), airOnlyBlock.data(), groundOnlyBlock.data(), count};
  }
  // Whether a search may scan the active shortlist: it is sound, or can be
  // chosen afresh.
  bool shortlistUsable()
  {
    if (shortlist.stale())
      shortlist.refresh(sideLanes(), scans);
    return shortlist.active();
  }
  // The choice of the unit at index, which the scan found, or of none.
  static TargetChoice choiceOf(int index, const LaneFound& found)
  {
    TargetChoice choice;
    choice.index = index;
    choice.distance = index < 0 ? std::numeric_limits<std::int64_t>::max() : found.distance;
    return choice;
  }
  TargetChoice nearestShortlisted(std::uint32_t point, int aim, LaneScan scan)
  {
    const LaneFound found = scan(shortlist.query(point, aim));
    return choiceOf(found.lane < 0 ? -1 : shortlist.laneOf(found.lane), found);
  }
  static TargetFilter filterOf(int aim)
  {
    TargetFilter filter;
    filter.hitsAir = aim != groundAim;
    filter.hitsGround = aim != airAim;
    return filter;
  }
  void pack(const std::vector<SimUnit>& side);
  // The plain scan, out of line for the rare searches the lanes cannot take,
  // so that the inlined search stays small.
  static TargetChoice scanAside(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter);
  bool place(int lane, int x, int y) { return origin.store(&laneXY[2 * static_cast<std::size_t>(lane)], x, y); }
  // A unit left the packed range: searches scan the side plainly from here on.
  void unpack()
  {
    packed = false;
    patientsTracked = false;
    shortlist.cancel();
  }
  void setLayer(int lane, bool flying);
  void clearLane(int lane);
  void setPatientMask(int index, std::int32_t mask)
  {
    std::int32_t& block = patientBlock[static_cast<std::size_t>(index)];
    openPatients += (block != 0) - (mask != 0);
    block = mask;
  }
  // The unit at index leaves the side: it is no longer open or marked.
  void forgetPatient(int index);
  void keepMark(int lane, const SimUnit& unit);
  void padFromLast();
  void copyLane(int from, int to);
  // The masks for attackers of the aim.
  const std::int32_t* blocksOf(int aim) const
  {
    if (aim == bothAim)
      return eitherBlock.data();
    return aim == airAim ? airOnlyBlock.data() : groundOnlyBlock.data();
  }
};

inline TargetChoice TargetIndex::nearestPackedWithMinRange(const std::vector<SimUnit>& side, int x, int y,
                                                           const TargetFilter& filter)
{
  // The scan takes one minimum range: the other layer's is then either not
  // asked for or the same. No unit has two different ones. The one taken is
  // above 0: another leaves the two layers' ranges different.
  const bool bothLayers = filter.hitsAir && filter.hitsGround;
  const int minRange = filter.hitsAir ? filter.airMinRange : filter.groundMinRange;
  const bool oneMinRange = !bothLayers || filter.airMinRange == filter.groundMinRange;
  std::uint32_t point = 0;
  if (!oneMinRange || !origin.pairOf(x, y, point))
    return scanAside(side, x, y, filter);
  shortlist.searched();
  const LaneQuery query{laneXY.data(), blocksOf(aimOf(filter.hitsAir, filter.hitsGround)), lanesFor(count), point,
                        minRange};
  const LaneFound found = scans.withMinRange(query);
  return choiceOf(found.lane, found);
}

inline TargetChoice TargetIndex::nearestAimed(const std::vector<SimUnit>& side, int x, int y, int aim)
{
  std::uint32_t point = 0;
  if (packed && !origin.pairOf(x, y, point))
    return scanAside(side, x, y, filterOf(aim));
  return nearestAimedFrom(side, x, y, point, aim);
}

inline TargetChoice TargetIndex::nearestAimedFrom(const std::vector<SimUnit>& side, int x, int y, std::uint32_t point,
                                                  int aim)
{
  if (!packed)
    return scanForTarget(side, x, y, filterOf(aim));
  const LaneScan scan = aimScans[aim];
  shortlist.searched();
  if (shortlist.active() && shortlistUsable())
    return nearestShortlisted(point, aim, scan);
  LaneQuery& query = aimQueries[aim];
  query.point = point;
  const LaneFound found = scan(query);
  return choiceOf(found.lane, found);
}
