// Game::canBuildHere and the game-wide make, research and upgrade checks.
#include "view/GameView.h"

#include <BWAPI/Unit.h>
#include <BWAPILayer/ClientChecks.h>

namespace quorl::engine {

namespace {

using namespace BWAPI;

// Both boxes include their edge pixels, hence <= and >=: a unit whose left edge is 447 overlaps a
// footprint whose right edge is 447.
bool boxOverlapsFootprint(const UnitState& unit, int left, int top, int right, int bottom) {
  return unit.left() <= right && unit.right() >= left && unit.top() <= bottom && unit.bottom() >= top;
}

}  // namespace

bool GameView::canBuildHere(TilePosition position, UnitType type, Unit builder, bool checkExplored) {
  // Set first so that each plain return false below leaves this error behind; the two successful
  // exits clear it.
  setLastError(Errors::Unbuildable_Location);
  if (!type.isBuilding()) return false;
  const int width = type.tileWidth();
  const int height = type.tileHeight();
  if (position.x < 0 || position.y < 0 || position.x + width > mapWidth() || position.y + height > mapHeight())
    return false;

  // A refinery skips the checks further down and must sit exactly on a geyser's initial tile. A
  // geyser in view must still be a bare one; one out of sight is accepted.
  if (type.isRefinery()) {
    for (Unit geyser : staticGeysers_) {
      if (geyser->getInitialTilePosition() != position) continue;
      if (geyser->isVisible() && geyser->getType() != UnitTypes::Resource_Vespene_Geyser) return false;
      return setLastError(Errors::None);
    }
    return false;
  }

  for (int y = position.y; y < position.y + height; ++y)
    for (int x = position.x; x < position.x + width; ++x) {
      if (!world_.map().isBuildable(x, y)) return false;
      if (checkExplored && !isExplored(x, y)) return false;
    }

  // Footprint in pixels, 32 to a tile, edges included: a 4x3 building at tile (10, 5) covers 320
  // to 447 across and 160 to 255 down.
  const int left = position.x * 32;
  const int top = position.y * 32;
  const int right = left + width * 32 - 1;
  const int bottom = top + height * 32 - 1;
  if (builder != nullptr && !builder->getType().isBuilding() &&
      !builder->hasPath(Position(left + width * 16, top + height * 16)))
    return false;

  const UnitId builderId = idOf(builder);
  // Units without live access do not block, so the answer gives nothing away about them. The
  // builder may stand on its own site.
  for (const UnitState& unit : world_.units()) {
    if (access(unit.id) != UnitAccess::Live || unit.id == builderId || unit.isFlying() || unit.transport != kNoUnit)
      continue;
    if (boxOverlapsFootprint(unit, left, top, right, bottom)) return false;
  }

  // Three cases: a type that requires creep needs it under the whole footprint, a non-Zerg type
  // refuses any, and a Zerg type that does not require it may stand on either.
  const bool zerg = type.getRace() == Races::Zerg;
  for (int y = position.y; y < position.y + height; ++y)
    for (int x = position.x; x < position.x + width; ++x) {
      const bool creep = world_.creep().hasCreep(x, y);
      if (type.requiresCreep() && !creep) return false;
      if (!zerg && creep) return false;
    }

  if (type.requiresPsi() && !hasPower(position, width, height, type)) return false;

  if (type.isResourceDepot()) {
    for (Unit mineral : staticMinerals_) {
      const TilePosition tile = mineral->getInitialTilePosition();
      // A mineral field seen to be gone no longer blocks; one out of sight still does.
      if (isVisible(tile.x, tile.y) && !mineral->exists()) continue;
      // Keeps three clear tiles between depot and minerals: with the depot at (20, 20), mineral
      // tiles with x from 16 to 26 and y from 17 to 25 are refused. Geysers are larger, so their
      // bounds below start further out.
      if (position.x - 5 < tile.x && tile.x < position.x + 7 && position.y - 4 < tile.y && tile.y < position.y + 6)
        return false;
    }
    for (Unit geyser : staticGeysers_) {
      const TilePosition tile = geyser->getInitialTilePosition();
      if (position.x - 7 < tile.x && tile.x < position.x + 7 && position.y - 5 < tile.y && tile.y < position.y + 6)
        return false;
    }
  }
  return setLastError(Errors::None);
}

bool GameView::canMake(UnitType type, Unit builder) const { return ClientChecks::canMake(self(), type, builder); }

bool GameView::canResearch(TechType type, Unit unit, bool checkCanIssueCommandType) {
  return ClientChecks::canResearch(self(), type, unit, checkCanIssueCommandType);
}

bool GameView::canUpgrade(UpgradeType type, Unit unit, bool checkCanIssueCommandType) {
  return ClientChecks::canUpgrade(self(), type, unit, checkCanIssueCommandType);
}

}  // namespace quorl::engine
