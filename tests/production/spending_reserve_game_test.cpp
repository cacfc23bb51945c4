// The spending reserve against the own bank and the own units' last commands.
#include "../knowledge/KnowledgeGame.h"

#include "knowledge/UnitLedger.h"
#include "production/SpendingReserve.h"

#include <gtest/gtest.h>

using namespace BWAPI;

namespace
{
// Plans are keyed by building type. A second plan for the same type is refused and leaves the
// first site, the totals and the plan frame as they were.
TEST(SpendingReserveGameTest, APlanHoldsItsPriceBackOncePerType)
{
  KnowledgeGame game;
  game.start();
  game.step(5);
  SpendingReserve reserve;
  EXPECT_TRUE(reserve.addPlan(UnitTypes::Zerg_Hydralisk_Den, TilePosition(10, 10)));
  EXPECT_EQ(reserve.reservedMinerals, 100);
  EXPECT_EQ(reserve.reservedGas, 50);
  EXPECT_EQ(reserve.lastPlanFrame, Broodwar->getFrameCount());
  // Remembered before the game moves on, so that the refused plan three frames later would show if
  // it refreshed the frame.
  const int planned = reserve.lastPlanFrame;

  // Without these frames the old and new plan frame would be equal and the check below would prove
  // nothing.
  game.step(3);
  EXPECT_FALSE(reserve.addPlan(UnitTypes::Zerg_Hydralisk_Den, TilePosition(20, 20)));
  EXPECT_EQ(reserve.plannedBuildings.at(UnitTypes::Zerg_Hydralisk_Den), TilePosition(10, 10));
  EXPECT_EQ(reserve.reservedMinerals, 100);
  EXPECT_EQ(reserve.reservedGas, 50);
  EXPECT_EQ(reserve.lastPlanFrame, planned);

  reserve.removePlan(UnitTypes::Zerg_Spire);
  EXPECT_EQ(reserve.reservedMinerals, 100) << "removing a type not planned changes nothing";
  EXPECT_EQ(reserve.plannedBuildings.size(), 1u);
  reserve.removePlan(UnitTypes::Zerg_Hydralisk_Den);
  EXPECT_TRUE(reserve.plannedBuildings.empty());
  EXPECT_EQ(reserve.reservedMinerals, 0);
  EXPECT_EQ(reserve.reservedGas, 0);
}

// The two checks treat the bank differently. A unit needs more minerals than its price and ignores
// reserved minerals, but reserved gas counts. A building may use up the free money exactly, after
// both reserves are taken off.
TEST(SpendingReserveGameTest, UnitsNeedStrictlyMoreThanTheirPriceBuildingsTheFreeMoney)
{
  struct Row
  {
    const char* name;
    int minerals;
    int gas;
    int reservedMinerals;
    int reservedGas;
    UnitType type;
    bool affordUnit;
    bool planBuilding;
  };
  // A pool costs 200, so a bank of 300 with 150 reserved leaves 150: enough for the unit check,
  // too little for the building check. A mutalisk costs 100 gas, and 150 - 50 = 100 meets the
  // building check but not the strict unit check. A price of zero skips the unit check for that
  // resource, while a reserve above the bank still blocks a building.
  const Row rows[] = {
    {"exactly the price", 200, 0, 0, 0, UnitTypes::Zerg_Spawning_Pool, false, true},
    {"one mineral more", 201, 0, 0, 0, UnitTypes::Zerg_Spawning_Pool, true, true},
    {"reserved minerals count for buildings only", 300, 0, 150, 0, UnitTypes::Zerg_Spawning_Pool, true, false},
    {"reserved gas counts for both", 200, 150, 0, 50, UnitTypes::Zerg_Mutalisk, false, true},
    {"one gas more", 200, 151, 0, 50, UnitTypes::Zerg_Mutalisk, true, true},
    {"too little gas for a building", 200, 49, 0, 0, UnitTypes::Zerg_Hydralisk_Den, false, false},
    {"no gas price: reserved gas beyond the bank does not matter", 51, 0, 0, 10, UnitTypes::Zerg_Zergling, true,
     false},
    {"a type without price passes with an empty bank", 0, 0, 10, 10, UnitTypes::Protoss_Archon, true, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    KnowledgeGame game;
    game.scenario.money(game.me, row.minerals, row.gas);
    game.start();
    SpendingReserve reserve;
    // Set directly rather than through addPlan, so a row can use amounts that match no building's
    // price and the type is not yet planned.
    reserve.reservedMinerals = row.reservedMinerals;
    reserve.reservedGas = row.reservedGas;
    EXPECT_EQ(reserve.canAffordUnit(row.type), row.affordUnit);
    EXPECT_EQ(reserve.canPlanBuilding(row.type), row.planBuilding);
  }
}

// Money is plentiful here, so the second answer can come only from the plan already held.
TEST(SpendingReserveGameTest, AnAffordableTypeAlreadyPlannedCannotBePlannedAgain)
{
  KnowledgeGame game;
  game.scenario.money(game.me, 1000, 1000);
  game.start();
  SpendingReserve reserve;
  EXPECT_TRUE(reserve.canPlanBuilding(UnitTypes::Zerg_Evolution_Chamber));
  reserve.addPlan(UnitTypes::Zerg_Evolution_Chamber, TilePosition(8, 8));
  EXPECT_FALSE(reserve.canPlanBuilding(UnitTypes::Zerg_Evolution_Chamber));
}

// Reserving 150 of 100 gas gives 0 rather than -50.
TEST(SpendingReserveGameTest, UnreservedGasIsNeverNegative)
{
  KnowledgeGame game;
  game.scenario.money(game.me, 0, 100);
  game.start();
  SpendingReserve reserve;
  for (const auto& [reserved, unreserved] : {std::pair<int, int>{150, 0}, {30, 70}, {0, 100}})
  {
    reserve.reservedGas = reserved;
    EXPECT_EQ(reserve.unreservedGas(), unreserved) << reserved << " reserved";
  }
}

// Gives reconcile real commands to read: a drone takes orders in a running game, and the overlord
// is a second own unit that is never ordered to a planned site.
class ReconcileGameTest : public testing::Test
{
protected:
  void SetUp() override
  {
    game.scenario.money(game.me, 1000, 500);
    drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200, 200));
    game.scenario.unit(game.me, UnitTypes::Zerg_Overlord, Position(600, 200));
    game.start();
    game.step(10);
  }

