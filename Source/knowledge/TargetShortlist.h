#pragma once
// The units of one side that can still be nearest to a searcher of the other
// side in its half-step. Every searcher stands within one box then, and a
// unit is left out when another unit of its layer is strictly nearer to all
// four corners of the box: it is then nearer at every point in it, so the
// left-out unit is never the nearest there. The shortlist keeps list order,
// so a scan of it finds the first nearest unit a scan of the whole side
// finds. It follows kills and appended units; a kill of a unit that
// excludes others makes it choose afresh.

#include "knowledge/LaneScan.h"

#include <array>
#include <cstdint>
#include <vector>

// What an attacker may pick, by layer; the aims number the masks and the
// queries that go with them.
constexpr int airAim = 0;
constexpr int groundAim = 1;
constexpr int bothAim = 2;
constexpr int aimCount = 3;

constexpr int aimOf(bool hitsAir, bool hitsGround)
{
  return hitsAir && hitsGround ? bothAim : hitsAir ? airAim : groundAim;
}

// A side's lanes as the target index holds them.
struct SideLanes
{
  const std::int16_t* xy;
  const std::int32_t* airOnlyBlock;
  const std::int32_t* groundOnlyBlock;
  int count;
};

// A box in the lanes' offsets, not scaled, edges included.
struct SearchBox
{
  int left;
  int top;
  int right;
  int bottom;
};

// Below this many units, or after a half-step of fewer searches, a
// half-step's searches cost less than choosing a shortlist.
constexpr int shortlistFrom = 64;
constexpr int shortlistSearchesFrom = 48;

class TargetShortlist
{
public:
  // Forgets the box and starts over without waiting.
  void reset();
  bool active() const { return chosen; }
  // At the start of the other side's half-step: whether to shorten it, for a
  // side of this many units. Counts the half-steps waited and the searches
  // of the last one.
  bool startsHalfStep(int count)
  {
    const int lastSearches = searches;
    searches = 0;
    if (wait > 0)
    {
      --wait;
      return false;
    }
    return lastSearches >= shortlistSearchesFrom && count >= shortlistFrom && count <= 1 << candidateLaneBits;
  }
  // One more search of the side, shortened or not.
  void searched() { ++searches; }
  // Chooses the shortlist for the searches until the end of the half-step,
  // which must all come from within the box; stays inactive when it leaves
  // out too few units, and then waits a while before trying again.
  void choose(const SideLanes& lanes, const LaneScans& scans, const SearchBox& box);
  // Inactive at once, for a change it cannot follow.
  void cancel()
  {
    chosen = false;
    needsChoice = false;
  }
  // The kill of a unit excluding others left the shortlist unsound.
  bool stale() const { return needsChoice; }
  void refresh(const SideLanes& lanes, const LaneScans& scans);

  // The shortlisted lanes for an attacker of the aim, from the point.
  const LaneQuery& query(std::uint32_t point, int aim)
  {
    LaneQuery& query = queries[aim];
    query.point = point;
    return query;
  }
  // The side's lane of a shortlisted one.
  int laneOf(int shortLane) const { return kept[static_cast<std::size_t>(shortLane)]; }

  // For an active shortlist: the side's lane `index` was removed, and its
  // last lane moved there.
  void removedBySwap(const SideLanes& lanes, int index, int last);
  // For an active shortlist: a unit was appended to the side in this lane.
  void appended(const SideLanes& lanes, int lane);

private:
  bool chosen = false;
  bool needsChoice = false;
  SearchBox box{};
  // Half-steps to skip before the next try, and the next wait to set.
  int wait = 0;
  int backoff = 1;
  // Searches of the side since the last half-step began: a half-step with
  // few pays less than choosing costs, and the next is likely alike.
  int searches = 0;
  // The lanes of the units that exclude others, and how many choices have
  // reused them.
  std::vector<int> excluders;
  int excludersAge = 0;
  // The first keptCount entries: shortlisted lanes of the side, in order,
  // and their lanes in the layout a scan reads, padded to a lane group: the
  // positions, then the masks for attackers of air only, ground only and
  // both.
  int keptCount = 0;
  std::vector<int> kept;
  std::vector<std::int16_t> keptXY;
  std::array<std::vector<std::int32_t>, aimCount> keptBlocks;
  // What a search reads of them, by the kind of attacker.
  LaneQuery queries[aimCount] = {};

  // Whether most units of a sample of the side stand inside the box.
  bool mostlyInside(const SideLanes& lanes) const;
  void chooseExcluders(const SideLanes& lanes, const LaneScans& scans, const std::uint32_t (&corners)[4]);
  void makeRoom(int count);
  // The lanes of the kept units afresh from the side's.
  void gather(const SideLanes& lanes);
  void pad();
  void failed();
};
