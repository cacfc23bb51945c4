// The world state's census, economy counters and worker counts, read from
// ledgers of live units and from the own player's bank.
#include "../knowledge/KnowledgeGame.h"

#include "knowledge/UnitLedger.h"
#include "map/ResourceLedger.h"
#include "map/WorldState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace BWAPI;

namespace
{
// The world state updated once from Me's units and the given resources.
WorldState updatedWorld(KnowledgeGame& game, const ResourceLedger& resources = ResourceLedger())
{
  // The unit ledger is a temporary that is gone after the update, so callers can check only what
  // the world state stored itself. Without a second argument the update sees an empty resource
  // ledger.
  WorldState world;
  world.updateEveryFrame(ledgerOf(game.self()), resources);
  return world;
}

TEST(WorldStateGameTest, TheCensusCountsEggsAsWhatTheyHatchInto)
{
  KnowledgeGame game;
  for (int i = 0; i < 4; ++i)
    game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200 + 40 * i, 200));
  // The last argument marks a unit as unfinished. These two stand in the game as eggs, which is
  // why the egg row below expects 2.
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200, 300), false);
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(300, 300), false);
  game.scenario.unit(game.me, UnitTypes::Zerg_Hatchery, Position(600, 600));
  game.scenario.unit(game.me, UnitTypes::Zerg_Lair, Position(1000, 600));
  game.scenario.unit(game.me, UnitTypes::Zerg_Hive, Position(1400, 600));
  game.start();
  const WorldState world = updatedWorld(game);

  struct Row
  {
    UnitType type;
    int count;
    int inProduction;
  };
  const Row rows[] = {
    {UnitTypes::Zerg_Drone, 6, 1},
    {UnitTypes::Zerg_Zergling, 0, 0},
    {UnitTypes::Zerg_Egg, 2, 0},
    {UnitTypes::Zerg_Hatchery, 1, 0},
    {UnitTypes::Zerg_Hydralisk, 0, 0},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(world.censusCount(row.type), row.count);
    EXPECT_EQ(world.censusInProductionCount(row.type), row.inProduction);
  }
  EXPECT_DOUBLE_EQ(world.droneValueLog, std::log(600.0));
  // Hatchery, lair and hive add up to 3 here, while the census keeps them apart and has 1 under
  // Zerg_Hatchery.
  EXPECT_EQ(world.hatcheryCount, 3);

  // Rebuilds the expected type list by walking a second ledger of the same units: a type enters
  // where it is first met and is not repeated. The comparison is by order as well as by content,
  // so the census has to follow the ledger's order.
  std::vector<UnitType> firstAppearances;
  for (const UnitRecord& record : ledgerOf(game.self()))
  {
    if (std::find(firstAppearances.begin(), firstAppearances.end(), record.type) == firstAppearances.end())
      firstAppearances.push_back(record.type);
  }
  EXPECT_EQ(world.censusTypes, firstAppearances);
  // The counts are parallel to censusTypes, one entry per type at the same index, so the three
  // vectors must have equal length.
  EXPECT_EQ(world.censusCounts.size(), world.censusTypes.size());
  EXPECT_EQ(world.censusInProduction.size(), world.censusTypes.size());
}

TEST(WorldStateGameTest, AZerglingEggIsTwoZerglingsInTheCensus)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(300, 300), false);
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(400, 300));
  game.start();
  const WorldState world = updatedWorld(game);
  EXPECT_EQ(world.censusCount(UnitTypes::Zerg_Zergling), 3) << "one hatched and two in the egg";
  // The production count holds the egg's pair alone, while the census count above also includes
  // the hatched one.
  EXPECT_EQ(world.censusInProductionCount(UnitTypes::Zerg_Zergling), 2);
}

