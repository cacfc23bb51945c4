/*
 * Finds ground paths over a grid of cells and reuses earlier answers where it can. NavGrid turns
 * walk tiles and blocker counts into passable cells, and its version number tells both the
 * component labels and the PathFinder caches when they are out of date. findPath tries the
 * cheapest answer first: a straight line, then a cached path, then joining a known path, and last
 * a full search that is smoothed and remembered. The component labels and the search must share
 * the same step rules, because findPath relies on the labels to choose a goal the search can
 * reach.
 */
#include "Pathfinding.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <queue>
#include <utility>

namespace quorl::engine {

namespace {

constexpr int kWalkPerCell = NavGrid::kCellPx / NavGrid::kWalkPx;
constexpr std::uint32_t kStraightCost = 10;
// 14 to 10 stands in for the square root of 2, which keeps path costs in whole numbers.
constexpr std::uint32_t kDiagonalCost = 14;
constexpr int kLineStepPx = 4;
constexpr std::size_t kCacheCapacity = 512;
constexpr int kGoalSearchRadius = 64;
constexpr std::size_t kPathsPerGoal = 8;
constexpr std::size_t kJoinableWaypoints = 3;
constexpr int kJoinRadiusPx = 48;

// Cost of the shortest walk on an empty grid: for 5 and 2 it is 2 diagonal and 3 straight steps,
// 28 + 30 = 58. It must not exceed the real cost, or searchCells could settle for a longer path.
std::uint32_t octile(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  const int lo = std::min(dx, dy);
  const int hi = std::max(dx, dy);
  return static_cast<std::uint32_t>(kDiagonalCost * lo + kStraightCost * (hi - lo));
}

PxPoint cellCentre(int cx, int cy) {
  return {cx * NavGrid::kCellPx + NavGrid::kCellPx / 2, cy * NavGrid::kCellPx + NavGrid::kCellPx / 2};
}

}  // namespace

NavGrid::NavGrid(int walkWidth, int walkHeight, const std::vector<std::uint8_t>& walkable)
    : walkWidth_(walkWidth),
      walkHeight_(walkHeight),
      width_(walkWidth / kWalkPerCell),
      height_(walkHeight / kWalkPerCell),
      walkable_(static_cast<std::size_t>(walkWidth) * walkHeight, 0),
      blockerCount_(static_cast<std::size_t>(walkWidth) * walkHeight, 0),
      passable_(static_cast<std::size_t>(width_) * height_, 0) {
  // If fewer flags are passed than the map has walk tiles, the rest stay unwalkable.
  const std::size_t count = std::min(walkable.size(), walkable_.size());
  for (std::size_t i = 0; i < count; ++i) walkable_[i] = walkable[i] ? 1 : 0;
  for (int cy = 0; cy < height_; ++cy)
    for (int cx = 0; cx < width_; ++cx) refreshCell(cx, cy);
}

bool NavGrid::lineOfSight(PxPoint a, PxPoint b) const {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  const int length = std::max(std::abs(dx), std::abs(dy));
  // Rounded up so that samples lie at most 4 px apart on the longer axis. A dx of 10 gives 3
  // steps, at 0, 3, 6 and 10. At least one step is needed, since steps is a divisor below.
  const int steps = std::max(1, (length + kLineStepPx - 1) / kLineStepPx);
  for (int i = 0; i <= steps; ++i) {
    const PxPoint p{a.x + dx * i / steps, a.y + dy * i / steps};
    // The sign is tested first because division truncates towards zero: -5 / 16 is 0 and would
    // pass for a cell on the map.
    if (p.x < 0 || p.y < 0 || !passableAt(p)) return false;
  }
  return true;
}

void NavGrid::addBlocker(int left, int top, int right, int bottom) { changeBlockers(left, top, right, bottom, 1); }

void NavGrid::removeBlocker(int left, int top, int right, int bottom) {
  changeBlockers(left, top, right, bottom, -1);
}

void NavGrid::changeBlockers(int left, int top, int right, int bottom, int delta) {
  // The edges are inclusive, so a box from 16 to 47 covers walk tiles 2 to 5. A box wholly past
  // the right or bottom edge returns below without touching the version.
  const int wx0 = std::max(0, left / kWalkPx);
  const int wy0 = std::max(0, top / kWalkPx);
  const int wx1 = std::min(walkWidth_ - 1, right / kWalkPx);
  const int wy1 = std::min(walkHeight_ - 1, bottom / kWalkPx);
  if (wx0 > wx1 || wy0 > wy1) return;
  for (int wy = wy0; wy <= wy1; ++wy) {
    for (int wx = wx0; wx <= wx1; ++wx) {
      // A count rather than a flag, so where two blockers overlap the tile stays blocked until
      // both are removed.
      auto& count = blockerCount_[static_cast<std::size_t>(wy) * walkWidth_ + wx];
      // Removing what was not added leaves the count at 0; the unsigned value would otherwise wrap
      // to 65535.
      if (delta < 0 && count == 0) continue;
      count = static_cast<std::uint16_t>(count + delta);
    }
  }
  for (int cy = wy0 / kWalkPerCell; cy <= wy1 / kWalkPerCell; ++cy)
    for (int cx = wx0 / kWalkPerCell; cx <= wx1 / kWalkPerCell; ++cx) refreshCell(cx, cy);
  // Must follow the refresh of the cells: labels and paths built from now on are stamped with this
  // number.
  ++version_;
}

void NavGrid::refreshCell(int cx, int cy) {
  // With an odd number of walk tiles the last column or row belongs to no cell: 5 tiles make 2
  // cells, yet tile 4 maps to cell 2.
  if (!inside(cx, cy)) return;
  bool open = true;
  for (int dy = 0; dy < kWalkPerCell && open; ++dy) {
    for (int dx = 0; dx < kWalkPerCell && open; ++dx) {
      const std::size_t i = static_cast<std::size_t>(cy * kWalkPerCell + dy) * walkWidth_ + cx * kWalkPerCell + dx;
      open = walkable_[i] != 0 && blockerCount_[i] == 0;
    }
  }
  passable_[static_cast<std::size_t>(cy) * width_ + cx] = open ? 1 : 0;
}

int NavGrid::component(int cx, int cy) const {
  if (!passable(cx, cy)) return -1;
  // Labels are rebuilt on the first query after a change, not on each change. version_ starts at 1
  // and componentsVersion_ at 0, so the first query builds them too.
  if (componentsVersion_ != version_) labelComponents();
  return components_[static_cast<std::size_t>(cy) * width_ + cx];
}

void NavGrid::labelComponents() const {
  components_.assign(passable_.size(), -1);
  int next = 0;
  std::vector<int> stack;
  for (int start = 0; start < static_cast<int>(passable_.size()); ++start) {
    if (!passable_[start] || components_[start] >= 0) continue;
    // A cell is labelled when it is pushed, not when it is popped, so it enters the stack once.
    components_[start] = next;
    stack.push_back(start);
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % width_;
      const int y = i / width_;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if ((dx == 0 && dy == 0) || !passable(nx, ny)) continue;
          // The same corner rule as in searchCells. If the two differed, cells with one label
          // might not be reachable from each other.
          if (dx != 0 && dy != 0 && (!passable(x + dx, y) || !passable(x, y + dy))) continue;
          const int n = ny * width_ + nx;
          if (components_[n] >= 0) continue;
          components_[n] = next;
          stack.push_back(n);
        }
      }
    }
    ++next;
  }
  componentsVersion_ = version_;
}

