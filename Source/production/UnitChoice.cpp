/*
 * Rates unit types by adding each to its own copy of a base simulation, running that copy and
 * comparing the worth left on both sides. The base is never changed, so one candidate's fight
 * cannot influence the next.
 */
#include "production/UnitChoice.h"

#include "core/QuorlAIModule.h"
#include "knowledge/UnitRecord.h"

#include <climits>
#include <vector>

using namespace BWAPI;

namespace
{
int sideScore(const std::vector<SimUnit>& side)
{
  int score = 0;
  for (const SimUnit& unit : side)
  {
    const int fullHealth = unit.maxHealth + unit.maxShields;
    // A unit without any maximum health or shields would make the division below fail on zero.
    if (fullHealth == 0)
      continue;
    const long long product = static_cast<long long>(unit.health + unit.shields) * unit.stockValue;
    // The sum is cut to a whole number after each unit: two units worth 75 at half health give 37,
    // then 74, not 75.
    score = static_cast<int>(score + static_cast<double>(product) / fullHealth);
  }
  return score;
}
} // namespace

int simulationScore(const CombatSimulation& simulation)
{
  return sideScore(simulation.sideA) - sideScore(simulation.sideB);
}

UnitType pickUnitBySimulation(const CombatSimulation& base, const std::set<UnitType>& candidates,
                              const UpgradeLevels& levels)
{
  UnitType best = UnitTypes::None;
  int bestScore = INT_MIN;
  for (const UnitType candidate : candidates)
  {
    CombatSimulation trial = base;
    // A type that hatches in pairs is tried as two units, since one egg yields both.
    const std::vector<UnitRecord> records(candidate.isTwoUnitsInOneEgg() ? 2 : 1, UnitRecord(candidate));
    const Position spawn = CombatSimulation::spawnPoint(true);
    for (const UnitRecord& record : records)
      trial.sideA.push_back(buildSimUnit(record, spawn, levels));
    trial.run();
    const int score = simulationScore(trial);
    // The first candidate is taken whatever its score, so that a non-empty
    // set never answers None.
    if (best == UnitTypes::None || score > bestScore)
    {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

UnitType pickUnitBySimulation(const std::set<UnitType>& candidates, const UpgradeLevels& levels)
{
  return pickUnitBySimulation(stillSim, candidates, levels);
}
