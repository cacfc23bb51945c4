#pragma once
// Whether a unit's last command still needs time to take effect before the
// module gives it another.

#include <BWAPI.h>

// The last command attacks and was given less than 24 frames ago.
bool hasFreshAttackCommand(BWAPI::Unit u);
// The unit is not starting an attack and its last command has settled:
// burrowing takes 14 frames, building and morphing 24, a move 5.
bool isReadyForCommand(BWAPI::Unit u);
