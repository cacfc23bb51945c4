#pragma once
// The nearest-target search of the combat simulation over one side: which
// of its units an attacker of the other side picks. The answer is the one a
// scan of the whole list gives: the smallest squared distance, the first in
// list order among equal ones. Large sides are cut into small groups of
// nearby units (halving along the wider axis); the grouping is kept between
// steps and each group's box is refitted to its units' positions before each
// search pass, so a search scans few units and only measures the boxes.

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
  // Refits the index to the side's current positions; the side must have
  // changed since the last rebuild only in the ways reported below.
  void refit(const std::vector<SimUnit>& side);
  // Units added since the last rebuild, searched one by one.
  std::size_t appendedCount() const { return appended.size(); }

  TargetChoice nearest(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter);

  // The unit at index was removed and the last one moved into its place.
  void removedBySwap(int index);
  // The unit at index was removed and the following ones moved up.
  void erased(int index);
  // A unit was appended to the side.
  void appendedUnit();

private:
  // Below this many units a plain scan of the list is faster.
  bool grouped = false;
  // Slots in group order; each leaf (group) owns a contiguous run.
  std::vector<int> order;
  // Per position in group order, refreshed by every refit.
  std::vector<int> packedX;
  std::vector<int> packedY;
  std::vector<unsigned char> packedFlying;
  // List position of the slot's unit; -1 once removed.
  std::vector<int> packedIndex;
  // Leaves: their runs of the order, and boxes refitted to live members.
  std::vector<int> leafBegin;
  std::vector<int> leafEnd;
  std::vector<int> leafLeft;
  std::vector<int> leafTop;
  std::vector<int> leafRight;
  std::vector<int> leafBottom;
  // Lowest list position of a live member: a box no nearer than the best
  // distance cannot hold a better choice above it.
  std::vector<int> leafLowestIndex;
  // Which layers, flyers and ground units, a leaf holds live members of.
  std::vector<int> leafLayers;
  std::vector<std::int64_t> leafBound;
  std::vector<int> orderOfSlot;
  std::vector<int> leafOfSlot;
  std::vector<int> indexOfSlot;
  std::vector<int> slotOfIndex;
  // Slots added since the rebuild.
  std::vector<int> appended;

  void split(int begin, int end, const std::vector<SimUnit>& side);
  void refitLeaf(std::size_t leaf);
  void scanLeaf(std::size_t leaf, int x, int y, const TargetFilter& filter, TargetChoice& best) const;
  void scanAppended(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter,
                    TargetChoice& best) const;
};

// The plain scan: every unit of the side in list order.
TargetChoice scanForTarget(const std::vector<SimUnit>& side, int x, int y, const TargetFilter& filter);
