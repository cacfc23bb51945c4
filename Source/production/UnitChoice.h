#pragma once
// The production planner's simulated choice between unit types: each
// candidate joins the own side of a copy of stillSim at the own spawn point,
// the copy is run, and the candidate whose fight ends best for the own side
// is chosen.

#include "knowledge/CombatSimulation.h"

#include <BWAPI.h>

#include <set>

// Score of a finished simulation for the own side: the sum of what each own
// unit is still worth, minus the same for the enemy, each unit priced from
// the stock value it was built with.
int simulationScore(const CombatSimulation& simulation);

// The candidate with the strictly greatest score, the smallest type id on a
// tie; UnitTypes::None without candidates. Uses a copy of the given
// simulation, or of the module-wide stillSim.
BWAPI::UnitType pickUnitBySimulation(const CombatSimulation& base, const std::set<BWAPI::UnitType>& candidates,
                                     const UpgradeLevels& levels);
BWAPI::UnitType pickUnitBySimulation(const std::set<BWAPI::UnitType>& candidates, const UpgradeLevels& levels);

// Any other container of types, such as BWAPI's UnitType::set.
template <class Candidates>
BWAPI::UnitType pickUnitBySimulation(const Candidates& candidates, const UpgradeLevels& levels)
{
  return pickUnitBySimulation(std::set<BWAPI::UnitType>(candidates.begin(), candidates.end()), levels);
}
