#pragma once
// A small game in the engine for the knowledge tests: a flat 64 x 64 map
// unless given another, the Zerg player "Me" (whose view the module's code
// reads through Broodwar) and the Terran player "Foe", both passive. Units
// are placed by hand; after start() and every step, Broodwar points at Me's
// view.
//
//   KnowledgeGame game;
//   const int hydra = game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, {320, 320});
//   game.start();
//   UnitRecord record(game.unit(hydra));

#include "Scenario.h"

#include "knowledge/UnitLedger.h"

#include <BWAPI.h>

#include <memory>
#include <utility>

class KnowledgeGame
{
public:
  explicit KnowledgeGame(quorl::engine::MapData map = quorl::engine::Scenario::flatMap(64, 64))
    : scenario(std::move(map))
  {
    me = scenario.player("Me", BWAPI::Races::Zerg);
    foe = scenario.player("Foe", BWAPI::Races::Terran);
  }

  void start()
  {
    run = scenario.start();
    aimBroodwar();
  }

  void step(int frames = 1)
  {
    run->step(frames);
    aimBroodwar();
  }

  // The scenario's n-th unit as Me sees it (a handle even while hidden).
  BWAPI::Unit unit(int number) { return run->view(me).unitView(run->unitId(number)); }
  quorl::engine::UnitState& state(int number) { return run->world().unit(run->unitId(number)); }
  BWAPI::Player self() { return BWAPI::Broodwar->self(); }
  BWAPI::Player enemy() { return BWAPI::Broodwar->enemy(); }

  quorl::engine::Scenario scenario;
  std::unique_ptr<quorl::engine::ScenarioRun> run;
  int me = 0;
  int foe = 0;

private:
  void aimBroodwar() { BWAPI::BroodwarPtr = &run->view(me); }
};

// A ledger of the player's units as it sees them now.
inline UnitLedger ledgerOf(BWAPI::Player player)
{
  UnitLedger ledger;
  ledger.addOrRefresh(player->getUnits());
  return ledger;
}
