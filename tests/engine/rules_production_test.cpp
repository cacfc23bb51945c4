/*
 * Runs a world frame by frame to check what production costs, how long it takes and what it leaves
 * behind: larvae, morphs, buildings, upgrades, training and creep. Tests on ZergBase begin one
 * frame after a hatchery was placed, the others set up a world of their own. A player typically
 * gets just the resources needed, a command is queued, and the next frame applies it. That frame
 * already counts towards the build or upgrade time, so exact waits are shortened by the frames run
 * before them.
 */
#include "rules/Production.h"

#include "rules_world_fixture.h"

#include <gtest/gtest.h>

namespace quorl::engine {
namespace {

using namespace BWAPI;
using testing_support::RulesWorld;

// A hatchery the game starts with, at tiles (10,10)-(13,12), with its creep.
struct ZergBase : testing::Test {
  RulesWorld w;
  // The centre (384, 368) less half the size, 64 by 48, gives pixel (320, 320), the corner of tile
  // (10, 10). The world must stay declared above this member, whose initialiser uses it.
  UnitId hatchery = w.add(w.zerg, UnitTypes::Zerg_Hatchery, 12 * 32, 11 * 32 + 16);
  void SetUp() override { w.run(1); }
  int larvae() { return static_cast<int>(w.unit(hatchery).larvae.size()); }
};

TEST_F(ZergBase, StartsWithTwoLarvaeGetsTheThirdSoonAndStopsAtThree) {
  EXPECT_EQ(larvae(), 2);
  ASSERT_TRUE(w.runUntil([&] { return larvae() == 3; }, 10));
  // Longer than the greatest wait for one larva, so a fourth would have appeared by now if three
  // were not the limit.
  w.run(kLarvaTickFrames * (kLarvaTimerTicks + 3));
  EXPECT_EQ(larvae(), 3);
  EXPECT_EQ(w.unit(hatchery).remainingTrainTime, 0);
}

TEST_F(ZergBase, NextLarvaAfterUsingOneComesWithin342Frames) {
  ASSERT_TRUE(w.runUntil([&] { return larvae() == 3; }, 10));
  // The timer must not run ahead while three larvae are there. If these 100 frames counted, the
  // next larva would come too early for the lower bound below.
  w.run(100);
  w.world.killUnit(w.unit(hatchery).larvae.front());
  int frames = 0;
  while (larvae() < 3 && frames < 400) {
    w.run(1);
    ++frames;
  }
  EXPECT_GT(frames, kLarvaTimerTicks * kLarvaTickFrames);
  // The larva dies somewhere between two ticks, so the wait is the full number of ticks plus at
  // most one more.
  EXPECT_LE(frames, (kLarvaTimerTicks + 1) * kLarvaTickFrames);
}

TEST_F(ZergBase, LarvaeOfADeadHatcheryDieOnceTheCreepIsGone) {
  // A copy of the ids, because the hatchery's own list may change once it is dead. Dead units can
  // still be looked up by id.
  const std::vector<UnitId> larvae = w.unit(hatchery).larvae;
  ASSERT_FALSE(larvae.empty());
  w.world.killUnit(hatchery);
  // The creep outlasts the hatchery for a while, and the larvae live on it until it has receded.
  w.run(200);
  for (UnitId larva : larvae) EXPECT_TRUE(w.unit(larva).alive);
  w.run(CreepMap::kSpreadInterval * 400);
  for (UnitId larva : larvae) EXPECT_FALSE(w.unit(larva).alive);
}

TEST_F(ZergBase, LarvaBecomesAnEggThenTwoZerglings) {
  w.player(w.zerg).minerals = 50;
  w.add(w.zerg, UnitTypes::Zerg_Overlord, 5 * 32, 5 * 32);
  const UnitId larva = w.unit(hatchery).larvae.front();
  w.command(larva, UnitCommandTypes::Morph, kNoUnit, 0, 0, UnitTypes::Zerg_Zergling);
  w.run(1);
  EXPECT_EQ(w.player(w.zerg).minerals, 0);
  EXPECT_EQ(w.unit(larva).type, UnitTypes::Zerg_Egg);
  EXPECT_EQ(w.unit(larva).buildType, UnitTypes::Zerg_Zergling);
  // The egg's time runs from the frame the morph reaches the game.
  const std::size_t before = w.world.units().size();
  // With the frame that applied the morph this makes buildTime - 1 frames, so the egg must still
  // be there; the next frame hatches it.
  w.run(UnitTypes::Zerg_Zergling.buildTime() - 2);
  EXPECT_EQ(w.unit(larva).type, UnitTypes::Zerg_Egg);
  w.run(1);
  EXPECT_EQ(w.unit(larva).type, UnitTypes::Zerg_Zergling);
  EXPECT_TRUE(w.unit(larva).isReportedCompleted());
  // The first zergling keeps the id of the larva, and the second is a new unit added to the world.
  ASSERT_GT(w.world.units().size(), before);
  int lings = 0;
  for (const UnitState& u : w.world.units()) lings += u.alive && u.type == UnitTypes::Zerg_Zergling ? 1 : 0;
  EXPECT_EQ(lings, 2);
  // Supply is counted in halves, as BWAPI does: each zergling takes 1, the pair 2. Index 0 is the
  // Zerg supply.
  EXPECT_EQ(w.player(w.zerg).supplyUsed[0], 2);
}

TEST_F(ZergBase, DronePaysAtTheSiteAndBecomesTheBuilding) {
  w.player(w.zerg).minerals = 200;
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone, 20 * 32, 20 * 32);
  w.command(drone, UnitCommandTypes::Build, kNoUnit, 15, 10, UnitTypes::Zerg_Spawning_Pool);
  // The drone is still on its way, and giving the order alone must not cost anything.
  w.run(3);
  EXPECT_EQ(w.player(w.zerg).minerals, 200);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(drone).type == UnitTypes::Zerg_Spawning_Pool; }, 300));
  EXPECT_EQ(w.player(w.zerg).minerals, 0);
  // The building is the drone's own unit under the same id, moved to the centre of its tiles.
  EXPECT_EQ(w.unit(drone).position, buildingCentre(UnitTypes::Zerg_Spawning_Pool, TilePosition(15, 10)));
  EXPECT_TRUE(w.unit(drone).isMorphing());
  EXPECT_FALSE(w.unit(drone).isReportedCompleted());
  w.run(UnitTypes::Zerg_Spawning_Pool.buildTime());
  EXPECT_TRUE(w.unit(drone).isReportedCompleted());
  EXPECT_EQ(w.unit(drone).hitPoints(), UnitTypes::Zerg_Spawning_Pool.maxHitPoints());
}