// Keeps a reference to the grid, which must outlive the finder, and sizes its arrays once from the
// grid's dimensions.
PathFinder::PathFinder(const NavGrid& grid)
    : grid_(grid),
      cost_(static_cast<std::size_t>(grid.width()) * grid.height(), 0),
      visitStamp_(cost_.size(), 0),
      parent_(cost_.size(), -1) {}

std::vector<PxPoint> PathFinder::findPath(PxPoint start, PxPoint goal) {
  if (start == goal) return {};
  if (grid_.passableAt(start) && grid_.lineOfSight(start, goal)) return {goal};

  if (cacheVersion_ != grid_.version()) {
    cache_.clear();
    cacheOrder_.clear();
    byGoal_.clear();
    cacheVersion_ = grid_.version();
  }

  Cell startCell{start.x / NavGrid::kCellPx, start.y / NavGrid::kCellPx};
  // A unit may stand in a blocked cell, for example inside a building's box; the search then
  // starts from a passable cell nearby. startCell can be both input and output because the input
  // is taken by value.
  if (!grid_.passable(startCell.x, startCell.y) && !nearestPassable(startCell, startCell, kGoalSearchRadius))
    return {};

  // The start goes in by cell and the goal by pixel, so units leaving the same cell for the same
  // point share one entry.
  const std::uint64_t key = (static_cast<std::uint64_t>(startCell.y * grid_.width() + startCell.x) << 32) ^
                            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(goal.y)) << 16) ^
                            static_cast<std::uint32_t>(goal.x);
  if (auto hit = cache_.find(key); hit != cache_.end()) {
    ++cacheHits_;
    return hit->second;
  }
  if (std::vector<PxPoint> joined; joinKnownPath(start, goal, joined)) {
    ++joins_;
    return joined;
  }

  const int component = grid_.component(startCell.x, startCell.y);
  Cell goalCell{std::clamp(goal.x / NavGrid::kCellPx, 0, grid_.width() - 1),
                std::clamp(goal.y / NavGrid::kCellPx, 0, grid_.height() - 1)};
  PxPoint finalPoint = goal;
  // An unreachable goal is swapped for the closest cell of the start's own component before
  // searching; otherwise A* would flood the whole component and find nothing.
  if (grid_.component(goalCell.x, goalCell.y) != component) {
    if (!nearestInComponent(goalCell, component, goalCell)) return {};
    finalPoint = cellCentre(goalCell.x, goalCell.y);
  }

  ++searches_;
  const std::vector<Cell> cells = searchCells(startCell, goalCell);
  std::vector<PxPoint> path = smooth(start, cells, finalPoint);
  // Stored under the goal that was asked for, not the substitute, so repeated orders to an
  // unreachable point hit the cache.
  remember(key, start, goal, path);
  return path;
}

