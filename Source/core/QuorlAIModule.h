#pragma once
// The module object and the module-wide objects every subsystem reaches.
// One library serves one game: the module-wide objects are constructed when
// the library is loaded and die with it; nothing but the history file
// carries over to the next game.

#include "knowledge/CombatSimulation.h"
#include "knowledge/PlayerProfile.h"
#include "learning/BuildQueue.h"
#include "map/ResourceLedger.h"
#include "map/WorldState.h"
#include "production/SpendingReserve.h"

#include <BWAPI.h>

#include <cstdint>

// Learned parameters shared by the knowledge and production Parts; set at
// game start and constant afterwards.
extern double armyExponent;
extern double economyExponent;
extern double techExponentFactor;
extern double adaptationRate;

// Which investment the own production model currently rates highest.
extern bool preferArmy;
extern bool preferEconomy;
extern bool preferTech;

// The models of the three players, updated every frame.
extern PlayerProfile selfProfile;
extern PlayerProfile enemyProfile;
extern PlayerProfile neutralProfile;

// Refilled every frame from the own and enemy ledgers: combatSim at the
// units' positions, run, its results written into the records; stillSim on
// the two spawn points, never run itself but copied by the production
// planner to compare candidate types.
extern CombatSimulation combatSim;
extern CombatSimulation stillSim;

// Every mineral field and gas container the module knows of.
extern ResourceLedger resourceLedger;
// The census, economy counters, grids, fields and scouting targets.
extern WorldState worldState;

// Puts the unit knowledge, the resource ledger, the world state and the
// simulators back in their load-time state, so that a second game in one
// process never reads the handles of the first.
void resetUnitKnowledge();

class QuorlAIModule : public BWAPI::AIModule
{
public:
  ~QuorlAIModule() override;
  void onStart() override;
  void onEnd(bool isWinner) override;
  void onFrame() override;
  void onSendText(std::string text) override;
  void onReceiveText(BWAPI::Player player, std::string text) override;
  void onPlayerLeft(BWAPI::Player player) override;
  void onNukeDetect(BWAPI::Position target) override;
  void onUnitDiscover(BWAPI::Unit unit) override;
  void onUnitEvade(BWAPI::Unit unit) override;
  void onUnitShow(BWAPI::Unit unit) override;
  void onUnitHide(BWAPI::Unit unit) override;
  void onUnitCreate(BWAPI::Unit unit) override;
  void onUnitDestroy(BWAPI::Unit unit) override;
  void onUnitMorph(BWAPI::Unit unit) override;
  void onUnitRenegade(BWAPI::Unit unit) override;
  void onSaveGame(std::string gameName) override;
  void onUnitComplete(BWAPI::Unit unit) override;

  double supplySlackTarget = 0.0;
  bool supplyWanted = false;
  double gasShareTarget = 0.0;
  bool gasWanted = false;
  // The scripted opening, filled at game start.
  BuildQueue buildQueue;
  // Money held back for the buildings ordered and not yet begun.
  SpendingReserve reserve;
  // Slow command frames, counted for the history line.
  std::int32_t framesOver55ms = 0;
  std::int32_t framesOver1s = 0;
  std::int32_t framesOver10s = 0;
  // Frame of the command loop's last successful morph order.
  std::int32_t lastProductionFrame = 0;
};
