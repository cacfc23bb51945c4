#pragma once
// The nearest-target search of the combat simulation over one side: which
// of its units an attacker of the other side picks. The answer is the one a
// scan of the whole list gives: the smallest squared distance, the first in
// list order among equal ones. Large sides are cut into leaves of at most
// sixteen nearby units of one layer (flyers or ground units), halving along
// the wider axis. Each leaf keeps its members' positions packed as 16-bit
// offsets from an origin, so that a search measures four leaf boxes or four
// units at once; the grouping is kept between steps, and the boxes of leaves
// whose members moved are refitted before each search pass.

#include "knowledge/SimUnit.h"

#include <cstdint>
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

class TargetIndex
{
public:
  TargetIndex() = default;
  // Only derived data: a copy starts empty and an assignment keeps its own,
  // so copying a simulation never copies it.
  TargetIndex(const TargetIndex&) {}
  TargetIndex& operator=(const TargetIndex&) { return *this; }

  // Indexes the side afresh.
  void rebuild(const std::vector<SimUnit>& side);
  // Tightens the boxes of the leaves whose members moved; the side must have
  // changed since the last rebuild only in the ways reported below.
  void refit();
  // Units added since the last rebuild, searched one by one.
  std::size_t appendedCount() const { return appended.size(); }
  // Whether the index holds the units' positions and so must hear of their
  // moves; a small side is scanned plainly instead.
  bool followsMoves() const { return packed; }
  // Whether the leaves' boxes have grown well past their size at the last
  // rebuild, as when the units of a leaf scatter.
  bool loosened() const { return packed && 2 * spread > 3 * spreadAtRebuild + 32 * static_cast<long long>(leafCount); }

  TargetChoice nearest(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter);

  // The unit at index now stands at (x, y).
  void moved(int index, int x, int y);
  // The unit at index was removed and the last one moved into its place.
  void removedBySwap(int index);
  // The unit at index was removed and the following ones moved up.
  void erased(int index);
  // A unit was appended to the side.
  void appendedUnit();

private:
  // Below this many units a plain scan of the list is faster; a unit out of
  // the packed range also falls back to it until the next rebuild.
  bool packed = false;
  int originX = 0;
  int originY = 0;
  // Sums over the leaves of their boxes' width plus height.
  long long spread = 0;
  long long spreadAtRebuild = 0;
  std::size_t leafCount = 0;
  // Per lane (sixteen per leaf): the member's offset from the origin as
  // interleaved x and y, its list position (-1 for an empty lane), and a
  // mask that lifts an empty lane's distance above every real one.
  std::vector<std::int16_t> laneXY;
  std::vector<std::int32_t> laneIndex;
  std::vector<std::int32_t> laneBlock;
  // Per leaf, padded to a multiple of four: the box of its live members
  // (interleaved low and high corners), masks that lift an empty leaf's or a
  // layer's bound out of reach, and the lowest list position of a member.
  // A box is only ever too large between refits, never too small.
  std::vector<std::int16_t> boxLow;
  std::vector<std::int16_t> boxHigh;
  std::vector<std::int32_t> leafBlock;
  std::vector<std::int32_t> flyerBlock;
  std::vector<std::int32_t> groundBlock;
  std::vector<int> leafLowestIndex;
  std::vector<int> leafLive;
  std::vector<unsigned char> leafDirty;
  std::vector<std::int32_t> leafBound;
  // Scratch of a search: the leaves whose minima it took, and those minima.
  std::vector<int> visitedLeaf;
  std::vector<std::int32_t> visitedMinimum;
  // Slots are the units' identities since the rebuild.
  std::vector<int> indexOfSlot;
  std::vector<int> slotOfIndex;
  // Lane of a slot; -1 for a unit appended since the rebuild.
  std::vector<int> laneOfSlot;
  std::vector<int> appended;
  // Scratch of the rebuild.
  std::vector<int> order;

  void split(int begin, int end, const std::vector<SimUnit>& side, bool flyers);
  void addLeaf(int begin, int end, const std::vector<SimUnit>& side, bool flyers);
  void refitLeaf(std::size_t leaf);
  void killLane(int lane);
  // Fills leafBound for the point and answers the smallest bound.
  std::int32_t measureLeaves(int x, int y, const TargetFilter& filter);
  std::size_t anyLeafAt(std::int32_t bound) const;
  int minRangeOf(std::size_t leaf, const TargetFilter& filter) const;
  // The smallest squared distance of a live member at no less than the
  // minimum range; blocked when none qualifies.
  std::int32_t leafMinimum(std::size_t leaf, int x, int y, int minRange) const;
  // The lowest list position of a live member at exactly the distance.
  int lowestIndexAt(std::size_t leaf, int x, int y, std::int32_t distance) const;
  // The search over the leaves alone, at a point given as packed offsets.
  TargetChoice nearestPacked(int x, int y, const TargetFilter& filter);
  void scanAppended(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter,
                    TargetChoice& best) const;
};

// The plain scan: every unit of the side in list order.
TargetChoice scanForTarget(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter);
