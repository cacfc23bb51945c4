#pragma once
// Hand-built armies for the combat simulation's tests and benchmarks: records
// of chosen types at chosen places, with a fixed seed for the random ones.

#include "knowledge/SimUnit.h"
#include "knowledge/UnitRecord.h"

#include <BWAPI.h>

#include <deque>
#include <random>
#include <vector>

// Owns the records that simulation units point to; a deque keeps them in
// place as it grows.
using RecordStore = std::deque<UnitRecord>;

// A full-health record of the type at the position, trusted and able to join
// a simulation.
UnitRecord& addRecord(RecordStore& store, BWAPI::UnitType type, BWAPI::Position position);

// A simulation unit of the type at (x, y), built with the levels.
SimUnit simUnit(RecordStore& store, BWAPI::UnitType type, int x, int y, const UpgradeLevels& levels = {});

const std::vector<BWAPI::UnitType>& zergArmyTypes();
const std::vector<BWAPI::UnitType>& terranBioTypes();
const std::vector<BWAPI::UnitType>& protossGatewayTypes();
const std::vector<BWAPI::UnitType>& mixedAirTypes();
// Medics beside units that regrow hit points or shields.
const std::vector<BWAPI::UnitType>& medicsAmongRegrowingTypes();

struct ArmyShape
{
  BWAPI::Position center;
  // Units are spread over a square of this half-width; 0 stacks them.
  int spread = 0;
  // Whether health, shields, cooldowns, stim and elevation vary.
  bool worn = true;
};

// Adds count units drawn from the types, in the given shape.
void addArmy(std::vector<SimUnit>& side, RecordStore& store, const std::vector<BWAPI::UnitType>& types, int count,
             const ArmyShape& shape, std::mt19937& random, const UpgradeLevels& levels = {});
