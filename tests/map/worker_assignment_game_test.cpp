// A worker record's view of its assigned resource: which kind of resource it
// works, whether it is on a building job, and whether its gather order needs
// to be given again.
#include "../knowledge/KnowledgeGame.h"

#include "knowledge/UnitRecord.h"
#include "map/ResourceLedger.h"

#include <gtest/gtest.h>

using namespace BWAPI;

namespace
{
// Far enough from the drone's start that it is still walking 360 frames on.
const Position kFarAway(1950, 1950);

// Fixture with one drone at (200, 200) and five resources around it. The int members hold scenario
// numbers, not units: a number becomes a unit through game.unit(), which the tests call after
// game.start(). The drone itself is not put in the ledger.
class WorkerAssignmentGameTest : public testing::Test
{
protected:
  void SetUp() override
  {
    drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200, 200));
    mineral = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(300, 200), 1500);
    blocker = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(200, 300), 8);
    geyser = game.scenario.resource(UnitTypes::Resource_Vespene_Geyser, Position(352, 336), 5000);
    extractor = game.scenario.unit(game.me, UnitTypes::Zerg_Extractor, Position(96, 336));
    distant = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(1800, 300), 1500);
    game.start();
    // The records are built from units of the started game, so this loop has to come after
    // start().
    for (int number : {mineral, blocker, geyser, extractor, distant})
      resources.insert(game.unit(number), ResourceRecord(game.unit(number)));
  }

  // Builds a new record from the drone as it is at the time of the call, so it must be called
  // after the order or step whose effect is to be seen. A negative number leaves the record with
  // no assignment. The ledger's worker count is not touched.
  UnitRecord droneAssignedTo(int number)
  {
    UnitRecord record(game.unit(drone));
    record.assignedResource = number >= 0 ? game.unit(number) : nullptr;
    return record;
  }

  // Issues the command as the module would, then lets the game take it.
  void order(const UnitCommand& command)
  {
    game.run->actAs(game.me);
    ASSERT_TRUE(game.unit(drone)->issueCommand(command));
    game.step();
  }

  KnowledgeGame game;
  ResourceLedger resources;
  int drone = 0;
  int mineral = 0;
  int blocker = 0;
  int geyser = 0;
  int extractor = 0;
  int distant = 0;
};

