/*
 * Tracks which tiles each player sees and has explored, and derives from them which players see
 * each unit. An update reveals a sight circle for units whose tile, range or flying state changed,
 * refreshes detection at intervals, then builds the visibleTo masks, which read both results.
 * Visible tiles only add up between full refreshes, and explored ones stay until reset, which must
 * size the tile arrays before an update.
 */
#include "rules/Vision.h"

#include "World.h"

#include <BWAPI/UpgradeType.h>

#include <algorithm>
#include <cstdlib>

namespace quorl::engine {

namespace {

constexpr int kTilePx = 32;
constexpr int kUnfinishedBuildingSightTiles = 4;
constexpr int kUpgradedSightPx = 11 * kTilePx;
constexpr int kBuildingDetectorRangePx = 7 * kTilePx;

int gapBetween(int lowA, int highA, int lowB, int highB) {
  if (highA < lowB) return lowB - highA;
  if (highB < lowA) return lowA - highB;
  return 0;
}

// BWAPI's integer approximation of a Euclidean length.
int approxDistance(int dx, int dy) {
  int low = std::abs(dx);
  int high = std::abs(dy);
  if (high < low) std::swap(low, high);
  // A short side under a quarter of the long one is ignored. Otherwise 30 and 40 give 0 + 11 + 40
  // - 2 - 0 = 49, where the true length is 50.
  if (low < (high >> 2)) return high;
  const int lowScaled = (low * 3) >> 3;
  return (lowScaled >> 5) + lowScaled + high - (high >> 4) - (high >> 6);
}

// Box b is widened by one pixel on each side, so touching boxes are at distance 0 and the gap
// counts the pixels between them: right edge 100 against left edge 110 gives 9.
int boxDistance(const UnitState& a, const UnitState& b) {
  const int dx = gapBetween(a.left(), a.right(), b.left() - 1, b.right() + 1);
  const int dy = gapBetween(a.top(), a.bottom(), b.top() - 1, b.bottom() + 1);
  return approxDistance(dx, dy);
}

// One bit per player, so indexes must stay within 0 to 31.
std::uint32_t bit(PlayerIndex player) { return std::uint32_t{1} << static_cast<unsigned>(player); }

bool seesNothing(const World& world, const UnitState& unit) {
  return !unit.alive || unit.transport != kNoUnit || unit.owner == world.neutral();
}

bool needsDetection(const UnitState& unit) { return unit.burrowed || unit.cloaked || unit.type.hasPermanentCloak(); }

}  // namespace

void Vision::reset(int mapWidth, int mapHeight, int playerCount) {
  width_ = mapWidth;
  height_ = mapHeight;
  players_ = playerCount;
  const auto cells = static_cast<std::size_t>(mapWidth) * static_cast<std::size_t>(mapHeight) *
                     static_cast<std::size_t>(playerCount);
  visible_.assign(cells, 0);
  explored_.assign(cells, 0);
  // Without this, a unit could match a tile recorded before the reset and be skipped although the
  // arrays are empty.
  lastReveal_.clear();
}

// Each player has a whole map in turn, row by row: on a 64 by 64 map, player 1 at tile (3, 2) is
// (64 + 2) * 64 + 3 = 4227. Nothing is checked here, so callers must pass values in range.
std::size_t Vision::cell(PlayerIndex player, int tileX, int tileY) const {
  return (static_cast<std::size_t>(player) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(tileY)) *
             static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(tileX);
}

bool Vision::isVisible(PlayerIndex player, int tileX, int tileY) const {
  if (player < 0 || player >= players_ || !insideMap(tileX, tileY)) return false;
  return visible_[cell(player, tileX, tileY)] != 0;
}

bool Vision::isExplored(PlayerIndex player, int tileX, int tileY) const {
  if (player < 0 || player >= players_ || !insideMap(tileX, tileY)) return false;
  return explored_[cell(player, tileX, tileY)] != 0;
}

void Vision::setExplored(PlayerIndex player, int tileX, int tileY) {
  if (player < 0 || player >= players_ || !insideMap(tileX, tileY)) return;
  explored_[cell(player, tileX, tileY)] = 1;
}

int Vision::sightRange(const World& world, const UnitState& unit) {
  using namespace BWAPI;
  if (unit.type.isBuilding() && !unit.completed && !unit.isEggLike()) return kUnfinishedBuildingSightTiles * kTilePx;
  const PlayerState& owner = world.player(unit.owner);
  const auto level = [&owner](UpgradeType upgrade) { return owner.upgradeLevel[static_cast<std::size_t>(upgrade.getID())]; };
  const UnitType type = unit.type;
  if ((type == UnitTypes::Zerg_Overlord && level(UpgradeTypes::Antennae) > 0) ||
      (type == UnitTypes::Protoss_Observer && level(UpgradeTypes::Sensor_Array) > 0) ||
      (type == UnitTypes::Protoss_Scout && level(UpgradeTypes::Apial_Sensors) > 0) ||
      (type == UnitTypes::Terran_Ghost && level(UpgradeTypes::Ocular_Implants) > 0))
    return kUpgradedSightPx;
  return type.sightRange();
}

// Offsets are ordered by ring, so that every tile's parent comes before it.
const std::vector<Vision::SightOffset>& Vision::circle(int rangeTiles) {
  rangeTiles = std::clamp(rangeTiles, 0, kMaxSightTiles);
  if (circles_.empty()) circles_.resize(kMaxSightTiles + 1);
  std::vector<SightOffset>& offsets = circles_[static_cast<std::size_t>(rangeTiles)];
  // Circles are built once per radius; even radius 0 holds the centre tile, so an empty list means
  // not built yet.
  if (!offsets.empty()) return offsets;

  for (int dy = -rangeTiles; dy <= rangeTiles; ++dy)
    for (int dx = -rangeTiles; dx <= rangeTiles; ++dx)
      if (dx * dx + dy * dy <= rangeTiles * rangeTiles)
        offsets.push_back({dx, dy, std::max(std::abs(dx), std::abs(dy)), -1});
  std::stable_sort(offsets.begin(), offsets.end(),
                   [](const SightOffset& a, const SightOffset& b) { return a.ring < b.ring; });
  for (SightOffset& offset : offsets) {
    if (offset.ring == 0) continue;
    // The tile one ring closer on the line back to the centre, rounded to nearest.
    const auto towardsCentre = [&offset](int d) {
      // Works on absolute values so that both sides mirror each other. Offset (5, 2) on ring 5 has
      // parent (4, 2): 5 gives (40 + 5) / 10 = 4, and 2 gives (16 + 5) / 10 = 2.
      const int scaled = d * (offset.ring - 1) * 2;
      const int rounded = (std::abs(scaled) + offset.ring) / (2 * offset.ring);
      return scaled < 0 ? -rounded : rounded;
    };
    const int px = towardsCentre(offset.dx);
    const int py = towardsCentre(offset.dy);
    // The search succeeds, because the parent is no farther from the centre on either axis and so
    // lies in the same circle.
    const auto parent = std::find_if(offsets.begin(), offsets.end(),
                                     [px, py](const SightOffset& o) { return o.dx == px && o.dy == py; });
    offset.parent = static_cast<int>(parent - offsets.begin());
  }
  return offsets;
}

// Ground sight spreads outwards: beyond ring 1 a tile is seen only if it is no higher than the
// viewer's tile and its parent was seen, so high ground also hides what lies behind it. Flyers
// skip both tests.
void Vision::reveal(const World& world, PlayerIndex player, const UnitState& unit, int rangeTiles) {
  const std::vector<SightOffset>& offsets = circle(rangeTiles);
  // Holds this unit's own results, so a tile another unit revealed cannot carry the line of sight
  // on.
  scratch_.assign(offsets.size(), 0);
  const int centreX = unit.position.x / kTilePx;
  const int centreY = unit.position.y / kTilePx;
  const bool flying = unit.isFlying();
  const int viewerLevel = world.heightLevel(centreX, centreY);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const SightOffset& offset = offsets[i];
    const int x = centreX + offset.dx;
    const int y = centreY + offset.dy;
    if (!insideMap(x, y)) continue;
    const bool seen = flying || offset.ring <= 1 ||
                      (world.heightLevel(x, y) <= viewerLevel && scratch_[static_cast<std::size_t>(offset.parent)] != 0);
    if (!seen) continue;
    scratch_[i] = 1;
    visible_[cell(player, x, y)] = 1;
    explored_[cell(player, x, y)] = 1;
  }
}

