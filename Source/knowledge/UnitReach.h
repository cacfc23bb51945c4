#pragma once
// How fast and how far a unit can strike, with its owner's upgrades.

#include "knowledge/UnitLedger.h"
#include "knowledge/UnitRecord.h"

#include <BWAPI.h>

// The type's top speed, times 1.5 with the owner's speed upgrade for it.
double topSpeed(BWAPI::Unit u);
double topSpeed(const UnitRecord& record, BWAPI::Player owner);
int upgradedRange(BWAPI::Unit u);
// How far u threatens while the enemy's slowest weapon cools down; a lurker
// strikes only from where it is burrowed.
int threatReach(BWAPI::Unit u, const UnitLedger& enemy);
