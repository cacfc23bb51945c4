/*
 * Tracks which build tiles carry creep and what entitles them to keep it. A tile is held by a
 * spreader's ellipse or by a footprint count; when a holder goes, its tiles are only queued in
 * orphans_, and recession later removes them if nothing else holds them. step drives the gradual
 * changes, growth before recession, while fillSpreader and holdFootprint lay creep at once. Each
 * change to a tile passes through setCreep, which keeps version_ in line with the map.
 */
#include "Creep.h"

#include <algorithm>

namespace quorl::engine {

namespace {
constexpr int kTilePx = 32;
}

// Tiles past the end of a short buildable vector stay unbuildable, and surplus entries are
// ignored. creep_ and footprintHolds_ take their size from buildable_, so buildable_ must stay
// declared before them.
CreepMap::CreepMap(int width, int height, const std::vector<std::uint8_t>& buildable)
    : width_(width),
      height_(height),
      buildable_(static_cast<std::size_t>(width) * height, 0),
      creep_(buildable_.size(), 0),
      footprintHolds_(buildable_.size(), 0) {
  const std::size_t count = std::min(buildable.size(), buildable_.size());
  for (std::size_t i = 0; i < count; ++i) buildable_[i] = buildable[i] ? 1 : 0;
}

bool CreepMap::hasCreep(int tileX, int tileY) const {
  return tileX >= 0 && tileY >= 0 && tileX < width_ && tileY < height_ && creep_[index(tileX, tileY)] != 0;
}

// The phase is the last stepped frame modulo 16, so growth starts a full interval later: added
// after frame 35, the phase is 3 and the first tick falls on frame 51.
int CreepMap::addSpreader(int centreX, int centreY) {
  const int id = nextSpreaderId_++;
  spreaders_[id] = Spreader{centreX, centreY, lastFrame_ % kSpreadInterval};
  return id;
}

void CreepMap::removeSpreader(int id) {
  const auto it = spreaders_.find(id);
  if (it == spreaders_.end()) return;
  // Copied because erase destroys the entry that orphanArea still needs.
  const Spreader gone = it->second;
  spreaders_.erase(it);
  orphanArea(gone);
}

void CreepMap::orphanArea(const Spreader& s) {
  const int x0 = std::max(0, (s.centreX - kRadiusXPx) / kTilePx);
  const int x1 = std::min(width_ - 1, (s.centreX + kRadiusXPx) / kTilePx);
  const int y0 = std::max(0, (s.centreY - kRadiusYPx) / kTilePx);
  const int y1 = std::min(height_ - 1, (s.centreY + kRadiusYPx) / kTilePx);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (creep_[index(x, y)] && inArea(s, x, y)) orphans_.insert(index(x, y));
}

void CreepMap::fillSpreader(int id) {
  const auto it = spreaders_.find(id);
  if (it == spreaders_.end()) return;
  const Spreader& s = it->second;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (inArea(s, x, y) && buildable_[index(x, y)]) setCreep(x, y, true);
}

void CreepMap::holdFootprint(int tileX, int tileY, int tileWidth, int tileHeight) {
  for (int y = std::max(0, tileY); y < std::min(height_, tileY + tileHeight); ++y) {
    for (int x = std::max(0, tileX); x < std::min(width_, tileX + tileWidth); ++x) {
      ++footprintHolds_[index(x, y)];
      setCreep(x, y, true);
    }
  }
}

// Expects the same rectangle that holdFootprint was given. The count is tested before the
// decrement because it is unsigned and would wrap at zero; where footprints overlap, the tile is
// queued only on the last release.
void CreepMap::releaseFootprint(int tileX, int tileY, int tileWidth, int tileHeight) {
  for (int y = std::max(0, tileY); y < std::min(height_, tileY + tileHeight); ++y)
    for (int x = std::max(0, tileX); x < std::min(width_, tileX + tileWidth); ++x)
      if (footprintHolds_[index(x, y)] > 0 && --footprintHolds_[index(x, y)] == 0) orphans_.insert(index(x, y));
}

void CreepMap::step(int frame, const Draw& draw) {
  lastFrame_ = frame;
  for (const auto& [id, spreader] : spreaders_)
    if (frame % kSpreadInterval == spreader.phase) grow(spreader, draw);
  if (frame % kSpreadInterval == 0) recede(draw);
}

// Tests the tile's centre against dx²/rx² + dy²/ry² <= 1, multiplied out to avoid division. The
// right side is 320² * 200² = 4,096,000,000, too large for a signed 32-bit int, hence long long.
bool CreepMap::inArea(const Spreader& s, int tileX, int tileY) const {
  const long long dx = tileX * kTilePx + kTilePx / 2 - s.centreX;
  const long long dy = tileY * kTilePx + kTilePx / 2 - s.centreY;
  const long long rx = kRadiusXPx;
  const long long ry = kRadiusYPx;
  return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

bool CreepMap::held(int tileX, int tileY) const {
  if (footprintHolds_[index(tileX, tileY)] > 0) return true;
  for (const auto& [id, spreader] : spreaders_)
    if (inArea(spreader, tileX, tileY)) return true;
  return false;
}

int CreepMap::creepNeighbours(int tileX, int tileY) const {
  int count = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx != 0 || dy != 0) && hasCreep(tileX + dx, tileY + dy)) ++count;
  return count;
}

