// The static terrain and start-of-game units of one map, as BWAPI reports
// them at frame 0. Plain data: the engine builds its world from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorl::engine {

constexpr int kWalkTilesPerBuildTile = 4;
// BWAPI's maps are at most 256 build tiles on a side.
constexpr int kMaxMapSideTiles = 256;
constexpr int kMaxGroundHeight = 5;
// Unit type ids of real units (UnitTypes::None is 228).
constexpr int kUnitTypeIdLimit = 228;
// A resource depot's footprint, which a start location must fit.
constexpr int kDepotTileWidth = 4;
constexpr int kDepotTileHeight = 3;

struct BuildTile {
  int x = 0;
  int y = 0;
  friend bool operator==(const BuildTile& a, const BuildTile& b) { return a.x == b.x && a.y == b.y; }
  friend bool operator!=(const BuildTile& a, const BuildTile& b) { return !(a == b); }
};

// A neutral unit present when the game starts: a mineral field, a geyser,
// a critter or a map-maker's building.
struct NeutralUnit {
  int type = 0;       // BWAPI unit type id
  int resources = 0;  // minerals or gas it holds; 0 for the others
  BuildTile tile;     // top-left build tile of its footprint
  int tileWidth = 1;
  int tileHeight = 1;
  friend bool operator==(const NeutralUnit& a, const NeutralUnit& b) {
    return a.type == b.type && a.resources == b.resources && a.tile == b.tile &&
           a.tileWidth == b.tileWidth && a.tileHeight == b.tileHeight;
  }
};

struct MapData {
  std::string title;     // Game::mapName: raw bytes, colour codes included
  std::string fileName;  // Game::mapFileName, e.g. "(2)Benzene.scx"
  std::string hash;      // Game::mapHash: SHA-1 of the map file, 40 lowercase hex digits
  int width = 0;         // build tiles
  int height = 0;
  std::vector<std::uint8_t> walkable;      // 0/1 per walk tile, row-major, (4*width) x (4*height)
  std::vector<std::uint8_t> buildable;     // 0/1 per build tile, row-major
  std::vector<std::uint8_t> groundHeight;  // 0..5 per build tile, row-major
  std::vector<BuildTile> startLocations;   // top-left of the depot
  std::vector<NeutralUnit> neutrals;

  int walkWidth() const { return width * kWalkTilesPerBuildTile; }
  int walkHeight() const { return height * kWalkTilesPerBuildTile; }
  bool validTile(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool validWalkTile(int x, int y) const { return x >= 0 && y >= 0 && x < walkWidth() && y < walkHeight(); }

  // Outside the map these answer as BWAPI does: false, and height 0.
  bool isWalkable(int walkX, int walkY) const;
  bool isBuildable(int tileX, int tileY) const;
  int getGroundHeight(int tileX, int tileY) const;

  // An empty map of the given size: every walk tile walkable, every tile
  // buildable low ground, no start locations, no neutrals.
  static MapData blank(int width, int height);

  friend bool operator==(const MapData& a, const MapData& b);
};

// Describes the first broken invariant (grid sizes, value ranges, footprints
// outside the map); empty when the map is sound.
std::string validateMap(const MapData& map);

}  // namespace quorl::engine
