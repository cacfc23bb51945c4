#include <BWAPI/Game.h>
#include <BWAPI/Position.h>

namespace BWAPI
{
namespace
{
// Map size in tiles, as the running game reports it.
const int fallbackMapTiles = 256;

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
  const int limitX = mapTilesWide() * TILEPOSITION_SCALE / Scale;
  const int limitY = mapTilesHigh() * TILEPOSITION_SCALE / Scale;
  return x >= 0 && y >= 0 && x < limitX && y < limitY;
}

template <typename T, int Scale>
Point<T, Scale>& Point<T, Scale>::makeValid()
{
  const int limitX = mapTilesWide() * TILEPOSITION_SCALE / Scale - 1;
  const int limitY = mapTilesHigh() * TILEPOSITION_SCALE / Scale - 1;
  setMax(static_cast<T>(limitX), static_cast<T>(limitY));
  setMin(0, 0);
  return *this;
}

template class Point<int, POSITION_SCALE>;
template class Point<int, WALKPOSITION_SCALE>;
template class Point<int, TILEPOSITION_SCALE>;
template class Point<short, POSITION_SCALE>;
template class Point<short, TILEPOSITION_SCALE>;
} // namespace BWAPI