void Vision::update(World& world, bool fullRefresh) {
  if (fullRefresh) std::fill(visible_.begin(), visible_.end(), 0);
  lastReveal_.resize(world.units().size());

  for (const UnitState& unit : world.units()) {
    LastReveal& last = lastReveal_[static_cast<std::size_t>(unit.id)];
    if (seesNothing(world, unit)) {
      last = LastReveal{};
      continue;
    }
    const LastReveal now{unit.position.x / kTilePx, unit.position.y / kTilePx, sightRange(world, unit) / kTilePx,
                         unit.isFlying()};
    const bool unchanged = now.tileX == last.tileX && now.tileY == last.tileY && now.rangeTiles == last.rangeTiles &&
                           now.flying == last.flying;
    // Earlier reveals stay in visible_ until a full refresh wipes it, so an unchanged unit has
    // nothing to add.
    if (!fullRefresh && unchanged) continue;
    reveal(world, unit.owner, unit, now.rangeTiles);
    last = now;
  }

  // Detection has to precede the masks, which read detectedBy for burrowed units; between
  // refreshes the last result stands.
  if (fullRefresh || world.frame() % kDetectionRefreshFrames == 0) updateDetection(world);
  for (const UnitState& unit : world.units()) {
    UnitState& mutableUnit = world.unit(unit.id);
    mutableUnit.visibleTo = unit.alive ? visibleMask(world, unit) : 0;
  }
}