bool PathFinder::nearestPassable(Cell from, Cell& found, int maxRadius) const {
  // Starts at ring 1 because findPath has already tested the cell itself. The first passable cell
  // in scan order wins, not the closest within the ring.
  for (int r = 1; r <= maxRadius; ++r) {
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        if (grid_.passable(from.x + dx, from.y + dy)) {
          found = {from.x + dx, from.y + dy};
          return true;
        }
      }
    }
  }
  return false;
}

// Rings outward from the goal; the first ring that meets the component wins,
// and within it the cell closest to the goal.
bool PathFinder::nearestInComponent(Cell from, int component, Cell& found) const {
  // From a cell on the grid this radius reaches the whole grid, so a component with at least one
  // cell is found.
  const int maxRadius = std::max(grid_.width(), grid_.height());
  for (int r = 0; r <= maxRadius; ++r) {
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        if (grid_.component(from.x + dx, from.y + dy) != component) continue;
        const std::uint32_t d = octile(dx, dy);
        if (d < best) {
          best = d;
          found = {from.x + dx, from.y + dy};
        }
      }
    }
    if (best != std::numeric_limits<std::uint32_t>::max()) return true;
  }
  return false;
}

std::vector<PathFinder::Cell> PathFinder::searchCells(Cell start, Cell goal) {
  const int width = grid_.width();
  // A cell's cost and parent count only if its stamp equals the current one, which saves clearing
  // the arrays for each search. When the counter wraps to 0 the stamps are reset, or very old
  // entries would look current.
  if (++stamp_ == 0) {
    std::fill(visitStamp_.begin(), visitStamp_.end(), 0);
    stamp_ = 1;
  }
  using Entry = std::pair<std::uint32_t, int>;  // (estimated total, cell index)
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;

  const int startIndex = start.y * width + start.x;
  const int goalIndex = goal.y * width + goal.x;
  visitStamp_[startIndex] = stamp_;
  cost_[startIndex] = 0;
  parent_[startIndex] = -1;
  open.push({octile(goal.x - start.x, goal.y - start.y), startIndex});

  while (!open.empty()) {
    const auto [estimate, index] = open.top();
    open.pop();
    if (index == goalIndex) break;
    const int x = index % width;
    const int y = index / width;
    // A cell that gets cheaper is pushed again and its old entry stays in the queue. An entry
    // queued at 58 whose cell now totals 54 no longer matches and is skipped.
    if (estimate != cost_[index] + octile(goal.x - x, goal.y - y)) continue;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const int nx = x + dx;
        const int ny = y + dy;
        if (!grid_.passable(nx, ny)) continue;
        const bool diagonal = dx != 0 && dy != 0;
        // A diagonal step needs both cells beside it open, so paths do not cut the corners of
        // buildings.
        if (diagonal && (!grid_.passable(x + dx, y) || !grid_.passable(x, y + dy))) continue;
        const int n = ny * width + nx;
        const std::uint32_t cost = cost_[index] + (diagonal ? kDiagonalCost : kStraightCost);
        if (visitStamp_[n] == stamp_ && cost_[n] <= cost) continue;
        visitStamp_[n] = stamp_;
        cost_[n] = cost;
        parent_[n] = index;
        open.push({cost + octile(goal.x - nx, goal.y - ny), n});
      }
    }
  }

  std::vector<Cell> cells;
  if (visitStamp_[goalIndex] != stamp_) return cells;
  for (int i = goalIndex; i != -1; i = parent_[i]) cells.push_back({i % width, i / width});
  std::reverse(cells.begin(), cells.end());
  return cells;
}