TEST_F(WorkerAssignmentGameTest, TheKindOfResourceComesFromTheLedgersRecord)
{
  struct Row
  {
    const char* name;
    int resource;
    bool found;
    bool minerals;
    bool blockerMineral;
    bool gas;
  };
  // The geyser and the extractor show the difference between found and gas: both are in the
  // ledger, but a geyser with no extractor on it gives no gas to work. The blocker counts as
  // minerals as well as a blocker.
  const Row rows[] = {
    {"a mineral field", mineral, true, true, false, false},
    {"a blocker of 8 minerals", blocker, true, true, true, false},
    {"a bare geyser", geyser, true, false, false, false},
    {"an extractor", extractor, true, false, false, true},
    {"nothing", -1, false, false, false, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    const UnitRecord record = droneAssignedTo(row.resource);
    EXPECT_EQ(record.findResource(resources) != nullptr, row.found);
    EXPECT_EQ(record.isOnMinerals(resources), row.minerals);
    EXPECT_EQ(record.isOnBlockerMineral(resources), row.blockerMineral);
    EXPECT_EQ(record.isOnGas(resources), row.gas);
    // Expected from the two other columns, so the bare geyser must answer false here even though
    // findResource() finds it.
    EXPECT_EQ(record.isOnResource(resources), row.minerals || row.gas);
  }

  // The assignment is still set, but the lookup goes through an empty ledger. The unit pointer
  // alone must not be enough to tell the kind.
  UnitRecord unknown = droneAssignedTo(mineral);
  ResourceLedger empty;
  EXPECT_EQ(unknown.findResource(empty), nullptr);
  EXPECT_FALSE(unknown.isOnMinerals(empty)) << "a resource the ledger does not hold is no resource";
}

TEST_F(WorkerAssignmentGameTest, ReleasingAResourceLowersItsWorkerCountButNeverBelowZero)
{
  // One worker and two releases: the first takes the count from 1 to 0, the second would reach -1
  // and must stay at 0.
  resources.find(game.unit(mineral))->assignedWorkers = 1;
  for (int expected : {0, 0})
  {
    // A release clears the assignment, so each pass needs a new record that points at the field
    // again.
    UnitRecord record = droneAssignedTo(mineral);
    record.releaseResource(resources);
    EXPECT_EQ(record.assignedResource, nullptr);
    EXPECT_EQ(resources.find(game.unit(mineral))->assignedWorkers, expected);
  }
  UnitRecord unknown = droneAssignedTo(distant);
  // Erased after the assignment was made, so the release finds no count to lower and must still
  // clear the pointer.
  resources.erase(game.unit(distant));
  unknown.releaseResource(resources);
  EXPECT_EQ(unknown.assignedResource, nullptr) << "forgotten even when the ledger lost the resource";
}

TEST_F(WorkerAssignmentGameTest, ABuildJobLastsWhileTheOrderIsFreshAndNoResourceIsWorked)
{
  UnitRecord idle = droneAssignedTo(-1);
  EXPECT_FALSE(idle.isOnBuildJob(resources)) << "no order, nothing to build";

  order(UnitCommand::move(game.unit(drone), kFarAway));
  struct Row
  {
    const char* name;
    int resource;
    bool onJob;
  };
  // Only a resource that can be worked ends the job. The bare geyser therefore leaves it running,
  // while the mineral field and the extractor end it with the same move order.
  const Row rows[] = {
    {"walking, nothing assigned", -1, true},
    {"walking, a geyser assigned", geyser, true},
    {"walking, a mineral field assigned", mineral, false},
    {"walking, an extractor assigned", extractor, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    UnitRecord record = droneAssignedTo(row.resource);
    EXPECT_EQ(record.isOnBuildJob(resources), row.onJob);
  }

  // order() has already stepped one frame, so 358 more make 359, the last age that counts as
  // fresh. The single step below reaches 360, where the job is over.
  game.step(358);
  UnitRecord fresh = droneAssignedTo(-1);
  EXPECT_TRUE(fresh.isOnBuildJob(resources)) << fresh.framesSinceCommand << " frames since the order";
  game.step();
  UnitRecord stale = droneAssignedTo(-1);
  EXPECT_FALSE(stale.isOnBuildJob(resources)) << stale.framesSinceCommand << " frames since the order";
  EXPECT_EQ(stale.framesSinceCommand, 360);
}

TEST_F(WorkerAssignmentGameTest, AGatherOrderIsReissuedUnlessItAimsAtTheAssignedResourceOrThatIsOutOfSight)
{
  order(UnitCommand::gather(game.unit(drone), game.unit(mineral)));
  // The rows below compare the assignment with this target, so they mean nothing unless the gather
  // order has taken hold.
  ASSERT_EQ(game.unit(drone)->getOrderTarget(), game.unit(mineral));
  struct Row
  {
    const char* name;
    int resource;
    bool reissue;
    bool outOfSight;
  };
  // The distant field is 1600 pixels to the right of the drone's start. The order does not aim at
  // it either, yet no reissue is wanted, because being out of sight takes precedence over the
  // wrong target.
  const Row rows[] = {
    {"gathering the assigned field", mineral, false, false},
    {"gathering another field than the assigned", blocker, true, false},
    {"nothing assigned", -1, true, false},
    {"assigned a field out of sight", distant, false, true},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    UnitRecord record = droneAssignedTo(row.resource);
    EXPECT_EQ(record.needsGatherReissue(resources), row.reissue);
    EXPECT_EQ(record.isResourceOutOfSight(resources), row.outOfSight);
  }

  order(UnitCommand::stop(game.unit(drone)));
  UnitRecord stopped = droneAssignedTo(mineral);
  EXPECT_TRUE(stopped.needsGatherReissue(resources)) << "no order target";

  // Built from a type alone, so there is no unit whose order could be compared. That counts as
  // needing the order, but not as out of sight.
  UnitRecord priced(UnitTypes::Zerg_Drone);
  priced.assignedResource = game.unit(mineral);
  EXPECT_TRUE(priced.needsGatherReissue(resources)) << "a record without a unit has no order to check";
  EXPECT_FALSE(priced.isResourceOutOfSight(resources));
}

TEST_F(WorkerAssignmentGameTest, AGoneWorkersRecordKeepsWhatItLastKnew)
{
  order(UnitCommand::move(game.unit(drone), kFarAway));
  // Taken while the drone lives and not rebuilt afterwards, so the checks at the end read stored
  // values instead of the dead unit.
  UnitRecord record = droneAssignedTo(-1);
  game.run->world().killUnit(game.run->unitId(drone));
  game.step();
  ASSERT_FALSE(game.unit(drone)->exists());
  EXPECT_TRUE(record.isOnBuildJob(resources)) << "judged on the last refresh";
  EXPECT_EQ(record.type, UnitTypes::Zerg_Drone);
  EXPECT_EQ(record.lastCommand.getType(), UnitCommandTypes::Move);
}
} // namespace
