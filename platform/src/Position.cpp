/*
 * Checks points against the map and pulls them back inside it, for pixel, walk tile and build tile
 * coordinates alike. The map size is read in build tiles on each call and converted to the point's
 * own scale.
 */
#include <BWAPI/Game.h>
#include <BWAPI/Position.h>

namespace BWAPI
{
namespace
{
// Map size in tiles, as the running game reports it.
const int fallbackMapTiles = 256;

// Without a running game a map of 256 tiles a side is assumed, so points can still be tested.
int mapTilesWide()
{
  return BroodwarPtr != nullptr ? BroodwarPtr->mapWidth() : fallbackMapTiles;
}

int mapTilesHigh()
{
  return BroodwarPtr != nullptr ? BroodwarPtr->mapHeight() : fallbackMapTiles;
}
} // namespace

template <typename T, int Scale>
bool Point<T, Scale>::isValid() const
{
  // Converts tiles to pixels, then to this scale: 128 tiles are 128 * 32 / 8 = 512 walk tiles, so
  // the valid range is 0 to 511.
  const int limitX = mapTilesWide() * TILEPOSITION_SCALE / Scale;
  const int limitY = mapTilesHigh() * TILEPOSITION_SCALE / Scale;
  return x >= 0 && y >= 0 && x < limitX && y < limitY;
}

template <typename T, int Scale>
Point<T, Scale>& Point<T, Scale>::makeValid()
{
  // The limit here is the last valid coordinate, hence the - 1 that isValid does not need with its
  // strict comparison.
  const int limitX = mapTilesWide() * TILEPOSITION_SCALE / Scale - 1;
  const int limitY = mapTilesHigh() * TILEPOSITION_SCALE / Scale - 1;
  setMax(static_cast<T>(limitX), static_cast<T>(limitY));
  setMin(static_cast<T>(0), static_cast<T>(0));
  return *this;
}

// The template bodies live in this source file, so a combination used elsewhere must be
// instantiated here or it will not link.
template bool Point<int, POSITION_SCALE>::isValid() const;
template bool Point<int, WALKPOSITION_SCALE>::isValid() const;
template bool Point<int, TILEPOSITION_SCALE>::isValid() const;
template bool Point<short, POSITION_SCALE>::isValid() const;
template bool Point<short, TILEPOSITION_SCALE>::isValid() const;
template Point<int, POSITION_SCALE>& Point<int, POSITION_SCALE>::makeValid();
template Point<int, WALKPOSITION_SCALE>& Point<int, WALKPOSITION_SCALE>::makeValid();
template Point<int, TILEPOSITION_SCALE>& Point<int, TILEPOSITION_SCALE>::makeValid();
template Point<short, POSITION_SCALE>& Point<short, POSITION_SCALE>::makeValid();
template Point<short, TILEPOSITION_SCALE>& Point<short, TILEPOSITION_SCALE>::makeValid();
} // namespace BWAPI
