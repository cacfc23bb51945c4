#pragma once
// Whether the straight line between two points crosses no blocking cell of a
// walk-tile grid.

#include <BWAPI.h>

#include <cstdlib>

// Walks the line cell by cell (integer Bresenham over walk tiles, pixels / 8
// truncated) from the end with the smaller major coordinate. Only cells with
// 1 < x < 4 x mapWidth and 1 < y < 4 x mapHeight that the grid holds are
// tested; a tested cell whose value is at least threshold blocks the line.
// Grid is indexed [x][y]: a sequence of columns, each a sequence of values.
template <class Grid>
bool isLineClear(BWAPI::Position a, BWAPI::Position b, const Grid& grid, int threshold)
{
  const int walkWidth = 4 * BWAPI::Broodwar->mapWidth();
  const int walkHeight = 4 * BWAPI::Broodwar->mapHeight();
  const auto blocks = [&](int x, int y) {
    if (!(1 < x && x < walkWidth && 1 < y && y < walkHeight))
      return false;
    // Cells beyond a grid smaller than the map are not known to block.
    if (static_cast<std::size_t>(x) >= grid.size() || static_cast<std::size_t>(y) >= grid[x].size())
      return false;
    return grid[x][y] >= threshold;
  };

  const int ax = a.x / 8;
  const int ay = a.y / 8;
  const int bx = b.x / 8;
  const int by = b.y / 8;
  const int dx = bx - ax;
  const int dy = by - ay;
  const int dx1 = std::abs(dx);
  const int dy1 = std::abs(dy);
  const int minorStep = (dx < 0 && dy < 0) || (dx > 0 && dy > 0) ? 1 : -1;

  if (dy1 <= dx1)
  {
    int x = dx >= 0 ? ax : bx;
    int y = dx >= 0 ? ay : by;
    const int xEnd = dx >= 0 ? bx : ax;
    int error = 2 * dy1 - dx1;
    if (blocks(x, y))
      return false;
    while (x < xEnd)
    {
      ++x;
      if (error < 0)
        error += 2 * dy1;
      else
      {
        y += minorStep;
        error += 2 * (dy1 - dx1);
      }
      if (blocks(x, y))
        return false;
    }
    return true;
  }

  int x = dy >= 0 ? ax : bx;
  int y = dy >= 0 ? ay : by;
  const int yEnd = dy >= 0 ? by : ay;
  int error = 2 * dx1 - dy1;
  if (blocks(x, y))
    return false;
  while (y < yEnd)
  {
    ++y;
    if (error <= 0)
      error += 2 * dx1;
    else
    {
      x += minorStep;
      error += 2 * (dx1 - dy1);
    }
    if (blocks(x, y))
      return false;
  }
  return true;
}
