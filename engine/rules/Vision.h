#pragma once
// What each player sees: visible and explored build tiles, which units each
// player sees, and which cloaked or burrowed units it detects.
//
// As in the game, vision is tile-based: every 100 frames all tiles go dark
// and every unit reveals its sight circle again; in between a unit reveals
// only when it enters a new tile, so a tile stays visible for up to 100
// frames after its viewer left. A ground unit sees no tile higher than
// itself, nor past one (its own ring of neighbouring tiles excepted); air
// units see everything in range. Detection is refreshed every 30 frames.

#include "UnitState.h"

#include <cstdint>
#include <vector>

namespace quorl::engine {

class World;

constexpr int kVisionRefreshFrames = 100;
constexpr int kDetectionRefreshFrames = 30;
constexpr int kMaxSightTiles = 16;

class Vision {
 public:
  // Sizes the grids for the map and the world's players; everything dark.
  void reset(int mapWidth, int mapHeight, int playerCount);

  // Runs once per frame after the rules: reveals, detection, unit visibility.
  // `fullRefresh` darkens everything first and re-reveals from every unit.
  void update(World& world, bool fullRefresh);

  bool isVisible(PlayerIndex player, int tileX, int tileY) const;
  bool isExplored(PlayerIndex player, int tileX, int tileY) const;
  void setExplored(PlayerIndex player, int tileX, int tileY);

  // Sight range in pixels of a unit, with its owner's sight upgrades;
  // unfinished buildings see 4 tiles.
  static int sightRange(const World& world, const UnitState& unit);

 private:
  struct SightOffset {
    int dx = 0;
    int dy = 0;
    int ring = 0;    // Chebyshev distance from the centre tile
    int parent = -1; // index of the next tile towards the centre
  };
  struct LastReveal {
    int tileX = -1;
    int tileY = -1;
    int rangeTiles = -1;
    bool flying = false;
  };

  std::size_t cell(PlayerIndex player, int tileX, int tileY) const;
  bool insideMap(int tileX, int tileY) const { return tileX >= 0 && tileY >= 0 && tileX < width_ && tileY < height_; }
  const std::vector<SightOffset>& circle(int rangeTiles);
  void reveal(const World& world, PlayerIndex player, const UnitState& unit, int rangeTiles);
  void updateDetection(World& world);
  std::uint32_t visibleMask(const World& world, const UnitState& unit) const;

  int width_ = 0;
  int height_ = 0;
  int players_ = 0;
  std::vector<std::uint8_t> visible_;   // per player, per tile
  std::vector<std::uint8_t> explored_;  // per player, per tile
  std::vector<LastReveal> lastReveal_;  // per unit id
  std::vector<std::vector<SightOffset>> circles_;  // per range in tiles
  std::vector<std::uint8_t> scratch_;
};

}  // namespace quorl::engine
