/*
 * Answers terrain queries on a map's grids and checks that a map is consistent. The grids are flat
 * row-major arrays, walkability at four cells per build tile side and the others at one. The
 * queries test coordinates against the map's size but not against the grids' lengths, so they rely
 * on the sizes validateMap() checks.
 */
#include "map/MapData.h"

#include <cstddef>

namespace quorl::engine {

namespace {

// Row-major position: x 3, y 2 in rows of 128 gives 2 * 128 + 3 = 259. There is no range check, so
// callers test the coordinates first.
std::size_t index(int x, int y, int rowWidth) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(rowWidth) + static_cast<std::size_t>(x);
}

// True for an empty text; the caller checks the length separately.
bool isLowerHex(const std::string& text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Returns a phrase that the caller puts after the name of the thing checked, or an empty string
// when it fits. A depot 4 tiles wide fits at x 124 on a 128-wide map, as 124 + 4 = 128, but not at
// 125.
std::string checkFootprint(const MapData& map, BuildTile tile, int w, int h) {
  if (w < 1 || h < 1) return "has a footprint of " + std::to_string(w) + "x" + std::to_string(h);
  if (tile.x < 0 || tile.y < 0 || tile.x + w > map.width || tile.y + h > map.height) {
    return "at " + std::to_string(tile.x) + "," + std::to_string(tile.y) + " size " + std::to_string(w) + "x" +
           std::to_string(h) + " lies outside the " + std::to_string(map.width) + "x" + std::to_string(map.height) +
           " map";
  }
  return {};
}

}  // namespace

bool MapData::isWalkable(int walkX, int walkY) const {
  // The validity test must come first, because && then keeps a bad coordinate from indexing the
  // grid.
  return validWalkTile(walkX, walkY) && walkable[index(walkX, walkY, walkWidth())] != 0;
}

bool MapData::isBuildable(int tileX, int tileY) const {
  return validTile(tileX, tileY) && buildable[index(tileX, tileY, width)] != 0;
}

int MapData::getGroundHeight(int tileX, int tileY) const {
  return validTile(tileX, tileY) ? groundHeight[index(tileX, tileY, width)] : 0;
}

// The size is not checked here; with sides from 1 to kMaxMapSideTiles the result passes
// validateMap().
MapData MapData::blank(int width, int height) {
  MapData map;
  map.title = "Blank";
  map.fileName = "Blank.scx";
  map.hash = std::string(40, '0');
  map.width = width;
  map.height = height;
  const std::size_t tiles = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Each build tile covers 4 x 4 walk tiles, so a 128x128 map has 16384 tiles and 262144 walk
  // cells.
  map.walkable.assign(tiles * kWalkTilesPerBuildTile * kWalkTilesPerBuildTile, 1);
  map.buildable.assign(tiles, 1);
  map.groundHeight.assign(tiles, 0);
  return map;
}

// The order of start locations and neutrals counts: the same entries in another order compare
// unequal.
bool operator==(const MapData& a, const MapData& b) {
  return a.title == b.title && a.fileName == b.fileName && a.hash == b.hash && a.width == b.width &&
         a.height == b.height && a.walkable == b.walkable && a.buildable == b.buildable &&
         a.groundHeight == b.groundHeight && a.startLocations == b.startLocations && a.neutrals == b.neutrals;
}

std::string validateMap(const MapData& map) {
  // Comes first because the cell counts below are only meaningful for positive sides.
  if (map.width < 1 || map.height < 1 || map.width > kMaxMapSideTiles || map.height > kMaxMapSideTiles) {
    return "size " + std::to_string(map.width) + "x" + std::to_string(map.height) + " is outside 1.." +
           std::to_string(kMaxMapSideTiles);
  }
  if (map.fileName.empty()) return "the file name is empty";
  if (map.hash.size() != 40 || !isLowerHex(map.hash)) return "the hash is not 40 lowercase hex digits";
  const std::size_t tiles = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
  if (map.walkable.size() != tiles * kWalkTilesPerBuildTile * kWalkTilesPerBuildTile) {
    return "the walkability grid does not match the map size";
  }
  if (map.buildable.size() != tiles) return "the buildability grid does not match the map size";
  if (map.groundHeight.size() != tiles) return "the ground height grid does not match the map size";
  for (std::uint8_t cell : map.walkable) {
    if (cell > 1) return "a walkability cell is neither 0 nor 1";
  }
  for (std::uint8_t cell : map.buildable) {
    if (cell > 1) return "a buildability cell is neither 0 nor 1";
  }
  for (std::uint8_t cell : map.groundHeight) {
    if (cell > kMaxGroundHeight) return "a ground height is above " + std::to_string(kMaxGroundHeight);
  }
  for (std::size_t i = 0; i < map.startLocations.size(); ++i) {
    const std::string fault = checkFootprint(map, map.startLocations[i], kDepotTileWidth, kDepotTileHeight);
    // Entries are numbered from 1 in messages, though the index starts at 0.
    if (!fault.empty()) return "start location " + std::to_string(i + 1) + " " + fault;
  }
  for (std::size_t i = 0; i < map.neutrals.size(); ++i) {
    const NeutralUnit& unit = map.neutrals[i];
    const std::string which = "neutral unit " + std::to_string(i + 1) + " ";
    // Valid ids run from 0 to kUnitTypeIdLimit - 1, that is 227.
    if (unit.type < 0 || unit.type >= kUnitTypeIdLimit) return which + "has unit type id " + std::to_string(unit.type);
    if (unit.resources < 0) return which + "has negative resources";
    const std::string fault = checkFootprint(map, unit.tile, unit.tileWidth, unit.tileHeight);
    if (!fault.empty()) return which + fault;
  }
  return {};
}

}  // namespace quorl::engine