// Keeps only the tiles with the highest neighbour count: counts of 2, 3 and 3 leave the two threes
// for the draw. Tiles without creep beside them are passed over, so a spreader with no creep in or
// next to its ellipse gains nothing.
void CreepMap::grow(const Spreader& s, const Draw& draw) {
  const int x0 = std::max(0, (s.centreX - kRadiusXPx) / kTilePx);
  const int x1 = std::min(width_ - 1, (s.centreX + kRadiusXPx) / kTilePx);
  const int y0 = std::max(0, (s.centreY - kRadiusYPx) / kTilePx);
  const int y1 = std::min(height_ - 1, (s.centreY + kRadiusYPx) / kTilePx);
  int best = 0;
  std::vector<std::size_t> candidates;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (creep_[index(x, y)] || !buildable_[index(x, y)] || !inArea(s, x, y)) continue;
      const int around = creepNeighbours(x, y);
      if (around == 0 || around < best) continue;
      if (around > best) {
        best = around;
        candidates.clear();
      }
      candidates.push_back(index(x, y));
    }
  }
  if (candidates.empty()) return;
  const std::size_t chosen = candidates[draw(static_cast<unsigned>(candidates.size()))];
  setCreep(static_cast<int>(chosen % width_), static_cast<int>(chosen / width_), true);
}

// The orphaned tile with the fewest creep neighbours goes first, so creep
// shrinks from its edge.
void CreepMap::recede(const Draw& draw) {
  // One above the largest possible count of 8, so the first orphan that is still unheld sets the
  // minimum.
  int fewest = 9;
  std::vector<std::size_t> candidates;
  for (auto it = orphans_.begin(); it != orphans_.end();) {
    const int x = static_cast<int>(*it % width_);
    const int y = static_cast<int>(*it / width_);
    // Tiles that lost their creep or have another holder leave the set here, which is why
    // orphanArea can queue tiles without checking for other holders.
    if (!creep_[*it] || held(x, y)) {
      it = orphans_.erase(it);
      continue;
    }
    const int around = creepNeighbours(x, y);
    if (around < fewest) {
      fewest = around;
      candidates.clear();
    }
    if (around == fewest) candidates.push_back(*it);
    ++it;
  }
  if (candidates.empty()) return;
  const std::size_t chosen = candidates[draw(static_cast<unsigned>(candidates.size()))];
  orphans_.erase(chosen);
  setCreep(static_cast<int>(chosen % width_), static_cast<int>(chosen / width_), false);
}

// Laying creep on creep leaves version_ alone, so a changed version means that some tile really
// changed.
void CreepMap::setCreep(int tileX, int tileY, bool on) {
  auto& cell = creep_[index(tileX, tileY)];
  const std::uint8_t value = on ? 1 : 0;
  if (cell == value) return;
  cell = value;
  ++version_;
}

}  // namespace quorl::engine
