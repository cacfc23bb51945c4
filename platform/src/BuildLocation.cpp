// Game::getBuildLocation: the placement search the interface leaves to the
// client library. Rings of growing size around the desired tile are scanned;
// the nearest acceptable tile wins.
#include <BWAPI/Game.h>
#include <BWAPI/Unit.h>

#include <algorithm>
#include <climits>

namespace BWAPI
{
namespace
{
const int largestSearchRange = 64;
// Tiles kept free around minerals and geysers so that buildings other than
// depots do not block the workers' paths.
const int resourcePadding = 2;

struct Footprint
{
  TilePosition topLeft;
  int width;
  int height;
};

bool overlapsPadded(const Footprint& site, Unit resource, int padding)
{
  const TilePosition r = resource->getInitialTilePosition();
  const UnitType t = resource->getInitialType();
  return site.topLeft.x < r.x + t.tileWidth() + padding && r.x - padding < site.topLeft.x + site.width &&
         site.topLeft.y < r.y + t.tileHeight() + padding && r.y - padding < site.topLeft.y + site.height;
}

bool crowdsResources(const Game& game, const Footprint& site)
{
  for (Unit mineral : game.getStaticMinerals())
  {
    if (overlapsPadded(site, mineral, resourcePadding))
      return true;
  }
  for (Unit geyser : game.getStaticGeysers())
  {
    if (overlapsPadded(site, geyser, resourcePadding))
      return true;
  }
  return false;
}

bool fullyOnCreep(const Game& game, const Footprint& site)
{
  for (int dy = 0; dy < site.height; ++dy)
  {
    for (int dx = 0; dx < site.width; ++dx)
    {
      if (!game.hasCreep(site.topLeft.x + dx, site.topLeft.y + dy))
        return false;
    }
  }
  return true;
}

Position centreOf(const Footprint& site)
{
  return Position(site.topLeft) + Position(site.width * TILEPOSITION_SCALE / 2, site.height * TILEPOSITION_SCALE / 2);
}

// Nearness to the desired tile: the game's approximate distance, ties broken
// by the exact one so that a straight offset beats a slanted one.
struct Nearness
{
  int approx = INT_MAX;
  int squared = INT_MAX;

  static Nearness between(TilePosition a, TilePosition b)
  {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return Nearness{a.getApproxDistance(b), dx * dx + dy * dy};
  }

  bool operator<(const Nearness& other) const
  {
    return approx < other.approx || (approx == other.approx && squared < other.squared);
  }
};

class PlacementSearch
{
public:
  PlacementSearch(Game& onGame, UnitType ofType, TilePosition near, bool onCreepOnly)
    : game(onGame), type(ofType), desired(near), creep(onCreepOnly)
  {
  }

  bool acceptable(TilePosition tile) const
  {
    const Footprint site{tile, type.tileWidth(), type.tileHeight()};
    if (!game.canBuildHere(tile, type))
      return false;
    if (!type.isRefinery() && !type.isResourceDepot() && crowdsResources(game, site))
      return false;
    if (creep && !fullyOnCreep(game, site))
      return false;
    // Without a region under the desired tile there is nothing to compare.
    const Position from = centreOf(Footprint{desired, type.tileWidth(), type.tileHeight()});
    if (!from.isValid() || game.getRegionAt(from) == nullptr)
      return true;
    return game.hasPath(from, centreOf(site));
  }

  // The acceptable tile nearest to the desired one, within `range` tiles.
  TilePosition nearest(int range) const
  {
    TilePosition best = TilePositions::None;
    Nearness bestNearness;
    for (int ring = 0; ring <= range; ++ring)
    {
      // Tiles on this ring and later ones are at least `ring` away.
      if (bestNearness.approx < ring)
        break;
      forEachOnRing(ring, [&](TilePosition tile) {
        const Nearness nearness = Nearness::between(tile, desired);
        if (nearness < bestNearness && tile.isValid() && acceptable(tile))
        {
          best = tile;
          bestNearness = nearness;
        }
      });
    }
    return best;
  }

private:
  template <class Visit>
  void forEachOnRing(int ring, Visit visit) const
  {
    if (ring == 0)
    {
      visit(desired);
      return;
    }
    for (int d = -ring; d <= ring; ++d)
    {
      visit(TilePosition(desired.x + d, desired.y - ring));
      visit(TilePosition(desired.x + d, desired.y + ring));
    }
    for (int d = -ring + 1; d <= ring - 1; ++d)
    {
      visit(TilePosition(desired.x - ring, desired.y + d));
      visit(TilePosition(desired.x + ring, desired.y + d));
    }
  }

  Game& game;
  UnitType type;
  TilePosition desired;
  bool creep;
};
} // namespace

// A refinery can only go on a geyser, so its candidates are the geysers.
TilePosition Game::getBuildLocation(UnitType type, TilePosition desiredPosition, int maxRange, bool creep) const
{
  if (!type.isBuilding())
    return TilePositions::Invalid;
  const int range = std::clamp(maxRange, 0, largestSearchRange);
  Game& game = const_cast<Game&>(*this);
  const PlacementSearch search(game, type, desiredPosition, creep);
  if (!type.isRefinery())
    return search.nearest(range);

  TilePosition best = TilePositions::None;
  Nearness bestNearness;
  for (Unit geyser : getGeysers())
  {
    const TilePosition tile = geyser->getTilePosition();
    const Nearness nearness = Nearness::between(tile, desiredPosition);
    if (nearness.approx <= range && nearness < bestNearness && search.acceptable(tile))
    {
      best = tile;
      bestNearness = nearness;
    }
  }
  return best;
}
} // namespace BWAPI
