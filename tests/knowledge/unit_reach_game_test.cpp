// Production counts, speed and reach with upgrades, command timing and the
// clear-line walk, on small games.
#include "KnowledgeGame.h"

#include "knowledge/CommandTiming.h"
#include "knowledge/Engagement.h"
#include "knowledge/LedgerQueries.h"
#include "knowledge/LineClear.h"
#include "knowledge/UnitReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace BWAPI;

namespace
{
// The first three units are placed unfinished and so stand as eggs; the last is a finished drone.
// The two counting functions treat the same eggs differently.
TEST(ProductionCountGameTest, EggsCountByWhatTheyHatch)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(300, 300), false);
  game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, Position(400, 300), false);
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(500, 300), false);
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(600, 300));
  game.start();
  const UnitLedger ledger = ledgerOf(game.self());
  // Zerglings hatch in pairs, so one egg counts as 2 here, while the hydralisk and drone eggs
  // count as 1. The finished drone is not in production.
  EXPECT_EQ(countInProduction(UnitTypes::Zerg_Zergling, ledger), 2);
  EXPECT_EQ(countInProduction(UnitTypes::Zerg_Hydralisk, ledger), 1);
  EXPECT_EQ(countInProduction(UnitTypes::Zerg_Drone, ledger), 1);
  EXPECT_EQ(countInProduction(UnitTypes::Zerg_Mutalisk, ledger), 0);
  EXPECT_EQ(countOfType(UnitTypes::Zerg_Zergling, ledger), 2);
  EXPECT_EQ(countOfType(UnitTypes::Zerg_Hydralisk, ledger), 2) << "an egg counts as two of whatever it hatches";
  // The finished drone and the drone egg together give a tally of 1, not 2.
  EXPECT_EQ(droneTally(ledger), 1);
}

TEST(ProductionCountGameTest, DroneTallyCountsDronesSentToAttackAUnit)
{
  KnowledgeGame game;
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 300));
  game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(340, 300));
  const int marine = game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(330, 340));
  game.start();
  // The order is given before the ledger is built, because a record takes the unit's last command
  // when it is constructed. Of the two drones in the ledger, the tally counts one.
  ASSERT_TRUE(game.unit(drone)->attack(game.unit(marine)));
  EXPECT_EQ(droneTally(ledgerOf(game.self())), 1);
}

TEST(UnitReachGameTest, SpeedUpgradesAndLurkersReach)
{
  KnowledgeGame game;
  const int zergling = game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(300, 300));
  const int lurker = game.scenario.unit(game.me, UnitTypes::Zerg_Lurker, Position(400, 300));
  const int hydra = game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, Position(500, 300));
  game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(600, 300));
  game.start();
  // Read through the foe's own view, so the marine is in the ledger whether or not Me can see it.
  // The summary has to run before maxCooldown is used.
  UnitLedger enemy = ledgerOf(game.run->view(game.foe).playerView(game.foe));
  enemy.summarize();
  const int cooldown = UnitTypes::Terran_Marine.groundWeapon().damageCooldown();
  ASSERT_EQ(enemy.maxCooldown, cooldown);

  const double baseSpeed = UnitTypes::Zerg_Zergling.topSpeed();
  EXPECT_DOUBLE_EQ(topSpeed(game.unit(zergling)), baseSpeed);
  const int zerglingRange = UnitTypes::Zerg_Zergling.groundWeapon().maxRange();
  // Reach is the weapon's range plus the ground covered during the longest enemy cooldown. The
  // speed is cut to a whole number before multiplying: 5.5 with a cooldown of 15 would add 75, not
  // 82.
  EXPECT_EQ(threatReach(game.unit(zergling), enemy), zerglingRange + static_cast<int>(baseSpeed) * cooldown);
  // A lurker gets its bare weapon range with no distance for movement, since it has to burrow to
  // attack.
  EXPECT_EQ(threatReach(game.unit(lurker), enemy), UnitTypes::Zerg_Lurker.groundWeapon().maxRange());
  EXPECT_EQ(upgradedRange(game.unit(hydra)), 128);

  // Must be a reference: the levels are written straight into the game's world, and the calls
  // below see them without a step.
  auto& me = game.run->world().player(game.me);
  me.upgradeLevel[UpgradeTypes::Metabolic_Boost] = 1;
  me.upgradeLevel[UpgradeTypes::Grooved_Spines] = 1;
  EXPECT_DOUBLE_EQ(topSpeed(game.unit(zergling)), baseSpeed * 1.5);
  // A record built from a type has no unit to ask, so the player passed in decides: the boost
  // applies for Me, not for the foe, and never to a drone.
  EXPECT_DOUBLE_EQ(topSpeed(UnitRecord(UnitTypes::Zerg_Zergling), game.self()), baseSpeed * 1.5);
  EXPECT_DOUBLE_EQ(topSpeed(UnitRecord(UnitTypes::Zerg_Zergling), game.enemy()), baseSpeed);
  EXPECT_DOUBLE_EQ(topSpeed(UnitRecord(UnitTypes::Zerg_Drone), game.self()), UnitTypes::Zerg_Drone.topSpeed());
  EXPECT_EQ(upgradedRange(game.unit(hydra)), 160);
}

