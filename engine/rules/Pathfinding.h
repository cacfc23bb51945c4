#pragma once
// Ground path search: A* over 16-px cells built from the map's walk tiles,
// with buildings and resources as blockers, paths smoothed to waypoints, and
// the answers cached until the blockers change.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace quorl::engine {

struct PxPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(PxPoint a, PxPoint b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(PxPoint a, PxPoint b) { return !(a == b); }
};

// Passability of the map for ground units. A cell is passable when its four
// walk tiles are walkable and no blocker covers any of them.
class NavGrid {
 public:
  static constexpr int kCellPx = 16;
  static constexpr int kWalkPx = 8;

  // walkable holds walkWidth * walkHeight 0/1 flags, row by row (as MapData has them).
  NavGrid(int walkWidth, int walkHeight, const std::vector<std::uint8_t>& walkable);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int cx, int cy) const { return cx >= 0 && cy >= 0 && cx < width_ && cy < height_; }
  bool passable(int cx, int cy) const {
    return inside(cx, cy) && passable_[static_cast<std::size_t>(cy) * width_ + cx] != 0;
  }
  bool passableAt(PxPoint p) const { return passable(p.x / kCellPx, p.y / kCellPx); }
  // True when a point unit can go straight from a to b.
  bool lineOfSight(PxPoint a, PxPoint b) const;

  // Blockers are boxes in pixels, inclusive on every side, added and removed
  // in pairs (a building that dies removes exactly what it added).
  void addBlocker(int left, int top, int right, int bottom);
  void removeBlocker(int left, int top, int right, int bottom);

  // Changes whenever passability changes; cached paths carry it.
  std::uint32_t version() const { return version_; }

  // Connected component of a passable cell, -1 otherwise.
  int component(int cx, int cy) const;

 private:
  void changeBlockers(int left, int top, int right, int bottom, int delta);
  void refreshCell(int cx, int cy);
  void labelComponents() const;

  int walkWidth_;
  int walkHeight_;
  int width_;
  int height_;
  std::vector<std::uint8_t> walkable_;        // per walk tile
  std::vector<std::uint16_t> blockerCount_;   // per walk tile
  std::vector<std::uint8_t> passable_;        // per cell
  std::uint32_t version_ = 1;
  mutable std::vector<int> components_;
  mutable std::uint32_t componentsVersion_ = 0;
};

class PathFinder {
 public:
  explicit PathFinder(const NavGrid& grid);

  // Waypoints from start to goal, the last one the goal itself (or, when the
  // goal cannot be reached, the reachable point nearest to it). Empty when the
  // unit is already there or stands nowhere passable and nothing is reachable.
  std::vector<PxPoint> findPath(PxPoint start, PxPoint goal);

  std::uint64_t searches() const { return searches_; }
  std::uint64_t cacheHits() const { return cacheHits_; }
  std::uint64_t joins() const { return joins_; }

 private:
  struct Cell {
    int x;
    int y;
  };
  bool nearestPassable(Cell from, Cell& found, int maxRadius) const;
  bool nearestInComponent(Cell from, int component, Cell& found) const;
  std::vector<Cell> searchCells(Cell start, Cell goal);
  std::vector<PxPoint> smooth(PxPoint start, const std::vector<Cell>& cells, PxPoint goal) const;
  void remember(std::uint64_t key, PxPoint start, PxPoint goal, const std::vector<PxPoint>& path);
  bool joinKnownPath(PxPoint start, PxPoint goal, std::vector<PxPoint>& path) const;

  const NavGrid& grid_;
  std::vector<std::uint32_t> cost_;
  std::vector<std::uint32_t> visitStamp_;
  std::vector<std::int32_t> parent_;
  std::uint32_t stamp_ = 0;

  std::uint32_t cacheVersion_ = 0;
  std::map<std::uint64_t, std::vector<PxPoint>> cache_;
  std::deque<std::uint64_t> cacheOrder_;
  // Recent paths by goal: a unit that starts near one of them and can see
  // one of its first waypoints joins it instead of searching (a group sent
  // to one place).
  struct KnownPath {
    PxPoint start;
    std::vector<PxPoint> points;
  };
  std::map<std::pair<int, int>, std::deque<KnownPath>> byGoal_;
  std::uint64_t searches_ = 0;
  std::uint64_t cacheHits_ = 0;
  std::uint64_t joins_ = 0;
};

}  // namespace quorl::engine
