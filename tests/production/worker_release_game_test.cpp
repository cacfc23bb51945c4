// Releasing an own worker from its job: its resource, the reserve's plans it
// carried and the record's release frame.
#include "../knowledge/KnowledgeGame.h"

#include "knowledge/UnitLedger.h"
#include "map/ResourceLedger.h"
#include "map/WorldState.h"
#include "production/SpendingReserve.h"

#include <gtest/gtest.h>

#include <memory>

using namespace BWAPI;

namespace
{
// The two sites lie apart, so a command aimed at one cannot also match the plan for the other.
const TilePosition kPoolSite(11, 4);
const TilePosition kExpansion(20, 12);

// Sets up a worker whose job is recorded in three places: its own record, the resource's worker
// count and the reserve's plans. Tests call prepare with a command and then release the worker.
class WorkerReleaseGameTest : public testing::Test
{
protected:
  void SetUp() override { newGame(); }

  // A fresh game each time: a drone that reached its site has turned into
  // the building.
  void newGame()
  {
    // The ledger is keyed by units of the previous game, so it is emptied before that game is
    // replaced.
    resources = ResourceLedger();
    world = WorldState();
    game = std::make_unique<KnowledgeGame>();
    // Enough minerals and explored ground for the build orders the tests give.
    game->scenario.money(game->me, 1000, 0).explored(game->me);
    game->scenario.unit(game->me, UnitTypes::Zerg_Hatchery, Position(256, 240));
    drone = game->scenario.unit(game->me, UnitTypes::Zerg_Drone, Position(250, 330));
    mineral = game->scenario.resource(UnitTypes::Resource_Mineral_Field, Position(416, 336), 1500);
    game->start();
    game->step(10);
    resources.insert(unit(mineral), ResourceRecord(unit(mineral)));
    // Same tile as the hatchery plan made in prepare, so releasing a worker bound for it concerns
    // both.
    world.plannedExpansion = kExpansion;
  }

  // Gives the drone the command, lets the game take it, and puts the drone
  // to work on the mineral field with the reserve holding both plans.
  void prepare(const UnitCommand& command)
  {
    game->run->actAs(game->me);
    ASSERT_TRUE(unit(drone)->issueCommand(command)) << command.getType() << ": " << Broodwar->getLastError();
    game->step();
    // Built after the step, so that the drone's record takes in the command just given.
    own = UnitLedger();
    own.addOrRefresh(game->self()->getUnits());
    // The job is linked from both sides by hand, and releasing has to undo this pointer as well as
    // the count below.
    own.find(unit(drone))->assignedResource = unit(mineral);
    resources.find(unit(mineral))->assignedWorkers = 1;
    reserve = SpendingReserve();
    reserve.addPlan(UnitTypes::Zerg_Spawning_Pool, kPoolSite);
    reserve.addPlan(UnitTypes::Zerg_Hatchery, kExpansion);
  }

  bool planned(UnitType type) const { return reserve.plannedBuildings.count(type) != 0; }

  // Turns a scenario number into the current game's unit. The numbers are assigned anew by
  // newGame, and unit pointers must not be kept across it.
  Unit unit(int number) { return game->unit(number); }

  std::unique_ptr<KnowledgeGame> game;
  UnitLedger own;
  ResourceLedger resources;
  WorldState world;
  SpendingReserve reserve;
  int drone = 0;
  int mineral = 0;
};

// Releasing a worker drops the plan its last command was heading for and keeps the others. A move
// counts as well: the expansion's corner is pixel (20 * 32, 12 * 32) = (640, 384), which is tile
// (20, 12) again.
TEST_F(WorkerReleaseGameTest, TheWorkersCommandDecidesWhichPlansItTakesAlong)
{
  struct Row
  {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; the sites are
    // constants at namespace scope.
    UnitCommand (*command)(Unit);
    bool poolPlanned;
    bool hatcheryPlanned;
  };
  const Row rows[] = {
    {"on its way to build a pool",
     [](Unit unit) { return UnitCommand::build(unit, kPoolSite, UnitTypes::Zerg_Spawning_Pool); }, false, true},
    {"on its way to found the planned expansion",
     [](Unit unit) { return UnitCommand::build(unit, kExpansion, UnitTypes::Zerg_Hatchery); }, true, false},
    {"moving to the planned expansion's corner",
     [](Unit unit) { return UnitCommand::move(unit, Position(kExpansion.x * 32, kExpansion.y * 32)); }, true, false},
    {"moving elsewhere", [](Unit unit) { return UnitCommand::move(unit, Position(900, 900)); }, true, true},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    newGame();
    // Called after newGame, so the drone's number is looked up in the new game.
    prepare(row.command(unit(drone)));
    own.releaseWorker(unit(drone), resources, world, reserve);
    EXPECT_EQ(planned(UnitTypes::Zerg_Spawning_Pool), row.poolPlanned);
    EXPECT_EQ(planned(UnitTypes::Zerg_Hatchery), row.hatcheryPlanned);
    // The record outlives the release; the job is cleared and the frame noted, but the unit stays
    // in the ledger.
    const UnitRecord* record = own.find(unit(drone));
    EXPECT_EQ(record->assignedResource, nullptr);
    EXPECT_EQ(resources.find(unit(mineral))->assignedWorkers, 0);
    EXPECT_EQ(record->releasedFrame, Broodwar->getFrameCount());
  }
}

// The plan must be judged by the build command before the stop replaces it. Otherwise the pool
// plan would stay behind with nobody carrying it out.
TEST_F(WorkerReleaseGameTest, StoppingAndReleasingAlsoTellsTheWorkerToStop)
{
  prepare(UnitCommand::build(unit(drone), kPoolSite, UnitTypes::Zerg_Spawning_Pool));
  // Stopping issues a command of its own, so the own player is selected again after the step in
  // prepare.
  game->run->actAs(game->me);
  own.stopAndReleaseWorker(unit(drone), resources, world, reserve);
  EXPECT_FALSE(planned(UnitTypes::Zerg_Spawning_Pool));
  EXPECT_EQ(unit(drone)->getLastCommand().getType(), UnitCommandTypes::Stop);
  EXPECT_EQ(own.find(unit(drone))->lastCommand.getType(), UnitCommandTypes::Stop)
    << "the record is refreshed after the stop";
  EXPECT_EQ(resources.find(unit(mineral))->assignedWorkers, 0);
}

// An empty ledger does not know the drone, so neither call may touch the plans or the worker
// count, or send a stop.
TEST_F(WorkerReleaseGameTest, AWorkerWithoutARecordIsLeftAlone)
{
  prepare(UnitCommand::build(unit(drone), kPoolSite, UnitTypes::Zerg_Spawning_Pool));
  UnitLedger stranger;
  stranger.releaseWorker(unit(drone), resources, world, reserve);
  stranger.stopAndReleaseWorker(unit(drone), resources, world, reserve);
  EXPECT_TRUE(planned(UnitTypes::Zerg_Spawning_Pool));
  EXPECT_EQ(resources.find(unit(mineral))->assignedWorkers, 1);
  // Still the build command, which shows that stopAndReleaseWorker checks for a record before it
  // gives an order.
  EXPECT_EQ(unit(drone)->getLastCommand().getType(), UnitCommandTypes::Build);
}
} // namespace
