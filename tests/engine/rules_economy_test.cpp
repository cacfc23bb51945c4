/*
 * Exercises the gathering economy, from the size of a single trip to complete worker cycles. The
 * trip functions are checked on plain numbers; the fixture then sets up a depot and a mineral
 * field, gives a drone one Gather command, and advances the world until the expected order
 * appears. Cargo is taken from the resource when harvesting ends and credited to the player at the
 * depot, so the tests read the field, the carried load and the player's totals at separate
 * moments.
 */
#include "rules/Economy.h"

#include "rules_world_fixture.h"

#include <gtest/gtest.h>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing_support::RulesWorld;

TEST(EconomyTrips, MineralsAndGasPerTrip) {
  struct Case {
    int held;
    Trip minerals;
    Trip gas;
  };
  // Minerals give the smaller of 8 and what is held. Gas gives 8 while at least 8 is held, and
  // otherwise 2 with nothing remaining: from 7 held, minerals carry 7 but gas carries 2 and leaves
  // 0.
  const Case cases[] = {
      {1500, {8, 1492}, {8, 1492}}, {9, {8, 1}, {8, 1}}, {8, {8, 0}, {8, 0}},
      {7, {7, 0}, {2, 0}},          {1, {1, 0}, {2, 0}}, {0, {0, 0}, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "held " << c.held);
    EXPECT_EQ(mineralTrip(c.held).carried, c.minerals.carried);
    EXPECT_EQ(mineralTrip(c.held).remaining, c.minerals.remaining);
    EXPECT_EQ(gasTrip(c.held).carried, c.gas.carried);
    EXPECT_EQ(gasTrip(c.held).remaining, c.gas.remaining);
  }
}

// A hatchery at tiles (10,10)-(13,12) and a mineral field three tiles to its left.
struct MiningFixture : testing::Test {
  // Must stay the first member, because the initialisers of hatchery and field call into it.
  RulesWorld w;
  UnitId hatchery = w.add(w.zerg, UnitTypes::Zerg_Hatchery, 12 * 32, 11 * 32 + 16);
  // Resources are placed by tile, unlike add and drone, which take pixels.
  UnitId field = w.addResource(UnitTypes::Resource_Mineral_Field, 5, 11, 1500);

  UnitId drone(int x, int y) { return w.add(w.zerg, UnitTypes::Zerg_Drone, x, y); }
};

TEST_F(MiningFixture, OneTripMinesEightAndCreditsThemAtTheDepot) {
  const UnitId d = drone(9 * 32, 11 * 32 + 16);
  w.command(d, UnitCommandTypes::Gather, field);
  const int before = w.player(w.zerg).minerals;
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::MiningMinerals; }, 200));
  EXPECT_EQ(w.unit(d).orderTarget, field);
  EXPECT_TRUE(w.unit(d).gathering);
  // The bound is turning plus mining time and one spare frame, so a miner that takes longer fails
  // here.
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::ReturnMinerals; }, kFacingFrames + kMiningFrames + 1));
  EXPECT_EQ(w.unit(d).carry, Carry::Minerals);
  EXPECT_EQ(w.unit(field).resources, 1492);
  // The load has left the field but is not yet the player's; the credit comes at the depot.
  EXPECT_EQ(w.player(w.zerg).minerals, before);
  // The order turns back to MoveToMinerals once the cargo is delivered, so the drone repeats its
  // cycle without a second command.
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::MoveToMinerals; }, 200));
  EXPECT_EQ(w.unit(d).carry, Carry::Nothing);
  EXPECT_EQ(w.player(w.zerg).minerals, before + 8);
  EXPECT_EQ(w.player(w.zerg).gatheredMinerals, 8);
  EXPECT_EQ(w.unit(d).orderTarget, field);
}

TEST_F(MiningFixture, SecondMinerWaitsAndStartsTheFrameTheFirstFinishes) {
  const UnitId first = drone(9 * 32, 11 * 32);
  const UnitId second = drone(9 * 32, 12 * 32);
  w.command(first, UnitCommandTypes::Gather, field);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(first).order == Orders::MiningMinerals; }, 200));
  w.command(second, UnitCommandTypes::Gather, field);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(second).order == Orders::WaitForMinerals; }, 200));
  ASSERT_TRUE(w.runUntil([&] { return w.unit(first).order == Orders::ReturnMinerals; }, kFacingFrames + kMiningFrames + 1));
  // No frame is stepped in between: the waiting drone must take over the field in the same frame
  // in which the first one leaves it.
  EXPECT_EQ(w.unit(second).order, Orders::MiningMinerals);
}

