#pragma once
// Questions asked of a ledger: which records lie within a radius, which is
// closest, how many units of a type are being made. None of them changes the
// ledger it reads.
//
// Distances are Euclidean between pixel positions, unit sizes aside. Radii are
// inclusive and a negative radius selects nothing. Closest searches start at
// the given maximum, truncate each distance to an int and take a candidate at
// a distance less than or equal to the best so far: a record exactly at the
// maximum qualifies, and of equally distant records the last in handle order
// wins. Only records with positionValid take part in position-based queries,
// except anyInBox. Returned pointers point into the searched ledger and stay
// valid until it changes.

#include "knowledge/UnitLedger.h"
#include "knowledge/UnitRecord.h"

#include <BWAPI.h>

class WorldState;
struct ResourceRecord;

// Copies of the trusted records within r of p, not summarized: callers that
// read the counters summarize.
UnitLedger unitsInRadius(const UnitLedger& ledger, BWAPI::Position p, int r);
UnitLedger unitsOfTypeInRadius(const UnitLedger& ledger, BWAPI::UnitType t, BWAPI::Position p, int r);
// Some record lies strictly inside the square of half-side h around p; stale
// positions count too.
bool anyInBox(const UnitLedger& ledger, BWAPI::Position p, int h);

UnitRecord* closestOfType(const UnitLedger& ledger, BWAPI::UnitType t, BWAPI::Position p, int max);
// The closest record that could fight a unit of type t: t can hit it (and it
// is a real unit), or it can hit t; special buildings and critters excluded.
UnitRecord* closestEngageableByType(const UnitLedger& ledger, BWAPI::UnitType t, BWAPI::Position p, int max);
// As above around u's position, with detection taken into account.
UnitRecord* closestEngageable(const UnitLedger& ledger, BWAPI::Unit u, int max);

// Units being made into t: eggs (two for a pair-hatching type), drones by
// their stored build type, any other unit by its live build type.
int countInProduction(BWAPI::UnitType t, const UnitLedger& ledger);
// Eggs hatching drones, drones whose stored build type is a drone, and live
// drones whose last command attacks a unit.
int droneTally(const UnitLedger& ledger);
int countEvolutionChambers(const BWAPI::Unitset& units, BWAPI::UnitCommandType c);

// The module's resource of type t (any mineral field type when t is one)
// nearest to p by the world state's fieldDistance; resources the home field
// does not connect never qualify. Null when none does.
ResourceRecord* closestResource(BWAPI::UnitType t, BWAPI::Position p, WorldState& world);
// Whether a drone may be sent to build at p: no enemy army within 750 pixels
// that could fight it, p right at home, or the nearest such enemy farther from
// home than p while the module cannot afford to wait (enemy army near p
// stronger than the own, few mineral fields, p close to home, a single base).
bool buildSiteCheck(WorldState& world, const UnitLedger& enemy, const UnitLedger& own, BWAPI::Position p);
