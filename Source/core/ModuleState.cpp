/*
 * Holds the single instances of the state that the callbacks, the frame cycle and the simulators
 * share, and resets the part that describes one game.
 */
#include "core/QuorlAIModule.h"

double armyExponent = 0.0;
double economyExponent = 0.0;
double techExponentFactor = 0.0;
double adaptationRate = 0.0;

bool preferArmy = false;
bool preferEconomy = false;
bool preferTech = false;

PlayerProfile selfProfile;
PlayerProfile enemyProfile;
PlayerProfile neutralProfile;

CombatSimulation combatSim;
CombatSimulation stillSim;

ResourceLedger resourceLedger;
WorldState worldState;

void resetUnitKnowledge()
{
  // The learned exponents and preference flags stay untouched; onStart assigns those itself.
  selfProfile = PlayerProfile();
  enemyProfile = PlayerProfile();
  neutralProfile = PlayerProfile();
  resourceLedger = ResourceLedger();
  worldState = WorldState();
  combatSim = CombatSimulation();
  stillSim = CombatSimulation();
}