TEST_F(MiningFixture, WaitingMinerMovesToAFreeFieldNearby) {
  const UnitId spare = w.addResource(UnitTypes::Resource_Mineral_Field, 5, 13, 1500);
  const UnitId first = drone(9 * 32, 11 * 32);
  const UnitId second = drone(9 * 32, 12 * 32);
  w.command(first, UnitCommandTypes::Gather, field);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(first).order == Orders::MiningMinerals; }, 200));
  w.command(second, UnitCommandTypes::Gather, field);
  // The first miner occupies the original field, so the second one is expected to reach mining at
  // the spare field two tiles below.
  ASSERT_TRUE(w.runUntil([&] { return w.unit(second).order == Orders::MiningMinerals; }, 300));
  EXPECT_EQ(w.unit(second).orderTarget, spare);
}

TEST_F(MiningFixture, LastMineralsKillTheFieldAndTheMinerMovesOn) {
  const UnitId spare = w.addResource(UnitTypes::Resource_Mineral_Field, 5, 14, 1500);
  // Fewer than a full load, so the next trip carries 5 and empties the field.
  w.unit(field).resources = 5;
  const UnitId d = drone(9 * 32, 11 * 32 + 16);
  w.command(d, UnitCommandTypes::Gather, field);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::ReturnMinerals; }, 300));
  // The field dies when the mining ends, while the drone is still carrying the last load.
  EXPECT_FALSE(w.unit(field).alive);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::MoveToMinerals; }, 200));
  EXPECT_EQ(w.player(w.zerg).gatheredMinerals, 5);
  EXPECT_EQ(w.unit(d).orderTarget, spare);
}

TEST_F(MiningFixture, GasFromAnExtractorAtEightThenTwoOnceEmpty) {
  // Twelve gas gives the trips 8, 2 and 2: the first leaves 4, the second takes 2 and drops the
  // rest to 0, and the third draws on the empty geyser. The totals are therefore 8, 10 and 12.
  const UnitId geyser = w.addResource(UnitTypes::Resource_Vespene_Geyser, 12, 5, 12);
  // Turns the geyser into a finished extractor directly, so no drone has to be spent on building
  // it.
  w.world.changeOwner(geyser, w.zerg);
  w.world.changeType(geyser, UnitTypes::Zerg_Extractor);
  const UnitId d = drone(12 * 32, 8 * 32 + 16);
  w.command(d, UnitCommandTypes::Gather, geyser);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::HarvestGas; }, 200));
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::ReturnGas; }, kGasHarvestFrames + 1));
  EXPECT_EQ(w.unit(geyser).resources, 4);
  ASSERT_TRUE(w.runUntil([&] { return w.player(w.zerg).gatheredGas == 8; }, 200));
  ASSERT_TRUE(w.runUntil([&] { return w.player(w.zerg).gatheredGas == 10; }, 400));
  EXPECT_EQ(w.unit(geyser).resources, 0);
  ASSERT_TRUE(w.runUntil([&] { return w.player(w.zerg).gatheredGas == 12; }, 400));
}

TEST_F(MiningFixture, NoDepotMeansTheCargoWaits) {
  // The depot goes before the command is given, which shows that mining itself does not depend on
  // one.
  w.world.killUnit(hatchery);
  const UnitId d = drone(9 * 32, 11 * 32 + 16);
  w.command(d, UnitCommandTypes::Gather, field);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(d).order == Orders::ReturnMinerals; }, 300));
  // Long enough for the drone to have delivered if it had a depot; it must keep both its order and
  // its cargo.
  w.run(200);
  EXPECT_EQ(w.unit(d).order, Orders::ReturnMinerals);
  EXPECT_EQ(w.unit(d).carry, Carry::Minerals);
  EXPECT_EQ(w.player(w.zerg).gatheredMinerals, 0);
}

}  // namespace
}  // namespace quorl::engine