TEST(UnitReachTest, UpgradedRangeByTypeAndLevel)
{
  KnowledgeGame game;
  game.start();
  auto& me = game.run->world().player(game.me);
  const Player self = game.self();
  struct Row
  {
    UnitType type;
    UpgradeType upgrade;
    int without;
    int with;
  };
  const int marineRange = UnitTypes::Terran_Marine.groundWeapon().maxRange();
  // A goliath has separate ground and air weapons, and the longer range is the one reported.
  const int goliathRange = std::max(UnitTypes::Terran_Goliath.groundWeapon().maxRange(),
                                    UnitTypes::Terran_Goliath.airWeapon().maxRange());
  // Ranges are in pixels with 32 to a tile, so the upgrades add two tiles to the dragoon, one to
  // the marine and three to the goliath. The barracks is given the marine's range and shares its
  // upgrade.
  const Row rows[] = {
    {UnitTypes::Protoss_Dragoon, UpgradeTypes::Singularity_Charge, 128, 192},
    {UnitTypes::Terran_Marine, UpgradeTypes::U_238_Shells, marineRange, marineRange + 32},
    {UnitTypes::Terran_Goliath, UpgradeTypes::Charon_Boosters, goliathRange, goliathRange + 96},
    {UnitTypes::Terran_Barracks, UpgradeTypes::U_238_Shells, marineRange, marineRange + 32},
    // Their weapons belong to the scarabs and interceptors.
    {UnitTypes::Protoss_Reaver, UpgradeTypes::None, 256, 256},
    {UnitTypes::Protoss_Carrier, UpgradeTypes::None, 256, 256},
    {UnitTypes::Zerg_Drone, UpgradeTypes::None, 32, 32},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.type.getName());
    // All rows use the same player. Without clearing, the marine's upgrade would still be set at
    // the barracks row and its plain range would come out 32 too long.
    me.upgradeLevel.fill(0);
    EXPECT_EQ(upgradedRange(self, row.type), row.without);
    // Rows without an upgrade expect the same range twice, and None is not used as an index.
    if (row.upgrade != UpgradeTypes::None)
      me.upgradeLevel[row.upgrade] = 1;
    EXPECT_EQ(upgradedRange(self, row.type), row.with);
  }
  EXPECT_EQ(upgradedRange(nullptr, UnitTypes::Zerg_Hydralisk), 128) << "no player, no upgrades";
}

TEST(CommandTimingGameTest, CommandsSettleBeforeTheNext)
{
  KnowledgeGame game;
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(300, 300));
  const int zergling = game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(400, 300));
  game.start();
  const Unit droneUnit = game.unit(drone);
  const Unit zerglingUnit = game.unit(zergling);
  ASSERT_TRUE(droneUnit->move(Position(900, 900)));
  ASSERT_TRUE(zerglingUnit->attack(Position(900, 300)));
  std::vector<bool> droneReady;
  std::vector<bool> fresh;
  // Both readings are taken before the step, so the index equals the frames passed since the
  // orders: entry 5 is read with exactly five frames gone. The 26 samples reach past both limits.
  for (int frame = 0; frame < 26; ++frame)
  {
    droneReady.push_back(isReadyForCommand(droneUnit));
    fresh.push_back(hasFreshAttackCommand(zerglingUnit));
    game.step(1);
  }
  // A move settles after more than 5 frames; an attack stays fresh for 24.
  EXPECT_FALSE(droneReady[5]);
  EXPECT_TRUE(droneReady[6]);
  EXPECT_TRUE(fresh[23]);
  EXPECT_FALSE(fresh[24]);
}