TEST_F(ZergBase, BuildingThatNeedsCreepIsRefusedOffCreep) {
  w.player(w.zerg).minerals = 200;
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone, 40 * 32, 40 * 32);
  w.command(drone, UnitCommandTypes::Build, kNoUnit, 45, 45, UnitTypes::Zerg_Spawning_Pool);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(drone).order == Orders::PlayerGuard; }, 400));
  EXPECT_EQ(w.unit(drone).type, UnitTypes::Zerg_Drone);
  EXPECT_EQ(w.player(w.zerg).minerals, 200);
}

TEST_F(ZergBase, ExtractorTakesOverTheGeyserAndTheDroneIsGone) {
  w.player(w.zerg).minerals = 50;
  const UnitId geyser = w.addResource(UnitTypes::Resource_Vespene_Geyser, 12, 4, 5000);
  const UnitId drone = w.add(w.zerg, UnitTypes::Zerg_Drone, 12 * 32, 8 * 32);
  w.command(drone, UnitCommandTypes::Build, kNoUnit, 12, 4, UnitTypes::Zerg_Extractor);
  ASSERT_TRUE(w.runUntil([&] { return !w.unit(drone).alive; }, 300));
  // Unlike other buildings, an extractor does not take over the drone's unit. The geyser's unit
  // changes type and owner and keeps its id and its gas.
  EXPECT_EQ(w.unit(geyser).type, UnitTypes::Zerg_Extractor);
  EXPECT_EQ(w.unit(geyser).owner, w.zerg);
  EXPECT_EQ(w.unit(geyser).resources, 5000);
  EXPECT_EQ(w.player(w.zerg).minerals, 0);
  w.run(UnitTypes::Zerg_Extractor.buildTime());
  EXPECT_TRUE(w.unit(geyser).isReportedCompleted());
}