void Vision::updateDetection(World& world) {
  for (const UnitState& hidden : world.units()) {
    if (!hidden.alive || !needsDetection(hidden)) continue;
    std::uint32_t detected = 0;
    for (const UnitState& detector : world.units()) {
      if (seesNothing(world, detector) || !detector.type.isDetector() || !detector.isReportedCompleted()) continue;
      if (detector.owner == hidden.owner || (detected & bit(detector.owner)) != 0) continue;
      // Detecting buildings reach 224 px whatever their sight; other detectors reach as far as
      // they see.
      const int range = detector.type.isBuilding() ? kBuildingDetectorRangePx : sightRange(world, detector);
      if (boxDistance(detector, hidden) <= range) detected |= bit(detector.owner);
    }
    world.unit(hidden.id).detectedBy = detected;
  }
}

// An owner other than neutral gets its bit even for a unit aboard a transport, while neutral never
// gets one. A cloaked unit that is not burrowed is judged by tiles alone, so its bit can be set
// without detection.
std::uint32_t Vision::visibleMask(const World& world, const UnitState& unit) const {
  std::uint32_t mask = 0;
  const int left = std::max(0, unit.left() / kTilePx);
  const int top = std::max(0, unit.top() / kTilePx);
  const int right = std::min(width_ - 1, unit.right() / kTilePx);
  const int bottom = std::min(height_ - 1, unit.bottom() / kTilePx);
  for (PlayerIndex player = 0; player < players_; ++player) {
    if (player == world.neutral()) continue;
    if (player == unit.owner) {
      mask |= bit(player);
      continue;
    }
    if (unit.transport != kNoUnit) continue;
    // A burrowed unit nobody detects shows only while its weapon is cooling down.
    if (unit.burrowed && (unit.detectedBy & bit(player)) == 0 && unit.groundWeaponCooldown == 0) continue;
    bool seen = false;
    // One visible tile under the unit's box is enough, so both loops stop at the first.
    for (int y = top; y <= bottom && !seen; ++y)
      for (int x = left; x <= right && !seen; ++x) seen = visible_[cell(player, x, y)] != 0;
    if (seen) mask |= bit(player);
  }
  return mask;
}

}  // namespace quorl::engine
