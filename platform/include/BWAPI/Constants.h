#pragma once
// Fixed sizes of the game world.

// Pixels per build tile.
#define TILE_SIZE 32

namespace BWAPI
{
// Player slots of a game, neutral included.
const int PLAYER_COUNT = 12;
} // namespace BWAPI
