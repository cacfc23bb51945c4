// The combat simulation fed from ledgers of live units in a small game.

#include "KnowledgeGame.h"

#include "core/QuorlAIModule.h"
#include "knowledge/CombatSimulation.h"
#include "knowledge/UnitLedger.h"
#include "production/UnitChoice.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace BWAPI;

namespace
{
// Both sides' ledgers plus a single set of upgrade levels, which the tests pass for either side,
// so upgrades favour neither army.
struct Armies
{
  UnitLedger own;
  UnitLedger enemy;
  UpgradeLevels levels;
};

// Each test calls this after game.start(), and each ledger takes the units its own player reports.
// The loop then writes an explicit level 0 for the upgrade ids 0 to 62, both ends included.
Armies readArmies(KnowledgeGame& game)
{
  Armies armies;
  armies.own.addOrRefresh(game.self()->getUnits());
  armies.enemy.addOrRefresh(game.enemy()->getUnits());
  for (int id = 0; id <= 62; ++id)
    armies.levels[UpgradeType(id)] = 0;
  return armies;
}

TEST(CombatGameTest, TheFramesSimulationProjectsTheFightIntoTheRecords)
{
  KnowledgeGame game;
  std::vector<int> zerglings;
  for (int i = 0; i < 6; ++i)
    zerglings.push_back(game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(300 + 20 * i, 300)));
  const int drone = game.scenario.unit(game.me, UnitTypes::Zerg_Drone, Position(200, 200));
  const int marine = game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(400, 360));
  game.start();
  Armies armies = readArmies(game);
  // ASSERT, not EXPECT: the marine's record is dereferenced further down, so a ledger without it
  // has to end the test here.
  ASSERT_NE(armies.enemy.find(game.unit(marine)), nullptr);

  CombatSimulation combat;
  CombatSimulation still;
  refreshSimulations(combat, still, armies.own, armies.levels, armies.enemy, armies.levels);

  // The drone is no fighting unit; everyone else joined both simulations.
  EXPECT_EQ(still.sideA.size(), zerglings.size());
  EXPECT_EQ(still.sideB.size(), 1u);
  EXPECT_EQ(armies.own.find(game.unit(drone))->projectedValue, 0);
  // Six zerglings kill one marine and keep most of their worth.
  EXPECT_EQ(armies.enemy.find(game.unit(marine))->projectedValue, 0);
  // With 37 per zergling the bounds are 148 and 222: more than four zerglings' worth has to
  // survive, and the sum can't exceed six whole ones.
  int kept = 0;
  for (int zergling : zerglings)
    kept += armies.own.find(game.unit(zergling))->projectedValue;
  EXPECT_GT(kept, 4 * 37);
  EXPECT_LE(kept, 6 * 37);
}

TEST(CombatGameTest, JitterIsTheSeededDrawOverFourStepsOfSpeed)
{
  KnowledgeGame game;
  const int zergling = game.scenario.unit(game.me, UnitTypes::Zerg_Zergling, Position(500, 500));
  game.scenario.unit(game.foe, UnitTypes::Terran_Marine, Position(900, 900));
  game.start();
  Armies armies = readArmies(game);
  CombatSimulation combat;
  combat.addJittered(armies.own, true, armies.levels);
  ASSERT_EQ(combat.sideA.size(), 1u);
  const double speed = UnitTypes::Zerg_Zergling.topSpeed();
  // 5489 is the default seed of std::mt19937. With a top speed of 5.49 the bounds are -21.96 and
  // 21.96, cut to -21 and 21. x is drawn before y, each in its own statement, because the order
  // decides which offset goes where.
  std::mt19937 generator(5489);
  std::uniform_int_distribution<int> draw(static_cast<int>(-4.0 * speed), static_cast<int>(4.0 * speed));
  const int dx = draw(generator);
  const int dy = draw(generator);
  EXPECT_EQ(combat.sideA[0].x, 500 + dx);
  EXPECT_EQ(combat.sideA[0].y, 500 + dy);
  EXPECT_EQ(combat.sideA[0].record, armies.own.find(game.unit(zergling)));
}

TEST(CombatGameTest, TheSimulatedChoiceAnswersTheEnemysAirForce)
{
  KnowledgeGame game;
  game.scenario.unit(game.me, UnitTypes::Zerg_Hydralisk, Position(300, 300));
  for (int i = 0; i < 3; ++i)
    game.scenario.unit(game.foe, UnitTypes::Terran_Wraith, Position(900 + 30 * i, 900));
  game.start();
  Armies armies = readArmies(game);
  // No simulation is passed to pickUnitBySimulation here, so the shared combatSim and stillSim are
  // filled first. They outlive the test and are emptied at the end, or these armies would stay in
  // them.
  refreshSimulations(combatSim, stillSim, armies.own, armies.levels, armies.enemy, armies.levels);
  EXPECT_EQ(pickUnitBySimulation({UnitTypes::Zerg_Sunken_Colony, UnitTypes::Zerg_Spore_Colony}, armies.levels),
            UnitTypes::Zerg_Spore_Colony);
  combatSim.clear();
  stillSim.clear();
}
} // namespace