  // Issues the command as the own player and steps a frame so the game takes it before a ledger is
  // built. A failed assertion leaves just this helper, and the calling test goes on.
  void order(const UnitCommand& command)
  {
    game.run->actAs(game.me);
    ASSERT_TRUE(game.unit(drone)->issueCommand(command)) << command.getType() << ": " << Broodwar->getLastError();
    game.step();
  }

  KnowledgeGame game;
  SpendingReserve reserve;
  int drone = 0;
};

// A plan is matched by tile and not by the builder's type or the kind of command, so a plain move
// keeps it alive while the worker travels.
TEST_F(ReconcileGameTest, APlanLivesWhileSomeOwnUnitsLastCommandAimsAtItsTile)
{
  order(UnitCommand::move(game.unit(drone), Position(320, 640)));
  reserve.addPlan(UnitTypes::Zerg_Spawning_Pool, TilePosition(10, 20));
  // One tile beside the drone's target, which shows that a near miss does not count.
  reserve.addPlan(UnitTypes::Zerg_Hydralisk_Den, TilePosition(11, 20));
  // A deliberately wrong total: correcting it by subtracting the dropped plan's price would not
  // arrive at 200.
  reserve.reservedMinerals = 9999;
  reserve.reconcile(ledgerOf(game.self()));
  ASSERT_EQ(reserve.plannedBuildings.size(), 1u);
  EXPECT_EQ(reserve.plannedBuildings.count(UnitTypes::Zerg_Spawning_Pool), 1u)
    << "a move to pixel (320, 640) aims at tile (10, 20)";
  EXPECT_EQ(reserve.reservedMinerals, 200) << "the totals are rebuilt from the surviving plans";
  EXPECT_EQ(reserve.reservedGas, 0);

  // Pixel 900 lies in tile 28, so no command aims at the pool's site any more.
  order(UnitCommand::move(game.unit(drone), Position(900, 900)));
  reserve.reconcile(ledgerOf(game.self()));
  EXPECT_TRUE(reserve.plannedBuildings.empty());
  EXPECT_EQ(reserve.reservedMinerals, 0);
}

// A build command stores tiles where a move stores pixels, and both have to lead to the same
// comparison.
TEST_F(ReconcileGameTest, ABuildCommandAimsAtItsTileAndAnEmptyLedgerDropsEveryPlan)
{
  const TilePosition site(9, 4);
  order(UnitCommand::build(game.unit(drone), site, UnitTypes::Zerg_Hatchery));
  reserve.addPlan(UnitTypes::Zerg_Hatchery, site);
  reserve.reconcile(ledgerOf(game.self()));
  EXPECT_EQ(reserve.plannedBuildings.count(UnitTypes::Zerg_Hatchery), 1u);
  EXPECT_EQ(reserve.reservedMinerals, 300);

  // With no units in the ledger no command can support a plan, even though the drone in the game
  // still has its order.
  reserve.reconcile(UnitLedger());
  EXPECT_TRUE(reserve.plannedBuildings.empty());
  EXPECT_EQ(reserve.reservedMinerals, 0);
}

// The time limit overrides the command match: the drone still aims at the site in both rounds, yet
// the plan goes once its age passes 720.
TEST_F(ReconcileGameTest, PlansAreGivenUpWhenNoneWasMadeFor720Frames)
{
  order(UnitCommand::move(game.unit(drone), Position(320, 640)));
  const UnitLedger own = ledgerOf(game.self());
  for (const auto& [age, kept] : {std::pair<int, bool>{720, true}, {721, false}})
  {
    SCOPED_TRACE(testing::Message() << "last plan " << age << " frames ago");
    // In the second round the plan from the first is still held, so this call changes nothing.
    reserve.addPlan(UnitTypes::Zerg_Spawning_Pool, TilePosition(10, 20));
    // Must follow addPlan, which sets the frame itself. Moving it back gives the wanted age
    // without running the game for 720 frames.
    reserve.lastPlanFrame = Broodwar->getFrameCount() - age;
    reserve.reconcile(own);
    EXPECT_EQ(!reserve.plannedBuildings.empty(), kept);
    EXPECT_EQ(reserve.reservedMinerals, kept ? 200 : 0);
  }
}
} // namespace
