#pragma once
// The out-of-process client connection is not part of this layer: modules
// are loaded into the process that runs the game.