TEST_F(ZergBase, HatcheryKeepsItsTypeWhileMorphingIntoALair) {
  w.player(w.zerg).minerals = 150;
  w.player(w.zerg).gas = 100;
  w.command(hatchery, UnitCommandTypes::Morph, kNoUnit, 0, 0, UnitTypes::Zerg_Lair);
  w.run(2);
  // A morphing building shows its old type to the end, with the new one in buildType, where a
  // larva turns into an egg at once.
  EXPECT_EQ(w.unit(hatchery).type, UnitTypes::Zerg_Hatchery);
  EXPECT_EQ(w.unit(hatchery).buildType, UnitTypes::Zerg_Lair);
  EXPECT_TRUE(w.unit(hatchery).isMorphing());
  w.run(UnitTypes::Zerg_Lair.buildTime());
  EXPECT_EQ(w.unit(hatchery).type, UnitTypes::Zerg_Lair);
  EXPECT_FALSE(w.unit(hatchery).isMorphing());
}

TEST_F(ZergBase, UpgradeTakesItsTimeAndRaisesTheLevel) {
  const UnitId pool = w.add(w.zerg, UnitTypes::Zerg_Spawning_Pool, 16 * 32 + 16, 11 * 32);
  w.player(w.zerg).minerals = 100;
  w.player(w.zerg).gas = 100;
  w.command(pool, UnitCommandTypes::Upgrade, kNoUnit, 0, 0, UpgradeTypes::Metabolic_Boost);
  w.run(2);
  EXPECT_EQ(w.player(w.zerg).minerals, 0);
  const auto level = [&] { return w.player(w.zerg).upgradeLevel[UpgradeTypes::Metabolic_Boost.getID()]; };
  // Two frames have run, so this brings the total to upgradeTime - 1, the last frame at which the
  // level is still 0.
  w.run(UpgradeTypes::Metabolic_Boost.upgradeTime() - 3);
  EXPECT_EQ(level(), 0);
  w.run(1);
  EXPECT_EQ(level(), 1);
}

TEST_F(ZergBase, HydraliskBecomesALurkerThroughALurkerEgg) {
  w.player(w.zerg).minerals = 50;
  w.player(w.zerg).gas = 100;
  w.add(w.zerg, UnitTypes::Zerg_Overlord, 5 * 32, 5 * 32);
  const UnitId hydra = w.add(w.zerg, UnitTypes::Zerg_Hydralisk, 20 * 32, 20 * 32);
  w.run(1);
  w.command(hydra, UnitCommandTypes::Morph, kNoUnit, 0, 0, UnitTypes::Zerg_Lurker);
  w.run(1);
  EXPECT_EQ(w.unit(hydra).type, UnitTypes::Zerg_Lurker_Egg);
  // The egg already takes the supply of the lurker, not that of the hydralisk it was.
  EXPECT_EQ(w.player(w.zerg).supplyUsed[0], UnitTypes::Zerg_Lurker.supplyRequired());
  w.run(UnitTypes::Zerg_Lurker.buildTime());
  EXPECT_EQ(w.unit(hydra).type, UnitTypes::Zerg_Lurker);
  EXPECT_TRUE(w.unit(hydra).isReportedCompleted());
}

TEST_F(ZergBase, CreepColonySpreadsCreepAroundItselfOverTime) {
  const UnitId colony = w.add(w.zerg, UnitTypes::Zerg_Creep_Colony, 40 * 32, 40 * 32);
  w.run(1);
  const auto creepAround = [&] {
    int tiles = 0;
    // A window of 24 by 20 tiles around the colony, far enough from the hatchery that none of its
    // creep is counted.
    for (int y = 30; y < 50; ++y)
      for (int x = 28; x < 52; ++x) tiles += w.world.creep().hasCreep(x, y) ? 1 : 0;
    return tiles;
  };
  const int first = creepAround();
  EXPECT_EQ(first, 4);  // under its own footprint
  w.run(CreepMap::kSpreadInterval * 20);
  // Creep grows by one tile per spread interval, so 20 intervals add 20 tiles.
  EXPECT_EQ(creepAround(), first + 20);
  w.world.killUnit(colony);
  w.run(CreepMap::kSpreadInterval * 3000);
  EXPECT_EQ(creepAround(), 0);
}

