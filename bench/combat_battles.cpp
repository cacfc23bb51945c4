/*
 * Builds reproducible two-army battles, with names for their labels. The matchup and shape numbers
 * index the name tables directly, so callers must keep them between 0 and 2.
 */
#include "combat_battles.h"

#include <cmath>
#include <random>

using namespace BWAPI;

const std::vector<UnitType>& enemyTypes(int matchup)
{
  if (matchup == zergVersusBio)
    return terranBioTypes();
  if (matchup == zergVersusGateway)
    return protossGatewayTypes();
  return mixedAirTypes();
}

const char* matchupName(int matchup)
{
  static const char* const names[] = {"ZergVersusBio", "ZergVersusGateway", "ZergVersusAir"};
  return names[matchup];
}

const char* shapeName(int shape)
{
  static const char* const names[] = {"facing", "engaged", "distant"};
  return names[shape];
}

Battle::Battle(int matchup, int perSide, int shape)
{
  // The shape is left out of the seed, so all three shapes of a matchup and size start from the
  // same random sequence.
  std::mt19937 random(20261222u + static_cast<unsigned>(matchup * 1000 + perSide));
  const int spread = 40 + static_cast<int>(14.0 * std::sqrt(perSide));
  // For 100 units a side the spread is 180, so the gap is 560 when facing and 960 when distant.
  const int gap = shape == engaged ? 0 : 2 * spread + (shape == distant ? 600 : 200);
  addArmy(simulation.sideA, store, zergArmyTypes(), perSide, {Position(1500, 1500), spread, false}, random);
  addArmy(simulation.sideB, store, enemyTypes(matchup), perSide, {Position(1500 + gap, 1500 + gap / 8), spread, false},
          random);
}