TEST(LineClearGameTest, BresenhamWalkOverTheGrid)
{
  KnowledgeGame game;
  game.start();
  // 64 x 64 tiles: 256 walk tiles a side.
  std::vector<std::vector<int>> grid(256, std::vector<int>(256, 0));
  // The first index is the walk column and the second the row, in cells of 8 pixels. A cell blocks
  // once its value reaches the threshold, so this 5 blocks at 5 but not at 6.
  grid[20][20] = 5;
  grid[0][30] = 9;
  grid[1][30] = 9;
  struct Row
  {
    const char* name;
    Position a;
    Position b;
    int threshold;
    bool clear;
  };
  // Dividing by 8 gives the cells: (80, 80) to (240, 240) runs from (10, 10) to (30, 30) through
  // (20, 20), while the line beside it passes (20, 21). The steep line drifts only from column 20
  // to 21 and is still in column 20 at row 20. Both points of the one-cell rows fall in a single
  // cell, (20, 20) or (19, 20).
  const Row rows[] = {
    {"through the block", Position(80, 80), Position(240, 240), 5, false},
    {"through the block, reversed", Position(240, 240), Position(80, 80), 5, false},
    {"below the threshold", Position(80, 80), Position(240, 240), 6, true},
    {"steep line, y-major", Position(160, 0), Position(168, 400), 5, false},
    {"steep line reversed", Position(168, 400), Position(160, 0), 5, false},
    {"beside the block", Position(80, 88), Position(240, 248), 5, true},
    {"one cell only", Position(161, 163), Position(167, 166), 5, false},
    {"one free cell", Position(153, 163), Position(159, 166), 5, true},
    {"walk columns 0 and 1 never block", Position(0, 240), Position(15, 247), 1, true},
    {"anti-diagonal through the block", Position(80, 240), Position(240, 80), 5, false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isLineClear(row.a, row.b, grid, row.threshold), row.clear);
  }
  const std::vector<std::vector<int>> empty;
  EXPECT_TRUE(isLineClear(Position(80, 80), Position(240, 240), empty, 1)) << "a missing grid blocks nothing";
}

// Puts a flyer against two ground units of which only the hydralisk can shoot up, so the totals
// show whether each value is filtered by what its weapons can hit.
TEST(EngagementValueGameTest, ValuesEachSideCanBringToBear)
{
  KnowledgeGame game;
  const int hydra = game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, Position(300, 300));
  const int mutalisk = game.scenario.unit(game.me, UnitTypes::Zerg_Mutalisk, Position(340, 300));
  const int zergling = game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(380, 300));
  game.start();
  UnitLedger air;
  air.insert(UnitRecord(game.unit(mutalisk)));
  // The summary is taken after the last insert so that it covers every record in the ledger.
  air.summarize();
  UnitLedger ground;
  ground.insert(UnitRecord(game.unit(hydra)));
  ground.insert(UnitRecord(game.unit(zergling)));
  ground.summarize();
  UnitLedger nothing;
  // hydralisk 156 hits both, zergling 37 ground only, mutalisk 325 both.
  EXPECT_EQ(targetValueFor(game.unit(zergling), air), 0);
  EXPECT_EQ(targetValueFor(game.unit(hydra), air), 325);
  EXPECT_EQ(threatValueFor(game.unit(mutalisk), ground), 156);
  // On the ground the zergling can be hit by both units, 156 + 37 = 193; the flying mutalisk above
  // only by the hydralisk.
  EXPECT_EQ(threatValueFor(game.unit(zergling), ground), 193);
  // The second number is 156 and not 193, because the zergling cannot reach the mutalisk.
  EXPECT_EQ(engageableValues(ground, air), std::make_pair(325, 156));
  EXPECT_EQ(engageableValues(nothing, ground), std::make_pair(0, 0));
  const UnitLedger both = merge(ground, air);
  // Against ground and air, units hitting both count once.
  EXPECT_EQ(engageableValues(both, both).first, 156 + 37 + 325 - (156 + 325) + (156 + 325));
}
} // namespace