TEST_F(ZergBase, SecondLevelOfAnUpgradeCostsAndTakesMore) {
  const UnitId evo = w.add(w.zerg, UnitTypes::Zerg_Evolution_Chamber, 16 * 32 + 16, 11 * 32);
  const UpgradeType melee = UpgradeTypes::Zerg_Melee_Attacks;
  // Setting level 1 by hand makes the next upgrade level 2, which takes all of the 150 minerals
  // and 150 gas.
  w.player(w.zerg).upgradeLevel[melee.getID()] = 1;
  w.player(w.zerg).minerals = 150;
  w.player(w.zerg).gas = 150;
  w.command(evo, UnitCommandTypes::Upgrade, kNoUnit, 0, 0, melee);
  w.run(2);
  EXPECT_EQ(w.player(w.zerg).minerals, 0);
  EXPECT_EQ(w.player(w.zerg).gas, 0);
  // The time counts down from the frame that applies the command, so two of its frames are already
  // used.
  EXPECT_EQ(w.unit(evo).remainingUpgradeTime, melee.upgradeTime(2) - 2);
  w.run(melee.upgradeTime(2));
  EXPECT_EQ(w.player(w.zerg).upgradeLevel[melee.getID()], 2);
}

TEST(Production, ScvConstructsThenTheBarracksTrains) {
  RulesWorld w;
  // Enough for the barracks and then one marine; the checks below follow the total from 200 to 50
  // to 0.
  w.player(w.terran).minerals = 150 + 50;
  w.add(w.terran, UnitTypes::Terran_Supply_Depot, 30 * 32, 30 * 32);
  const UnitId scv = w.add(w.terran, UnitTypes::Terran_SCV, 20 * 32, 20 * 32);
  w.command(scv, UnitCommandTypes::Build, kNoUnit, 24, 20, UnitTypes::Terran_Barracks);
  ASSERT_TRUE(w.runUntil([&] { return w.unit(scv).order == Orders::ConstructingBuilding; }, 200));
  // The barracks is a unit of its own, unlike a Zerg building, and the SCV points to it while it
  // builds.
  const UnitId barracks = w.unit(scv).buildUnit;
  ASSERT_NE(barracks, kNoUnit);
  EXPECT_EQ(w.unit(barracks).type, UnitTypes::Terran_Barracks);
  EXPECT_EQ(w.player(w.terran).minerals, 50);
  w.run(UnitTypes::Terran_Barracks.buildTime());
  EXPECT_TRUE(w.unit(barracks).completed);
  EXPECT_EQ(w.unit(scv).order, Orders::PlayerGuard);

  w.command(barracks, UnitCommandTypes::Train, kNoUnit, 0, 0, UnitTypes::Terran_Marine);
  w.run(1);
  EXPECT_EQ(w.player(w.terran).minerals, 0);
  // Read after training has begun: the marine joins the world's units only when it is finished, at
  // the end of the list.
  const std::size_t before = w.world.units().size();
  w.run(UnitTypes::Terran_Marine.buildTime());
  ASSERT_EQ(w.world.units().size(), before + 1);
  EXPECT_EQ(w.world.units().back().type, UnitTypes::Terran_Marine);
}

TEST(Production, GatewayTrainsOnlyWhilePowered) {
  RulesWorld w(MapData::blank(64, 64));
  const PlayerIndex protoss = w.terran;  // any non-Zerg player will do
  w.player(protoss).minerals = 200;
  const UnitId gateway = w.add(protoss, UnitTypes::Protoss_Gateway, 20 * 32, 20 * 32);
  w.add(protoss, UnitTypes::Protoss_Nexus, 40 * 32, 40 * 32);
  w.run(1);  // the nexus's supply counts from the end of the frame
  w.command(gateway, UnitCommandTypes::Train, kNoUnit, 0, 0, UnitTypes::Protoss_Zealot);
  // More than a whole build time passes without power, and the zealot must still be in the queue.
  w.run(UnitTypes::Protoss_Zealot.buildTime() + 5);
  EXPECT_EQ(w.unit(gateway).trainingQueue.size(), 1u);
  EXPECT_FALSE(hasPower(w.world, protoss, w.unit(gateway).position));
  w.add(protoss, UnitTypes::Protoss_Pylon, 24 * 32, 23 * 32);
  // Power is there as soon as the pylon is placed, before another frame runs.
  EXPECT_TRUE(hasPower(w.world, protoss, w.unit(gateway).position));
  w.run(UnitTypes::Protoss_Zealot.buildTime() + 1);
  EXPECT_TRUE(w.unit(gateway).trainingQueue.empty());
}

}  // namespace
}  // namespace quorl::engine
