#pragma once
// Unit commands on their way into the game. A command a module issues is
// accepted by its view, waits for the latency, and is then applied here: it
// sets the order the unit runs (the rules systems carry the orders out) and
// pays what the command costs.

#include "UnitState.h"

#include <BWAPI/UnitCommandType.h>

namespace quorl::engine {

class World;

struct WorldCommand {
  int issuedFrame = 0;
  int applyFrame = 0;
  PlayerIndex player = kNoPlayer;
  UnitId unit = kNoUnit;
  BWAPI::UnitCommandType type = BWAPI::UnitCommandTypes::None;
  UnitId target = kNoUnit;
  int x = 0;  // pixels, or tiles for Build, Land and Place_COP
  int y = 0;
  int extra = 0;  // unit, tech or upgrade type id where the command has one
};

// What a command costs when the game applies it. BWAPI shows the cost at
// once (latency compensation), so the views subtract it while it waits.
struct CommandCost {
  int minerals = 0;
  int gas = 0;
  int supplyRace = -1;  // supply slot (supplySlot), -1 when none is needed
  int supply = 0;
};

CommandCost costOf(const World& world, const WorldCommand& command);

// The order the unit shows once the command is applied; views use it to show
// the order at once, as latency compensation does.
BWAPI::Order orderGivenBy(const World& world, const WorldCommand& command);

// Applies a due command. A command the unit can no longer carry out (it died,
// the money is gone) is dropped, as the game drops it.
void applyCommand(World& world, const WorldCommand& command);

}  // namespace quorl::engine