TEST(WorldStateGameTest, GasShareIsTheLogarithmicShareOfGasInTheBank)
{
  struct Row
  {
    int minerals;
    int gas;
    double share;
  };
  // The share is taken from logarithms, and an amount of 0 or 1 adds nothing. With 1 and 1 a plain
  // ratio would be 0.5, but ln 1 is 0 on both sides, so there is no sum to divide by and 99999 is
  // returned as a marker. With 100 and 100 the equal logarithms give 0.5.
  const Row rows[] = {
    {0, 0, 99999.0},
    {1, 0, 99999.0},
    {1, 1, 99999.0},
    {100, 0, 0.0},
    {100, 100, 0.5},
    {0, 100, 1.0},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(testing::Message() << row.minerals << " minerals, " << row.gas << " gas");
    // The bank is set before the start, so each row needs a game of its own.
    KnowledgeGame game;
    game.scenario.money(game.me, row.minerals, row.gas);
    game.start();
    const WorldState world = updatedWorld(game);
    EXPECT_DOUBLE_EQ(world.gasShare(), row.share);
  }
}

TEST(WorldStateGameTest, SupplyHeadroomCountsOverlordsOnlyAndNeverGoesNegative)
{
  struct Row
  {
    const char* name;
    int drones;
    bool hatchery;
    double headroomLog;
    double ratio;
  };
  // BWAPI counts supply in halves: an overlord gives 16 and a drone takes 2. Four drones leave 16
  // - 8 = 8. Nine need 18, and the shortfall of 2 reads as 0. A hatchery raises the total to 18,
  // which changes the ratio's divisor, but the headroom stays 8.
  const Row rows[] = {
    {"one overlord, four drones", 4, false, std::log(8.0), std::log(8.0) / std::log(16.0)},
    {"one overlord, nine drones", 9, false, 0.0, 0.0},
    {"a hatchery's supply is no headroom", 4, true, std::log(8.0), std::log(8.0) / std::log(18.0)},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    KnowledgeGame game;
    game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(600, 600));
    for (int i = 0; i < row.drones; ++i)
      game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200 + 40 * i, 200));
    if (row.hatchery)
      game.scenario.unit(game.me, UnitTypes::Zerg_Hatchery, Position(900, 900));
    game.start();
    const WorldState world = updatedWorld(game);
    EXPECT_DOUBLE_EQ(world.supplyHeadroomLog, row.headroomLog);
    EXPECT_DOUBLE_EQ(world.supplyRatio(), row.ratio);
  }

  // With no units both the total and the headroom are 0. The ratio must come out as 0 and not as
  // the result of dividing by zero.
  KnowledgeGame empty;
  empty.start();
  const WorldState world = updatedWorld(empty);
  EXPECT_EQ(world.supplyTotalLog, 0.0);
  EXPECT_EQ(world.supplyRatio(), 0.0);
}

TEST(WorldStateGameTest, WorkersCountOnceWhetherGatheringOrCarrying)
{
  KnowledgeGame game;
  const int mineral = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(400, 200), 1500);
  const int extractor = game.scenario.unit(game.me, UnitTypes::Zerg_Extractor, Position(400, 480));
  const int toMinerals = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 220));
  const int toGas = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 420));
  const int carryingGas = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200, 600));
  // This drone gets neither an order nor cargo, so it must not appear in either count.
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200, 700));
  game.start();
  game.run->actAs(game.me);
  ASSERT_TRUE(game.unit(toMinerals)->gather(game.unit(mineral)));
  ASSERT_TRUE(game.unit(toGas)->gather(game.unit(extractor)));
  // Cargo is written straight into the engine state, so this drone counts for gas by what it
  // carries and not by an order. Together with the drone sent to the extractor that makes 2.
  game.state(carryingGas).carry = quorl::engine::Carry::Gas;
  // The gather orders have to take hold before the ledger is read.
  game.step(2);
  const WorldState world = updatedWorld(game);
  EXPECT_EQ(world.mineralWorkers, 1);
  EXPECT_EQ(world.gasWorkers, 2);
}

