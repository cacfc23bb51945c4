#pragma once
// Fixed sizes of the game world.

// Pixels per build tile.
#define TILE_SIZE 32
