#pragma once
// Who can fight whom: the layer rule between unit types, the detection that a
// live target needs, and the value one side can bring to bear on another.

#include "knowledge/UnitLedger.h"
#include "knowledge/UnitRecord.h"

#include <BWAPI.h>

#include <utility>

// Layer rule: the attacker's air weapon reaches flyers, its ground weapon
// everything else. Bunkers, carriers and reavers always can. The flyer test is
// on the target's type, so a lifted building counts as ground.
bool canTypeHit(BWAPI::UnitType attacker, BWAPI::UnitType target);

// Special buildings (no unit type builds them, the infested command centre
// excepted) and critters are never worth engaging.
bool isIneligibleForEngagement(BWAPI::UnitType type);

// u can hit the record's unit, which must be detected while it exists.
bool canBeHitBy(const UnitRecord& record, BWAPI::Unit u);
// The record's type can hit u, which must be detected while it exists.
bool canHit(const UnitRecord& record, BWAPI::Unit u);

// Value in the ledger that u's weapons can reach (by the ledger's last summary).
int targetValueFor(BWAPI::Unit u, const UnitLedger& ledger);
// Value in the ledger that can shoot at u.
int threatValueFor(BWAPI::Unit u, const UnitLedger& ledger);

// First: the value of b that can fight what a fields; second: the value of a
// that can fight what b fields. Units that hit both layers are counted once
// against a side that fields both. Reads the ledgers' last summaries.
std::pair<int, int> engageableValues(const UnitLedger& a, const UnitLedger& b);