TEST(WorldStateGameTest, ResourceCountsReadTheResourceLedger)
{
  KnowledgeGame game;
  const int nearField = game.scenario.resource(UnitTypes::Resource_Mineral_Field, Position(400, 200), 1500);
  const int farField = game.scenario.resource(UnitTypes::Resource_Mineral_Field_Type_2, Position(400, 300), 1500);
  const int blocker = game.scenario.resource(UnitTypes::Resource_Mineral_Field_Type_3, Position(400, 400), 8);
  const int geyser = game.scenario.resource(UnitTypes::Resource_Vespene_Geyser, Position(400, 600), 5000);
  const int onBlocker = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 200));
  const int alsoOnBlocker = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 260));
  const int onField = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 320));
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 380));
  game.start();
  ResourceLedger resources;
  for (int number : {nearField, farField, blocker, geyser})
    resources.insert(game.unit(number), ResourceRecord(game.unit(number)));
  // Three of the four resources are marked as near. The far field stays unmarked and the geyser is
  // of the wrong kind, which leaves the near field and the blocker: 2.
  resources.find(game.unit(nearField))->nearOwnBase = true;
  resources.find(game.unit(blocker))->nearOwnBase = true;
  resources.find(game.unit(geyser))->nearOwnBase = true;

  UnitLedger own = ledgerOf(game.self());
  // The assignments are written into the ledger that is passed to the update, so they must be set
  // before it. Two drones share the blocker, one works a full field and the fourth has nothing, so
  // 2 blocker miners are expected.
  own.find(game.unit(onBlocker))->assignedResource = game.unit(blocker);
  own.find(game.unit(alsoOnBlocker))->assignedResource = game.unit(blocker);
  own.find(game.unit(onField))->assignedResource = game.unit(farField);
  WorldState world;
  world.updateEveryFrame(own, resources);
  EXPECT_EQ(world.nearMineralFields, 2) << "the geyser is no mineral field";
  EXPECT_EQ(world.blockerMiners, 2);

  // Both drones still point at the erased blocker. The count goes from 2 to 0, which shows that it
  // is taken afresh on each call and looks the resource up in the ledger.
  resources.erase(game.unit(blocker));
  world.countBlockerMiners(own, resources);
  EXPECT_EQ(world.blockerMiners, 0) << "a resource the ledger forgot is no blocker";
}

TEST(WorldStateGameTest, FieldDistanceComparesHomeFieldValuesOfReachedCells)
{
  KnowledgeGame game;
  game.start();
  WorldState world;
  // The field has one cell per 8 pixels, so these positions fall into cells (10, 10), (50, 10) and
  // (30, 10).
  const Position a(80, 80);
  const Position b(400, 80);
  const Position wall(240, 80);
  EXPECT_EQ(world.fieldDistance(a, b), kUnreachableDistance) << "no home field yet";

  // A side of 64 tiles has 4 cells per tile, 256 in all, and the field holds one more. It must be
  // filled before cells are written, since a new world state has an empty field.
  world.homeField.assign(4 * 64 + 1, std::vector<int>(4 * 64 + 1, 0));
  world.homeField[a.x / 8][a.y / 8] = 10;
  world.homeField[b.x / 8][b.y / 8] = 25;
  world.homeField[wall.x / 8][wall.y / 8] = 1;
  // The distance is the difference of the two cell values, 25 - 10 = 15, and is the same in both
  // directions.
  EXPECT_EQ(world.fieldDistance(a, b), 15);
  EXPECT_EQ(world.fieldDistance(b, a), 15);
  // A cell value of 1 means not reached. Without that rule the answer would be 10 - 1 = 9.
  EXPECT_EQ(world.fieldDistance(a, wall), kUnreachableDistance);
  EXPECT_EQ(world.fieldDistance(a, Position(-8, 80)), kUnreachableDistance);
  EXPECT_EQ(world.fieldDistance(a, Position(64 * 32, 80)), kUnreachableDistance);
}

// Needs no game: a default world state must answer every query here without an update. The nearest
// distance starts at the largest 32-bit int, so a smaller distance replaces it in a minimum
// search, and the empty bank gives the same 99999 marker as above.
TEST(WorldStateTest, ANewWorldStateReadsEmpty)
{
  const WorldState world;
  EXPECT_EQ(world.censusCount(UnitTypes::Zerg_Drone), 0);
  EXPECT_EQ(world.nearestToTarget, 2147483647);
  EXPECT_TRUE(world.homeField.empty());
  EXPECT_TRUE(world.expansionCandidates.empty());
  EXPECT_EQ(world.plannedExpansion, TilePosition(0, 0));
  EXPECT_EQ(world.gasShare(), 99999.0);
  EXPECT_EQ(world.supplyRatio(), 0.0);
}
} // namespace
