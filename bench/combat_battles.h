#pragma once
// The battles the combat simulation is measured on: Zerg against three enemy
// mixes, in three shapes, at any size, each from a fixed seed.

#include "combat_armies.h"

#include "knowledge/CombatSimulation.h"

#include <BWAPI.h>

#include <vector>

enum BattleShape
{
  facing,
  engaged,
  distant
};

enum Matchup
{
  zergVersusBio,
  zergVersusGateway,
  zergVersusAir
};

const std::vector<BWAPI::UnitType>& enemyTypes(int matchup);
const char* matchupName(int matchup);
const char* shapeName(int shape);

// Two armies facing each other across a gap, as dense as armies in a game.
// Facing armies walk 200 pixels before the first shots, distant ones 600;
// engaged ones stand mingled, already in the fight.
struct Battle
{
  RecordStore store;
  CombatSimulation simulation;

  Battle(int matchup, int perSide, int shape);
};
