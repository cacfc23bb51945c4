#pragma once
// The nearest-target search of the combat simulation: which unit of the
// enemy side an attacker picks. The enemy side stands still while the other
// side acts, so it is indexed once per half-step into buckets of a coarse
// grid, each a packed run of coordinates that a plain loop scans quickly;
// buckets farther than the best distance found are skipped. The answer is
// the one a scan of the whole list gives: the smallest squared distance, the
// first in list order among equal ones.

#include "knowledge/SimUnit.h"

#include <cstdint>
#include <vector>

// Which enemies an attacker may pick: flyers only with an air weapon and at
// no less than its minimum range, ground units likewise. Distances and ranges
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
  // Position in the enemy list; -1 when no unit qualifies.
  int index = -1;
  std::int64_t distance = 0;
};

class TargetIndex
{
public:
  TargetIndex() = default;
  // Only scratch space: a copy starts empty and an assignment keeps its own.
  TargetIndex(const TargetIndex&) {}
  TargetIndex& operator=(const TargetIndex&) { return *this; }

  // Indexes the enemies for searches from attackers at any point of the box
  // [left, right] x [top, bottom], which must hold every position the
  // enemies and attackers take until the next build. The enemies must not
  // move until then; removals and additions are reported below.
  void build(const std::vector<SimUnit>& enemies, int left, int top, int right, int bottom);

  TargetChoice nearest(int x, int y, const TargetFilter& filter);

  // The enemy at index was removed and the last one moved into its place.
  void removed(int index);
  // A unit was appended to the enemy list.
  void appended(const SimUnit& unit);

private:
  struct Bucket
  {
    int begin = 0;
    int end = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };

  // Packed slots; the padding and removed units are sentinels far outside
  // the box, with index noIndex.
  std::vector<std::int32_t> slotX;
  std::vector<std::int32_t> slotY;
  std::vector<std::int32_t> slotFlying;
  std::vector<std::int32_t> slotIndex;
  std::vector<std::int32_t> slotDistance;
  // Slot of each enemy, by list position.
  std::vector<int> slotOfIndex;
  std::vector<Bucket> buckets;
  std::vector<std::int64_t> bucketBound;
  // Units appended after the build: one bucket at the end, always scanned.
  int appendedBegin = 0;
  int appendedCount = 0;
  int originX = 0;
  int originY = 0;
  // Coordinates too far apart for the packed search: scan the list itself.
  bool wide = false;
  const std::vector<SimUnit>* enemyList = nullptr;
  std::vector<int> bucketOfUnit;
  std::vector<int> bucketFill;

  void chooseGrid(int count, int width, int height, int& columns, int& rows) const;
  void addSentinels(int count);
  void scanBucket(const Bucket& bucket, const TargetFilter& filter, int x, int y, TargetChoice& best);
  TargetChoice scanList(int x, int y, const TargetFilter& filter) const;
};