std::vector<PxPoint> PathFinder::smooth(PxPoint start, const std::vector<Cell>& cells, PxPoint goal) const {
  std::vector<PxPoint> points;
  points.reserve(cells.size() + 1);
  // Begins at 1 because the unit is already in the start cell; going to its centre first could
  // mean a step backwards.
  for (std::size_t i = 1; i < cells.size(); ++i) points.push_back(cellCentre(cells[i].x, cells[i].y));
  // A goal past the right or bottom edge is not passable, so the path then ends at the centre of
  // the clamped goal cell, unless the goal is the sole point.
  if (points.empty() || grid_.passableAt(goal)) points.push_back(goal);

  std::vector<PxPoint> waypoints;
  PxPoint anchor = start;
  std::size_t i = 0;
  while (i < points.size()) {
    // Takes point i even when it is not in sight, so the loop advances each time. If points 0 to 2
    // are visible from the start, 2 becomes the waypoint and the scan goes on from there with 3.
    std::size_t furthest = i;
    while (furthest + 1 < points.size() && grid_.lineOfSight(anchor, points[furthest + 1])) ++furthest;
    waypoints.push_back(points[furthest]);
    anchor = points[furthest];
    i = furthest + 1;
  }
  return waypoints;
}

void PathFinder::remember(std::uint64_t key, PxPoint start, PxPoint goal, const std::vector<PxPoint>& path) {
  if (cache_.size() >= kCacheCapacity) {
    // cacheOrder_ lists the keys of cache_ oldest first. findPath comes here only after a miss, so
    // the key is new and the two stay in step.
    cache_.erase(cacheOrder_.front());
    cacheOrder_.pop_front();
    if (byGoal_.size() >= kCacheCapacity) byGoal_.clear();
  }
  cache_.emplace(key, path);
  cacheOrder_.push_back(key);
  // A path of one waypoint has nothing to join, and joinKnownPath subtracts 1 from the size, so
  // stored paths need two or more.
  if (path.size() < 2) return;
  auto& paths = byGoal_[{goal.x, goal.y}];
  if (paths.size() >= kPathsPerGoal) paths.pop_front();
  paths.push_back({start, path});
}

bool PathFinder::joinKnownPath(PxPoint start, PxPoint goal, std::vector<PxPoint>& path) const {
  const auto known = byGoal_.find({goal.x, goal.y});
  if (known == byGoal_.end()) return false;
  // Newest first. The start must lie within 48 px on both axes, and the last waypoint is not
  // tried: a path of 3 points offers indexes 0 and 1.
  for (auto it = known->second.rbegin(); it != known->second.rend(); ++it) {
    if (std::abs(it->start.x - start.x) > kJoinRadiusPx || std::abs(it->start.y - start.y) > kJoinRadiusPx) continue;
    const std::vector<PxPoint>& candidate = it->points;
    for (std::size_t i = 0; i < std::min(kJoinableWaypoints, candidate.size() - 1); ++i) {
      if (!grid_.lineOfSight(start, candidate[i])) continue;
      path.assign(candidate.begin() + static_cast<std::ptrdiff_t>(i), candidate.end());
      return true;
    }
  }
  return false;
}

}  // namespace quorl::engine
